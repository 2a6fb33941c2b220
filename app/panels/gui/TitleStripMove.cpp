#include "app/panels/gui/TitleStripMove.h"

#include <QMouseEvent>
#include <QWidget>

namespace panels {

TitleStripMove::TitleStripMove(QWidget& window, Grip grip) : QObject(&window), window_(window), grip_(std::move(grip))
{
    window.installEventFilter(this);
}

bool TitleStripMove::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return Press(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseMove:
        return Follow(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            gripped_ = false;
        return false;
    default:
        return false;
    }
}

// A left press on the strip grips the window and is taken: nothing under it
// acts on it.
bool TitleStripMove::Press(QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton || !grip_(event.position().toPoint()))
        return false;
    gripped_ = true;
    pressPoint_ = event.globalPosition().toPoint();
    startCorner_ = window_.pos();
    event.accept();
    return true;
}

// The gripped window keeps the press point under the pointer while the left
// button is held; a move without it (its release went elsewhere) lets go.
bool TitleStripMove::Follow(const QMouseEvent& event)
{
    if (!gripped_)
        return false;
    if (!(event.buttons() & Qt::LeftButton)) {
        gripped_ = false;
        return false;
    }
    window_.move(startCorner_ + event.globalPosition().toPoint() - pressPoint_);
    return true;
}

} // namespace panels
