/*
 * Checks three text cleaners. CleanTableText returns the cleaned string and adds to the caller's
 * counter when it changed more than trailing blanks; the two Sanitize functions replace characters
 * in place and return whether they did. CleanTableText also depends on the process-wide code page,
 * which decides where a double-byte character begins, so each case sets it first.
 */
#include "app/memory/TableText.h"

#include "app/core/AnsiCodePage.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

struct CleanCase {
    const char* what;
    std::string text;
    std::size_t limit;
    std::string expected;
    int counted;
    core::AnsiCodePage codePage = core::AnsiCodePage::Western;
};

TEST(CleanTableText, TrimsRemovesAndCutsCountingOnlyRealChanges)
{
    // Two control characters still count as one change. Seven letters and a two-byte character
    // make 9 bytes, so a limit of 8 drops the whole character and leaves 7; with six letters the 8
    // bytes fit.
    const CleanCase cases[] = {
        {"clean", "NAME", 8, "NAME", 0},
        {"trailing blanks are not counted", "NAME   ", 8, "NAME", 0},
        {"all blanks", "    ", 8, "", 0},
        {"control characters", "NA\x01ME\x7F", 8, "NAME", 1},
        {"cut", "ABCDEFGHIJ", 8, "ABCDEFGH", 1},
        {"exactly the limit", "ABCDEFGH", 8, "ABCDEFGH", 0},
        {"Western high characters stay", "Caf\xE9", 8, "Caf\xE9", 0},
        {"double-byte blank trimmed", "NAME\x81\x40", 8, "NAME", 0, core::AnsiCodePage::Japanese},
        {"double-byte character kept whole", "ABCDEFG\x82\xA0", 8, "ABCDEFG", 1, core::AnsiCodePage::Japanese},
        {"double-byte character fits", "ABCDEF\x82\xA0", 8, "ABCDEF\x82\xA0", 0, core::AnsiCodePage::Japanese},
        // What ends the cleaned text is never a blank, so it cleans to itself.
        {"cut on a blank", "ABCDEFG HIJ", 8, "ABCDEFG", 1},
        {"cut after blanks", "ABCD    EFGH", 8, "ABCD", 1},
        {"blank before a control character", "NAME \x01", 8, "NAME", 1},
        {"cut on a double-byte blank", "ABCDEF\x81\x40GH", 8, "ABCDEF", 1, core::AnsiCodePage::Japanese},
    };
    for (const CleanCase& test : cases) {
        core::SetAnsiCodePage(test.codePage);
        // Starting at 5 shows that the count is added and not assigned.
        int counter = 5;
        EXPECT_EQ(memory::CleanTableText(test.text, test.limit, counter), test.expected) << test.what;
        EXPECT_EQ(counter, 5 + test.counted) << test.what;
        int again = 0;
        EXPECT_EQ(memory::CleanTableText(test.expected, test.limit, again), test.expected) << test.what;
        EXPECT_EQ(again, 0) << test.what;
    }
    // Put back because the code page outlives the test.
    core::SetAnsiCodePage(core::AnsiCodePage::Western);
}

TEST(SanitizeSubName, BlanksEverythingButLettersDigitsAndFourSigns)
{
    std::array<char, 6> clean = {'A', 'z', '9', '=', '-', '/'};
    std::array<char, 6> plus = {'+', ' ', 'b', 'C', '0', '1'};
    // The two bytes of a double-byte character are blanked one by one, so the length stays 6.
    std::array<char, 6> dirty = {'A', '*', '\x82', '\xA0', '_', 'Z'};
    EXPECT_FALSE(memory::SanitizeSubName(clean));
    EXPECT_FALSE(memory::SanitizeSubName(plus));
    EXPECT_TRUE(memory::SanitizeSubName(dirty));
    EXPECT_EQ(std::string(dirty.begin(), dirty.end()), "A    Z");
}

TEST(SanitizeDvCallSign, BlanksEverythingButLettersDigitsSlashAndBlank)
{
    std::array<char, 8> clean = {'J', 'A', '1', 'X', 'Y', 'Z', '/', 'P'};
    // The signs -, + and = pass in a sub name but not here, and lower case is kept.
    std::array<char, 8> dirty = {'J', 'A', '1', '-', 'X', '+', '=', 'p'};
    EXPECT_FALSE(memory::SanitizeDvCallSign(clean));
    EXPECT_TRUE(memory::SanitizeDvCallSign(dirty));
    EXPECT_EQ(std::string(dirty.begin(), dirty.end()), "JA1 X  p");
}

} // namespace
