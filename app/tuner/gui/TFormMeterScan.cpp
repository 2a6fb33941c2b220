/*
 * Runs the panel with the S-meters, scan indicators, scan keys and scan knobs of both receivers.
 * The constructor makes the controls once, in an array indexed by control number, and ApplyLayout
 * places them for one or two receivers. From then on the Draw methods bring single elements up to
 * date from the display model, while knob presses and wheel turns go through StepKnob to the scan
 * speed and delay. Drawing depends on twoRx_, set by the layout, and on litSegments_, the S-meter
 * counts last drawn, which a new layout or another operated receiver sets back to zero.
 */
#include "app/tuner/gui/TFormMeterScan.h"

#include "app/core/ChangeFlags.h"
#include "app/display/LcdEngine.h"
#include "app/display/ReceiverLook.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/gui/KeyImageLabel.h"
#include "app/panels/gui/TRotate.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/skin/SkinResources.h"
#include "app/tuner/MeterLook.h"
#include "app/tuner/ScanKnobs.h"
#include "app/tuner/TunerKeys.h"
#include "app/panels/gui/KnobBox.h"
#include "app/tuner/gui/PanelText.h"
#include "app/tuner/gui/SqlMarker.h"
#include "app/widgets/AnsiText.h"
#include "app/panels/gui/SkinLabel.h"

#include <QLabel>

#include <algorithm>
#include <QWheelEvent>

