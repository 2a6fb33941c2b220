/*
 * Shows the mode panel as pictures laid over a skinned base: keys, knobs, indicators, captions and
 * passband graphs for one or two receivers. Most of them live in one array indexed by control
 * number, and the tables below tie those numbers to key codes, indicators and knob faces. Relayout
 * picks the base picture and places the controls for the model; DrawMode and DrawPanel then fill
 * them from the display engine's state, coloured by which receiver is operated. Clicks and wheel
 * turns go the other way, to the knob steps or as injected panel keys.
 */
#include "app/mode/gui/TFormMode.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/DockedPanels.h"
#include "app/core/StateSizes.h"
#include "app/display/LcdEngine.h"
#include "app/display/ReceiverLook.h"
#include "app/mode/ModeAudio.h"
#include "app/mode/ModeSprites.h"
#include "app/mode/gui/PassbandGraph.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/KeyRepeat.h"
#include "app/panels/OperationDispatch.h"
#include "app/panels/gui/AboutImage.h"
#include "app/panels/gui/ComponentDock.h"
#include "app/panels/gui/KeyImageLabel.h"
#include "app/panels/gui/KnobBox.h"
#include "app/panels/gui/SkinLabel.h"
#include "app/panels/gui/TRotate.h"
#include "app/skin/SkinResources.h"
#include "app/widgets/DialogFont.h"
#include "app/panels/gui/SkinPictures.h"

