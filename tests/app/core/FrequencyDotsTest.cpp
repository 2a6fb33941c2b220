/*
 * Checks that a frequency in hertz is grouped with dots, its megahertz right-aligned in four
 * places, and that leaving out the hertz digit truncates: 3299999999 ends in ".99".
 */
#include "app/core/FrequencyDots.h"

#include <gtest/gtest.h>

namespace {

TEST(FrequencyDotsTest, LeadingDigitsAreBlankBelowTheirPlace)
{
    const struct {
        uint32_t hz;
        bool withHz;
        const char* text;
    } cases[] = {
        {145500000, true, " 145.500.000"},   {145500000, false, " 145.500.00"},
        {1295123456, true, "1295.123.456"},  {7100000, true, "   7.100.000"},
        {10000, true, "   0.010.000"},       {45000001, true, "  45.000.001"},
        {3299999999u, false, "3299.999.99"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::FormatFrequencyDots(c.hz, c.withHz), c.text) << c.hz;
}

} // namespace
