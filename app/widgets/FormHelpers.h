#pragma once

class QString;
class QWidget;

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

// A warning box with OK and Cancel over the active window; true on OK.
bool ConfirmWarning(const QString& caption, const QString& text);

// The application's title becomes the text, and every window on screen
// shows its own title with it at once: the platform appends the
// application's title to a window title that does not end with it.
void SetApplicationTitle(const QString& title);

// A minimised or maximised window takes its normal bounds back, so that its
// stored place and size are the normal ones.
void RestoreNormalBounds(QWidget& window);

} // namespace widgets
