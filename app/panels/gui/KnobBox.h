#pragma once

#include "app/panels/gui/SkinLabel.h"

#include <QImage>

#include <functional>

namespace panels {

class TRotate;

// A small knob of a panel: its face with the marker of its value, drawn by
// the knob renderer. Presses of the left and right buttons go to the panel;
// the release ends the knob's auto-repeat.
class KnobBox final : public SkinLabel {
public:
    // up: the right button was pressed.
    using PressHandler = std::function<void(bool up)>;

    // large: the 51-px knob, else the 32-px one.
    KnobBox(PressHandler press, QWidget* parent, bool large = false);

    void SetFace(const QImage& face) { face_ = face; }
    // Shows the face with the marker of the value (0 to 100).
    void Draw(const TRotate& rotate, int32_t value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PressHandler press_;
    bool large_;
    QImage face_;
};

} // namespace panels
