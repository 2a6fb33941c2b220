/*
 * Adapts a Qt widget to the interface through which the control bar manages windows. Calls act on
 * the widget itself unless the matching function in Parts is set. An empty function is legal and
 * is tested before use, because calling an empty std::function throws. The widget is borrowed and
 * must outlive this object.
 */
#include "app/program/gui/QtManagedWindow.h"

#include "app/program/gui/ShowRedraw.h"
#include "app/widgets/AnsiText.h"
#include "app/widgets/FormHelpers.h"

#include <QDialog>
#include <QWidget>

namespace program {

QtManagedWindow::QtManagedWindow(QWidget& window, Parts parts) : window_(window), parts_(std::move(parts))
{
    // The window becomes the parent of the redraw object and deletes it, so no pointer is kept.
    // The test reads parts_ because the parameter has been moved from.
    if (parts_.painter)
        new ShowRedraw(window_, *parts_.painter);
}

bool QtManagedWindow::IsVisible() const
{
    return window_.isVisible();
}

void QtManagedWindow::Show()
{
    if (parts_.show) {
        parts_.show();
        return;
    }
    widgets::ShowNormalInWorkArea(window_);
    // Must be set before show(), since Qt reads it when the window is shown.
    window_.setAttribute(Qt::WA_ShowWithoutActivating);
    window_.show();
    window_.raise();
}

void QtManagedWindow::ShowModal()
{
    // The cast gives nullptr for a widget that is not a QDialog; that one is shown normally and
    // the call returns at once, whereas exec() blocks until the dialog ends.
    if (auto* dialog = qobject_cast<QDialog*>(&window_))
        dialog->exec();
    else
        Show();
}

void QtManagedWindow::Hide()
{
    if (parts_.hide) {
        parts_.hide();
        return;
    }
    window_.hide();
}

void QtManagedWindow::Close()
{
    // close() sends a close event that the window may refuse, so it can still be visible
    // afterwards. Hide() keeps a custom hide in force.
    if (parts_.closes)
        window_.close();
    else
        Hide();
}

void QtManagedWindow::Raise()
{
    widgets::BringFormToFront(window_);
}

void QtManagedWindow::SetEnabled(bool enabled)
{
    window_.setEnabled(enabled);
}

core::WindowRect QtManagedWindow::Geometry() const
{
    // For a top-level window the position includes the frame and the size does not, which matches
    // what Move and Resize take.
    return {window_.x(), window_.y(), window_.width(), window_.height()};
}

void QtManagedWindow::Move(int left, int top)
{
    window_.move(left, top);
}

void QtManagedWindow::Resize(int width, int height)
{
    window_.resize(width, height);
}

void QtManagedWindow::RestoreNormalBounds()
{
    widgets::RestoreNormalBounds(window_);
}

void QtManagedWindow::SetTitle(const std::string& title)
{
    window_.setWindowTitle(widgets::FromAnsi(title));
}

bool QtManagedWindow::ComponentVisible() const
{
    return parts_.componentVisible && parts_.componentVisible();
}

void QtManagedWindow::SetComponentVisible(bool visible)
{
    if (parts_.setComponentVisible)
        parts_.setComponentVisible(visible);
}

void QtManagedWindow::NoteShown(bool shown)
{
    if (parts_.noteShown)
        parts_.noteShown(shown);
}

bool QtManagedWindow::ConfirmHide()
{
    return parts_.confirmHide ? parts_.confirmHide() : true;
}

int QtManagedWindow::ActivePage() const
{
    return parts_.activePage ? parts_.activePage() : 0;
}

void QtManagedWindow::SetActivePage(int page)
{
    if (parts_.setActivePage)
        parts_.setActivePage(page);
}

int QtManagedWindow::SelectedBank() const
{
    return parts_.selectedBank ? parts_.selectedBank() : 0;
}

void QtManagedWindow::SelectBank(int bank)
{
    if (parts_.selectBank)
        parts_.selectBank(bank);
}

} // namespace program