#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace mode {
namespace {

// The title strips of the two layouts.
constexpr int TwoRxTitle = 2;
constexpr int OneRxTitle = 6;
// The captions sit 3 pixels higher than their rows and are 16 high.
constexpr int LabelRaise = 3;
constexpr int LabelHeight = 16;
constexpr int LabelFontPixels = 13;
// The option keys' sizes in the two layouts.
constexpr QSize TwoRxOptionKey{45, 18};
constexpr QSize OneRxOptionKey{33, 18};
constexpr int IfShiftGraphWidth = 23;
// The LCD click areas of MAIN and SUB with both receivers watched.
constexpr int LcdClickTop = 39;
constexpr int LcdClickBottom = 95;
constexpr int MainLcdLeft = 61;
constexpr int SubLcdLeft = 322;
constexpr int SubLcdRight = 582;
constexpr const char* ModePlacementKey = "\\Display\\console\\compo\\mode";

// The keys of the layout and their codes.
struct KeyControl {
    // The index into controls_, not a position on the panel.
    int control;
    uint16_t code;
};
// Each entry gets a KeyImageLabel in CreateControls, and the static casts in Key and FindImage
// rely on that. The AP25, DStar and VSC keys are absent because they have members of their own
// outside controls_.
constexpr KeyControl KeyControls[] = {
    {CtlMmoni, panels::KeyMainMoni}, {CtlMmute, panels::KeyMainMute}, {CtlSmoni, panels::KeySubMoni},
    {CtlSmute, panels::KeySubMute},  {CtlSsb, panels::KeySsb},        {CtlCw, panels::KeyCw},
    {CtlAm, panels::KeyAm},          {CtlWfm, panels::KeyWfm},        {CtlFm, panels::KeyFm},
    {CtlAutoM, panels::KeyAutoM},    {CtlWide, panels::KeyWide},      {CtlNar, panels::KeyNar},
    {CtlCenter, panels::KeyIfCenter}, {CtlCtcss, panels::KeyCtcss},   {CtlDtcs, panels::KeyDtcs},
    {CtlMsk, panels::KeyMsk},        {CtlTrain, panels::KeyTrain},    {CtlDsql, panels::KeyDsql},
    {CtlAfc, panels::KeyMainAfc},    {CtlAtt, panels::KeyMainAtt},    {CtlNb, panels::KeyMainNb},
    {CtlAgc, panels::KeyMainAgc},
};

// The indicators' controls by receiver, in the order of Indicator; SUB has
// no IF-shift indicator.
constexpr int NoControl = -1;
// Both rows must keep the column order of Indicator. A column left out at the end would be filled
// with 0, which is a control number, and not with NoControl, so a new indicator needs an entry in
// each row.
constexpr int IndicatorControls[display::LcdReceivers][IndicatorCount] = {
    {CtlLcMmode, CtlLcMfilt, CtlLcMmoni, CtlLcMmute, CtlLcMafc, CtlLcMatt, CtlLcMnb, CtlLcMagc, CtlLcMctcss,
     CtlLcMdtcs, CtlLcMdsql, CtlLcMcsql, CtlLcMnac, CtlLcMsel, CtlLcMreverse, CtlLcMpbeep, CtlLcMmsk, CtlLcMtrain,
     CtlLcMvsc, CtlLcMfilter, CtlLcMifsft},
    {CtlLcSmode, CtlLcSfilt, CtlLcSmoni, CtlLcSmute, CtlLcSafc, CtlLcSatt, CtlLcSnb, CtlLcSagc, CtlLcSctcss,
     CtlLcSdtcs, CtlLcSdsql, CtlLcScsql, CtlLcSnac, CtlLcSsel, CtlLcSreverse, CtlLcSpbeep, CtlLcSmsk, CtlLcStrain,
     CtlLcSvsc, CtlLcSfilter, NoControl},
};

// Per receiver: the filter base and graph, the mode and filter captions.
struct ReceiverControls {
    int filterBase, filterGraph, modeLabel, filterLabel;
};
constexpr ReceiverControls RxControls[display::LcdReceivers] = {
    {CtlLcMfilbase, CtlMfilt1, CtlLabel1, CtlLabel2},
    {CtlLcSfilbase, CtlSfilt1, CtlLabel3, CtlLabel4},
};

using display::ModeElement;
// DrawIndicators takes plain ints, and a scoped enum does not convert to them by itself.
constexpr int I(Indicator indicator)
{
    return static_cast<int>(indicator);
}

// The knobs in the order the wheel looks for them, with their faces in the
// two layouts.
struct KnobFace {
    int control;
    const char* twoRxFace;
    const char* oneRxFace;
};
// Membership here also decides which controls CreateControl builds as KnobBox, so a knob missing
// from the table would become a plain label and must not be passed to Knob.
constexpr KnobFace KnobFaces[] = {
    {CtlMafg2, "BDIAL_DMOD_MAFG", "BDIAL_SMOD_AFG"}, {CtlMsql2, "BDIAL_DMOD_MSQL", "BDIAL_SMOD_SQL"},
    {CtlSafg2, "BDIAL_DMOD_SAFG", "BDIAL_SMOD_AFG"}, {CtlSsql2, "BDIAL_DMOD_SSQL", "BDIAL_SMOD_SQL"},
    {CtlIfsft2, "BDIAL_DMOD_IFSFT", "BDIAL_SMOD_IFSFT"},
};

// Red is in the lowest byte and the top byte is ignored: 0xFF8000 gives red 0, green 128 and blue
// 255.
QColor BgrColour(uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

bool IsKeyControl(int control)
{
    return std::any_of(std::begin(KeyControls), std::end(KeyControls),
                       [control](const KeyControl& key) { return key.control == control; });
}

bool IsKnobControl(int control)
{
    return std::any_of(std::begin(KnobFaces), std::end(KnobFaces),
                       [control](const KnobFace& knob) { return knob.control == control; });
}

// Visibility is set along with the place, so a control hidden by one layout comes back when
// another layout gives it a shown rectangle.
void PlaceControl(QWidget* widget, const Rect& rect)
{
    widget->setGeometry(rect.left, rect.top, rect.width, rect.height);
    widget->setVisible(rect.Shown());
}

} // namespace

TFormMode::TFormMode(const skin::ControlBarSheets& sheets, const panels::TRotate& rotate,
                     const core::RegistryHelper& registry, QWidget* parent)
    : SkinnedPanel(sheets, registry, ModePlacementKey, parent)
    , rotate_(rotate)
{
    // The controls must exist before the next steps, which set the knobs' faces and the geometry.
    // The panel starts in the two-receiver layout without the digital option and keeps it until
    // Relayout brings the model.
    CreateControls();
    imgAbout = new panels::AboutImage(this);
    BuildBackgrounds(true, false);
    ApplyLayout(true);
    core::SetRefreshFlag();
}

TFormMode::~TFormMode() = default;

void TFormMode::CreateControls()
{
    // The keys go in first; the second loop fills just the slots that are still null, so it leaves
    // them alone.
    for (const KeyControl& key : KeyControls)
        controls_[static_cast<std::size_t>(key.control)] = new panels::KeyImageLabel(key.code, this);
    for (int control = 0; control < ModeControlCount; ++control) {
        // A reference to the slot, so that the assignment below stores the new control in
        // controls_.
        QLabel*& label = controls_[static_cast<std::size_t>(control)];
        if (!label)
            label = CreateControl(control);
    }
    ImageAP25 = new panels::KeyImageLabel(panels::KeyAp25, this);
    ImageDStar = new panels::KeyImageLabel(panels::KeyDstar, this);
    ImageVSC = new panels::KeyImageLabel(panels::KeyVsc, this);
    for (const int label : {CtlLabel1, CtlLabel2, CtlLabel3, CtlLabel4}) {
        QLabel* caption = controls_[static_cast<std::size_t>(label)];
        QFont font = widgets::DialogFont();
        font.setPixelSize(LabelFontPixels);
        caption->setFont(font);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The graphs start with an inactive picture without a passband; DrawFilter and DrawIfShift
    // replace it, drawn at the label's size of that moment.
    for (const int graph : {CtlMfilt1, CtlMfilt2, CtlSfilt1})
        controls_[static_cast<std::size_t>(graph)]->setPixmap(QPixmap::fromImage(PassbandGraph({57, 23}, std::nullopt, GraphLook::Inactive)));
}

QLabel* TFormMode::CreateControl(int control)
{
    // The minimise and close buttons already exist in the base class. Putting them into the array
    // lets ApplyLayout place them like the rest.
    if (control == CtlMin)
        return ImageMin;
    if (control == CtlClose)
        return ImageClose;
    // The knob's callback keeps its control number, so all the knobs share StepKnob; clicks pass
    // held as true, the wheel as false.
    if (IsKnobControl(control))
        return new panels::KnobBox([this, control](bool up) { StepKnob(control, up, KnobSource::Click, true); }, this);
    return new panels::SkinLabel(this);
}

panels::KnobBox* TFormMode::Knob(int control) const
{
    // The cast is unchecked and valid just for the controls listed in KnobFaces.
    return static_cast<panels::KnobBox*>(controls_[static_cast<std::size_t>(control)]);
}

panels::KeyImageLabel* TFormMode::Key(uint16_t code) const
{
    // The table is searched first, then the three option keys; any other code gives null, which
    // the caller has to expect.
    for (const KeyControl& key : KeyControls) {
        if (key.code == code)
            return static_cast<panels::KeyImageLabel*>(controls_[static_cast<std::size_t>(key.control)]);
    }
    switch (code) {
    case panels::KeyAp25:
        return ImageAP25;
    case panels::KeyDstar:
        return ImageDStar;
    case panels::KeyVsc:
        return ImageVSC;
    default:
        return nullptr;
    }
}

void TFormMode::SetAboutMenu(std::function<void(QPoint)> menu)
{
    imgAbout->SetMenu(std::move(menu));
}

void TFormMode::DockWith(panels::ComponentDock& dock)
{
    dock.SetWindow(core::ModePanel, this);
}

void TFormMode::Relayout(const display::lcdIF_tag& model, bool)
{
    // The order matters: the basic layout places every control, the option layout then overrides
    // some of those places, and the option keys come last because they move or hide keys the
    // earlier steps have placed.
    const bool twoRx = model.twoRx != 0;
    BuildBackgrounds(twoRx, model.digitalOpt != 0);
    ApplyLayout(twoRx);
    if (model.digitalOpt)
        ApplyOptionLayout(twoRx);
    PlaceOptionKeys(model);
}

void TFormMode::BuildBackgrounds(bool twoRx, bool digitalOpt)
{
    // Remembered for drawing: DrawAllModes and DrawPanel leave out SUB when it is false.
    twoRx_ = twoRx;
    // With the digital option and one receiver the name becomes BMP_DMODE_BASE_S.
    const std::string base = std::string(digitalOpt ? "BMP_DMODE_BASE" : "BMP_MODE_BASE") + (twoRx ? "" : "_S");
    LoadBaseBitmaps(base.c_str(), twoRx ? TwoRxTitle : OneRxTitle);
    for (const KnobFace& knob : KnobFaces)
        Knob(knob.control)->SetFace(skin::SkinResources::Load(twoRx ? knob.twoRxFace : knob.oneRxFace));
}

void TFormMode::ApplyLayout(bool twoRx)
{
    for (int control = 0; control < ModeControlCount; ++control)
        PlaceControl(controls_[static_cast<std::size_t>(control)], ModeLayoutRect(control, twoRx));
    for (const int label : {CtlLabel1, CtlLabel2, CtlLabel3, CtlLabel4}) {
        QLabel* caption = controls_[static_cast<std::size_t>(label)];
        // PlaceControl has just reset the captions to their rows, so the raise does not add up
        // over repeated layouts: a row at 40 puts its caption at 37 each time. Swapping the two
        // loops would lose it.
        caption->setGeometry(caption->x(), caption->y() - LabelRaise, caption->width(), LabelHeight);
    }
    // This graph shows IF shift by sliding sideways, so it is narrower than its layout rectangle
    // and must be resized after placing.
    controls_[CtlMfilt2]->resize(IfShiftGraphWidth, controls_[CtlMfilt2]->height());
    // The resting position is kept apart from the graph's own x, which changes with the shift.
    ifShiftGraphLeft_ = IfShiftGraphOrigin(controls_[CtlLcMifsbase]->x());
    const QSize optionKey = twoRx ? TwoRxOptionKey : OneRxOptionKey;
    ImageAP25->resize(optionKey);
    ImageDStar->resize(optionKey);
    // The VSC key keeps the wide size in both layouts.
    ImageVSC->resize(TwoRxOptionKey);
}

void TFormMode::ApplyOptionLayout(bool twoRx)
{
    // Controls without an option rectangle stay where ApplyLayout put them.
    for (int control = 0; control < ModeControlCount; ++control) {
        if (const auto rect = ModeOptionRect(control, twoRx))
            PlaceControl(controls_[static_cast<std::size_t>(control)], *rect);
    }
}

void TFormMode::PlaceOptionKeys(const display::lcdIF_tag& model)
{
    const display::lcdIF_panel_tag& panel = model.panel;
    // The namespace is needed: inside the class the plain name finds this method and hides the
    // free function that computes the places.
    const OptionKeyPlaces places =
        mode::PlaceOptionKeys(model.twoRx ? OptionKeyColumn::ComponentTwoRx : OptionKeyColumn::ComponentOneRx,
                              panel.p25Opt != 0, panel.dvOpt != 0, model.digitalOpt != 0, panel.regionSet != 0);
    // Only place and visibility change here; the option keys' sizes come from ApplyLayout.
    const auto place = [](QWidget* key, const OptionKeyPlaces::Place& at) {
        key->move(at.left, at.top);
        key->setVisible(at.shown);
    };
    place(ImageAP25, places.p25);
    place(ImageDStar, places.dstar);
    place(ImageVSC, places.vsc);
    place(controls_[CtlDsql], places.dsql);
    // These two keys are hidden here but not shown again; that is left to ApplyLayout, which runs
    // earlier in every Relayout.
    if (!places.cancellerKeys) {
        controls_[CtlMsk]->hide();
        controls_[CtlTrain]->hide();
    }
}

bool TFormMode::IsOperated(int rx) const
{
    // The answer comes from the engine's current snapshot, even when the caller draws from a state
    // passed to it.
    return display::IsOperatedReceiver(rx, display::LcdCurrent.mode.selSub);
}

void TFormMode::DrawOperatedReceiver(uint8_t)
{
    // The number passed in is not used: a change of the operated receiver alters the look of both,
    // so both are redrawn.
    DrawAllModes();
}

// Every sprite and colour depends on which receiver is operated.
void TFormMode::DrawAllModes()
{
    // SUB is skipped on the single-receiver layout, since drawing also sets visibility and could
    // bring its hidden indicators and captions back.
    const int shown = twoRx_ ? display::LcdReceivers : 1;
    for (int rx = 0; rx < shown; ++rx) {
        for (const ModeElement element : {ModeElement::Mode, ModeElement::Filter, ModeElement::Functions,
                                          ModeElement::Tone, ModeElement::Canceller, ModeElement::IfShift})
            DrawMode(rx, element, display::LcdCurrent.mode.ms[static_cast<std::size_t>(rx)]);
    }
}

void TFormMode::DrawMode(int rx, ModeElement element, const display::lcdIF_mode_ms_tag& ms)
{
    // Each element repaints only its own indicators, so the engine can update one part alone. Mode
    // and Filter also renew their captions, and Filter its graph.
    switch (element) {
    case ModeElement::Mode:
        DrawIndicators(rx, {I(Indicator::Mode)}, ms);
        DrawCaption(rx, ms.mode, false);
        break;
    case ModeElement::Filter:
        DrawIndicators(rx, {I(Indicator::Filter), I(Indicator::FilterLabel)}, ms);
        DrawCaption(rx, ms.filter, true);
        DrawFilter(rx, ms);
        break;
    case ModeElement::Functions:
        DrawIndicators(rx, {I(Indicator::Moni), I(Indicator::Mute), I(Indicator::Afc), I(Indicator::Att),
                            I(Indicator::Nb), I(Indicator::Agc)}, ms);
        break;
    case ModeElement::Tone:
        DrawIndicators(rx, {I(Indicator::Tsql), I(Indicator::Dtcs), I(Indicator::Dsql), I(Indicator::Csql),
                            I(Indicator::Nac), I(Indicator::Sel), I(Indicator::Reverse), I(Indicator::PocketBeep)}, ms);
        break;
    case ModeElement::Canceller:
        DrawIndicators(rx, {I(Indicator::Msk), I(Indicator::Train), I(Indicator::Vsc)}, ms);
        break;
    case ModeElement::IfShift:
        // SUB has neither an IF-shift indicator nor a graph, so the element is ignored for it.
        if (rx == core::RxMain)
            DrawIfShift(ms);
        break;
    }
}

void TFormMode::DrawIndicators(int rx, std::initializer_list<int> indicators, const display::lcdIF_mode_ms_tag& ms)
{
    for (const int indicator : indicators) {
        const int control = IndicatorControls[rx][indicator];
        // Without this skip the -1 would turn into a huge index into controls_.
        if (control == NoControl)
            continue;
        const auto which = static_cast<Indicator>(indicator);
        // The sprite depends on whether the receiver is operated, the visibility on the indicator
        // and the receiver's state alone.
        SetSprite(control, IndicatorSprite(which, IsOperated(rx), ms));
        controls_[static_cast<std::size_t>(control)]->setVisible(IsIndicatorShown(which, ms));
    }
}

void TFormMode::DrawCaption(int rx, const display::lcdIF_mode_text_tag& text, bool filter)
{
    const ReceiverControls& owned = RxControls[rx];
    QLabel* label = controls_[static_cast<std::size_t>(filter ? owned.filterLabel : owned.modeLabel)];
    label->setText(QString::fromStdString(text.text));
    QPalette palette = label->palette();
    // The colour follows both the operated receiver and the text's own grey flag, and only the
    // label's text colour is replaced in its palette.
    palette.setColor(QPalette::WindowText, BgrColour(display::TextColour(display::LookOf(IsOperated(rx), text.grey != 0))));
    label->setPalette(palette);
    label->setVisible(text.shown != 0);
}

void TFormMode::DrawFilter(int rx, const display::lcdIF_mode_ms_tag& ms)
{
    const ReceiverControls& owned = RxControls[rx];
    const GraphLook look = FilterLook(IsOperated(rx));
    SetSprite(owned.filterBase, FilterBaseSprite(look));
    QLabel* graph = controls_[static_cast<std::size_t>(owned.filterGraph)];
    // The graph is drawn at the label's current size, so a layout that resizes the label needs a
    // redraw afterwards.
    graph->setPixmap(QPixmap::fromImage(PassbandGraph(graph->size(), PassbandOf(ms.filterIndex), look)));
}

void TFormMode::DrawIfShift(const display::lcdIF_mode_ms_tag& main)
{
    // The state passed in must be MAIN's, because the base, indicator and graph drawn here are all
    // MAIN's.
    const bool mainOperated = IsOperated(core::RxMain);
    const GraphLook look = IfShiftLook(main, mainOperated);
    SetSprite(CtlLcMifsbase, IfShiftBaseSprite(look, mainOperated));
    DrawIndicators(core::RxMain, {I(Indicator::IfShift)}, main);
    QLabel* graph = controls_[CtlMfilt2];
    // The offset is added to the resting position and not to the graph's present x; otherwise
    // every redraw would push it further.
    graph->move(ifShiftGraphLeft_ + IfShiftOffset(main.ifShift), graph->y());
    graph->setPixmap(QPixmap::fromImage(PassbandGraph(graph->size(), IfShiftPassband, look)));
}

void TFormMode::DrawPanel(display::PanelElement element, int index, const display::lcdIF_panel_tag& panel)
{
    switch (element) {
    case display::PanelElement::ModeLamp:
    case display::PanelElement::ScopeMode:   // also drawn when the held key changes
        DrawKeys(panel);
        break;
    case display::PanelElement::Knob:
        // The index selects the receiver for knobs and is ignored for the lamps. Any index other
        // than MAIN draws SUB's two knobs, and only in the two-receiver layout; the IF shift
        // belongs to MAIN.
        if (index == core::RxMain) {
            Knob(CtlMafg2)->Draw(rotate_, panel.knob[0].afGain);
            Knob(CtlMsql2)->Draw(rotate_, panel.knob[0].sql);
            Knob(CtlIfsft2)->Draw(rotate_, panel.knob[0].ifShift);
        } else if (twoRx_) {
            Knob(CtlSafg2)->Draw(rotate_, panel.knob[1].afGain);
            Knob(CtlSsql2)->Draw(rotate_, panel.knob[1].sql);
        }
        break;
    default:
        break;
    }
}

void TFormMode::DrawKeys(const display::lcdIF_panel_tag& panel)
{
    // The loop walks every code from FirstModeKey to LastModeKey inclusive, so the mode keys'
    // codes have to stay within that range.
    for (uint16_t code = FirstModeKey; code <= LastModeKey; ++code)
        display::PaintKeyState(code, IsModeKeyLit(code, panel), *this);
}

void TFormMode::DrawKeySprite(panels::KeyImage& image, uint32_t sprite)
{
    // The option flags are read from the current snapshot, not from the panel state given to
    // DrawKeys. The cast below throws std::bad_cast if the image is not a KeyImageLabel.
    const display::lcdIF_panel_tag& panel = display::LcdCurrent.panel;
    dynamic_cast<panels::KeyImageLabel&>(image).ShowSprite(Sheets(), sprite, {panel.dvOpt != 0, panel.regionSet != 0});
}

panels::KeyImage* TFormMode::FindImage(panels::PanelWindow window, std::string_view name) const
{
    if (window != panels::PanelWindow::Mode)
        return nullptr;
    for (int control = 0; control < ModeControlCount; ++control) {
        // The name alone is not enough: indicators and knobs have names in the same list, and the
        // key check keeps the cast valid by letting only entries of KeyControls through.
        if (ModeControlNames[static_cast<std::size_t>(control)] == name && IsKeyControl(control))
            return static_cast<panels::KeyImageLabel*>(controls_[static_cast<std::size_t>(control)]);
    }
    // The option keys are not in controls_, so their names are matched separately.
    const std::pair<std::string_view, panels::KeyImageLabel*> optionKeys[] = {
        {"ImageAP25", ImageAP25}, {"ImageDStar", ImageDStar}, {"ImageVSC", ImageVSC}};
    for (const auto& [keyName, key] : optionKeys) {
        if (keyName == name)
            return key;
    }
    return nullptr;
}

void TFormMode::SetSprite(int control, const std::string& name)
{
    // An index check is left to the callers: control must be a valid slot, never NoControl.
    panels::SkinPictures::Show(*controls_[static_cast<std::size_t>(control)], panels::SkinPictures::Bitmap(name));
}

void TFormMode::Shown()
{
    // The highlight is cleared before the update is forced, so that the redraw does not start from
    // a key highlighted earlier.
    display::HighlightKey = panels::KeyNone;
    display::ForceLcdUpdate();
}

// A click on a receiver's LCD, with both receivers watched, operates it.
void TFormMode::mousePressEvent(QMouseEvent* event)
{
    const auto button = panels::KeyButtonOf(event->button());
    const QPoint at = event->position().toPoint();
    // Both y limits are inside the area, so 39 and 95 still count. A button without a panel
    // equivalent is ignored, as is any click while Dual is not 1.
    if (!button || core::Common.Dual != 1 || at.y() < LcdClickTop || at.y() > LcdClickBottom)
        return;
    // MAIN takes x 61 to 321 and SUB 322 to 582; the areas touch without overlapping. Clicks
    // further left or right inject nothing.
    if (at.x() >= MainLcdLeft && at.x() < SubLcdLeft)
        panels::InjectPanelKey(panels::KeyLcdMain, *button);
    else if (at.x() >= SubLcdLeft && at.x() <= SubLcdRight)
        panels::InjectPanelKey(panels::KeyLcdSub, *button);
}

int TFormMode::KnobUnderCursor(QPoint point) const
{
    for (const KnobFace& knob : KnobFaces) {
        const QLabel* image = controls_[static_cast<std::size_t>(knob.control)];
        // A hidden knob keeps its geometry, so without the visibility test the wheel could turn
        // one that is not on display. Where knobs overlap, the first in KnobFaces wins.
        if (image->isVisible() && image->geometry().contains(point))
            return knob.control;
    }
    return NoControl;
}

// The wheel turns the knob under the cursor by its large step, wheel down
// turning it up; the PC playback then follows the AF gains.
void TFormMode::wheelEvent(QWheelEvent* event)
{
    const int control = KnobUnderCursor(event->position().toPoint());
    // A zero vertical delta, as from a sideways wheel, is no step; unchecked it would count as
    // down.
    if (control != NoControl && event->angleDelta().y() != 0)
        StepKnob(control, event->angleDelta().y() < 0, KnobSource::Wheel, false);
    // The gain is applied and the send flag set on every wheel event, even when no knob was under
    // the cursor.
    ApplyAfGain();
    core::SetSendFlag();
    event->accept();
}

// Clicks and the wheel meet here, and from and held tell the step functions which it was. The IF
// shift takes no receiver, and a control that is not a knob does nothing.
void TFormMode::StepKnob(int control, bool up, KnobSource from, bool held)
{
    switch (control) {
    case CtlMafg2:
        StepAfGain(core::RxMain, up, from, held);
        break;
    case CtlMsql2:
        StepSql(core::RxMain, up, from, held);
        break;
    case CtlSafg2:
        StepAfGain(core::RxSub, up, from, held);
        break;
    case CtlSsql2:
        StepSql(core::RxSub, up, from, held);
        break;
    case CtlIfsft2:
        StepIfShift(up, from, held);
        break;
    default:
        break;
    }
}

} // namespace mode
