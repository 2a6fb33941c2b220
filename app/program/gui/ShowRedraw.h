#pragma once

#include <QObject>

class QWidget;

namespace display {
class LcdPainter;
}

namespace program {

// Draws the display engine's whole snapshot into a window's painter each
// time the window shows, before it reaches the screen: the window management
// gives a window off the screen no drawing to do. Lives as long as the
// window, its parent.
class ShowRedraw final : public QObject {
public:
    ShowRedraw(QWidget& window, display::LcdPainter& painter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    display::LcdPainter& painter_;
};

} // namespace program
