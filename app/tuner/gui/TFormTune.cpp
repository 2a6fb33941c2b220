/*
 * Builds the tuner panel's child widgets once, places them from a layout table, and repaints them
 * when the display engine calls the Draw methods. One pointer table indexed by layout position
 * holds the widgets, so layout, sprite changes and click lookup share the same index. Construction
 * fills that table before the first layout, since the layout dereferences its entries. Most looks
 * depend on which receiver is operated, which is read from the shared LcdCurrent state; a change
 * of receiver therefore repaints captions, digits, step and duplex. Dial presses and wheel turns
 * both end in the same dial object's Step.
 */
#include "app/tuner/gui/TFormTune.h"

#include "app/core/AnsiCodePage.h"
#include "app/core/ChangeFlags.h"
#include "app/display/LcdEngine.h"
#include "app/display/ReceiverLook.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/OperationDispatch.h"
#include "app/panels/gui/KeyImageLabel.h"
#include "app/panels/gui/PaintBox.h"
#include "app/panels/gui/TRotate.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/Tuning.h"
#include "app/tuner/TunerKeys.h"
#include "app/tuner/gui/DialBox.h"
#include "app/tuner/gui/PanelText.h"
#include "app/widgets/AnsiText.h"
#include "app/panels/gui/SkinLabel.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QWheelEvent>

