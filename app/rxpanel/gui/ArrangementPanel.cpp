/*
 * Runs the behaviour that panel arrangements share, taking control numbers, sprite sources and
 * callbacks from an ArrangementFrame. The deriving panel fills controls_, whose index is the
 * control number, and the lookups, drawing and event handling here all work through that table.
 * Presses on the bare window and wheel turns are resolved to a receiver or control and handed to
 * the frame's callbacks or the tuning dials. Presses on child widgets arrive through eventFilter,
 * provided the deriving panel installed it on them.
 */
#include "app/rxpanel/gui/ArrangementPanel.h"

#include "app/display/LcdEngine.h"
#include "app/display/ReceiverLook.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/gui/PaintBox.h"
#include "app/panels/gui/SkinPictures.h"
#include "app/panels/gui/TitleStripMove.h"
#include "app/tuner/TunerDial.h"
#include "app/tuner/gui/DisplayPress.h"
#include "app/tuner/gui/PanelText.h"

#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

namespace rxpanel {

// The table gets its full size here but holds null pointers until the deriving class creates the
// widgets, so nothing may use Control() before that. The frame is kept by reference and must
// outlive the panel.
ArrangementPanel::ArrangementPanel(const skin::ControlBarSheets& sheets, const core::RegistryHelper& registry,
                                   const ArrangementFrame& frame, tuner::TunerDial& dial, QWidget* parent)
    : SkinnedPanel(sheets, registry, frame.placementKey, parent),
      dial_(dial),
      controls_(static_cast<std::size_t>(frame.controlCount)),
      frame_(frame)
{
    // The test is made for each point, so focus counts at that moment. With a strip height of 20,
    // rows 0 to 19 move the window and row 20 does not.
    new panels::TitleStripMove(*this, [this](QPoint at) {
        return (!frame_.movesOnlyFocused || isActiveWindow()) && at.y() < frame_.titleStripHeight;
    });
}

void ArrangementPanel::LoadLayoutBitmaps(bool twoRx, bool dualModel)
{
    // The title strips depend on the model as well as the layout, while the base bitmap depends on
    // the layout alone.
    const TitleStrips& strips = TitleStripsOf(frame_, twoRx, dualModel);
    LoadBaseBitmaps(twoRx ? frame_.twoRxBase : frame_.oneRxBase, strips.focused, strips.unfocused);
}

QLabel* ArrangementPanel::Label(int control) const
{
    // The checked cast turns a widget of another class, or an empty entry, into nullptr.
    return qobject_cast<QLabel*>(controls_[static_cast<std::size_t>(control)]);
}

void ArrangementPanel::SetSprite(int control, const std::string& name)
{
    // A control that is no QLabel is passed over silently.
    if (QLabel* picture = Label(control))
        panels::SkinPictures::Show(*picture, panels::SkinPictures::Bitmap(name));
}

panels::PaintBox* ArrangementPanel::DigitBox(int rx, int box) const
{
    // The cast is unchecked: the deriving class must create a PaintBox for each digit control, and
    // the caller must keep box within digitBoxes.
    return static_cast<panels::PaintBox*>(Control(frame_.firstDigits[static_cast<std::size_t>(rx)] + box));
}

bool ArrangementPanel::IsDigitBox(int control) const
{
    // Each receiver's boxes form one run of control numbers. With a first digit of 115 and ten
    // boxes, 115 to 124 match and 125 does not.
    return std::any_of(frame_.firstDigits.begin(), frame_.firstDigits.end(),
                       [this, control](int first) { return control >= first && control < first + frame_.digitBoxes; });
}

bool ArrangementPanel::IsOperated(int rx) const
{
    // This reads the tuner section's selSub; the mode and meter sections carry their own.
    return display::IsOperatedReceiver(rx, display::LcdCurrent.tuner.selSub);
}

// The boxes count from the 1-GHz digit and end at the 1-Hz digit or before
// it.
void ArrangementPanel::DrawDigit(int rx, int index, const display::lcdIF_tuner_ms_tag& tuner)
{
    const int box = display::FlipDigitIndex(index);
    if (!IsShown(rx) || box < 0 || box >= frame_.digitBoxes)
        return;
    // The value is read by the model's index, while the box is found by the flipped one.
    const display::Look look = display::LookOf(IsOperated(rx), tuner.digitsGrey != 0);
    tuner::ShowDigit(*DigitBox(rx, box), tuner.digit[static_cast<std::size_t>(index)], look, frame_.digitSprite);
    DrawPoints(rx, look);
}

void ArrangementPanel::DrawPoints(int rx, display::Look look)
{
    const auto i = static_cast<std::size_t>(rx);
    // An empty entry equals no look, so the first draw after ForgetPointLooks() loads both points.
    if (pointLook_[i] == look)
        return;
    pointLook_[i] = look;
    SetSprite(frame_.highDots[i], frame_.pointSprite(look));
    SetSprite(frame_.lowDots[i], frame_.pointSprite(look));
}

void ArrangementPanel::DrawDigitalBlink(uint8_t blinkA, uint8_t blinkB)
{
    Control(frame_.emrLamp)->setVisible(blinkA != 0);
    Control(frame_.bkLamp)->setVisible(blinkB != 0);
}

// A left press on a receiver's display selects it.
void ArrangementPanel::PressBareWindow(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A negative receiver means the point lies on no display. Whether a selection is allowed at
    // that moment is left to the frame's callback.
    const QPoint at = event->position().toPoint();
    const int rx = frame_.receiverAt(at.x(), at.y());
    if (rx >= 0)
        frame_.selectReceiver(rx);
}

void ArrangementPanel::mousePressEvent(QMouseEvent* event)
{
    PressBareWindow(event);
}

void ArrangementPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends a double-click event in place of the second press, so without this a quick second
    // press would be lost.
    PressBareWindow(event);
}

