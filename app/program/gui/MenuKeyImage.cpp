/*
 * Paints the key's current picture and turns Qt's mouse events into calls of the bar's handlers,
 * each carrying the key's code.
 */
#include "app/program/gui/MenuKeyImage.h"

#include "app/panels/gui/KeyImageLabel.h"
#include "app/widgets/FormHelpers.h"

#include <QMouseEvent>
#include <QPainter>

namespace program {

// The handlers are kept by reference, so the caller's set must outlive the key.
MenuKeyImage::MenuKeyImage(uint16_t code, const Handlers& handlers, QWidget* parent)
    : QWidget(parent), code_(code), handlers_(handlers)
{
}

void MenuKeyImage::SetPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

bool MenuKeyImage::IsCursorOver() const
{
    return widgets::IsCursorOverControl(this);
}

panels::ScreenRect MenuKeyImage::Bounds() const
{
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    return {corner.x(), corner.y(), width(), height()};
}

void MenuKeyImage::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, picture_);
}

void MenuKeyImage::mousePressEvent(QMouseEvent* event)
{
    if (const auto button = panels::KeyButtonOf(event->button()))
        handlers_.down(code_, *button);
}

void MenuKeyImage::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget that was pressed even when the cursor has left it, hence
    // the inside flag: on a key 20 pixels wide, x = 19 is inside and x = 20 is not.
    if (const auto button = panels::KeyButtonOf(event->button()))
        handlers_.up(code_, *button, rect().contains(event->position().toPoint()));
}

void MenuKeyImage::enterEvent(QEnterEvent*)
{
    handlers_.hover(code_, true);
}

void MenuKeyImage::leaveEvent(QEvent*)
{
    handlers_.hover(code_, false);
}

} // namespace program
