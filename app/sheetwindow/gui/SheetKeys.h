#pragma once

#include "app/sheetwindow/cuiSheet.h"

class QKeyEvent;
class QInputEvent;

namespace sheetwindow {

// The virtual key code of a Qt key the sheets handle, 0 for others.
int VirtualKeyOf(const QKeyEvent& event);
// The character the key types for the cell engine (Enter 13, Backspace 8,
// Esc 27, the printable characters in the program's code page); 0 when it
// types none.
int CharacterOf(const QKeyEvent& event);
ShiftState ShiftOf(const QInputEvent& event);

} // namespace sheetwindow
