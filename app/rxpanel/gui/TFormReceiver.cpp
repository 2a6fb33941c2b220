/*
 * Builds the receiver panel's widgets, places them by the layout tables and draws the display
 * state handed to its Draw methods. Widgets are created once in the constructor, and Relayout
 * later moves, shows and hides the same ones in a fixed order of steps. Drawing code names display
 * controls by MAIN's numbers and reaches SUB's through SubTwinOf, with sprites and colours chosen
 * by whether the receiver is the operated one. The meter segments and decimal points remember what
 * was last drawn, so a new layout must clear that memory before they are drawn again.
 */
#include "app/rxpanel/gui/TFormReceiver.h"

#include "app/core/ChangeFlags.h"
#include "app/core/ScopeSet.h"
#include "app/display/LcdEngine.h"
#include "app/display/ReceiverLook.h"
#include "app/mode/ModeLayout.h"
#include "app/mode/ModeSprites.h"
#include "app/mode/gui/PassbandGraph.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/KeyRepeat.h"
#include "app/panels/OperationDispatch.h"
#include "app/panels/ScopeOperations.h"
#include "app/panels/gui/AboutImage.h"
#include "app/panels/gui/KeyImageLabel.h"
#include "app/panels/gui/KnobBox.h"
#include "app/panels/gui/PaintBox.h"
#include "app/panels/gui/SkinLabel.h"
#include "app/panels/gui/SkinPictures.h"
#include "app/panels/gui/TRotate.h"
#include "app/rxlogic/WatchModes.h"
#include "app/rxpanel/ReceiverKeys.h"
#include "app/scope/ScopeEngine.h"
#include "app/scope/gui/ScopePlotBox.h"
#include "app/skin/SkinResources.h"
#include "app/tuner/MeterLook.h"
#include "app/tuner/TunerDial.h"
#include "app/tuner/TunerKeys.h"
#include "app/tuner/gui/DialBox.h"
#include "app/tuner/gui/PanelText.h"
#include "app/tuner/gui/SqlMarker.h"
#include "app/widgets/AnsiText.h"

#include <QLabel>

#include <algorithm>

