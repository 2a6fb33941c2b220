#pragma once

#include "app/settings/DialogPosition.h"

class QWidget;

namespace settings {

// Moves a dialog to its stored position, or to its default spot when it was
// never placed, keeping it on the work area.
void PlaceDialog(QWidget& dialog, DialogPosition stored);
DialogPosition PositionOf(const QWidget& dialog);

} // namespace settings
