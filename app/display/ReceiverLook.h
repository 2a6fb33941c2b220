#pragma once

#include <cstdint>

namespace display {

// How a panel draws a receiver's part of its display: as the operated
// receiver, as the other one, or greyed (a blocked range, an item that does
// not apply).
enum class Look { Operated, Other, Grey };

// The grey look wins over the other two.
Look LookOf(bool operated, bool grey);

// The letter of a look in the sprites' names: M, S or G.
char LookLetter(Look look);

// The texts' colours, 0x00BBGGRR: the operated receiver's, the other's and
// the grey one.
inline constexpr uint32_t OperatedTextColour = 0xFFD5C3;
inline constexpr uint32_t OtherTextColour = 0xF18D81;
inline constexpr uint32_t GreyTextColour = 0x666866;
uint32_t TextColour(Look look);

// Whether rx (0 MAIN, 1 SUB) is the operated receiver, by the selSub of a
// part of the display's snapshot.
bool IsOperatedReceiver(int rx, uint8_t selSub);

} // namespace display
