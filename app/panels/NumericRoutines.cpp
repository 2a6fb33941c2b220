/*
 * Converts between packed decimal digits and integers, interpolates in point tables and steps byte
 * values. The wider BCD readers are built from the one-byte one. The routines keep no state, and
 * the caller must supply buffers of the length each one needs.
 */
#include "app/panels/NumericRoutines.h"

#include <algorithm>

namespace panels {
namespace {

constexpr uint8_t NoValue = 0xFF;
constexpr int64_t Largest = 65535;

} // namespace

int BcdByteToInt(uint8_t bcd)
{
    return (bcd >> 4) * 10 + (bcd & 0x0F);
}

int Bcd2ToInt(const uint8_t* bcd)
{
    return BcdByteToInt(bcd[0]) * 100 + BcdByteToInt(bcd[1]);
}

int Bcd4ToInt(const uint8_t* bcd)
{
    return Bcd2ToInt(bcd) * 10000 + Bcd2ToInt(bcd + 2);
}

uint64_t Bcd5ToFrequency(const uint8_t* bcd)
{
    // The top byte alone can add 9900000000, so the product is taken in 64 bits. 01 45 00 00 00
    // gives 100000000 + 45000000 = 145000000.
    return uint64_t(BcdByteToInt(bcd[0])) * 100000000 + uint64_t(Bcd4ToInt(bcd + 1));
}

uint8_t IntToBcdByte(int value)
{
    return static_cast<uint8_t>((value / 10) << 4 | value % 10);
}

void IntToBcd2(uint8_t* out, int value)
{
    out[0] = IntToBcdByte(value / 100);
    out[1] = IntToBcdByte(value % 100);
}

int PackNibbles(uint8_t* out, const uint8_t* digits, int n)
{
    for (int i = 0; i < n; ++i)
        out[i] = static_cast<uint8_t>(digits[2 * i] << 4 | (digits[2 * i + 1] & 0x0F));
    return 2 * n;
}

void UnpackNibbles(uint8_t* out, const uint8_t* bytes, int n)
{
    // out must not overlap bytes: the first pass would overwrite bytes[1] before it is read.
    for (int i = 0; i < n; ++i) {
        out[2 * i] = bytes[i] >> 4;
        out[2 * i + 1] = bytes[i] & 0x0F;
    }
}

uint8_t ShiftInByte(uint8_t* buffer, uint8_t value, int n)
{
    const uint8_t first = buffer[0];
    std::copy(buffer + 1, buffer + n, buffer);
    buffer[n - 1] = value;
    return first;
}

uint16_t InterpolateTable(int x, const uint16_t* xs, const uint16_t* ys, int n, bool clampLow, bool clampHigh)
{
    if (n < 2 || (x < xs[0] && clampLow))
        return ys[0];
    if (x >= xs[n - 1] && clampHigh)
        return ys[n - 1];
    int i = 1;
    // Stopping at the last point makes an x beyond it extend the final segment; an x below the
    // first point stays on segment 1.
    while (i < n - 1 && x >= xs[i])
        ++i;
    const int64_t run = int64_t{xs[i]} - xs[i - 1];
    // Two points with the same x would divide by zero.
    if (run == 0)
        return ys[i];
    // The division comes last and truncates toward zero: from (10, 100) to (20, 55), x = 13 gives
    // 100 - 135 / 10 = 87.
    const int64_t y = ys[i - 1] + (int64_t{x} - xs[i - 1]) * (int64_t{ys[i]} - ys[i - 1]) / run;
    return static_cast<uint16_t>(std::clamp<int64_t>(y, 0, Largest));
}

uint8_t StepClamped(uint8_t value, uint8_t min, uint8_t max, bool up)
{
    int next;
    if (up)
        next = value == NoValue || value > max ? max : value + 1;
    else
        next = value == 0 ? min : value - 1;
    return static_cast<uint8_t>(std::clamp<int>(next, min, max));
}

uint8_t StepWrapped(uint8_t value, uint8_t min, uint8_t max, bool up)
{
    // Taken as int, 255 + 1 is 256 and 0 - 1 is -1, so the range test catches both instead of the
    // byte rolling over.
    const int next = value + (up ? 1 : -1);
    if (next < min || next > max)
        return up ? min : max;
    return static_cast<uint8_t>(next);
}

} // namespace panels
