#include "app/widgets/FormHelpers.h"

#include "app/core/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace widgets {

void KeepFormInWorkArea(QWidget& form)
{
    const QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = form.frameGeometry();
    const core::WindowRect kept = core::KeepInWorkArea({frame.left(), frame.top(), frame.width(), frame.height()},
                                           {area.left(), area.top(), area.width(), area.height()});
    if (kept.left != frame.left() || kept.top != frame.top())
        form.move(kept.left, kept.top);
}

void ShowNormalInWorkArea(QWidget& form)
{
    form.setWindowState(form.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    KeepFormInWorkArea(form);
}

void BringFormToFront(QWidget& form)
{
    form.setAttribute(Qt::WA_ShowWithoutActivating);
    if (form.isMinimized())
        form.setWindowState(form.windowState() & ~Qt::WindowMinimized);
    form.show();
    form.raise();
}

} // namespace widgets
