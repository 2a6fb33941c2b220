#pragma once

#include <QFont>

namespace widgets {

// The font of the program's dialogs: a sans-serif font 11 pixels high, or
// the Japanese user-interface font 12 pixels high while the Japanese code
// page is in force.
QFont DialogFont();
// The same faces at other pixel heights, for text drawn on images.
QFont DialogFont(int westernPixels, int japanesePixels);

} // namespace widgets
