#pragma once

#include <cstdint>

namespace rxlogic {

// The ten-key pad's entry for the operated receiver: a row of decimal digits
// that the LCD shows while the entry is open. Positions 0 to 3 hold the MHz
// part, 4 to 9 the fraction down to 1 Hz, 10 the extra position of the wide
// layout (every arrangement but the compact one).
struct tenkey_s {
    static constexpr int DigitCount = 11;
    static constexpr uint8_t Empty = 0x0F;

    uint8_t digits[DigitCount]{};
    uint8_t count{};        // digits typed in the current part
    uint8_t flags{};
};

inline constexpr unsigned TenKeyMode = 1;     // the pad is in use
inline constexpr unsigned TenKeyOpen = 2;     // an entry is open and shown
inline constexpr unsigned TenKeyFraction = 4; // the decimal point was given
inline constexpr unsigned TenKeyWide = 8;     // the wide layout

extern tenkey_s TenKey;

bool IsTenKeyEntryOpen();

// Hides the digits; the pad stays in use, so CE, MCH and ENT now cancel and
// the next digit opens a fresh entry.
void ClearTenKeyDigits();

// Ends the pad's use and its entry.
void CancelTenKeyEntry();

} // namespace rxlogic
