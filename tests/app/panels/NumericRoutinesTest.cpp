/*
 * Checks the panels' number helpers: BCD and nibble conversion, shifting a row of bytes, table
 * interpolation, and stepping a value within limits.
 */
#include "app/panels/NumericRoutines.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace panels;

TEST(NumericRoutinesTest, BcdConvertsBothWays)
{
    // One array serves three widths: the first two bytes read 4294, the four from the second byte
    // on 94967295, and all five 4294967295.
    const uint8_t bcd[5] = {0x42, 0x94, 0x96, 0x72, 0x95};
    EXPECT_EQ(BcdByteToInt(0x99), 99);
    EXPECT_EQ(Bcd2ToInt(bcd), 4294);
    EXPECT_EQ(Bcd4ToInt(bcd + 1), 94967295);
    EXPECT_EQ(Bcd5ToFrequency(bcd), 4294967295u);
    const uint8_t largest[5] = {0x99, 0x99, 0x99, 0x99, 0x99};
    // Ten nines do not fit in 32 bits, so the result type has to be wider.
    EXPECT_EQ(Bcd5ToFrequency(largest), 9999999999u);
    uint8_t out[2];
    IntToBcd2(out, 1455);
    EXPECT_EQ(out[0], 0x14);
    EXPECT_EQ(out[1], 0x55);
    EXPECT_EQ(IntToBcdByte(7), 0x07);
}

TEST(NumericRoutinesTest, NibblesPackAndUnpackHighFirst)
{
    const uint8_t digits[4] = {1, 4, 5, 5};
    uint8_t bytes[2];
    // The length passed in counts bytes, while the result counts the digits used: 2 bytes take 4.
    EXPECT_EQ(PackNibbles(bytes, digits, 2), 4);
    EXPECT_EQ(bytes[0], 0x14);
    EXPECT_EQ(bytes[1], 0x55);
    uint8_t back[4];
    UnpackNibbles(back, bytes, 2);
    EXPECT_TRUE(std::equal(back, back + 4, digits));
}

TEST(NumericRoutinesTest, ShiftInByteMovesTowardTheStart)
{
    uint8_t row[4] = {9, 1, 2, 3};
    // The byte pushed out at the start is returned, and the new one enters at the end.
    EXPECT_EQ(ShiftInByte(row, 7, 4), 9);
    const uint8_t expected[4] = {1, 2, 3, 7};
    EXPECT_TRUE(std::equal(row, row + 4, expected));
}

TEST(NumericRoutinesTest, InterpolationFollowsTheSegmentsAndClamps)
{
    const uint16_t xs[] = {0, 100, 200};
    const uint16_t ys[] = {254, 10, 60};
    struct Case {
        int x;
        bool clampLow;
        bool clampHigh;
        uint16_t expected;
    };
    // At 50 the first segment gives 254 - 244 * 50 / 100 = 132. Extended to -50 it gives 254 + 122
    // = 376, unless clampLow holds it at 254.
    const Case cases[] = {
        {50, false, false, 132},     // falling segment, truncated toward zero
        {150, false, false, 35},
        {-50, false, false, 376},    // the first segment extended
        {-50, true, false, 254},
        {300, false, false, 110},    // the last segment extended
        {300, false, true, 60},
        {200, false, true, 60},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InterpolateTable(c.x, xs, ys, 3, c.clampLow, c.clampHigh), c.expected) << c.x;
    const uint16_t steep[] = {0, 65535};
    const uint16_t two[] = {0, 1};
    // The extended line would reach 131070 here.
    EXPECT_EQ(InterpolateTable(2, two, steep, 2, false, false), 65535);   // limited to 16 bits
}

TEST(NumericRoutinesTest, SteppersStopOrWrapAtTheirLimits)
{
    // A start outside the range lands on a limit: 0xFF stepped up gives 15, and 0 stepped down
    // gives 1.
    EXPECT_EQ(StepClamped(0xFF, 1, 15, true), 15);
    EXPECT_EQ(StepClamped(20, 1, 15, true), 15);
    EXPECT_EQ(StepClamped(1, 1, 15, false), 1);
    EXPECT_EQ(StepClamped(0, 1, 15, false), 1);
    EXPECT_EQ(StepClamped(7, 1, 15, true), 8);
    EXPECT_EQ(StepWrapped(11, 0, 11, true), 0);
    EXPECT_EQ(StepWrapped(0, 0, 11, false), 11);
    EXPECT_EQ(StepWrapped(5, 0, 11, false), 4);
}

} // namespace
