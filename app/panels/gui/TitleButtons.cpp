/*
 * Filters the events of two labels so that they act as buttons. eventFilter keeps a hovered and a
 * pressed state for each label, Redraw turns the states into sprites, and a completed click goes
 * to Clicked. No event handled here reports a change of focus, so the owner has to call Redraw
 * when that happens. The object is a child of the minimise label and is deleted with it.
 */
#include "app/panels/gui/TitleButtons.h"

#include "app/skin/SkinBlits.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

namespace panels {
namespace {

// Title button sprites: minimise and close at rest; +1 hovered, +2 held,
// +3 without the focus.
constexpr int MinimiseSprite = 0;
constexpr int CloseSprite = 6;
constexpr int HoveredOffset = 1;
constexpr int PressedOffset = 2;
constexpr int InactiveOffset = 3;

} // namespace

TitleButtons::TitleButtons(const skin::ControlBarSheets& sheets, QLabel* minimise, QLabel* close,
                           std::function<void()> onClose, std::function<bool()> focused)
    : QObject(minimise), sheets_(sheets), minimise_(minimise), close_(close), onClose_(std::move(onClose)),
      focused_(std::move(focused))
{
    if (!focused_)
        focused_ = [minimise] { return minimise->window()->isActiveWindow(); };
    for (QLabel* button : {minimise_, close_}) {
        // Without this attribute Qt sends the label no HoverEnter or HoverLeave.
        button->setAttribute(Qt::WA_Hover);
        button->installEventFilter(this);
    }
    Redraw();
}

void TitleButtons::Redraw()
{
    Draw(minimise_, minimiseState_, MinimiseSprite);
    Draw(close_, closeState_, CloseSprite);
}

void TitleButtons::Draw(QLabel* button, const State& state, int firstSprite)
{
    // A press outranks the hover. The close button hovered without the focus is 6 + 1 + 3, sprite
    // 10.
    const int look = state.pressed ? PressedOffset : state.hovered ? HoveredOffset : 0;
    const int inactive = focused_() ? 0 : InactiveOffset;
    QImage picture;
    skin::DrawTitleButton(sheets_, picture, firstSprite + look + inactive);
    button->setPixmap(QPixmap::fromImage(picture));
}

bool TitleButtons::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QLabel*>(watched);
    if (button != minimise_ && button != close_)
        return QObject::eventFilter(watched, event);
    State& state = button == minimise_ ? minimiseState_ : closeState_;
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        state.hovered = event->type() == QEvent::HoverEnter;
        break;
    case QEvent::MouseButtonPress:
        state.pressed = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The pressed label receives the release even when the pointer has left it, so dragging
        // off the button cancels the click.
        const bool click = state.pressed && mouse->button() == Qt::LeftButton &&
                           button->rect().contains(mouse->position().toPoint());
        state.pressed = false;
        // The released look is drawn before the action, which may hide the window; no member is
        // touched after Clicked returns.
        Redraw();
        if (click)
            Clicked(button);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
    Redraw();
    return event->type() == QEvent::MouseButtonPress;
}

void TitleButtons::Clicked(QLabel* button)
{
    if (button == close_) {
        onClose_();
        return;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // showMinimized() would bring up a hidden window as a minimised one, so hidden windows are
        // left out.
        if (window->isVisible())
            window->showMinimized();
    }
}

} // namespace panels
