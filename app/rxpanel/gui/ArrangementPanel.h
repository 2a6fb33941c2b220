#pragma once

#include "app/display/LcdPainter.h"
#include "app/display/ReceiverLook.h"
#include "app/panels/gui/SkinnedPanel.h"
#include "app/rxpanel/ArrangementFrame.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class QLabel;

namespace panels {
class PaintBox;
}
namespace tuner {
class TunerDial;
}

namespace rxpanel {

// The window of a whole panel arrangement (the receiver panel, the compact
// panel): a skinned panel whose controls are numbered by its layout, that
// moves by its title strip, selects a receiver by a press on its display,
// steps the dial or knob under the cursor by the wheel and draws the
// decimal points and the digital blink lamps, all by the values of its
// frame.
class ArrangementPanel : public panels::SkinnedPanel, public display::LcdPainter {
public:
    // dial: the tuning dials the tuner panel keeps, which this panel steps
    // and shows.
    ArrangementPanel(const skin::ControlBarSheets& sheets, const core::RegistryHelper& registry,
                     const ArrangementFrame& frame, tuner::TunerDial& dial, QWidget* parent);

    // The controls by their place in the layout, for the tests and the
    // snapshot.
    QWidget* Control(int control) const { return controls_[static_cast<std::size_t>(control)]; }
    // A text or picture of the layout; nullptr for another control.
    QLabel* Label(int control) const;

    // display::LcdPainter
    // The digit in its box, in the receiver's look, where the layout has a
    // box for it (the compact panel has none for the 1-Hz digit); the
    // points take the look.
    void DrawDigit(int rx, int index, const display::lcdIF_tuner_ms_tag& tuner) override;
    void DrawDigitalBlink(uint8_t blinkA, uint8_t blinkB) override;

protected:
    // The base bitmaps and title strips of the layout shown.
    void LoadLayoutBitmaps(bool twoRx, bool dualModel);
    void SetSprite(int control, const std::string& name);
    // Whether the control is a box of a receiver's frequency digits.
    bool IsDigitBox(int control) const;
    // SUB is shown only while the layout shows two receivers.
    bool IsShown(int rx) const { return rx == 0 || twoRx_; }
    // Whether the tuner display's receiver is the operated one.
    bool IsOperated(int rx) const;
    // The points take the digits' look; loaded only when it changes.
    void DrawPoints(int rx, display::Look look);
    // A new layout: the points are drawn again.
    void ForgetPointLooks() { pointLook_ = {}; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    tuner::TunerDial& dial_;
    std::vector<QWidget*> controls_;
    // The layout shows both receivers.
    bool twoRx_ = true;

private:
    // Box `box` of receiver rx's frequency digits, 0 the 1-GHz digit.
    panels::PaintBox* DigitBox(int rx, int box) const;
    void PressBareWindow(QMouseEvent* event);
    int WheelControlAt(QPoint point) const;

    const ArrangementFrame& frame_;
    std::array<std::optional<display::Look>, 2> pointLook_{};
};

} // namespace rxpanel
