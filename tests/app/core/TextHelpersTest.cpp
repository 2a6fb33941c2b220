/*
 * Tables of input and expected text drive the string helpers, and small fakes take the place of a
 * drawing surface and a keyed text table. The ANSI code page is not passed to the helpers but set
 * beforehand through core::SetAnsiCodePage, so loops that depend on it build a CodePage guard
 * before the call. The guard dies with the iteration and puts Western back, which keeps rows
 * independent of their order.
 */
#include "app/core/TextHelpers.h"

#include "app/core/AnsiCodePage.h"
#include "app/core/uitool.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

using core::AnsiCodePage;

// Selects a code page for one test and restores the Western one after it.
class CodePage {
public:
    explicit CodePage(AnsiCodePage codePage) { core::SetAnsiCodePage(codePage); }
    // Sets Western rather than the page active before, so guards must not be nested: the inner one
    // would end the outer one's selection early.
    ~CodePage() { core::SetAnsiCodePage(AnsiCodePage::Western); }
};

constexpr AnsiCodePage Western = AnsiCodePage::Western;
constexpr AnsiCodePage Japanese = AnsiCodePage::Japanese;

std::string HexBytes(std::string_view text)
{
    const core::cmcBuff bytes = core::HexTextToBuff(text);
    return {bytes.GetData(), bytes.GetData() + bytes.GetSize()};
}

// TrimBlanks edits in place; taking the text by value gives it a private copy and yields the
// signature that TextCase::apply needs.
std::string Trimmed(std::string text)
{
    core::TrimBlanks(text);
    return text;
}

std::string WithoutBlanks(std::string text)
{
    core::RemoveBlanks(text);
    return text;
}

struct TextCase {
    const char* helper;
    std::function<std::string(const std::string&)> apply;
    std::string input;
    std::string expected;
    AnsiCodePage codePage = Western;
};

TEST(TextHelpersTest, CleanUpTextAsEachHelperPromises)
{
    const auto skip = [](const std::string& text) { return std::string(core::SkipBlanks(text)); };
    // An unpaired last hex digit becomes a high nibble, so the 1 in "0A:ff 1" gives 0x10.
    // TrimTrailingZeros keeps one zero after a decimal point, yet strips "100" to "1" without one.
    // Bytes 0x81 0x40 are the full-width blank in Shift-JIS, but in Western 0x40 is '@' and stays.
    // The literal with \x01 is split because the escape would otherwise take the b as a hex digit.
    const TextCase cases[] = {
        {"TrimBlanks", Trimmed, " \tab c \t", "ab c"},
        {"TrimBlanks", Trimmed, " \t ", ""},
        {"RemoveBlanks", WithoutBlanks, " a b\tc ", "abc"},
        {"SkipBlanks", skip, " \t x ", "x "},
        {"EscapeAmpersand", core::EscapeAmpersand, "A&B&&", "A&&B&&&&"},
        {"HexTextToBuff", HexBytes, "0A:ff 1", "\x0A\xFF\x10"},
        {"HexTextToBuff", HexBytes, "x-y", ""},
        {"HexTextToBuff", HexBytes, "ABC", "\xAB\xC0"},
        {"TrimRightBlanks", core::TrimRightBlanks, "ab\x81\x40\x81\x40 ", "ab", Japanese},
        {"TrimRightBlanks", core::TrimRightBlanks, "   ", ""},
        {"TrimRightBlanks", core::TrimRightBlanks, "a b ", "a b"},
        // 0x81 is the trail byte of the character before it, so no blank ends the text.
        {"TrimRightBlanks", core::TrimRightBlanks, "\x88\x81\x40", "\x88\x81\x40", Japanese},
        {"TrimRightBlanks", core::TrimRightBlanks, "ab\x81\x40", "ab\x81\x40", Western},
        {"TrimTrailingZeros", core::TrimTrailingZeros, "12.500", "12.5"},
        {"TrimTrailingZeros", core::TrimTrailingZeros, "12.000", "12.0"},
        {"TrimTrailingZeros", core::TrimTrailingZeros, "100", "1"},
        {"TrimTrailingZeros", core::TrimTrailingZeros, "0", "0"},
        {"RemoveNonPrintable", core::RemoveNonPrintable, "a\x01" "b\x7f\tc\x80\xff", "abc\x80\xff"},
        {"RemoveNonPrintable", core::RemoveNonPrintable, "\x82\xA0\x05z", "\x82\xA0z", Japanese},
    };
    for (const TextCase& c : cases) {
        CodePage codePage(c.codePage);
        EXPECT_EQ(c.apply(c.input), c.expected) << c.helper << " of \"" << c.input << "\"";
    }
}