namespace rxpanel {

namespace {

// The knobs in the order the wheel looks for them, after the dials.
constexpr int ReceiverWheelKnobs[] = {RxMainAfGainKnob, RxMainSqlKnob,  RxSubAfGainKnob, RxSubSqlKnob, RxMainSpeedKnob,
                                      RxMainDelayKnob,  RxSubSpeedKnob, RxSubDelayKnob,  RxIfShiftKnob};

// ArrangementPanel keeps a reference to this object, so it has to live as long as any panel. The
// SUB entries are unwrapped without a check, so each MAIN control used here must have a twin.
const ArrangementFrame ReceiverFrame{
    .placementKey = "\\Display\\console\\receiver",
    .twoRxBase = "BMP_RECEIVER_BASE",
    .oneRxBase = "BMP_RECEIVER_BASE_SIN",
    .twoRx = {8},
    .dualOneRx = {11, 12},
    .singleOneRx = {9, 10},
    .titleStripHeight = TitleDragHeight,
    .movesOnlyFocused = false,
    .receiverAt = ReceiverDisplayAt,
    // While SUB is switched on.
    .selectReceiver =
        [](int rx) {
            // The selection is injected as a left press of the display's key; with SUB switched
            // off the press does nothing.
            if (rxlogic::IsSubWatchOn())
                panels::InjectPanelKey(rx == 0 ? panels::KeyLcdMain : panels::KeyLcdSub, panels::ButtonLeft);
        },
    .controlCount = ReceiverControlCount,
    .receiverOf = [](int control) { return ReceiverMeaningOf(control).rx; },
    .dials = {RxMainDial, RxSubDial},
    .wheelKnobs = ReceiverWheelKnobs,
    .wheelKnob =
        [](int control, bool up) {
            // The frame passes a bare control number, and the meaning turns it into the knob's
            // kind and its receiver.
            const ReceiverMeaning meaning = ReceiverMeaningOf(control);
            WheelReceiverKnob(meaning.action, meaning.rx, up);
        },
    .wheelDone = FinishReceiverWheel,
    .firstDigits = {RxMainFirstDigit, *SubTwinOf(RxMainFirstDigit)},
    .digitBoxes = RxDigitBoxes,
    .digitSprite = tuner::DigitSprite,
    .highDots = {RxMainHighDot, *SubTwinOf(RxMainHighDot)},
    .lowDots = {RxMainLowDot, *SubTwinOf(RxMainLowDot)},
    .pointSprite = tuner::PointSprite,
    .emrLamp = RxEmrLamp,
    .bkLamp = RxBkLamp,
};

// The digital options' parts of the panel face.
constexpr QPoint DigitalPartsAt{82, 30};

// The knobs' faces.
struct KnobFace {
    // Must be a control for which CreateControl makes a KnobBox, because the face is set through
    // an unchecked cast.
    int control;
    // Resource name of the face picture, loaded once when the controls are created.
    const char* face;
};
constexpr KnobFace KnobFaces[] = {
    {RxMainSpeedKnob, "BDIAL_SPEED"}, {RxSubSpeedKnob, "BDIAL_SSPEED"},   {RxMainDelayKnob, "BDIAL_DELAY"},
    {RxSubDelayKnob, "BDIAL_SDELAY"}, {RxMainAfGainKnob, "BDIAL_AFGAIN"}, {RxSubAfGainKnob, "BDIAL_SAFGAIN"},
    {RxMainSqlKnob, "BDIAL_SQL"},     {RxSubSqlKnob, "BDIAL_SSQL"},       {RxIfShiftKnob, "BDIAL_IFSFTR"},
};

// The display's mode indicators in the order of the layout from
// RxMainMode; the scan and weather icons in between belong to the meter.
constexpr std::optional<mode::Indicator> IndicatorAt[RxIndicatorCount] = {
    mode::Indicator::Mode, mode::Indicator::Filter, mode::Indicator::Moni, mode::Indicator::Mute,
    mode::Indicator::Afc,  mode::Indicator::Nb,     mode::Indicator::Att,  mode::Indicator::Agc,
    mode::Indicator::Tsql, mode::Indicator::Dtcs,   mode::Indicator::Msk,  mode::Indicator::Train,
    mode::Indicator::Vsc,  mode::Indicator::Dsql,   mode::Indicator::Csql, mode::Indicator::Nac,
    mode::Indicator::Sel,  mode::Indicator::PocketBeep, mode::Indicator::Reverse,
};
// The 19 indicators listed above take controls 86 to 104, which puts this one at 105. The six
// remaining entries of IndicatorAt are empty, so DrawIndicators leaves 105 to 110 alone.
constexpr int WxIcon = RxMainMode + 19;
// PROG, AUTO, MEMO, TSCAN, PRIO and the scan icon that lights each.
struct ScanIcon {
    // MAIN's control number; SUB's is found through Twin.
    int control;
    // The item name from which the sprite for either look is made.
    const char* item;
    // The icon shows while the meter's scanIcon equals this value.
    uint8_t icon;
};
// The controls run from 106 to 110, the last being RxMainPrio.
constexpr ScanIcon ScanIcons[] = {
    {WxIcon + 1, "PROG", display::ScanIconProg}, {WxIcon + 2, "AUTO", display::ScanIconAutoMw},
    {WxIcon + 3, "MEMO2", display::ScanIconMemo}, {WxIcon + 4, "TSCAN", display::ScanIconTone},
    {WxIcon + 5, "PRIO", display::ScanIconPrio},
};

// The option keys outside the layout tables, by code from ImageAp25.
constexpr std::string_view OptionKeyNames[] = {"ImageAp25", "ImageDstar", "ImageVsc"};
// Size of the first two option keys; the third has its own, 44 pixels wide instead of 39.
constexpr QSize OptionKeySize{39, 21};
// The size is used in every layout, but the position holds just until PlaceOptionKeys moves the
// key.
constexpr QRect VscDesignPlace{720, 229, 44, 21};

} // namespace

TFormReceiver::TFormReceiver(const skin::ControlBarSheets& sheets, const panels::TRotate& rotate,
                             tuner::TunerDial& dial, const core::RegistryHelper& registry, QWidget* parent)
    : ArrangementPanel(sheets, registry, ReceiverFrame, dial, parent)
    , rotate_(rotate)
{
    // The base class leaves the table full of null pointers, and ApplyLayout uses each entry, so
    // the widgets must exist first.
    CreateControls();
    imgAbout = new panels::AboutImage(this);
    // A stand-by model with both receivers gives the window a complete face and layout before the
    // first Relayout. It has to agree with the ApplyLayout(true) below, or the background and the
    // controls would belong to different layouts.
    display::lcdIF_tag model;
    model.twoRx = 1;
    model.dualModel = 1;
    BuildBackgrounds(model);
    ApplyLayout(true);
    core::SetRefreshFlag();
}

TFormReceiver::~TFormReceiver() = default;

void TFormReceiver::SetAboutMenu(std::function<void(QPoint)> menu)
{
    imgAbout->SetMenu(std::move(menu));
}

void TFormReceiver::CreateControls()
{
    // Each widget is stored under its control number, which the event filter later recovers from
    // the position in the table.
    for (int control = 0; control < ReceiverControlCount; ++control)
        controls_[static_cast<std::size_t>(control)] = CreateControl(control);
    for (std::size_t i = 0; i < optionKeys_.size(); ++i) {
        // The codes are consecutive, so the index gives the code: 0 is 49, 1 is 50 and 2 is 51.
        // OptionKeyNames and OptionKey() rely on the same order.
        optionKeys_[i] = new panels::KeyImageLabel(static_cast<uint16_t>(RxP25KeyCode + i), ReceiverKeyDown,
                                                   ReceiverKeyUp, this);
        optionKeys_[i]->resize(OptionKeySize);
    }
    // This replaces the common size set in the loop, since the third key is wider.
    optionKeys_[2]->setGeometry(VscDesignPlace);
    for (const KnobFace& knob : KnobFaces)
        static_cast<panels::KnobBox*>(controls_[static_cast<std::size_t>(knob.control)])
            ->SetFace(skin::SkinResources::Load(knob.face));
    // These four pictures look the same for either operated receiver, so they are loaded once and
    // DrawScope just shows or hides them.
    for (const auto& [control, sprite] : {std::pair{RxScopeStep, "BLCD_SCP_STEP"}, std::pair{RxScopeSave, "BLCD_SCP_SAVE"},
                                          std::pair{RxScopeLimit, "BLCD_SCP_LIMIT"},
                                          std::pair{RxScopePause, "BLCD_SCP_PAUSE"}})
        panels::SkinPictures::Show(*Label(control), panels::SkinPictures::Bitmap(sprite));
    // The scope belongs to neither receiver's display, so its captions get a fixed colour here and
    // DrawCaptionLooks leaves them out.
    for (const int label : {RxSpanLabel, RxScopeLowLabel, RxScopeHighLabel, RxScopeStepLabel})
        tuner::SetTextColour(Label(label), display::OperatedTextColour);
}

// Makes the widget whose class fits the control's meaning. Other methods cast the table's entries
// without a check, so a change of class here must be matched in DrawKnobs, Strip, DigitBox, TextOf
// and FindImage.
QWidget* TFormReceiver::CreateControl(int control)
{
    switch (control) {
    case RxMinButton:
        // The title buttons already exist as members, so the table refers to them and no second
        // widget is made.
        return ImageMin;
    case RxCloseButton:
        return ImageClose;
    case RxScopeStrip:
        // Only the x position of a click is passed on.
        return new scope::ScopePlotBox({[](int32_t x) { panels::ScopePlotClick(x); }, &scope::ScopeHintAt}, this);
    default:
        break;
    }
    const ReceiverMeaning meaning = ReceiverMeaningOf(control);
    switch (meaning.action) {
    case ReceiverAction::Key:
        return new panels::KeyImageLabel(meaning.code, ReceiverKeyDown, ReceiverKeyUp, this);
    case ReceiverAction::Dial:
        return new tuner::DialBox(
            [this, rx = meaning.rx](bool up) { dial_.Step(rx, up, true, int32_t(tuner::DialSource::Press)); }, this);
    case ReceiverAction::AfGainKnob:
    case ReceiverAction::SqlKnob:
    case ReceiverAction::IfShiftKnob:
    case ReceiverAction::SpeedKnob:
    case ReceiverAction::DelayKnob:
        // The meaning is captured by value for the same reason: the press comes long after this
        // method returns.
        return new panels::KnobBox([meaning](bool up) { PressReceiverKnob(meaning.action, meaning.rx, up); }, this);
    case ReceiverAction::Select:
    case ReceiverAction::None:
        break;
    }
    QWidget* picture = nullptr;
    // Digit controls must be PaintBoxes, as ArrangementPanel::DigitBox casts them to that class.
    if (IsDigitBox(control))
        picture = new panels::PaintBox(this);
    else if (IsLabelControl(control))
        picture = tuner::PanelText(this, IsTitleControl(control) || control == RxSpanLabel ? Qt::AlignHCenter
                                         : control == RxScopeHighLabel                  ? Qt::AlignRight
                                                                                        : Qt::AlignLeft);
    else
        picture = new panels::SkinLabel(this);
    // The event filter asks for a control's receiver but not for its action. Installing it on the
    // Select controls alone keeps the other pictures from selecting a receiver.
    if (meaning.action == ReceiverAction::Select)
        picture->installEventFilter(this);
    return picture;
}

// Takes MAIN's number for either receiver. The cast is unchecked, so it suits pictures and texts
// but not digit boxes, knobs or dials.
QLabel* TFormReceiver::TextOf(int rx, int mainControl) const
{
    return static_cast<QLabel*>(Twin(rx, mainControl));
}

// Gives MAIN's control itself for receiver 0 and its SUB counterpart otherwise, or nullptr where
// SUB has none. Most callers use the result without a check, so they must name controls that both
// displays have.
QWidget* TFormReceiver::Twin(int rx, int mainControl) const
{
    const std::optional<int> twin = rx == 0 ? std::optional<int>(mainControl) : SubTwinOf(mainControl);
    return twin ? controls_[static_cast<std::size_t>(*twin)] : nullptr;
}

panels::KeyImageLabel* TFormReceiver::OptionKey(uint16_t code) const
{
    // The subtraction is done in int, so a code below the range turns negative and fails the test:
    // 48 gives -1 and nullptr, 51 gives the third key, 52 gives nullptr.
    const int i = code - RxP25KeyCode;
    return i >= 0 && i < static_cast<int>(optionKeys_.size()) ? optionKeys_[static_cast<std::size_t>(i)] : nullptr;
}

scope::ScopePlotBox* TFormReceiver::Strip() const
{
    // The cast holds because CreateControl makes a ScopePlotBox for this control.
    return static_cast<scope::ScopePlotBox*>(controls_[RxScopeStrip]);
}

// The layout follows the receivers shown and the digital options; the
// option keys and the WX key follow the options and the region.
void TFormReceiver::Relayout(const display::lcdIF_tag& model, bool)
{
    // The order matters. ApplyLayout resets the place and visibility of every control in the
    // table, so the digital rows, the option keys and the WX key have to make their changes after
    // it.
    BuildBackgrounds(model);
    ApplyLayout(model.twoRx != 0);
    if (model.digitalOpt)
        ApplyDigitalLayout(model);
    PlaceOptionKeys(model);
    // Control 37. ApplyLayout has just set its visibility from the layout row, and the region has
    // the last word.
    controls_[RxProgKey + 5]->setVisible(model.panel.regionWide != 0);
}

void TFormReceiver::BuildBackgrounds(const display::lcdIF_tag& model)
{
    // The base bitmaps are loaded afresh before the digital parts are drawn on them, so parts
    // drawn for an earlier model do not remain once the option is off.
    LoadLayoutBitmaps(model.twoRx != 0, model.dualModel != 0);
    if (model.digitalOpt)
        DrawOnBaseBitmaps(skin::SkinResources::Load("BMP_DRECEIVER_PARTS"), DigitalPartsAt);
}

void TFormReceiver::ApplyLayout(bool twoRx)
{
    // Set first because ApplyDigitalLayout, PlaceOptionKeys and IsShown take the current layout
    // from this member.
    twoRx_ = twoRx;
    for (int control = 0; control < ReceiverControlCount; ++control) {
        const tuner::LayoutRow& row = ReceiverLayoutRow(control, twoRx);
        QWidget* widget = controls_[static_cast<std::size_t>(control)];
        widget->setGeometry(row.left, row.top, row.width, row.height);
        widget->setVisible(row.Shown());
        // The raise starts from the row's place set just above, so repeated layouts do not push
        // the text higher each time.
        if (IsLabelControl(control) && row.Shown())
            tuner::RaiseCaption(widget, IsTitleControl(control) ? TitleRaise : TextRaise);
    }
    // The strip draws its own scale, its level lines spaced by the layout.
    controls_[RxScopeScale]->hide();
    Strip()->SetGridGap(twoRx ? scope::ReceiverStripGridGapTwoRx : scope::ReceiverStripGridGapOneRx);
    // Only the sizes are set here; PlaceOptionKeys gives the positions and the visibility.
    for (panels::KeyImageLabel* key : optionKeys_)
        key->resize(key == optionKeys_[2] ? VscDesignPlace.size() : OptionKeySize);
    // With the looks forgotten, the next draw loads the point sprites again even if the look is
    // the same.
    ForgetPointLooks();
    // A 0 stands for nothing drawn yet and makes the next DrawSmeter draw its segments in full.
    segmentsShown_ = {};
}

void TFormReceiver::ApplyDigitalLayout(const display::lcdIF_tag& model)
{
    // With regionSet 0 all 18 rows apply; otherwise the loop stops before row 14 and those last
    // four controls keep the place ApplyLayout gave them.
    const int rows = model.panel.regionSet == 0 ? DigitalRowCount : RegionOnlyRow;
    for (int i = 0; i < rows; ++i) {
        const DigitalRow& row = ReceiverDigitalRow(i);
        // The layout comes from twoRx_, not from the model, so ApplyLayout must have run first.
        const tuner::LayoutRow& place = twoRx_ ? row.twoRx : row.oneRx;
        QWidget* widget = controls_[static_cast<std::size_t>(row.control)];
        widget->setGeometry(place.left, place.top, place.width, place.height);
        widget->setVisible(place.Shown());
    }
}

void TFormReceiver::PlaceOptionKeys(const display::lcdIF_tag& model)
{
    const display::lcdIF_panel_tag& panel = model.panel;
    // The choice of places is made outside the panel, from the layout column, the options fitted
    // and the region. This method just carries it out.
    const mode::OptionKeyPlaces places = mode::PlaceOptionKeys(
        twoRx_ ? mode::OptionKeyColumn::ReceiverTwoRx : mode::OptionKeyColumn::ReceiverOneRx, panel.p25Opt != 0,
        panel.dvOpt != 0, model.digitalOpt != 0, panel.regionSet != 0);
    // The keys are moved without a resize, so they keep the sizes set by ApplyLayout or, for the
    // DSQL key, by its layout row.
    const auto place = [](QWidget* key, const mode::OptionKeyPlaces::Place& at) {
        key->move(at.left, at.top);
        key->setVisible(at.shown);
    };
    place(optionKeys_[0], places.p25);
    place(optionKeys_[1], places.dstar);
    place(optionKeys_[2], places.vsc);
    // The DSQL key is in the layout tables, yet its place depends on the option keys, so this
    // overrides the row applied earlier.
    place(controls_[RxDsqlKey], places.dsql);
    // The two keys are hidden here but not shown again; that comes from their layout rows on the
    // next Relayout.
    if (!places.cancellerKeys) {
        controls_[RxMskKey]->hide();
        controls_[RxTrainKey]->hide();
    }
}

void TFormReceiver::SetSprite(int rx, int mainControl, const std::string& name)
{
    // The base's SetSprite expects the final control number, so SUB's twin is looked up first. A
    // control without a twin is left out.
    if (const std::optional<int> twin = rx == 0 ? std::optional<int>(mainControl) : SubTwinOf(mainControl))
        ArrangementPanel::SetSprite(*twin, name);
}

void TFormReceiver::DrawOperatedReceiver(uint8_t)
{
    // Captions are updated for both receivers, even when SUB is hidden.
    for (int rx = 0; rx < display::LcdReceivers; ++rx)
        DrawCaptionLooks(rx);
    // The lamps exist on MAIN's display alone, so their look follows whether MAIN is operated.
    SetSprite(0, RxEmrLamp, tuner::CaptionSprite("EMR", IsOperated(0)));
    SetSprite(0, RxBkLamp, tuner::CaptionSprite("BK", IsOperated(0)));
    // When a full redraw is under way, the rest is left to it; otherwise the parts whose look
    // depends on the operated receiver are drawn again from the current state.
    if (display::LcdFlags & display::LcdDrawAll)
        return;
    for (int rx = 0; rx < display::LcdReceivers; ++rx) {
        if (!IsShown(rx))
            continue;
        const auto i = static_cast<std::size_t>(rx);
        const display::lcdIF_tuner_ms_tag& tuner = display::LcdCurrent.tuner.ms[i];
        for (int index = 0; index < display::LcdDigits; ++index)
            DrawDigit(rx, index, tuner);
        DrawStep(rx, tuner);
        DrawDuplex(rx, tuner);
        DrawIndicators(rx, display::LcdCurrent.mode.ms[i]);
        // DrawSmeter normally draws just the segments that change with the reading. Clearing the
        // memory makes it draw the unchanged ones too, which still have the old look.
        segmentsShown_[i] = 0;
        DrawSmeter(rx, display::LcdCurrent.meter.ms[i]);
        DrawScanIcons(rx, display::LcdCurrent.meter.ms[i]);
    }
}

// The operated receiver's captions and texts in its set, the other's in
// the other set.
void TFormReceiver::DrawCaptionLooks(int rx)
{
    // Captions have no grey state, so the look depends on the operated receiver alone.
    const bool operated = IsOperated(rx);
    SetSprite(rx, RxMainLcdFirst, tuner::CaptionSprite("MEMO", operated));
    SetSprite(rx, RxMainLcdFirst + 1, tuner::CaptionSprite("BANK", operated));
    SetSprite(rx, RxMainTs, tuner::CaptionSprite("TS", operated));
    const int texts[] = {RxMainMemoText, RxMainMemoText + 1, RxMainMemoTitle, RxMainBankTitle, RxMainModeText,
                         RxMainModeText + 1};
    for (const int text : texts)
        tuner::SetTextColour(TextOf(rx, text), display::TextColour(display::LookOf(operated, false)));
}

void TFormReceiver::DrawTuner(int rx, display::TunerElement element, const display::lcdIF_tuner_ms_tag& tuner)
{
    // The layout has hidden SUB's controls in the one-receiver layout, and the setVisible calls
    // below would bring them back.
    if (!IsShown(rx))
        return;
    switch (element) {
    case display::TunerElement::Dots:
        // The look is loaded only if it changed, while each point's visibility is set on every
        // call.
        DrawPoints(rx, display::LookOf(IsOperated(rx), tuner.digitsGrey != 0));
        Twin(rx, RxMainHighDot)->setVisible(tuner.highDot != 0);
        Twin(rx, RxMainLowDot)->setVisible(tuner.lowDot != 0);
        break;
    case display::TunerElement::Step:
        DrawStep(rx, tuner);
        break;
    case display::TunerElement::Memo:
        tuner::ShowCaptionItem(Twin(rx, RxMainLcdFirst), TextOf(rx, RxMainMemoText), TextOf(rx, RxMainMemoTitle),
                               tuner.memo);
        break;
    case display::TunerElement::Bank:
        tuner::ShowCaptionItem(Twin(rx, RxMainLcdFirst + 1), TextOf(rx, RxMainMemoText + 1), TextOf(rx, RxMainBankTitle),
                               tuner.bank);
        break;
    case display::TunerElement::Duplex:
        DrawDuplex(rx, tuner);
        break;
    }
}

void TFormReceiver::DrawStep(int rx, const display::lcdIF_tuner_ms_tag& tuner)
{
    const bool operated = IsOperated(rx);
    const bool grey = tuner.grey != 0;
    // The caption and the step text share one flag; the mark below has its own condition.
    Twin(rx, RxMainTs)->setVisible(tuner.tsShown != 0);
    auto* text = TextOf(rx, RxMainStepText);
    text->setVisible(tuner.tsShown != 0);
    text->setText(widgets::FromAnsi(tuner.tsText));
    tuner::SetTextColour(text, display::TextColour(display::LookOf(operated, grey)));
    SetSprite(rx, RxMainStepMark, tuner::StepMarkSprite(display::LookOf(operated, grey)));
    // The mark goes under the digit the step changes.
    const int control = rx == 0 ? int(RxMainStepMark) : *SubTwinOf(RxMainStepMark);
    QWidget* mark = controls_[static_cast<std::size_t>(control)];
    // Without an offset the mark is hidden and stays where it was.
    const std::optional<int> offset = tuner::StepMarkOffset(tuner.tsMark);
    mark->setVisible(offset.has_value());
    if (offset)
        mark->move(ReceiverLayoutRow(control, twoRx_).left + *offset, mark->y());
}

void TFormReceiver::DrawDuplex(int rx, const display::lcdIF_tuner_ms_tag& tuner)
{
    // An empty sprite name means there is nothing to show, so the picture is hidden and no bitmap
    // is asked for.
    const std::string sprite = tuner::DuplexSprite(tuner.dup, display::LookOf(IsOperated(rx), tuner.dupGrey != 0));
    Twin(rx, RxMainDup)->setVisible(!sprite.empty());
    if (!sprite.empty())
        SetSprite(rx, RxMainDup, sprite);
}

void TFormReceiver::DrawMode(int rx, display::ModeElement element, const display::lcdIF_mode_ms_tag& mode)
{
    if (!IsShown(rx))
        return;
    // The indicators and the filter graph are drawn again whichever element changed; the two texts
    // follow just for their own elements.
    DrawIndicators(rx, mode);
    if (element == display::ModeElement::Mode || element == display::ModeElement::Filter) {
        // The mode section's own selSub is used here, not the tuner's that IsOperated() reads, so
        // the look matches the state being drawn.
        const bool operated = display::IsOperatedReceiver(rx, display::LcdCurrent.mode.selSub);
        // The mode text is control 263 and the filter text 264 on MAIN; TextOf turns them into
        // SUB's.
        for (const auto& [text, item] : {std::pair{int(RxMainModeText), &mode.mode}, std::pair{RxMainModeText + 1, &mode.filter}}) {
            auto* label = TextOf(rx, text);
            label->setText(QString::fromStdString(item->text));
            label->setVisible(item->shown != 0);
            tuner::SetTextColour(label, display::TextColour(display::LookOf(operated, item->grey != 0)));
        }
    }
}

void TFormReceiver::DrawIndicators(int rx, const display::lcdIF_mode_ms_tag& mode)
{
    const bool operated = display::IsOperatedReceiver(rx, display::LcdCurrent.mode.selSub);
    for (int i = 0; i < RxIndicatorCount; ++i) {
        // An empty entry is a weather or scan icon, which DrawScanIcons looks after. Touching it
        // here would undo the meter's state.
        const std::optional<mode::Indicator> indicator = IndicatorAt[i];
        if (!indicator)
            continue;
        QWidget* picture = Twin(rx, RxMainMode + i);
        const bool shown = mode::IsIndicatorShown(*indicator, mode);
        picture->setVisible(shown);
        // The sprite is loaded only for an indicator that shows, so one that appears later gets
        // its look at that moment.
        if (shown)
            SetSprite(rx, RxMainMode + i, mode::IndicatorSprite(*indicator, operated, mode));
    }
    // The filter's caption, base and graph have no visibility flag here; they change just their
    // pictures.
    SetSprite(rx, RxMainFilterCaption, mode::IndicatorSprite(mode::Indicator::FilterLabel, operated, mode));
    const mode::GraphLook filter = mode::FilterLook(operated);
    SetSprite(rx, RxMainFilterBase, mode::FilterBaseSprite(filter));
    auto* graph = TextOf(rx, RxMainFilterGraph);
    // The graph is painted to the label's present size, so the layout must have been applied
    // before.
    graph->setPixmap(QPixmap::fromImage(mode::PassbandGraph(graph->size(), mode::PassbandOf(mode.filterIndex), filter)));
    // SUB's display has no IF-shift graph.
    if (rx == 0)
        DrawIfShift(mode, operated);
}

// The IF-shift graph stands off its origin by the shift.
void TFormReceiver::DrawIfShift(const display::lcdIF_mode_ms_tag& main, bool operated)
{
    const mode::GraphLook look = mode::IfShiftLook(main, operated);
    SetSprite(0, RxIfShiftBase, mode::IfShiftBaseSprite(look, operated));
    SetSprite(0, RxIfShiftCaption, mode::IndicatorSprite(mode::Indicator::IfShift, operated, main));
    auto* graph = TextOf(0, RxIfShiftGraph);
    // The origin is worked out from the base picture's layout row on each call and the shift added
    // to it, so successive shifts do not accumulate. Only the horizontal place changes.
    const int origin = mode::IfShiftGraphOrigin(ReceiverLayoutRow(RxIfShiftBase, twoRx_).left);
    graph->move(origin + mode::IfShiftOffset(main.ifShift), graph->y());
    graph->setPixmap(QPixmap::fromImage(mode::PassbandGraph(graph->size(), mode::IfShiftPassband, look)));
}

void TFormReceiver::DrawMeter(int rx, display::MeterElement element, const display::lcdIF_meter_ms_tag& meter)
{
    if (!IsShown(rx))
        return;
    // As with the mode, the meter section has its own selSub.
    const bool operated = display::IsOperatedReceiver(rx, display::LcdCurrent.meter.selSub);
    switch (element) {
    case display::MeterElement::Busy:
        Twin(rx, RxMainBusy)->setVisible(meter.busy != 0);
        SetSprite(rx, RxMainBusy, tuner::IndicatorSprite("BUSY", operated));
        break;
    case display::MeterElement::Smeter:
        DrawSmeter(rx, meter);
        break;
    case display::MeterElement::Centre:
        // Cells count from 1, so they fall on controls 111 to 113. A cell with no sprite is
        // hidden.
        for (int cell = 1; cell <= 3; ++cell) {
            const std::string sprite = tuner::CentreCellSprite(cell, meter.centre, operated);
            Twin(rx, RxMainCentreMeter + cell - 1)->setVisible(!sprite.empty());
            if (!sprite.empty())
                SetSprite(rx, RxMainCentreMeter + cell - 1, sprite);
        }
        break;
    case display::MeterElement::ScanIcon:
    case display::MeterElement::Wx:
        // The scan and weather icons are redrawn together, whichever of the two changed.
        DrawScanIcons(rx, meter);
        break;
    case display::MeterElement::Condition:
        DrawCondition(rx, meter);
        break;
    }
}

// The segments that change, and the squelch mark over its segment.
void TFormReceiver::DrawSmeter(int rx, const display::lcdIF_meter_ms_tag& meter)
{
    const bool operated = display::IsOperatedReceiver(rx, display::LcdCurrent.meter.selSub);
    int& shown = segmentsShown_[static_cast<std::size_t>(rx)];
    // All segments are asked for during a full redraw, or when shown is 0 after a new layout or a
    // change of operated receiver.
    const bool force = (display::LcdFlags & display::LcdDrawAll) != 0 || shown == 0;
    // Segments count from 1: segment 1 is control 128 and segment 28 is control 155.
    for (const tuner::SegmentDraw& draw : tuner::SegmentChanges(meter.smeter, shown, force))
        SetSprite(rx, RxMainFirstSegment + draw.segment - 1, tuner::SegmentSprite(draw.segment, draw.lit, operated));
    // A reading of 0 is remembered as 1, because 0 is kept for nothing drawn yet. Stored as it is,
    // a silent meter would force a full draw on every call.
    shown = std::max<int>(meter.smeter, 1);
    // The marker gets a lookup for the segment widgets, so it can be placed by the segments of the
    // receiver being drawn.
    tuner::PlaceSqlMarker(*TextOf(rx, RxMainSqlMeter), meter.sqlMark, operated,
                          [this, rx](int segment) { return Twin(rx, RxMainFirstSegment + segment - 1); });
}

void TFormReceiver::DrawScanIcons(int rx, const display::lcdIF_meter_ms_tag& meter)
{
    const bool operated = display::IsOperatedReceiver(rx, display::LcdCurrent.meter.selSub);
    for (const ScanIcon& icon : ScanIcons) {
        // The sprite is set even for an icon that stays hidden, so each one already has the right
        // look when the scan state shows it.
        Twin(rx, icon.control)->setVisible(meter.scanIcon == icon.icon);
        SetSprite(rx, icon.control, tuner::IndicatorSprite(icon.item, operated));
    }
    Twin(rx, WxIcon)->setVisible(meter.wxOn != 0);
    SetSprite(rx, WxIcon, tuner::IndicatorSprite("WX", operated));
}

// The scan condition on the memory strips.
void TFormReceiver::DrawCondition(int rx, const display::lcdIF_meter_ms_tag& meter)
{
    const bool operated = display::IsOperatedReceiver(rx, display::LcdCurrent.meter.selSub);
    // One flag shows or hides the strips and both texts together.
    const bool shown = meter.cond.shown != 0;
    // The meter's strips, widened or narrowed to the texts they frame here.
    for (const auto& [strip, name] : {std::pair{int(RxMainMemori1), "MEMORI1"}, std::pair{int(RxMainMemori2), "MEMORI2"}}) {
        auto* picture = static_cast<QLabel*>(Twin(rx, strip));
        // The strip is fitted to the width the layout gave the picture, so this depends on the
        // layout having been applied.
        panels::SkinPictures::Show(*picture,
                                   panels::SkinPictures::Widened(tuner::IndicatorSprite(name, operated), picture->width()));
        picture->setVisible(shown);
    }
    // The texts take the colour sent with the condition, whereas the strips follow the operated
    // look.
    const auto colour = static_cast<uint32_t>(meter.cond.colour);
    for (const auto& [label, text] : {std::pair{int(RxMainCondition), &meter.cond.label},
                                      std::pair{RxMainCondition + 1, &meter.cond.text}}) {
        auto* caption = TextOf(rx, label);
        caption->setText(widgets::FromAnsi(*text));
        tuner::SetTextColour(caption, colour);
        caption->setVisible(shown);
    }
}

// Only the one-receiver layout has a place for the diversity lamp.
void TFormReceiver::DrawDiversity(uint8_t diversity)
{
    const std::string sprite = tuner::DiversitySprite(diversity);
    if (!sprite.empty())
        SetSprite(0, RxDiversityLamp, sprite);
    // Showing the lamp would override the layout's hiding of it, so the row is asked as well as
    // the sprite.
    controls_[RxDiversityLamp]->setVisible(!sprite.empty() && ReceiverLayoutRow(RxDiversityLamp, twoRx_).Shown());
}

void TFormReceiver::DrawScope(const display::lcdIF_scope_tag& scope)
{
    // Mode 2 selects the time picture; any other value shows the frequency one.
    SetSprite(0, RxScopeKind, scope.shownMode == 2 ? "BLCD_SCP_TIME67" : "BLCD_SCP_FREQ67");
    controls_[RxScopeStep]->setVisible(scope.step.shown != 0);
    controls_[RxScopeSave]->setVisible(scope.save.shown != 0);
    controls_[RxScopePause]->setVisible(scope.paused != 0);
    controls_[RxScopeLimit]->setVisible(scope.limit != 0);
    // The three index texts go to the low, span and high captions in that order, and each has its
    // own flag for showing.
    const std::pair<int, const display::lcdIF_scope_text_tag*> captions[] = {
        {RxScopeStepLabel, &scope.step}, {RxScopeLowLabel, &scope.index[0]}, {RxSpanLabel, &scope.index[1]},
        {RxScopeHighLabel, &scope.index[2]}};
    for (const auto& [label, caption] : captions) {
        Label(label)->setText(QString::fromStdString(caption->text));
        Label(label)->setVisible(caption->shown != 0);
    }
    Strip()->Refresh();
}

void TFormReceiver::DrawPanel(display::PanelElement element, int index, const display::lcdIF_panel_tag& panel)
{
    // For a knob, index is the receiver, so SUB's are skipped while the layout hides them. The
    // scope mode belongs to the whole panel and does not use index.
    if (element == display::PanelElement::Knob && IsShown(index))
        DrawKnobs(index, panel);
    if (element == display::PanelElement::ScopeMode)
        SetSprite(0, RxSpanTime, panel.scopeMode == scope::ScopeModeTime ? "BMP_TIMER" : "BMP_SPANR");
}

void TFormReceiver::DrawKnobs(int rx, const display::lcdIF_panel_tag& panel)
{
    // A change to one knob redraws all the knobs of that receiver, together with its dial.
    const display::lcdIF_knob_tag& knob = panel.knob[static_cast<std::size_t>(rx)];
    const auto draw = [this](int control, int32_t value) {
        static_cast<panels::KnobBox*>(controls_[static_cast<std::size_t>(control)])->Draw(rotate_, value);
    };
    // The dial is drawn by an angle and for a named owner, unlike the knobs, which take a plain
    // value.
    static_cast<tuner::DialBox*>(controls_[rx == 0 ? RxMainDial : RxSubDial])
        ->Draw(rotate_, panels::DialOwner::ReceiverPanel, knob.dialAngle);
    draw(rx == 0 ? RxMainAfGainKnob : RxSubAfGainKnob, knob.afGain);
    draw(rx == 0 ? RxMainSqlKnob : RxSubSqlKnob, knob.sql);
    draw(rx == 0 ? RxMainSpeedKnob : RxSubSpeedKnob, knob.scanSpeed);
    draw(rx == 0 ? RxMainDelayKnob : RxSubDelayKnob, knob.scanDelay);
    // The one IF-shift knob follows MAIN's value.
    if (rx == 0)
        draw(RxIfShiftKnob, knob.ifShift);
}

panels::KeyImage* TFormReceiver::FindImage(panels::PanelWindow window, std::string_view name) const
{
    if (window != panels::PanelWindow::Receiver)
        return nullptr;
    // The option keys are not in the layout tables, so ReceiverControlName cannot find them and
    // their names are compared first.
    for (std::size_t i = 0; i < optionKeys_.size(); ++i) {
        if (OptionKeyNames[i] == name)
            return optionKeys_[i];
    }
    // The search covers controls 0 to 78, before MAIN's display begins. The test for the Key
    // action comes before the cast, since just those controls are certain to be KeyImageLabels.
    for (int control = 0; control < RxMainLcdFirst; ++control) {
        if (ReceiverMeaningOf(control).action == ReceiverAction::Key && ReceiverControlName(control) == name)
            return static_cast<panels::KeyImageLabel*>(controls_[static_cast<std::size_t>(control)]);
    }
    return nullptr;
}

// Shown again, the panel shows the scope strip's view and redraws all.
void TFormReceiver::Shown()
{
    // The view is taken from the scope settings directly, so both pictures agree with it before
    // the forced update brings the remaining state.
    const bool time = core::ScopeSet.Mode == scope::ScopeModeTime;
    SetSprite(0, RxSpanTime, time ? "BMP_TIMER" : "BMP_SPANR");
    SetSprite(0, RxScopeKind, time ? "BLCD_SCP_TIME67" : "BLCD_SCP_FREQ67");
    display::ForceLcdUpdate();
}

} // namespace rxpanel
