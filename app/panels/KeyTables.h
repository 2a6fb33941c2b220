#pragma once

#include <cstdint>

namespace panels {

// What a key code does: an operation, the receiver it acts on and an
// argument.
inline constexpr uint8_t SelectMain = 0;
inline constexpr uint8_t SelectSub = 1;
inline constexpr uint8_t SelectOperated = 2;

struct KeyOperation {
    uint16_t operation;
    uint8_t receiver;       // SelectMain, SelectSub or SelectOperated
    uint8_t argument;
};

// The entry of a key code 0 to 273; any other code is an internal fault.
KeyOperation LookupKey(uint16_t code);

// Key lists, ended by EndOfList.
inline constexpr uint32_t EndOfList = 0xFFFF;
// Codes that act on SUB when SUB is operated in the receiver-panel
// arrangement.
extern const uint32_t OperatedReceiverKeyList[];
// Codes that act on SUB when SUB is operated outside the compact arrangement.
extern const uint32_t OperatedReceiverFunctionKeyList[];
// Codes whose argument is the menu parameter the producing panel stored.
extern const uint32_t MenuParameterKeyList[];
// Codes that the panel owning the key acts on at its release.
extern const uint32_t ReleaseHandledKeyList[];

bool IsKeyInList(uint16_t code, const uint32_t* list);

// Pair tables (from, to), ended by a pair from EndOfPairs; AnyCode matches
// every code.
struct CodePair {
    uint16_t from;
    uint16_t to;
};
inline constexpr uint16_t EndOfPairs = 0xFFFF;
inline constexpr uint16_t AnyCode = 0xFFFE;

// The code run for a right click on a key; 139 (none) for keys without one.
extern const CodePair RightClickKeyTable[];

// The first pair that matches gives the new code; no match leaves it as it
// is. The code 0 matches only a pair of its own, never the wildcard.
uint16_t RemapCode(uint16_t code, const CodePair* table);

} // namespace panels
