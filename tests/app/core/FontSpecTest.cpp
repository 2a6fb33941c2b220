/*
 * Checks how colour names and comma-separated font descriptions are turned into values. A
 * description is applied on top of an existing FontSpec, so the tests fill the font first and then
 * look at which properties changed and which survived. The fields stand in a fixed order:
 * character set, name, colour, height, size, style, pitch. The last test depends on the global
 * ANSI code page and sets it back.
 */
#include "app/core/FontSpec.h"

#include "app/core/AnsiCodePage.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using core::ColorValue;
using core::FontPitch;
using core::FontSpec;

TEST(ColorNamesTest, LooksUpNamedAndSystemColours)
{
    struct Case {
        const char* name;
        ColorValue value;
    };
    // Plain colours hold red in the lowest byte, so clRed is 0x0000FF and clNavy 0x800000. System
    // colours have the top bit set, with an index in the low bits.
    const Case cases[] = {
        {"clRed", 0x0000FF}, {"clNavy", 0x800000}, {"clAqua", 0xFFFF00}, {"clYellow", 0x00FFFF},
        {"clBackground", 0x80000001}, {"clWindowText", 0x80000008}, {"clHightlightText", 0x8000000E},
        {"clBtnHighlight", 0x80000014},
    };
    for (const Case& c : cases) {
        ColorValue colour = 0x123456;
        EXPECT_EQ(core::LookupColorName(c.name, colour), 0) << c.name;
        EXPECT_EQ(colour, c.value) << c.name;
    }
    // Names must match exactly: other capitals, a trailing blank or another spelling report 1 and
    // leave the caller's colour as it was.
    for (const char* unknown : {"clHighlightText", "clred", "clRed ", ""}) {
        ColorValue colour = 0x123456;
        EXPECT_EQ(core::LookupColorName(unknown, colour), 1) << unknown;
        EXPECT_EQ(colour, 0x123456u) << unknown;
    }
}

TEST(FontSpecTest, AppliesTheFieldsThatArePresent)
{
    FontSpec font;
    font.name = "Courier";
    font.size = 10;
    font.style = core::fsItalic;
    font.pitch = FontPitch::Fixed;

    // Empty size, style and pitch fields keep the font's values, but an empty name field still
    // replaces "Courier" with the default name.
    EXPECT_EQ(core::ParseFontSpec("DEFAULT_CHARSET,,clWindowText,-17,,,", font), 0);
    EXPECT_EQ(font.charset, 1);
    EXPECT_EQ(font.name, "MS Sans Serif");
    EXPECT_EQ(font.color, 0x80000008u);
    EXPECT_EQ(font.height, -17);
    EXPECT_EQ(font.size, 10);
    EXPECT_EQ(font.style, core::fsItalic);
    EXPECT_EQ(font.pitch, FontPitch::Fixed);
}

TEST(FontSpecTest, ReadsEveryKindOfField)
{
    FontSpec font;
    font.height = -20;
    font.size = 9;
    // Blanks and tabs around a field are ignored, and unknown style names in a sum are skipped.
    // "%150" scales the present height: -20 * 150 / 100 is -30.
    core::ParseFontSpec("  SHIFTJIS_CHARSET \t, Arial ,clRed,%150,%1,fsBold+ fsUnderline +fsNothing,fpVariable", font);
    EXPECT_EQ(font.charset, 128);
    EXPECT_EQ(font.name, "Arial");
    EXPECT_EQ(font.color, 0x0000FFu);
    EXPECT_EQ(font.height, -30);
    EXPECT_EQ(font.size, 1); // 9 * 1 / 100 is 0, which becomes 1
    EXPECT_EQ(font.style, core::fsBold | core::fsUnderline);
    EXPECT_EQ(font.pitch, FontPitch::Variable);

    // A known style replaces the earlier set instead of adding to it, so bold and underline are
    // gone.
    core::ParseFontSpec(",,,,,fsStrikeOut", font);
    EXPECT_EQ(font.style, core::fsStrikeOut);
    core::ParseFontSpec(",,,,,fsbold", font); // nothing known: the style stays
    EXPECT_EQ(font.style, core::fsStrikeOut);
}

// A percentage of any size gives the percentage of the value, truncated
// toward zero, kept within the range of int.
TEST(FontSpecTest, APercentageOfAnySizeStaysWithinTheRangeOfInt)
{
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    struct Case {
        int height;
        int size;
        const char* spec;
        int expectedHeight;
        int expectedSize;
    };
    // In the first row -11 * 247777770 is -2725555470, beyond 32 bits; divided by 100 and
    // truncated it gives -27255554. Doubling the least int would leave the range, so it stays at
    // the limit.
    const Case cases[] = {
        {-11, 8, ",,,%247777770,%247777770", -27255554, 19822221},
        {-11, 8, ",,,%2147483647,%2147483647", -236223201, 171798691},
        {-11, 8, ",,,%-2147483648,%-2147483648", 236223201, -171798691},
        {kLeast, kMost, ",,,%200,%200", kLeast, kMost},
        {kLeast, kMost, ",,,%-200,%-200", kMost, kLeast},
        {kMost, kLeast, ",,,%100,%100", kMost, kLeast},
    };
    for (const Case& c : cases) {
        FontSpec font;
        font.height = c.height;
        font.size = c.size;
        core::ParseFontSpec(c.spec, font);
        EXPECT_EQ(font.height, c.expectedHeight) << c.height << " " << c.spec;
        EXPECT_EQ(font.size, c.expectedSize) << c.size << " " << c.spec;
    }
}

TEST(FontSpecTest, LeavesPropertiesForUnknownOrZeroFields)
{
    FontSpec font;
    font.name = "Kept";
    const FontSpec before = font;
    // Neither other capitals nor a longer word that begins with a known name selects a character
    // set.
    core::ParseFontSpec("ansi_charset", font);
    core::ParseFontSpec("ANSI_CHARSETX", font);
    EXPECT_EQ(font.charset, before.charset);
    core::ParseFontSpec("ANSI_CHARSET", font);
    EXPECT_EQ(font.charset, 0);
    EXPECT_EQ(font.name, "Kept"); // no name field

    // An unknown colour or pitch, a height of 0 and a size that is no number all leave their
    // properties alone.
    core::ParseFontSpec("x,,clNoSuch,0,abc,,fpWide", font);
    EXPECT_EQ(font.name, "MS Sans Serif");
    EXPECT_EQ(font.color, before.color);
    EXPECT_EQ(font.height, before.height);
    EXPECT_EQ(font.size, before.size);
    EXPECT_EQ(font.pitch, before.pitch);
}

TEST(FontSpecTest, ResultIsZeroOnceAFieldReportsZero)
{
    struct Case {
        const char* spec;
        int result;
    };
    // The name field always reports 0, so only a lone character-set field can give 1.
    const Case cases[] = {{"", 1}, {"ansi_charset", 1}, {"ANSI_CHARSET", 0}, {"x,", 0}};
    for (const Case& c : cases) {
        FontSpec font;
        EXPECT_EQ(core::ParseFontSpec(c.spec, font), c.result) << c.spec;
    }
}

TEST(FontSpecTest, NameFieldStartsFromTheJapaneseFontInTheJapaneseCodePage)
{
    // The code page is global and outlives this test, so it goes back to Western before the result
    // is checked.
    core::SetAnsiCodePage(core::AnsiCodePage::Japanese);
    FontSpec font;
    core::ParseFontSpec("ANSI_CHARSET,", font);
    core::SetAnsiCodePage(core::AnsiCodePage::Western);
    EXPECT_EQ(font.name, "\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E");
}

} // namespace
