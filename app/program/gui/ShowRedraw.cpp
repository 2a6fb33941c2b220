/*
 * Watches a window's events and redraws its painter on each show.
 */
#include "app/program/gui/ShowRedraw.h"

#include "app/display/LcdEngine.h"

#include <QEvent>
#include <QWidget>

namespace program {

ShowRedraw::ShowRedraw(QWidget& window, display::LcdPainter& painter) : QObject(&window), painter_(painter)
{
    window.installEventFilter(this);
}

bool ShowRedraw::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched == parent())
        display::DrawWholeSnapshot(painter_);
    // False lets the show event go on to the window itself.
    return false;
}

} // namespace program