int ArrangementPanel::WheelControlAt(QPoint point) const
{
    // geometry() is relative to the parent, so the point must be in the panel's own coordinates.
    // Hidden controls keep their geometry and must be ruled out by visibility.
    const auto under = [this, point](int control) {
        const QWidget* widget = Control(control);
        return widget->isVisible() && widget->geometry().contains(point);
    };
    for (const int dial : frame_.dials) {
        if (under(dial))
            return dial;
    }
    const auto knob = std::find_if(frame_.wheelKnobs.begin(), frame_.wheelKnobs.end(), under);
    return knob != frame_.wheelKnobs.end() ? *knob : -1;
}

// The wheel steps the first dial or knob under the cursor, wheel down
// stepping up.
void ArrangementPanel::wheelEvent(QWheelEvent* event)
{
    const bool up = event->angleDelta().y() < 0;
    // A purely horizontal turn has a y delta of 0 and steps nothing. Otherwise the sign alone
    // counts: one event makes one step, however large its delta.
    const int control = event->angleDelta().y() == 0 ? -1 : WheelControlAt(event->position().toPoint());
    const auto dial = std::find(frame_.dials.begin(), frame_.dials.end(), control);
    // The position in frame_.dials is the receiver number, so the second dial steps receiver 1.
    if (dial != frame_.dials.end())
        dial_.Step(static_cast<int>(dial - frame_.dials.begin()), up, false, int32_t(tuner::DialSource::Wheel));
    else if (control >= 0)
        frame_.wheelKnob(control, up);
    // The callback is optional, and it runs even when the wheel met no control.
    if (frame_.wheelDone)
        frame_.wheelDone();
    event->accept();
}

// A press on a picture or text of a receiver's display selects it, with
// the button pressed.
bool ArrangementPanel::eventFilter(QObject* watched, QEvent* event)
{
    const auto it = std::find(controls_.begin(), controls_.end(), watched);
    // The position in controls_ gives the control number. An object outside the table gets -1.
    const int rx = it != controls_.end() ? frame_.receiverOf(static_cast<int>(it - controls_.begin())) : -1;
    if (tuner::SelectOnDisplayPress(event, rx))
        return true;
    return SkinnedPanel::eventFilter(watched, event);
}

} // namespace rxpanel
