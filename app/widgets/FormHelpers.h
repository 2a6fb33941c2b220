#pragma once

#include <QPointer>
#include <QWidget>

class QString;

namespace widgets {

// Moves the window inside the desktop work area of its screen (its size
// stays).
void KeepFormInWorkArea(QWidget& form);

// A window being shown or hidden: neither minimised nor maximised, and
// inside the desktop work area of its screen (its size stays).
void ShowNormalInWorkArea(QWidget& form);

// Brings the window directly above the active window (directly below it
// when that one is modal) without activating, moving or resizing anything:
// a minimised one is restored, a hidden one shown. While no window of the
// program is active it comes up above the program's other windows.
void BringFormToFront(QWidget& form);

// The mouse cursor is over the control: false when it has no parent or is
// not visible.
bool IsCursorOverControl(const QWidget* control);

// The window that asks the user: the program's active window, in which the
// user acted; while none is active, the one given. While an AskedBy names a
// window that shows, that window asks instead, or the window of its own
// that is active (one of its dialogs). A message box is owned by it and
// opens centred on it.
QWidget* AskingWindow(QWidget* otherwise = nullptr);

// While it lives, the window given (when there is one) is the one that asks
// (AskingWindow): a window's boxes are its own even when no window is active
// at that moment, as right after a file dialog has closed. Within another
// AskedBy, the outer one's window asks.
class AskedBy {
public:
    explicit AskedBy(QWidget* window);
    ~AskedBy();
    AskedBy(const AskedBy&) = delete;
    AskedBy& operator=(const AskedBy&) = delete;

private:
    QPointer<QWidget> previous_;
};

// A warning box with OK and Cancel over the asking window; true on OK.
bool ConfirmWarning(const QString& caption, const QString& text);

// A minimised or maximised window takes its normal bounds back, so that its
// stored place and size are the normal ones.
void RestoreNormalBounds(QWidget& window);

} // namespace widgets
