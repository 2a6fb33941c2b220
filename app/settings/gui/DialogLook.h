#pragma once

#include "app/settings/DialogPosition.h"

#include <QFont>

class QWidget;

namespace settings {

// The font of the program's windows: the Japanese user-interface font at
// height 12 with the Japanese code page, else a sans-serif font at height 11.
QFont DialogFont();

// Moves a dialog to its stored position, or to its default spot when it was
// never placed, keeping it on the work area.
void PlaceDialog(QWidget& dialog, DialogPosition stored);
DialogPosition PositionOf(const QWidget& dialog);

} // namespace settings
