#include "app/widgets/FormHelpers.h"

#include "app/core/WindowPlacement.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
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
    // Unlike the windows of a program in the background elsewhere, Qt has no
    // active window while another program has the focus; the window still
    // comes up then, above the program's others.
    QWidget* active = QApplication::activeWindow();
    if (form.isMinimized())
        form.setWindowState(form.windowState() & ~Qt::WindowMinimized);
    if (!form.isVisible()) {
        form.setAttribute(Qt::WA_ShowWithoutActivating);
        form.show();
    }
    if (&form == active)
        return;
    form.raise();
    if (active && active->isModal())
        active->raise();
}

bool IsCursorOverControl(const QWidget* control)
{
    if (!control || !control->parentWidget() || !control->isVisible())
        return false;
    const QPoint at = control->parentWidget()->mapFromGlobal(QCursor::pos());
    return control->geometry().contains(at);
}

namespace {

// The window named by the outermost AskedBy, if any: a dialog's boxes, asked
// through its window's, are the dialog's.
QPointer<QWidget> Asker;

// The window is the one given or owned by it, at any depth.
bool IsOwnedBy(const QWidget* window, const QWidget* owner)
{
    for (; window; window = window->parentWidget()) {
        if (window == owner)
            return true;
    }
    return false;
}

} // namespace

QWidget* AskingWindow(QWidget* otherwise)
{
    QWidget* active = QApplication::activeWindow();
    if (Asker && Asker->isVisible())
        return IsOwnedBy(active, Asker) ? active : Asker.data();
    return active ? active : otherwise;
}

AskedBy::AskedBy(QWidget* window) : previous_(Asker)
{
    if (!Asker)
        Asker = window;
}

AskedBy::~AskedBy()
{
    Asker = previous_;
}

bool ConfirmWarning(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok | QMessageBox::Cancel, AskingWindow());
    return box.exec() == QMessageBox::Ok;
}

void RestoreNormalBounds(QWidget& window)
{
    if (!(window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        return;
    const QRect normal = window.normalGeometry();
    window.setWindowState(window.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    if (normal.isValid())
        window.setGeometry(normal);
}

} // namespace widgets