namespace tuner {

namespace {

// The key images by key code, 0 to 31.
constexpr std::string_view KeyNames[] = {
    "ImageMdup", "Image3",  "Image16", "Image17", "Image18", "Image19", "Image20", "Image23",
    "Image24",   "ImageSdup", "Image21", "Image22", "ImageSmemdn", "ImageSmemup", "ImageSbankdn", "ImageSbankup",
    "ImageSmcl", "ImageSmw", "Image1",  "Image5",  "Image6",  "Image7",  "Image8",  "Image9",
    "Image10",   "Image11", "Image12", "Image13", "Image14", "Image15", "Image25", "Image26",
};

// The layout row of the key of a code: MAIN's keys follow its dial, SUB's
// and the pad follow SUB's dial.
int KeyControl(int code)
{
    // The rows of each group must be contiguous and in key-code order. KeySubDup itself gives
    // SubDupKey + 0, the next code SubDupKey + 1, while the code just below it still counts from
    // MainDupKey.
    return code < panels::KeySubDup ? MainDupKey + code : SubDupKey + code - panels::KeySubDup;
}

// The title strips of the two layouts.
constexpr int TuneTwoRxTitle = 0;
constexpr int TuneOneRxTitle = 4;
constexpr const char* TunePlacementKey = "\\Display\\console\\compo\\tuner";
// A press on the display's background selects a receiver in these bounds.
constexpr ComponentPanel::DisplayBand TuneDisplay = {39, 107, 87, 282, 476};

} // namespace

TFormTune::TFormTune(const skin::ControlBarSheets& sheets, const panels::TRotate& rotate,
                     const core::RegistryHelper& registry, QWidget* parent)
    : ComponentPanel(sheets, registry, TunePlacementKey, core::TunerPanel, TuneDisplay, parent)
    , rotate_(rotate)
{
    // The controls must exist before ApplyLayout, which calls setGeometry on each table entry
    // without a null check. The two-receiver layout is only the starting state; Relayout switches
    // it from the model.
    CreateControls();
    ApplyLayout(true);
    core::SetRefreshFlag();
}

TFormTune::~TFormTune() = default;

void TFormTune::CreateControls()
{
    // Each key is stored twice: by code in keys_ for FindImage and Key, and by layout row in
    // controls_ for placing. Both entries point to the same widget.
    for (int code = 0; code < KeyCount; ++code) {
        auto* key = new panels::KeyImageLabel(static_cast<uint16_t>(code), TunerKeyDown, TunerKeyUp, this);
        keys_[static_cast<std::size_t>(code)] = key;
        controls_[static_cast<std::size_t>(KeyControl(code))] = key;
    }
    for (int rx = 0; rx < 2; ++rx) {
        // The callback captures rx by value because the loop variable is gone by the time the dial
        // is pressed.
        auto* dial = new DialBox([this, rx](bool up) { dial_.Step(rx, up, true, int32_t(DialSource::Press)); }, this);
        dials_[static_cast<std::size_t>(rx)] = dial;
        controls_[ControlsOf(rx).dial] = dial;
    }
    for (int rx = 0; rx < 2; ++rx) {
        const ReceiverControls& c = ControlsOf(rx);
        for (const TunerControl text : {c.memoText, c.bankText, c.stepText})
            controls_[text] = PanelText(this, Qt::AlignLeft);
        for (const TunerControl title : {c.memoTitle, c.bankTitle})
            controls_[title] = PanelText(this, Qt::AlignHCenter);
        for (int box = 0; box < display::LcdDigits; ++box)
            controls_[static_cast<std::size_t>(c.firstDigit + box)] = new panels::PaintBox(this);
    }
    controls_[MinButton] = ImageMin;
    controls_[CloseButton] = ImageClose;
    // Everything else is a picture of the display; a press on it selects
    // its receiver.
    for (int control = 0; control < TunerControlCount; ++control) {
        // A reference to the table entry, so that the new label is stored in the table itself. The
        // table starts out all null, and the null test keeps the keys, dials, texts, digit boxes
        // and buttons set above.
        QWidget*& widget = controls_[static_cast<std::size_t>(control)];
        if (!widget)
            widget = new panels::SkinLabel(this);
        // A negative receiver marks a control that does not belong to a receiver's display, so it
        // is not watched.
        if (tuner::DisplayReceiverOf(control) >= 0)
            WatchDisplayControl(widget);
    }
}

QLabel* TFormTune::Label(TunerControl control) const
{
    // Gives nullptr for a control that is not a QLabel, such as a digit box or a dial, so callers
    // pass only caption, text and picture controls.
    return qobject_cast<QLabel*>(controls_[control]);
}

panels::PaintBox* TFormTune::DigitBox(int rx, int box) const
{
    // The cast is unchecked and holds because CreateControls puts a PaintBox in each of the
    // LcdDigits rows from firstDigit on. A box outside 0 to LcdDigits - 1 would reach some other
    // control.
    return static_cast<panels::PaintBox*>(controls_[static_cast<std::size_t>(ControlsOf(rx).firstDigit + box)]);
}

void TFormTune::PopupStepMenu(int rx, QPoint at)
{
    // The menu can live on the stack because exec blocks until it closes; the action group and the
    // items are its children and go with it.
    QMenu menu(this);
    // An action group is exclusive by default, so just one step shows a check. The USER entry
    // below stays outside the group and is not checkable.
    auto* items = new QActionGroup(&menu);
    for (int step = 0; step < rxlogic::TuningStepCount; ++step) {
        QAction* item = menu.addAction(QString::fromLatin1(rxlogic::TuningStepTable[step].label));
        item->setCheckable(true);
        item->setChecked(rxlogic::GetTuningStep(rx) == step);
        items->addAction(item);
        connect(item, &QAction::triggered, this, [rx, step] { PickTuningStep(rx, static_cast<uint8_t>(step)); });
    }
    menu.addSeparator();
    connect(menu.addAction(QStringLiteral("USER TS Setting...")), &QAction::triggered, this,
            [rx] { PickTuningStep(rx, UserStepSettingItem); });
    menu.exec(at);
}

void TFormTune::Relayout(const display::lcdIF_tag& model, bool)
{
    // In other panel modes the current layout is kept, so twoRx_ can then differ from the model's
    // twoRx.
    if (model.panelMode == rxlogic::PanelComponents)
        ApplyLayout(model.twoRx != 0);
}

void TFormTune::ApplyLayout(bool twoRx)
{
    twoRx_ = twoRx;
    LoadBaseBitmaps(twoRx ? "BMP_TUNE_BASE" : "BMP_TUNE_BASE_S", twoRx ? TuneTwoRxTitle : TuneOneRxTitle);
    for (int control = 0; control < TunerControlCount; ++control) {
        const LayoutRow& row = TunerLayoutRow(control, twoRx);
        QWidget* widget = controls_[static_cast<std::size_t>(control)];
        // This also puts the step mark back to its table position; the next DrawStep moves it to
        // its offset again.
        widget->setGeometry(row.left, row.top, row.width, row.height);
        widget->setVisible(row.Shown());
    }
    for (int rx = 0; rx < 2; ++rx) {
        const ReceiverControls& c = ControlsOf(rx);
        // Runs after the geometry loop, since setGeometry there would undo an earlier adjustment
        // of position.
        for (const TunerControl text : {c.memoText, c.bankText, c.stepText})
            RaiseCaption(controls_[text], CaptionRaise);
        for (const TunerControl title : {c.memoTitle, c.bankTitle})
            RaiseCaption(controls_[title], TitleRaise);
    }
    // Forgetting the looks makes the next DrawPoints load the point sprites again, even if the
    // look is the same as before.
    pointLook_ = {};
    // With SUB not shown the memory editor follows MAIN.
    if (!twoRx)
        SelectReceiverBank(0);
}

bool TFormTune::IsOperated(int rx) const
{
    return display::IsOperatedReceiver(rx, display::LcdCurrent.tuner.selSub);
}

void TFormTune::SetSprite(TunerControl control, const std::string& name)
{
    ComponentPanel::SetSprite(Label(control), name);
}

void TFormTune::DrawOperatedReceiver(uint8_t)
{
    // Both receivers get their caption looks even in the one-receiver layout, where the repaint
    // further down covers only receiver 0.
    for (int rx = 0; rx < 2; ++rx)
        DrawCaptionLooks(rx);
    // The two lamps have a single instance each and follow receiver 0, whichever receiver is being
    // drawn.
    SetSprite(EmrLamp, CaptionSprite("EMR", IsOperated(0)));
    SetSprite(BkLamp, CaptionSprite("BK", IsOperated(0)));
    // Everything is drawn after this anyway.
    if (display::LcdFlags & display::LcdDrawAll)
        return;
    const int shown = display::LcdCurrent.twoRx ? 2 : 1;
    for (int rx = 0; rx < shown; ++rx) {
        const display::lcdIF_tuner_ms_tag& tuner = display::LcdCurrent.tuner.ms[static_cast<std::size_t>(rx)];
        for (int index = 0; index < display::LcdDigits; ++index)
            DrawDigit(rx, index, tuner);
        DrawStep(rx, tuner);
        DrawDuplex(rx, tuner);
    }
}

// The captions of the operated receiver come from the "M" set, the other's
// from the "S" set; the texts take the receiver's colour.
void TFormTune::DrawCaptionLooks(int rx)
{
    const bool operated = IsOperated(rx);
    const ReceiverControls& c = ControlsOf(rx);
    SetSprite(c.memoCaption, CaptionSprite("MEMO", operated));
    SetSprite(c.bankCaption, CaptionSprite("BANK", operated));
    SetSprite(c.stepCaption, CaptionSprite("TS", operated));
    // The grey flag is fixed to false here: these texts change with the operated receiver only,
    // unlike digits, step and duplex, which have their own grey flags.
    for (const TunerControl text : {c.memoText, c.bankText, c.memoTitle, c.bankTitle})
        SetTextColour(Label(text), display::TextColour(display::LookOf(operated, false)));
}

void TFormTune::DrawDigit(int rx, int index, const display::lcdIF_tuner_ms_tag& tuner)
{
    // The value is read at the engine's digit index, but the box is picked by the flipped index,
    // because the boxes are numbered from the 1-GHz digit down.
    ShowDigit(*DigitBox(rx, display::FlipDigitIndex(index)), tuner.digit[static_cast<std::size_t>(index)],
              display::LookOf(IsOperated(rx), tuner.digitsGrey != 0), DigitSprite);
    // Called for each digit, yet a full repaint of the digits loads the points at most once per
    // receiver, as DrawPoints returns early when the look is unchanged.
    DrawPoints(rx, tuner);
}

// The points take the digits' look; loaded only when it changes.
void TFormTune::DrawPoints(int rx, const display::lcdIF_tuner_ms_tag& tuner)
{
    const display::Look look = display::LookOf(IsOperated(rx), tuner.digitsGrey != 0);
    std::optional<display::Look>& shown = pointLook_[static_cast<std::size_t>(rx)];
    // An empty optional never equals a look, so the first draw after construction or a new layout
    // always loads the sprites.
    if (shown == look)
        return;
    shown = look;
    const ReceiverControls& c = ControlsOf(rx);
    SetSprite(c.highDot, PointSprite(look));
    SetSprite(c.lowDot, PointSprite(look));
}

void TFormTune::DrawTuner(int rx, display::TunerElement element, const display::lcdIF_tuner_ms_tag& tuner)
{
    const ReceiverControls& c = ControlsOf(rx);
    switch (element) {
    case display::TunerElement::Dots:
        DrawPoints(rx, tuner);
        controls_[c.highDot]->setVisible(tuner.highDot != 0);
        controls_[c.lowDot]->setVisible(tuner.lowDot != 0);
        break;
    case display::TunerElement::Step:
        DrawStep(rx, tuner);
        break;
    case display::TunerElement::Memo:
        ShowCaptionItem(controls_[c.memoCaption], Label(c.memoText), Label(c.memoTitle), tuner.memo);
        break;
    case display::TunerElement::Bank:
        ShowCaptionItem(controls_[c.bankCaption], Label(c.bankText), Label(c.bankTitle), tuner.bank);
        break;
    case display::TunerElement::Duplex:
        DrawDuplex(rx, tuner);
        break;
    }
}

// The step caption and text show together; a grey receiver's text and
// mark are grey.
void TFormTune::DrawStep(int rx, const display::lcdIF_tuner_ms_tag& tuner)
{
    const ReceiverControls& c = ControlsOf(rx);
    const bool operated = IsOperated(rx);
    const bool grey = tuner.grey != 0;
    controls_[c.stepCaption]->setVisible(tuner.tsShown != 0);
    QLabel* text = Label(c.stepText);
    text->setVisible(tuner.tsShown != 0);
    // The text is set even while the label is hidden, so it is current when tsShown turns it on.
    text->setText(widgets::FromAnsi(tuner.tsText));
    SetTextColour(text, display::TextColour(display::LookOf(operated, grey)));
    SetSprite(c.stepMark, StepMarkSprite(display::LookOf(operated, grey)));
    // The mark's visibility depends on tsMark alone, not on tsShown.
    PlaceStepMark(rx, tuner.tsMark);
}

void TFormTune::PlaceStepMark(int rx, uint8_t tsMark)
{
    const ReceiverControls& c = ControlsOf(rx);
    QWidget* mark = controls_[c.stepMark];
    // Hidden first, so that a mark value without an offset simply leaves it hidden.
    mark->hide();
    const std::optional<int> offset = StepMarkOffset(tsMark);
    if (!offset)
        return;
    // The offset is added to the table's left edge, not to the widget's current x, so repeated
    // calls do not add up. With a left edge of 100 and an offset of 12, the mark lands on 112 each
    // time.
    mark->move(TunerLayoutRow(c.stepMark, twoRx_).left + *offset, mark->y());
    mark->show();
}

void TFormTune::DrawDuplex(int rx, const display::lcdIF_tuner_ms_tag& tuner)
{
    const TunerControl duplex = ControlsOf(rx).duplex;
    const std::string sprite = DuplexSprite(tuner.dup, display::LookOf(IsOperated(rx), tuner.dupGrey != 0));
    // An empty sprite name means there is nothing to show for this duplex state; the label is
    // hidden and keeps its old picture.
    if (sprite.empty()) {
        controls_[duplex]->hide();
        return;
    }
    SetSprite(duplex, sprite);
    controls_[duplex]->show();
}

void TFormTune::DrawDigitalBlink(uint8_t blinkA, uint8_t blinkB)
{
    controls_[EmrLamp]->setVisible(blinkA != 0);
    controls_[BkLamp]->setVisible(blinkB != 0);
}

void TFormTune::DrawPanel(display::PanelElement element, int index, const display::lcdIF_panel_tag& panel)
{
    switch (element) {
    case display::PanelElement::Knob:
        DrawDial(index, panel);
        break;
    // The DUP keys light with the duplex, and a key held down is drawn
    // pressed: the highlight's change comes with the scope's keys.
    case display::PanelElement::DupLamp:
    case display::PanelElement::ScopeMode:
        DrawKeys(panel);
        break;
    default:
        break;
    }
}

void TFormTune::DrawDial(int rx, const display::lcdIF_panel_tag& panel)
{
    // With one receiver there is no SUB dial to draw, so its knob updates are dropped.
    if (rx == 1 && !display::LcdCurrent.twoRx)
        return;
    // The owner follows the layout this panel last applied, so the dial is drawn to match the
    // geometry on screen.
    const panels::DialOwner owner = twoRx_ ? panels::DialOwner::TunerWithSub : panels::DialOwner::Tuner;
    dials_[static_cast<std::size_t>(rx)]->Draw(rotate_, owner, panel.knob[static_cast<std::size_t>(rx)].dialAngle);
}

void TFormTune::DrawKeys(const display::lcdIF_panel_tag& panel)
{
    for (int code = 0; code < KeyCount; ++code) {
        // Only the two DUP keys can be lit, each by its own receiver's flag; the other keys are
        // painted with lit false.
        const bool lit = (code == panels::KeyMainDup && panel.dupOn[0]) || (code == panels::KeySubDup && panel.dupOn[1]);
        display::PaintKeyState(static_cast<uint16_t>(code), lit, *this);
    }
}

panels::KeyImage* TFormTune::FindImage(panels::PanelWindow window, std::string_view name) const
{
    if (window != panels::PanelWindow::Tune)
        return nullptr;
    for (int code = 0; code < KeyCount; ++code) {
        // The position in KeyNames is the key code, so the table's order must match the order in
        // which keys_ was filled.
        if (KeyNames[code] == name)
            return keys_[static_cast<std::size_t>(code)];
    }
    return nullptr;
}

// The wheel turns the dial under the cursor: down steps up.
void TFormTune::wheelEvent(QWheelEvent* event)
{
    // Accepted even when the cursor is over no dial, so the event does not go on to a parent
    // widget.
    event->accept();
    const QPoint at = event->position().toPoint();
    // Only the sign counts, so an event steps once whatever its size: -120 and -240 both give one
    // step up.
    const bool up = event->angleDelta().y() < 0;
    for (const int rx : {1, 0}) {
        const DialBox* dial = dials_[static_cast<std::size_t>(rx)];
        // A hidden dial keeps its geometry, so visibility is tested too; otherwise the wheel could
        // turn a dial that is not on screen.
        if (dial->isVisible() && dial->geometry().contains(at)) {
            dial_.Step(rx, up, false, int32_t(DialSource::Wheel));
            return;
        }
    }
}

int TFormTune::DisplayReceiverOf(const QObject* control) const
{
    for (int i = 0; i < TunerControlCount; ++i) {
        // The namespace is needed because this method's own name hides the free function that maps
        // a layout position to a receiver. An object not in the table gives -1, the loop's
        // fall-through result.
        if (controls_[static_cast<std::size_t>(i)] == control)
            return tuner::DisplayReceiverOf(i);
    }
    return -1;
}

} // namespace tuner
