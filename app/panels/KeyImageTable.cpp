#include "app/panels/KeyImageTable.h"

#include "app/rxlogic/ControlBarState.h"

#include <array>
#include <cstddef>
#include <iterator>

namespace panels {
namespace {

// The image that shows a key: a window and the image's name there; none
// where the key has no image in the arrangement.
struct KeyImageName {
    PanelWindow window = PanelWindow::None;
    const char* name = nullptr;
};

// The keys of the panels that depend on the arrangement, codes 0 to 87.
inline constexpr int ArrangedKeyCount = KeyDspOnOff;
using ArrangedImageNames = KeyImageName[ArrangedKeyCount];

// The component panels (tuner, mode panel, meter and scan panel, band scope).
constexpr ArrangedImageNames ComponentPanelImages = {
    {PanelWindow::Tune, "ImageMdup"},  // 0
    {PanelWindow::Tune, "Image3"},
    {PanelWindow::Tune, "Image16"},
    {PanelWindow::Tune, "Image17"},
    {PanelWindow::Tune, "Image18"},
    {PanelWindow::Tune, "Image19"},
    {PanelWindow::Tune, "Image20"},
    {PanelWindow::Tune, "Image23"},
    {PanelWindow::Tune, "Image24"},
    {PanelWindow::Tune, "ImageSdup"},
    {PanelWindow::Tune, "Image21"},  // 10
    {PanelWindow::Tune, "Image22"},
    {PanelWindow::Tune, "ImageSmemdn"},
    {PanelWindow::Tune, "ImageSmemup"},
    {PanelWindow::Tune, "ImageSbankdn"},
    {PanelWindow::Tune, "ImageSbankup"},
    {PanelWindow::Tune, "ImageSmcl"},
    {PanelWindow::Tune, "ImageSmw"},
    {PanelWindow::Tune, "Image1"},
    {PanelWindow::Tune, "Image5"},
    {PanelWindow::Tune, "Image6"},  // 20
    {PanelWindow::Tune, "Image7"},
    {PanelWindow::Tune, "Image8"},
    {PanelWindow::Tune, "Image9"},
    {PanelWindow::Tune, "Image10"},
    {PanelWindow::Tune, "Image11"},
    {PanelWindow::Tune, "Image12"},
    {PanelWindow::Tune, "Image13"},
    {PanelWindow::Tune, "Image14"},
    {PanelWindow::Tune, "Image15"},
    {PanelWindow::Tune, "Image25"},  // 30
    {PanelWindow::Tune, "Image26"},
    {PanelWindow::Mode, "ImageMmoni"},
    {PanelWindow::Mode, "ImageMmute"},
    {PanelWindow::Mode, "ImageSmoni"},
    {PanelWindow::Mode, "ImageSmute"},
    {PanelWindow::Mode, "ImageSSB"},
    {PanelWindow::Mode, "ImageCW"},
    {PanelWindow::Mode, "ImageAM"},
    {PanelWindow::Mode, "ImageWFM"},
    {PanelWindow::Mode, "ImageFM"},  // 40
    {PanelWindow::Mode, "ImageAutoM"},
    {PanelWindow::Mode, "ImageWIDE"},
    {PanelWindow::Mode, "ImageNAR"},
    {PanelWindow::Mode, "ImageCenter"},
    {PanelWindow::Mode, "ImageCTCSS"},
    {PanelWindow::Mode, "ImageDTCS"},
    {PanelWindow::Mode, "ImageMSK"},
    {PanelWindow::Mode, "ImageTRAIN"},
    {PanelWindow::Mode, "ImageAP25"},
    {PanelWindow::Mode, "ImageDStar"},  // 50
    {PanelWindow::Mode, "ImageVSC"},
    {PanelWindow::Mode, "ImageDSQL"},
    {PanelWindow::Mode, "ImageAFC"},
    {PanelWindow::Mode, "ImageATT"},
    {PanelWindow::Mode, "ImageNB"},
    {PanelWindow::Mode, "ImageAGC"},
    {},
    {},
    {},
    {},  // 60
    {PanelWindow::MeterScan, "ImageMset"},
    {PanelWindow::MeterScan, "ImageProg"},
    {PanelWindow::MeterScan, "ImageAuto"},
    {PanelWindow::MeterScan, "ImageMemo"},
    {PanelWindow::MeterScan, "ImageTscan"},
    {PanelWindow::MeterScan, "ImagePrio"},
    {PanelWindow::MeterScan, "ImageWx"},
    {PanelWindow::MeterScan, "ImagePause"},
    {PanelWindow::MeterScan, "ImageStop"},
    {PanelWindow::MeterScan, "ImageSset"},  // 70
    {PanelWindow::MeterScan, "ImageSProg"},
    {PanelWindow::MeterScan, "ImageSAuto"},
    {PanelWindow::MeterScan, "ImageSMemo"},
    {PanelWindow::MeterScan, "ImageSTscan"},
    {PanelWindow::MeterScan, "ImageSPrio"},
    {PanelWindow::MeterScan, "ImageSWx"},
    {PanelWindow::MeterScan, "ImageSPause"},
    {PanelWindow::MeterScan, "ImageSStop"},
    {PanelWindow::Scope, "ImageStop"},
    {PanelWindow::Scope, "ImageStart"},  // 80
    {PanelWindow::Scope, "ImagePause"},
    {PanelWindow::Scope, "ImagePlus"},
    {PanelWindow::Scope, "ImageMinus"},
    {PanelWindow::Scope, "ImageScope"},
    {PanelWindow::Scope, "ImageGraph"},
    {PanelWindow::Scope, "ImageSearch"},
    {PanelWindow::Scope, "ImageSaveStop"},
};

// The receiver panel.
constexpr ArrangedImageNames ReceiverPanelImages = {
    {PanelWindow::Receiver, "ImageMdup"},  // 0
    {PanelWindow::Receiver, "ImageMtsdn"},
    {PanelWindow::Receiver, "ImageMtsup"},
    {PanelWindow::Receiver, "ImageChdn"},
    {PanelWindow::Receiver, "ImageChup"},
    {PanelWindow::Receiver, "ImageBankdn"},
    {PanelWindow::Receiver, "ImageBankup"},
    {PanelWindow::Receiver, "ImageMcl"},
    {PanelWindow::Receiver, "ImageMw"},
    {PanelWindow::Receiver, "ImageSdup"},
    {PanelWindow::Receiver, "ImageStsdn"},  // 10
    {PanelWindow::Receiver, "ImageStsup"},
    {},
    {},
    {},
    {},
    {},
    {},
    {PanelWindow::Receiver, "Image1"},
    {PanelWindow::Receiver, "Image2"},
    {PanelWindow::Receiver, "Image3"},  // 20
    {PanelWindow::Receiver, "Image4"},
    {PanelWindow::Receiver, "Image5"},
    {PanelWindow::Receiver, "Image6"},
    {PanelWindow::Receiver, "Image7"},
    {PanelWindow::Receiver, "Image8"},
    {PanelWindow::Receiver, "Image9"},
    {PanelWindow::Receiver, "Image0"},
    {PanelWindow::Receiver, "ImageDecimal"},
    {PanelWindow::Receiver, "ImageCe"},
    {PanelWindow::Receiver, "ImageMch"},  // 30
    {PanelWindow::Receiver, "ImageEnt"},
    {PanelWindow::Receiver, "ImageMmoni"},
    {PanelWindow::Receiver, "ImageMmute"},
    {PanelWindow::Receiver, "ImageSmoni"},
    {PanelWindow::Receiver, "ImageSmute"},
    {PanelWindow::Receiver, "ImageSsb"},
    {PanelWindow::Receiver, "ImageCw"},
    {PanelWindow::Receiver, "ImageAm"},
    {PanelWindow::Receiver, "ImageWfm"},
    {PanelWindow::Receiver, "ImageFm"},  // 40
    {PanelWindow::Receiver, "ImageAutom"},
    {PanelWindow::Receiver, "ImageWide"},
    {PanelWindow::Receiver, "ImageNar"},
    {PanelWindow::Receiver, "ImageCenter"},
    {PanelWindow::Receiver, "ImageCtcss"},
    {PanelWindow::Receiver, "ImageDtcs"},
    {PanelWindow::Receiver, "ImageMsk"},
    {PanelWindow::Receiver, "ImageTrain"},
    {PanelWindow::Receiver, "ImageAp25"},
    {PanelWindow::Receiver, "ImageDstar"},  // 50
    {PanelWindow::Receiver, "ImageVsc"},
    {PanelWindow::Receiver, "ImageDSQL"},
    {PanelWindow::Receiver, "ImageAfc"},
    {PanelWindow::Receiver, "ImageAtt"},
    {PanelWindow::Receiver, "ImageNb"},
    {PanelWindow::Receiver, "ImageAgc"},
    {},
    {},
    {},
    {},  // 60
    {PanelWindow::Receiver, "ImageMset"},
    {PanelWindow::Receiver, "ImageProg"},
    {PanelWindow::Receiver, "ImageAuto"},
    {PanelWindow::Receiver, "ImageMemo"},
    {PanelWindow::Receiver, "ImageTscan"},
    {PanelWindow::Receiver, "ImagePrio"},
    {PanelWindow::Receiver, "ImageWx"},
    {PanelWindow::Receiver, "ImageScanPause"},
    {PanelWindow::Receiver, "ImageScanStop"},
    {PanelWindow::Receiver, "ImageSset"},  // 70
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {PanelWindow::Receiver, "ImageScopeStop"},
    {PanelWindow::Receiver, "ImageScopeStart"},  // 80
    {PanelWindow::Receiver, "ImageScopePause"},
    {PanelWindow::Receiver, "ImageScopeUp"},
    {PanelWindow::Receiver, "ImageScopeDn"},
    {PanelWindow::Receiver, "ImageFreq"},
    {PanelWindow::Receiver, "ImageTime"},
    {PanelWindow::Receiver, "ImageSave"},
    {PanelWindow::Receiver, "ImageSaveStop"},
};

// The compact panel: no ten-key pad and no TS-down keys; the band scope of
// the component panels.
constexpr ArrangedImageNames CompactPanelImages = {
    {PanelWindow::Simple, "ImageLcMdup"},  // 0
    {},
    {PanelWindow::Simple, "ImageLcMts1"},
    {PanelWindow::Simple, "ImageMmemodn"},
    {PanelWindow::Simple, "ImageMmemoup"},
    {PanelWindow::Simple, "ImageMbankdn"},
    {PanelWindow::Simple, "ImageMbankup"},
    {PanelWindow::Simple, "ImageMmcl"},
    {PanelWindow::Simple, "ImageMmw"},
    {PanelWindow::Simple, "ImageLcSdup"},
    {},  // 10
    {PanelWindow::Simple, "ImageLcSts1"},
    {PanelWindow::Simple, "ImageSmemodn"},
    {PanelWindow::Simple, "ImageSmemoup"},
    {PanelWindow::Simple, "ImageSbankdn"},
    {PanelWindow::Simple, "ImageSbankup"},
    {PanelWindow::Simple, "ImageSmcl"},
    {PanelWindow::Simple, "ImageSmw"},
    {},
    {},
    {},  // 20
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},  // 30
    {},
    {PanelWindow::Simple, "ImageMmoni"},
    {PanelWindow::Simple, "ImageMmute"},
    {PanelWindow::Simple, "ImageSmoni"},
    {PanelWindow::Simple, "ImageSmute"},
    {},
    {},
    {},
    {},
    {},  // 40
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},  // 50
    {},
    {},
    {PanelWindow::Simple, "ImageLcMafc"},
    {PanelWindow::Simple, "ImageLcMatt"},
    {PanelWindow::Simple, "ImageMnb"},
    {PanelWindow::Simple, "ImageLcMagc"},
    {PanelWindow::Simple, "ImageLcSafc"},
    {PanelWindow::Simple, "ImageLcSatt"},
    {PanelWindow::Simple, "ImageLcSnb"},
    {PanelWindow::Simple, "ImageLcSafg"},  // 60
    {},
    {},
    {},
    {},
    {},
    {},
    {PanelWindow::Simple, "ImageMwx"},
    {},
    {},
    {},  // 70
    {},
    {},
    {},
    {},
    {},
    {PanelWindow::Simple, "ImageSwx"},
    {},
    {},
    {PanelWindow::Scope, "ImageStop"},
    {PanelWindow::Scope, "ImageStart"},  // 80
    {PanelWindow::Scope, "ImagePause"},
    {PanelWindow::Scope, "ImagePlus"},
    {PanelWindow::Scope, "ImageMinus"},
    {PanelWindow::Scope, "ImageScope"},
    {PanelWindow::Scope, "ImageGraph"},
    {PanelWindow::Scope, "ImageSearch"},
    {PanelWindow::Scope, "ImageSaveStop"},
};

