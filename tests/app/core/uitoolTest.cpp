/*
 * Runs tables of texts and numbers through the edit-field and decimal-separator helpers. Text that
 * cannot be read gives the default the caller passed, while a readable number outside the range
 * moves to the nearer limit.
 */
#include "app/core/uitool.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(uitoolTest, ReadsDecimalEditTextsWithinTheirRange)
{
    struct Case {
        std::string text;
        int expected;
    };
    // With the range 1 to 10 and default 5, 99 becomes 10 and -5 becomes 1, yet -1 gives the
    // default, just as unreadable text does.
    const Case cases[] = {
        {"99", 10}, {"0", 1}, {"7", 7}, {"-5", 1},
        {"abc", 5}, {"-1", 5}, {"", 5}, {"12x", 5}, {" 7", 5}, {"99999999999", 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::EditToIntClamped(c.text, 1, 10, 5), c.expected) << '"' << c.text << '"';
}

TEST(uitoolTest, ReadsHexadecimalEditTextsWithinTheirRange)
{
    struct Case {
        std::string text;
        int expected;
    };
    // Eight digits are taken as a signed 32-bit value: 80000000 is negative and becomes 0, and
    // ffffffff is -1 and gives the default.
    const Case cases[] = {
        {"ff", 255}, {"1A", 26}, {"7fffffff", 1000}, {"80000000", 0},
        {"ffffffff", 5}, {"0x10", 5}, {"-1", 5}, {"zz", 5}, {"", 5}, {"100000000", 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::EditHexToIntClamped(c.text, 0, 1000, 5), c.expected) << '"' << c.text << '"';
}

TEST(uitoolTest, ParsesDecimalsWrittenWithAGivenSeparator)
{
    struct Case {
        std::string text;
        char separator;
        double expected;
    };
    // Here -1 marks refused text. Either side of the separator may be empty, but not both.
    const Case cases[] = {
        {"12.5", '.', 12.5}, {"1,5", ',', 1.5}, {"007", '.', 7}, {".5", '.', 0.5}, {"5.", '.', 5},
        {"1,5", '.', -1}, {"", '.', -1}, {".", '.', -1}, {"1.2.3", '.', -1},
        {"-1.5", '.', -1}, {"1e5", '.', -1}, {" 1", '.', -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::ParseFloatSep(c.text, c.separator, -1), c.expected) << '"' << c.text << '"';
}

TEST(uitoolTest, FormatsFixedPointWithAGivenSeparator)
{
    struct Case {
        double value;
        int precision;
        int digits;
        char separator;
        std::string expected;
    };
    // The significant digits are cut first: 1234.5678 with precision 3 becomes 1230, then 1230.00.
    // A value that rounds to zero loses its minus sign.
    const Case cases[] = {
        {12.3456, 15, 2, ',', "12,35"},
        {145.0125, 15, 6, '.', "145.012500"},
        {1234.5678, 3, 2, '.', "1230.00"},
        {7, 15, 0, '.', "7"},
        {-2.26, 15, 1, ',', "-2,3"},
        {-0.001, 15, 2, '.', "0.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::FormatFloatSep(c.value, c.precision, c.digits, c.separator), c.expected) << c.value;
}

} // namespace