namespace tuner {

namespace {

// The keys by key code from 61, with their images' names.
struct MeterKey {
    MeterControl control;
    std::string_view name;
};
// The order matters: entry i has the code FirstKey + i, so an entry inserted or moved shifts the
// codes of those after it. SubSetKey is entry 9 and so has code 61 + 9 = 70.
constexpr MeterKey Keys[] = {
    {MainSetKey, "ImageMset"},   {MainProgKey, "ImageProg"},   {MainAutoKey, "ImageAuto"},
    {MainMemoKey, "ImageMemo"},  {MainTscanKey, "ImageTscan"}, {MainPrioKey, "ImagePrio"},
    {MainWxKey, "ImageWx"},      {MainPauseKey, "ImagePause"}, {MainStopKey, "ImageStop"},
    {SubSetKey, "ImageSset"},    {SubProgKey, "ImageSProg"},   {SubAutoKey, "ImageSAuto"},
    {SubMemoKey, "ImageSMemo"},  {SubTscanKey, "ImageSTscan"}, {SubPrioKey, "ImageSPrio"},
    {SubWxKey, "ImageSWx"},      {SubPauseKey, "ImageSPause"}, {SubStopKey, "ImageSStop"},
};
constexpr uint16_t FirstKey = panels::KeyMainScanSet;
// The keys lit by the scan lamps: PROG, AUTO, MEMO, TSCAN, PRIO, WX.
constexpr uint16_t FirstLampKey[2] = {panels::KeyMainProgScan, panels::KeySubProgScan};

// The knobs in the order the wheel looks for them.
constexpr MeterControl Knobs[] = {MainSpeedKnob, MainDelayKnob, SubSpeedKnob, SubDelayKnob};

// The indicators of a receiver's display in its two sets.
struct Indicator {
    // The item's place within one receiver's display; MeterLcdControl turns it into a control
    // number for a given receiver.
    MeterLcdItem item;
    const char* sprite;
};
constexpr Indicator Indicators[] = {
    {LcdBusy, "BUSY"},   {LcdMemory1, "MEMORI1"}, {LcdMemory2, "MEMORI2"}, {LcdWx, "WX"},     {LcdProg, "PROG"},
    {LcdAuto, "AUTO"},   {LcdMemo, "MEMO2"},      {LcdTscan, "TSCAN"},     {LcdPrio, "PRIO"},
};

// The scan-kind indicator of each icon (1 PROG, 2 AUTO, 3 MEMO, 4 PRIO, 5 TSCAN).
constexpr MeterLcdItem ScanIcons[] = {LcdProg, LcdAuto, LcdMemo, LcdPrio, LcdTscan};

constexpr const char* PlacementKey = "\\Display\\console\\compo\\meter";
constexpr int TwoRxTitle = 1;
constexpr int OneRxTitle = 5;
// A press on the display's background selects a receiver in these bounds.
constexpr ComponentPanel::DisplayBand Display = {39, 95, 17, 322, 626};

bool IsSpeedKnob(int control)
{
    return control == MainSpeedKnob || control == SubSpeedKnob;
}

int KnobReceiver(int control)
{
    // Meant for knob controls: anything but SUB's two knobs counts as MAIN.
    return control == SubSpeedKnob || control == SubDelayKnob ? 1 : 0;
}

// The receiver panel with both receivers has one set of scan keys, MAIN's,
// for the operated receiver.
bool SharesMainScanKeys()
{
    return display::LcdCurrent.panelMode == rxlogic::PanelReceiver && display::LcdCurrent.twoRx != 0;
}

// Whether a scan key (PROG, AUTO, MEMO, TSCAN, PRIO or WX of a receiver)
// is lit by its lamp; MAIN's keys light with the operated receiver's lamps
// where they serve both.
bool IsScanKeyLit(uint16_t code, const display::lcdIF_panel_tag& panel)
{
    for (int rx = 0; rx < 2; ++rx) {
        // A receiver's lamp keys have consecutive codes, so the distance from the first is the
        // lamp's index. MAIN's PROG gives 0, while MAIN's SET gives -1 and is passed over.
        const int lamp = code - FirstLampKey[rx];
        if (lamp < 0 || lamp >= display::LcdScanLampCount)
            continue;
        // Only the receiver whose lamps are read changes, not the lamp: where the keys are shared
        // and selSub is 1, MAIN's PROG key shows lamp 0 of receiver 1.
        const int lampRx = rx == 0 && SharesMainScanKeys() ? display::LcdCurrent.meter.selSub : rx;
        return panel.scanLamp[static_cast<std::size_t>(lampRx)][static_cast<std::size_t>(lamp)] != 0;
    }
    return false;
}

} // namespace

TFormMeterScan::TFormMeterScan(const skin::ControlBarSheets& sheets, const panels::TRotate& rotate,
                               const core::RegistryHelper& registry, QWidget* parent)
    : ComponentPanel(sheets, registry, PlacementKey, core::MeterScanPanel, Display, parent), rotate_(rotate)
{
    // The controls must exist before ApplyLayout, which sets the geometry of each one.
    CreateControls();
    // The first layout comes from a local model with both receivers and the WX keys. It goes
    // straight to ApplyLayout because Relayout would test the panel mode first.
    display::lcdIF_tag twoRx;
    twoRx.twoRx = 1;
    twoRx.panel.regionWide = 1;
    ApplyLayout(twoRx);
    core::SetRefreshFlag();
}

TFormMeterScan::~TFormMeterScan() = default;

void TFormMeterScan::CreateControls()
{
    for (std::size_t i = 0; i < std::size(Keys); ++i) {
        // The label gets its code from the table index, the same code that Key maps back to this
        // control.
        controls_[Keys[i].control] = new panels::KeyImageLabel(static_cast<uint16_t>(FirstKey + i), this);
    }
    // The knob is captured by value, since the handler runs long after the loop variable is gone.
    // The 0 is the source StepKnob takes for a press that may be held.
    for (const MeterControl knob : Knobs)
        controls_[knob] = new panels::KnobBox([this, knob](bool up) { StepKnob(knob, up, 0); }, this);
    controls_[MainCondition] = PanelText(this, Qt::AlignLeft);
    controls_[MainCondition2] = PanelText(this, Qt::AlignLeft);
    controls_[SubCondition] = PanelText(this, Qt::AlignLeft);
    controls_[SubCondition2] = PanelText(this, Qt::AlignLeft);
    SetTextColour(Label(MainCondition), display::OperatedTextColour);
    SetTextColour(Label(SubCondition), display::OtherTextColour);
    // ImageMin and ImageClose exist already and are entered so that the layout places them with
    // the rest. This has to precede the loop below, which puts a plain label in each entry still
    // empty.
    controls_[MeterMinButton] = ImageMin;
    controls_[MeterCloseButton] = ImageClose;
    for (QWidget*& control : controls_) {
        if (!control)
            control = new panels::SkinLabel(this);
    }
    // A control added to the display must fall in this range, and be known to DisplayReceiverOf,
    // for a press on it to select a receiver.
    for (int control = MainLcd; control < MeterMinButton; ++control)
        WatchDisplayControl(controls_[static_cast<std::size_t>(control)]);
}

QLabel* TFormMeterScan::Label(int control) const
{
    // Null for a control that is no QLabel; callers use the result unchecked, so they must pass
    // label controls.
    return qobject_cast<QLabel*>(Control(control));
}

panels::KeyImageLabel* TFormMeterScan::Key(uint16_t code) const
{
    // Tested before Keys is indexed, so KeyCount has to agree with the table's length.
    if (code < FirstKey || code >= FirstKey + KeyCount)
        return nullptr;
    // The static cast holds because CreateControls puts a KeyImageLabel at each control named in
    // Keys.
    return static_cast<panels::KeyImageLabel*>(Control(Keys[code - FirstKey].control));
}

panels::KnobBox* TFormMeterScan::Knob(int control) const
{
    return dynamic_cast<panels::KnobBox*>(Control(control));
}

void TFormMeterScan::Relayout(const display::lcdIF_tag& model, bool)
{
    // Models of other panel modes are ignored, and the last layout stays in place.
    if (model.panelMode == rxlogic::PanelComponents)
        ApplyLayout(model);
}

void TFormMeterScan::ApplyLayout(const display::lcdIF_tag& model)
{
    // Set first, because the bitmap, the knob faces and the rows below are chosen by it.
    twoRx_ = model.twoRx != 0;
    LoadBaseBitmaps(twoRx_ ? "BMP_METER_BASE" : "BMP_METER_BASE_S", twoRx_ ? TwoRxTitle : OneRxTitle);
    // Both lists follow the order of Knobs. The single set repeats its two names for SUB's knobs,
    // so the loop can index either list alike.
    const char* faces[] = {"BDIAL_DMET_MSPEED", "BDIAL_DMET_MDELAY", "BDIAL_DMET_SSPEED", "BDIAL_DMET_SDELAY"};
    const char* singleFaces[] = {"BDIAL_SMET_SPEED", "BDIAL_SMET_DELAY", "BDIAL_SMET_SPEED", "BDIAL_SMET_DELAY"};
    for (std::size_t i = 0; i < std::size(Knobs); ++i)
        Knob(Knobs[i])->SetFace(skin::SkinResources::Load(twoRx_ ? faces[i] : singleFaces[i]));
    // Each control gets its geometry and visibility from its row again, whatever drawing has shown
    // or hidden since. The steps after the loop depend on that: the conditions are raised from
    // their row's place, not from an earlier raised one, and the WX keys are hidden after their
    // rows may have shown them.
    for (int control = 0; control < MeterControlCount; ++control) {
        const LayoutRow& row = MeterScanLayoutRow(control, twoRx_);
        QWidget* widget = Control(control);
        widget->setGeometry(row.left, row.top, row.width, row.height);
        widget->setVisible(row.Shown());
    }
    for (const MeterControl condition : {MainCondition, MainCondition2, SubCondition, SubCondition2})
        RaiseCaption(Control(condition), CaptionRaise);
    // The WX keys only where the weather channels are.
    if (!model.panel.regionWide) {
        Control(MainWxKey)->hide();
        Control(SubWxKey)->hide();
    }
    // The next DrawSmeter then starts from a meter with no lit segments.
    litSegments_ = {};
}

bool TFormMeterScan::IsOperated(int rx) const
{
    return display::IsOperatedReceiver(rx, display::LcdCurrent.meter.selSub);
}

void TFormMeterScan::SetSprite(int control, const std::string& name)
{
    ComponentPanel::SetSprite(Label(control), name);
}

// The operated receiver's indicators come from the "S" set, the other's from
// the "M" set.
void TFormMeterScan::LoadMeterSprites()
{
    for (int rx = 0; rx < 2; ++rx) {
        for (const Indicator& indicator : Indicators)
            SetSprite(MeterLcdControl(rx, indicator.item), IndicatorSprite(indicator.sprite, IsOperated(rx)));
        SetTextColour(Label(rx == 0 ? MainCondition : SubCondition),
                      display::TextColour(display::LookOf(IsOperated(rx), false)));
    }
}

void TFormMeterScan::DrawOperatedReceiver(uint8_t)
{
    // Shared keys show the operated receiver's lamps, so they have to be repainted when that
    // receiver changes, even if no lamp did.
    if (SharesMainScanKeys())
        DrawKeys(display::LcdCurrent.panel);
    LoadMeterSprites();
    // Everything is drawn after this anyway.
    if (display::LcdFlags & display::LcdDrawAll)
        return;
    const int shown = display::LcdCurrent.twoRx ? 2 : 1;
    for (int rx = 0; rx < shown; ++rx) {
        const display::lcdIF_meter_ms_tag& meter = display::LcdCurrent.meter.ms[static_cast<std::size_t>(rx)];
        // The lit segments take the other set's look from the bottom up.
        litSegments_[static_cast<std::size_t>(rx)] = 0;
        // These two choose their sprites by the operated receiver as they are drawn. The other
        // indicators have just had theirs from LoadMeterSprites, and whether they show does not
        // depend on the selection.
        for (const auto element : {display::MeterElement::Smeter, display::MeterElement::Centre})
            DrawMeter(rx, element, meter);
    }
}

void TFormMeterScan::DrawMeter(int rx, display::MeterElement element, const display::lcdIF_meter_ms_tag& meter)
{
    // BUSY and WX are merely shown or hidden here, as LoadMeterSprites gives them their sprites.
    switch (element) {
    case display::MeterElement::Busy:
        Control(MeterLcdControl(rx, LcdBusy))->setVisible(meter.busy != 0);
        break;
    case display::MeterElement::Condition:
        DrawCondition(rx, meter.cond);
        break;
    case display::MeterElement::ScanIcon:
        DrawScanIcon(rx, meter.scanIcon);
        break;
    case display::MeterElement::Wx:
        Control(MeterLcdControl(rx, LcdWx))->setVisible(meter.wxOn != 0);
        break;
    case display::MeterElement::Smeter:
        DrawSmeter(rx, meter);
        break;
    case display::MeterElement::Centre:
        DrawCentre(rx, meter.centre);
        break;
    }
}

void TFormMeterScan::DrawCondition(int rx, const display::lcdif_meter_condition_tag& cond)
{
    QLabel* label = Label(rx == 0 ? MainCondition : SubCondition);
    QLabel* text = Label(rx == 0 ? MainCondition2 : SubCondition2);
    label->setText(widgets::FromAnsi(cond.label));
    text->setText(widgets::FromAnsi(cond.text));
    // The condition's own colour goes to the text only; the label's follows the operated receiver
    // and is set in LoadMeterSprites.
    SetTextColour(text, static_cast<uint32_t>(cond.colour));
    label->setVisible(cond.shown != 0);
    text->setVisible(cond.shown != 0);
}

// One scan kind at most shows, all five share one place.
void TFormMeterScan::DrawScanIcon(int rx, uint8_t icon)
{
    // Icons count from 1 and the table from 0: icon 4 shows LcdPrio at index 3, and icon 0 or one
    // above 5 hides all five.
    for (std::size_t i = 0; i < std::size(ScanIcons); ++i)
        Control(MeterLcdControl(rx, ScanIcons[i]))->setVisible(icon == i + 1);
}

void TFormMeterScan::DrawSmeter(int rx, const display::lcdIF_meter_ms_tag& meter)
{
    const bool operated = IsOperated(rx);
    const bool force = (display::LcdFlags & display::LcdDrawAll) != 0;
    // A reference, because the count must outlast the call: SegmentChanges gets the count of the
    // last drawing, and the new one is stored only after the loop.
    int& lit = litSegments_[static_cast<std::size_t>(rx)];
    for (const SegmentDraw& draw : SegmentChanges(meter.smeter, lit, force)) {
        // Segments count from 1 and their controls are consecutive, so segment 1 is the control at
        // LcdFirstSegment and segment 5 the fourth after it.
        const int control = MeterLcdControl(rx, LcdFirstSegment) + draw.segment - 1;
        SetSprite(control, SegmentSprite(draw.segment, draw.lit, operated));
        Control(control)->show();
    }
    // Clamped so that a reading beyond the scale is remembered as the full scale, not as segments
    // that don't exist.
    lit = std::clamp<int>(meter.smeter, 0, MeterSegmentCount);
    // The marker takes its x from the segment's widget, so the layout must have placed the
    // segments by now.
    PlaceSqlMarker(*Label(MeterLcdControl(rx, LcdSqlMark)), meter.sqlMark, operated,
                   [this, rx](int segment) { return Control(MeterLcdControl(rx, LcdFirstSegment) + segment - 1); });
}

void TFormMeterScan::DrawCentre(int rx, uint8_t reading)
{
    for (int cell = 1; cell <= 3; ++cell) {
        const int control = MeterLcdControl(rx, LcdFirstCentreCell) + cell - 1;
        const std::string sprite = CentreCellSprite(cell, reading, IsOperated(rx));
        // An empty name means the cell shows nothing for this reading; it is hidden and keeps its
        // old sprite.
        if (!sprite.empty())
            SetSprite(control, sprite);
        Control(control)->setVisible(!sprite.empty());
    }
}

void TFormMeterScan::DrawDiversity(uint8_t diversity)
{
    const std::string sprite = DiversitySprite(diversity);
    if (!sprite.empty())
        SetSprite(DiversityLamp, sprite);
    // The lamp has a place in the one-receiver layout only.
    Control(DiversityLamp)->setVisible(!sprite.empty() && !twoRx_);
}

void TFormMeterScan::DrawPanel(display::PanelElement element, int index, const display::lcdIF_panel_tag& panel)
{
    switch (element) {
    case display::PanelElement::Knob:
        // For a knob the index is the receiver. The key cases don't use it, since DrawKeys paints
        // the whole set.
        DrawKnobs(index, panel);
        break;
    // The scan keys light with their lamps, and a key held down is drawn
    // pressed: the highlight's change comes with the scope's keys.
    case display::PanelElement::ScanLamp:
    case display::PanelElement::ScopeMode:
        DrawKeys(panel);
        break;
    default:
        break;
    }
}

void TFormMeterScan::DrawKnobs(int rx, const display::lcdIF_panel_tag& panel)
{
    // The compact panel has no scan knobs.
    if ((rx == 1 && !twoRx_) || display::LcdCurrent.panelMode == rxlogic::PanelCompact)
        return;
    const display::lcdIF_knob_tag& knob = panel.knob[static_cast<std::size_t>(rx)];
    // Both knobs of the receiver are drawn, whichever of them changed.
    Knob(rx == 0 ? MainSpeedKnob : SubSpeedKnob)->Draw(rotate_, knob.scanSpeed);
    Knob(rx == 0 ? MainDelayKnob : SubDelayKnob)->Draw(rotate_, knob.scanDelay);
}

void TFormMeterScan::DrawKeys(const display::lcdIF_panel_tag& panel)
{
    // All the keys are gone through, as a lamp of SUB's may light a key of MAIN's.
    for (int i = 0; i < KeyCount; ++i) {
        const auto code = static_cast<uint16_t>(FirstKey + i);
        display::PaintKeyState(code, IsScanKeyLit(code, panel), *this);
    }
}

panels::KeyImage* TFormMeterScan::FindImage(panels::PanelWindow window, std::string_view name) const
{
    // Null answers both a different window and a name that is not in Keys.
    if (window != panels::PanelWindow::MeterScan)
        return nullptr;
    for (std::size_t i = 0; i < std::size(Keys); ++i) {
        if (Keys[i].name == name)
            return Key(static_cast<uint16_t>(FirstKey + i));
    }
    return nullptr;
}

void TFormMeterScan::StepKnob(int control, bool up, int32_t source)
{
    // The wheel comes with source 2 and so is passed on as not held.
    const bool held = source == 0;
    if (IsSpeedKnob(control))
        StepScanSpeed(KnobReceiver(control), up, held, source);
    else
        StepScanDelay(KnobReceiver(control), up, held, source);
}

// The wheel steps the knob under the cursor: down steps up.
void TFormMeterScan::wheelEvent(QWheelEvent* event)
{
    // Accepted even with no knob under the cursor, so that the wheel event does not go on to the
    // parent widget.
    event->accept();
    const QPoint at = event->position().toPoint();
    for (const MeterControl knob : Knobs) {
        const QWidget* box = Control(knob);
        // A hidden knob still has a geometry that may contain the point, hence the visibility
        // test.
        if (box->isVisible() && box->geometry().contains(at)) {
            // A turn toward the user gives a negative delta, so -120 steps the knob up.
            StepKnob(knob, event->angleDelta().y() < 0, 2);
            return;
        }
    }
}

int TFormMeterScan::DisplayReceiverOf(const QObject* control) const
{
    for (int rx = 0; rx < 2; ++rx) {
        const int first = rx == 0 ? int{MainLcd} : int{SubLcd};
        // Controls are compared by pointer over each receiver's run of MeterLcdItems consecutive
        // controls.
        for (int item = 0; item < MeterLcdItems; ++item) {
            if (Control(first + item) == control)
                return rx;
        }
    }
    // The conditions and the diversity lamp are tested one by one, apart from those runs. The lamp
    // counts as MAIN's, as it shows only in the one-receiver layout.
    if (control == Control(MainCondition) || control == Control(MainCondition2) || control == Control(DiversityLamp))
        return 0;
    if (control == Control(SubCondition) || control == Control(SubCondition2))
        return 1;
    return -1;
}

} // namespace tuner