// The DSP panel, the two DTMF panels and the control bar, codes 88 to 134,
// in every arrangement.
constexpr KeyImageName SharedImages[] = {
    {PanelWindow::Dsp, "ImageOnoff"},  // 88
    {PanelWindow::Dsp, "ImageAnf"},
    {PanelWindow::Dsp, "ImageNr"},  // 90
    {PanelWindow::Dtmf, "ImageOnoff"},
    {PanelWindow::Dtmf, "ImageRemote"},
    {PanelWindow::Dtmf, "ImageSet"},
    {PanelWindow::Dtmf, "ImageTab1"},
    {PanelWindow::Dtmf, "ImageTab2"},
    {PanelWindow::Dtmf, "ImageTab3"},
    {PanelWindow::Dtmf, "ImageTab4"},
    {PanelWindow::Dtmf, "ImageTab5"},
    {PanelWindow::Dtmf, "ImageMes"},
    {PanelWindow::Dtmf, "ImageExe"},  // 100
    {PanelWindow::Dtmf, "ImagePlay"},
    {PanelWindow::Dtmf, "ImageDetail"},
    {PanelWindow::DtmfSub, "ImageOnoff"},
    {PanelWindow::DtmfSub, "ImageRemote"},
    {PanelWindow::DtmfSub, "ImageSet"},
    {PanelWindow::DtmfSub, "ImageTab1"},
    {PanelWindow::DtmfSub, "ImageTab2"},
    {PanelWindow::DtmfSub, "ImageTab3"},
    {PanelWindow::DtmfSub, "ImageTab4"},
    {PanelWindow::DtmfSub, "ImageTab5"},  // 110
    {PanelWindow::DtmfSub, "ImageMes"},
    {PanelWindow::DtmfSub, "ImageExe"},
    {PanelWindow::DtmfSub, "ImagePlay"},
    {PanelWindow::DtmfSub, "ImageDetail"},
    {PanelWindow::ControlBar, "ImagePower"},
    {PanelWindow::ControlBar, "ImageCompo"},
    {PanelWindow::ControlBar, "ImageMm"},
    {PanelWindow::ControlBar, "ImageCompact"},
    {PanelWindow::ControlBar, "ImageMemory"},
    {PanelWindow::ControlBar, "ImageDtmfM"},  // 120
    {PanelWindow::ControlBar, "ImageDtmfS"},
    {PanelWindow::ControlBar, "ImageDsp"},
    {PanelWindow::ControlBar, "ImageDiver"},
    {PanelWindow::ControlBar, "ImageMChMon"},
    {PanelWindow::ControlBar, "ImageRecording"},
    {PanelWindow::ControlBar, "ImageAudio"},
    {PanelWindow::ControlBar, "ImageSingWatch"},
    {PanelWindow::ControlBar, "ImageExit"},
    {PanelWindow::ControlBar, "ImageShortCut"},
    {PanelWindow::ControlBar, "ImagePortSelect"},  // 130
    {PanelWindow::ControlBar, "ImageClone"},
    {PanelWindow::ControlBar, "ImageDigital"},
    {PanelWindow::ControlBar, "ImageMain"},
    {PanelWindow::ControlBar, "ImageSub"},
};

