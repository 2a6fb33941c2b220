#pragma once

class QWidget;

namespace widgets {

// Moves the window inside the desktop work area of its screen (its size
// stays).
void KeepFormInWorkArea(QWidget& form);

// A window being shown or hidden: neither minimised nor maximised, and
// inside the desktop work area of its screen (its size stays).
void ShowNormalInWorkArea(QWidget& form);

// Shows a window without activating it, above the other windows, restoring
// it when it was minimised.
void BringFormToFront(QWidget& form);

} // namespace widgets
