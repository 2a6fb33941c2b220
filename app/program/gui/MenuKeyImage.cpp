#include "app/program/gui/MenuKeyImage.h"

#include "app/panels/OperationDispatch.h"
#include "app/widgets/FormHelpers.h"

#include <QMouseEvent>
#include <QPainter>

namespace program {
namespace {

uint8_t ButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return panels::ButtonRight;
    case Qt::MiddleButton:
        return panels::ButtonMiddle;
    default:
        return panels::ButtonLeft;
    }
}

} // namespace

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
    handlers_.down(code_, ButtonOf(event->button()));
}

void MenuKeyImage::mouseReleaseEvent(QMouseEvent* event)
{
    handlers_.up(code_, ButtonOf(event->button()), rect().contains(event->position().toPoint()));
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
