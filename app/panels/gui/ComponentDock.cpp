/*
 * Lets the user drag the component windows by mouse and keeps docked groups raised together. An
 * event filter on each registered window maps the event back to its panel; a left press may open a
 * drag, moves with the left button down carry it on, and a release ends it. The docking rules
 * decide whether a press starts a drag and where the window lands, while this class reads the real
 * window frames and moves them. One drag record serves all the windows.
 */
#include "app/panels/gui/ComponentDock.h"

#include <QMouseEvent>

namespace panels {

ComponentDock::ComponentDock(PanelDocking& docking) : docking_(docking) {}

void ComponentDock::SetWindow(DockedPanel which, QWidget* window)
{
    // The old window loses the filter first, or its events would still arrive here. A slot also
    // empties itself when its window is destroyed, since it is a QPointer.
    if (windows_[which])
        windows_[which]->removeEventFilter(this);
    windows_[which] = window;
    if (window)
        window->installEventFilter(this);
}

std::optional<DockedPanel> ComponentDock::PanelOf(const QObject* watched) const
{
    for (size_t i = 0; i < windows_.size(); ++i) {
        if (windows_[i] == watched)
            return DockedPanel(i);
    }
    return std::nullopt;
}

DockWindows ComponentDock::Windows() const
{
    DockWindows windows;
    for (size_t i = 0; i < windows_.size(); ++i) {
        const QWidget* window = windows_[i];
        // A slot without a window keeps its default entry, so the indexes still match the panels.
        if (!window)
            continue;
        const QRect frame = window->frameGeometry();
        windows[i] = {true, window->isVisible(), {frame.left(), frame.top(), frame.width(), frame.height()}};
    }
    return windows;
}

void ComponentDock::RaiseGroup(DockedPanel which)
{
    for (const DockedPanel member : docking_.RaiseDockedGroup(which)) {
        if (windows_[member])
            windows_[member]->raise();
    }
}

void ComponentDock::Press(DockedPanel which, QPoint clientPoint, QPoint screenPoint)
{
    RaiseGroup(which);
    if (!docking_.PressTitle(which, clientPoint.y(), {screenPoint.x(), screenPoint.y()},
                             windows_[which]->isActiveWindow()))
        return;
    // The frame's corner is stored, not the client area's, because move() places a top-level
    // window by its frame.
    drag_ = {true, which, screenPoint, windows_[which]->frameGeometry().topLeft()};
}

void ComponentDock::DragTo(QPoint screenPoint)
{
    QWidget* window = windows_[drag_.window];
    // The offset is counted from the press, not from the last move, so earlier snaps don't add up.
    // Pressed at (500, 300) with the corner at (400, 290), a cursor at (520, 310) proposes (420,
    // 300).
    const QPoint corner = drag_.startCorner + (screenPoint - drag_.pressPoint);
    const QSize size = window->frameGeometry().size();
    MoveRect proposed{corner.x(), corner.y(), corner.x() + size.width(), corner.y() + size.height()};
    const DockWindows windows = Windows();
    if (drag_.window == core::TunerPanel) {
        const std::vector<DockFollower> followers = docking_.TunerFollowers(proposed, windows);
        for (const DockFollower& follower : followers)
            windows_[follower.window]->move(follower.left, follower.top);
        // A tuner with followers goes to the cursor's position unsnapped; without any it snaps
        // like the others.
        if (!followers.empty()) {
            window->move(corner);
            return;
        }
    }
    docking_.SnapToComponents(drag_.window, proposed, windows, {screenPoint.x(), screenPoint.y()});
    window->move(proposed.left, proposed.top);
}

bool ComponentDock::eventFilter(QObject* watched, QEvent* event)
{
    const std::optional<DockedPanel> panel = PanelOf(watched);
    if (!panel)
        return false;
    const DockedPanel which = *panel;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so it must be able to start a drag
    // too.
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            Press(which, mouse->position().toPoint(), mouse->globalPosition().toPoint());
        break;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Checking the button as well keeps the window from following the cursor if the release
        // never arrived here.
        if (drag_.active && drag_.window == which && (mouse->buttons() & Qt::LeftButton)) {
            DragTo(mouse->globalPosition().toPoint());
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (drag_.window == which)
            drag_.active = false;
        break;
    case QEvent::FocusIn:
    case QEvent::WindowActivate:
        RaiseGroup(which);
        break;
    default:
        break;
    }
    return false;
}

} // namespace panels
