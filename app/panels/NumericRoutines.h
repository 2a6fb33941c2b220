#pragma once

#include <cstdint>

namespace panels {

// Small numeric routines: BCD and nibble conversion, interpolation over a
// point table, and byte steppers that stop or wrap at their limits.

int BcdByteToInt(uint8_t bcd);                      // 0..99
int Bcd2ToInt(const uint8_t* bcd);                  // two bytes, high first: 0..9999
int Bcd4ToInt(const uint8_t* bcd);                  // four bytes: 0..99999999
// Ten digits, high first: up to 9999999999 Hz, beyond the 32-bit range.
uint64_t Bcd5ToFrequency(const uint8_t* bcd);
uint8_t IntToBcdByte(int value);                    // 0..99
void IntToBcd2(uint8_t* out, int value);            // 0..9999, high byte first

// n bytes from 2n digits, the first in the high nibble; returns 2n.
int PackNibbles(uint8_t* out, const uint8_t* digits, int n);
// 2n digits from n bytes, high nibble first.
void UnpackNibbles(uint8_t* out, const uint8_t* bytes, int n);

// Moves bytes 1..n-1 one place toward the start and puts value last; the
// byte that left position 0.
uint8_t ShiftInByte(uint8_t* buffer, uint8_t value, int n);

// The value at x of the line through the points (xs ascending); below the
// first and from the last point on, the end value when clamped there, else
// the end segment extended. Kept within 0 to 65535.
uint16_t InterpolateTable(int x, const uint16_t* xs, const uint16_t* ys, int n, bool clampLow, bool clampHigh);

// ± 1 within [min, max]; up from 0xFF (no value yet) or from above max gives
// max, down from 0 gives min.
uint8_t StepClamped(uint8_t value, uint8_t min, uint8_t max, bool up);
// ± 1, wrapping from one end of [min, max] to the other.
uint8_t StepWrapped(uint8_t value, uint8_t min, uint8_t max, bool up);

} // namespace panels
