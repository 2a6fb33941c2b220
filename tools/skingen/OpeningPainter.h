#pragma once

#include "tools/skingen/Drawing.h"

#include <QSize>

class QPainter;

namespace skingen {

// The splash picture: a rounded panel on white, the colour its window leaves
// out, with the program's name, a tuning dial, and pale plates where the
// window writes its version and receiver lines in black.
void PaintOpeningPicture(QPainter& painter, QSize size, const OpeningPicture& picture);

} // namespace skingen
