#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QMouseEvent;
class QWidget;

namespace panels {

// Moves a borderless window by its title strip, as a caption moves a framed
// one: a left press (or double click) on the strip grips the window, which
// then follows the pointer while the button is held and stays where the
// release leaves it. A click that does not move the pointer moves nothing.
// The window follows the pointer itself rather than handing the move to the
// window manager, whose move, once asked for, would outlast a release that
// came before it and drag the window on until the next click.
class TitleStripMove final : public QObject {
public:
    // Whether a left press at the client point grips the window.
    using Grip = std::function<bool(QPoint clientPoint)>;

    // Watches the window's mouse from now on; the window owns it.
    TitleStripMove(QWidget& window, Grip grip);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Press(QMouseEvent& event);
    bool Follow(const QMouseEvent& event);

    QWidget& window_;
    const Grip grip_;
    bool gripped_ = false;
    QPoint pressPoint_;
    QPoint startCorner_;
};

} // namespace panels