static_assert(ArrangedKeyCount + std::size(SharedImages) == KeyMainModeMenu);

// The compact panel's mode and filter fields, codes 135 to 138.
constexpr KeyImageName CompactFieldImages[] = {
    {PanelWindow::Simple, "ImageLcMmode"},  // 135
    {PanelWindow::Simple, "ImageLcMfilter"},
    {PanelWindow::Simple, "ImageLcSmode"},
    {PanelWindow::Simple, "ImageLcSfilter"},
};

static_assert(KeyMainModeMenu + std::size(CompactFieldImages) == KeyImageCount);

// By arrangement (PanelMode).
constexpr const ArrangedImageNames* ArrangementImages[] = {
    &ComponentPanelImages, &ReceiverPanelImages, &CompactPanelImages,
};

std::array<KeyImage*, KeyImageCount> keyImages{};

template <size_t N>
void Bind(const KeyImageName (&names)[N], uint16_t firstCode, const KeyImageSource& source)
{
    for (size_t i = 0; i < N; ++i) {
        if (names[i].name)
            keyImages[firstCode + i] = source.FindImage(names[i].window, names[i].name);
    }
}

} // namespace

void ClearKeyImages()
{
    keyImages.fill(nullptr);
}

void BindKeyImages(const KeyImageSource& source)
{
    ClearKeyImages();
    const int32_t panelMode = rxlogic::ControlBar.PanelMode;
    if (panelMode < 0 || panelMode >= static_cast<int32_t>(std::size(ArrangementImages)))
        return;
    Bind(*ArrangementImages[panelMode], 0, source);
    Bind(SharedImages, ArrangedKeyCount, source);
    if (panelMode == rxlogic::PanelCompact)
        Bind(CompactFieldImages, KeyMainModeMenu, source);
}

KeyImage* KeyImageOf(uint16_t code)
{
    return code < KeyImageCount ? keyImages[code] : nullptr;
}

bool IsCursorOverKeyImageOf(uint16_t code)
{
    const KeyImage* image = KeyImageOf(code);
    return image && image->IsCursorOver();
}

} // namespace panels
