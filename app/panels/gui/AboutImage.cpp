/*
 * Opens a menu on a right click and leaves the other buttons to the parent widget.
 */
#include "app/panels/gui/AboutImage.h"

#include <QMouseEvent>

namespace panels {

AboutImage::AboutImage(QWidget* parent) : SkinLabel(parent)
{
    setGeometry(4, 2, 41, 17);
}

void AboutImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        event->accept();
    else
        event->ignore();
}

void AboutImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton) {
        event->ignore();
        return;
    }
    // Having accepted the press, the image gets the release even when the cursor has left it, so
    // the position is checked again.
    if (menu_ && rect().contains(event->position().toPoint()))
        menu_(event->globalPosition().toPoint());
}

} // namespace panels
