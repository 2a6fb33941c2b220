#pragma once

namespace settings {

// The characters the dialogs' edit fields let through as typed (Backspace,
// Enter and the keys that type nothing are not filtered).

// Numeric fields: "#" to "(" (codes 35 to 40), "." and the digits.
bool IsDecimalFieldChar(char c);
// Hexadecimal fields: the same and the letters A to F in either case.
bool IsHexFieldChar(char c);
// The call-sign field: the blank, "#" to "(", ".", "/", the digits and the
// letters in either case.
bool IsCallSignFieldChar(char c);

} // namespace settings