TEST(TextHelpersTest, SplitsFieldsAtSingleByteDelimitersOnly)
{
    struct Case {
        std::string text;
        std::string delimiters;
        int n;
        std::optional<std::string> field;
        AnsiCodePage codePage = Western;
    };
    // No value means the field does not exist, unlike an empty one; empty text still has an empty
    // field 0. In the bytes 95 5C 5C 61, Japanese splits only at the second 5C, so field 1 is "a",
    // while Western splits at both and field 1 is empty.
    const Case cases[] = {
        {"a,,b", ",", 0, "a"},
        {"a,,b", ",", 1, ""},
        {"a,,b", ",", 2, "b"},
        {"a,,b", ",", 3, std::nullopt},
        {"", ",", 0, ""},
        {"", ",", 1, std::nullopt},
        {"a,b", ",", -1, std::nullopt},
        {"a;b,c", ",;", 2, "c"},
        {"a;b,c", ",;", 3, std::nullopt},
        // 0x5C ends the double-byte character 0x95 0x5C in Shift-JIS.
        {"\x95\\\\a", "\\", 0, "\x95\\", Japanese},
        {"\x95\\\\a", "\\", 1, "a", Japanese},
        {"\x95\\\\a", "\\", 1, "", Western},
    };
    for (const Case& c : cases) {
        CodePage codePage(c.codePage);
        const std::optional<std::string> field = c.delimiters.size() == 1 ? core::GetToken(c.text, c.delimiters[0], c.n)
                                                                          : core::GetTokenAny(c.text, c.delimiters, c.n);
        EXPECT_EQ(field, c.field) << '"' << c.text << "\" field " << c.n;
    }
}

TEST(TextHelpersTest, FindsACharacterOnlyWhereItIsASingleByteCharacter)
{
    constexpr std::size_t None = std::string_view::npos;
    struct Case {
        std::string text;
        char c;
        std::size_t from;
        std::size_t found;
        AnsiCodePage codePage = Western;
    };
    // Offsets count bytes from the start of the text, not from the search start. A lead byte that
    // ends the text has no partner and is found as a single byte.
    const Case cases[] = {
        {"ab,c,d", ',', 0, 2},
        {"ab,c,d", ',', 3, 4},
        {"ab,c", ';', 0, None},
        {"\x81,x", ',', 0, 1},
        // A lead byte takes the byte after it, whatever that is.
        {"\x81,x", ',', 0, None, Japanese},
        {"\x95\\\\a", '\\', 0, 2, Japanese},
        {"a\x81", '\x81', 0, 1, Japanese},
        {"\x82\xA0;\x82\xA0;", ';', 3, 5, Japanese},
    };
    for (const Case& c : cases) {
        CodePage codePage(c.codePage);
        EXPECT_EQ(core::FindSingleByteChar(c.text, c.c, c.from), c.found) << '"' << c.text << "\" from " << c.from;
    }
}

TEST(TextHelpersTest, MatchesNameValueLinesIgnoringCaseAndBlanks)
{
    struct Case {
        std::string line;
        std::string name;
        bool found;
        std::string value;
    };
    // The first '=' splits the line, so later ones belong to the value. A blank right after it
    // stays in the value, while trailing blanks go.
    const Case cases[] = {
        {"Port = COM3  ", "port", true, " COM3"},
        {" Name =a=b", "Name ", true, "a=b"},
        {"Name=", "NAME", true, ""},
        {"=value", "", false, ""},
        {"Other=1", "Name", false, ""},
        {"Name", "Name", false, ""},
    };
    for (const Case& c : cases) {
        // Starting from the opposite of the expected flag exposes a call that never sets it.
        bool found = !c.found;
        EXPECT_EQ(core::MatchNameValue(c.line, c.name, found), c.value) << c.line;
        EXPECT_EQ(found, c.found) << c.line;
    }
}

struct Canvas {
    int TextWidth(std::string_view line) const { return static_cast<int>(line.size()) * 7; }
    int TextHeight(std::string_view) const { return 13; }
};

TEST(TextHelpersTest, MeasuresTheWidestLineAndTheSumOfHeights)
{
    int width = 0;
    int height = 0;
    // The final newline opens a third, empty line that still adds 13 to the height, giving 39;
    // "abcd" sets the width at 28.
    core::MeasureText(Canvas(), "ab\nabcd\n", width, height);
    EXPECT_EQ(width, 4 * 7);
    EXPECT_EQ(height, 3 * 13);
}

struct KeyedTexts {
    std::vector<std::string> lines;
    std::string GetLine(std::string_view key, int n) const
    {
        EXPECT_EQ(key, "GI_Mess_Test");
        return lines.at(static_cast<size_t>(n));
    }
};

TEST(TextHelpersTest, JoinsKeyedTextValuesUpToTheTerminator)
{
    // A leading '#' ends the list even with text after it. The two values before it, the second
    // empty, give one newline.
    const KeyedTexts table{{"first", "", "#next", "after"}};
    EXPECT_EQ(core::JoinGTexValues(table, "GI_Mess_Test"), "first\n");
    const KeyedTexts lone{{"#"}};
    EXPECT_EQ(core::JoinGTexValues(lone, "GI_Mess_Test"), "");
}

} // namespace
