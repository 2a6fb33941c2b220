/*
 * Hands hand-built capsules to the cell methods and compares the value, the drawn text and the
 * edit request that come back. A test fills a fresh capsule with committed text or with a key,
 * passes it a value by reference, and then reads the capsule's output fields. The choice cells
 * also need the built-in texts installed beforehand. The text cells depend on the shared list
 * separator and code page, so the test that changes them sets them again before it goes on.
 */
#include "app/cells/CellHelpers.h"
#include "app/cells/cmcCellCapsule.h"
#include "app/core/AnsiCodePage.h"
#include "app/core/Ram.h"
#include "app/sheet/BuiltinText.h"
#include "app/sheet/CellNames.h"
#include "app/sheet/cmcGTex.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using cells::cmcCellCapsule;

// A capsule for a commit of the typed text, or for a key.
cmcCellCapsule Typed(const std::string& text)
{
    cmcCellCapsule c;
    c.typedText = text;
    c.editState = cmcCellCapsule::EditClosed;
    return c;
}

cmcCellCapsule Key(int32_t key)
{
    cmcCellCapsule c;
    c.keyMode = true;
    c.command = key;
    return c;
}

// The values are whole numbers scaled by the decimals: with 6 decimals 145000000 stands for
// 145.000000, with 3 decimals 1 stands for 0.001. The minimum and maximum are given unscaled.
struct DecimalCase {
    cmcCellCapsule capsule;
    uint32_t before;
    int decimals;            // of the value and shown
    double minimum, maximum;
    bool stepping, empty;
    uint32_t after;
    const char* text;
    bool changed;
    int request;
};

TEST(ValueCells, DecimalCellsCommitStepAndShow)
{
    // Text without a number keeps the value, and a number out of range is clamped: 9999 becomes
    // 3299999999, which needs the unsigned type, and -5 becomes 0. Stepping wraps at both ends, so
    // backspace at 0.001 gives 9999.999 and space leads back. The whole part is padded with blanks
    // to three characters, as in "  1.500000".
    const DecimalCase cases[] = {
        {{}, 145000000, 6, 0.01, 3299.999999, false, false, 145000000, "145.000000", false, 0},
        {Typed("1.5"), 145000000, 6, 0.01, 3299.999999, false, false, 1500000, "  1.500000", true, 0},
        {Typed("abc"), 145000000, 6, 0.01, 3299.999999, false, false, 145000000, "145.000000", false, 0},
        {Typed("9999"), 0, 6, 0.01, 3299.999999, false, false, 3299999999u, "3299.999999", true, 0},
        {Typed("-5"), 7, 6, 0, 1000, false, false, 0, "  0.000000", true, 0},
        {Key(cells::CmdBackspace), 1, 3, 0.001, 9999.999, true, false, 9999999, "9999.999", true, 0},
        {Key(cells::CmdSpace), 9999999, 3, 0.001, 9999.999, true, false, 1, "  0.001", true, 0},
        {Key(cells::CmdEnter), 0, 6, 0.01, 3299.999999, false, true, 0, "", false, 2},
        {Key('.'), 0, 6, 0.01, 3299.999999, false, true, 0, "0.000000", false, 2},
        {Key('4'), 0, 6, 0.01, 3299.999999, false, false, 0, "4", false, 2},
    };
    for (const DecimalCase& c : cases) {
        // The cell method writes its results into the capsule, so it gets a copy and the table
        // stays constant.
        cmcCellCapsule capsule = c.capsule;
        uint32_t value = c.before;
        EXPECT_EQ(capsule.DecimalCell(value, c.decimals, c.decimals, c.minimum, c.maximum, c.stepping, c.empty),
                  c.changed)
            << c.text;
        EXPECT_EQ(value, c.after) << c.text;
        EXPECT_EQ(capsule.valueText, c.text);
        EXPECT_EQ(capsule.editRequest, c.request) << c.text;
    }
    cmcCellCapsule point = Key('.');
    uint32_t value = 0;
    point.DecimalCell(value, 6, 6, 0.01, 3299.999999, false, true);
    // Caret 2 stands just behind the point of "0.000000" and nothing is selected, so typing goes
    // on with the first decimal.
    EXPECT_EQ(point.caret, 2);
    EXPECT_EQ(point.selection, 0);
}

// The number cells as the channel cells use them.
bool Integer0To99(cmcCellCapsule& c, int32_t& value)
{
    return c.IntegerCell(value, 0, 99);
}

bool Hex4(cmcCellCapsule& c, int32_t& value)
{
    return c.HexCell(value, 4);
}

// Rows from 1000 on are drawn as edge pairs: the offset from 1000 halved gives the number and the
// remainder gives A or B. 1010 is 10 / 2 = 5 with remainder 0, "05A"; 1099 is 49 with remainder 1,
// "49B".
bool CloneRow(cmcCellCapsule& c, int32_t& value)
{
    return c.ChannelNumberCell(value, 0, 1099, false);
}

struct NumberCase {
    const char* name;
    bool (*cell)(cmcCellCapsule&, int32_t&);
    cmcCellCapsule capsule;
    int32_t before;
    int32_t after;
    const char* text;
};

TEST(ValueCells, IntegerHexAndChannelNumberCells)
{
    // Typed text is reduced to what the cell can use before it is stored. "12.5x" is read as 12.5
    // and rounded to 13, "1g2" loses the g and becomes hex 12, and "12345" keeps its first four
    // digits. If no digit is left, the old value stays.
    for (const NumberCase& c : {
             NumberCase{"integer space wraps", Integer0To99, Key(cells::CmdSpace), 99, 0, "0"},
             NumberCase{"integer backspace wraps", Integer0To99, Key(cells::CmdBackspace), 0, 99, "99"},
             NumberCase{"integer typed is clamped and rounded", Integer0To99, Typed("12.5x"), 0, 13, "13"},
             NumberCase{"integer without digits keeps", Integer0To99, Typed("--"), 42, 42, "42"},
             NumberCase{"hex filtered and padded", Hex4, Typed("1g2"), 0, 0x12, "0012"},
             NumberCase{"hex cut to its digits", Hex4, Typed("12345"), 0, 0x1234, "1234"},
             NumberCase{"hex without digits keeps", Hex4, Typed("xyz"), 0xAB, 0xAB, "00AB"},
             NumberCase{"two-character edge label", CloneRow, Typed("5a"), 0, 1010, "05A"},
             NumberCase{"last edge", CloneRow, Typed("49B"), 0, 1099, "49B"},
             NumberCase{"plain row", CloneRow, Typed("123"), 0, 123, "123"},
             NumberCase{"row clamped", CloneRow, Typed("5000"), 0, 1099, "49B"},
             NumberCase{"edge row shown", CloneRow, {}, 1001, 1001, "00B"},
         }) {
        cmcCellCapsule capsule = c.capsule;
        int32_t value = c.before;
        c.cell(capsule, value);
        EXPECT_EQ(value, c.after) << c.name;
        EXPECT_EQ(capsule.valueText, c.text) << c.name;
    }
}

TEST(ValueCells, TextCellsDropTrailingBlanksSeparatorsAndSplitCharacters)
{
    core::Ram.ListSeparator = ';';
    std::string text;
    cmcCellCapsule commit = Typed("a;b;c   ");
    EXPECT_TRUE(commit.TextCell(text, 64));
    EXPECT_EQ(text, "abc");

    // The code page decides which bytes begin a two-byte character, so it must be set before the
    // cuts below; under it the two bytes of the string count as one character.
    core::SetAnsiCodePage(core::AnsiCodePage::Japanese);
    const std::string kanji = "\x88\x9f";
    cmcCellCapsule full = Typed("ABCDEFGH" + kanji);
    full.TextCell(text, 8);
    EXPECT_EQ(text, "ABCDEFGH");
    // Nine bytes have to fit into eight. A plain cut would keep the first byte of the pair alone,
    // so the whole character goes and seven letters remain.
    cmcCellCapsule split = Typed("ABCDEFG" + kanji);
    split.TextCell(text, 8);
    EXPECT_EQ(text, "ABCDEFG");
    core::SetAnsiCodePage(core::AnsiCodePage::Western);
    core::Ram.ListSeparator = 0;

    // A typed key replaces what is drawn but not yet the stored text, which is why the composition
    // start below still finds "ABCDEFG" to open the editor with.
    cmcCellCapsule typing = Key('x');
    typing.TextCell(text, 8);
    EXPECT_EQ(typing.valueText, "x");
    EXPECT_EQ(typing.caret, 1);
    cmcCellCapsule composing = Key(cells::CmdCompositionStart);
    composing.TextCell(text, 8);
    EXPECT_EQ(composing.editRequest, cells::EditOpenEditor);
    EXPECT_EQ(composing.valueText, "ABCDEFG");

    // The field has no terminator and its length is fixed at six. When drawn, the control byte
    // turns into a blank and the trailing blanks are dropped; a commit that is too long is cut to
    // fill all six bytes.
    std::array<char, 6> field{'A', '\x01', 'B', ' ', ' ', ' '};
    cmcCellCapsule show;
    EXPECT_FALSE(show.FixedTextCell(field));
    EXPECT_EQ(show.valueText, "A B");
    cmcCellCapsule fixed = Typed("TOOLONGNAME");
    EXPECT_TRUE(fixed.FixedTextCell(field));
    EXPECT_EQ(std::string(field.begin(), field.end()), "TOOLON");
}

class ChoiceCells : public ::testing::Test {
protected:
    void SetUp() override { sheet::GTex().SetBuiltinText(sheet::BuiltinText()); }
};

TEST_F(ChoiceCells, ShowStepPickAndOpenTheList)
{
    int32_t dup = 0;
    cmcCellCapsule show;
    show.ChoiceCell("GI_Sheet_Sel_Mch_DUP", sheet::Flex0, dup);
    EXPECT_EQ(show.valueText, "");
    cmcCellCapsule step = Key(cells::CmdSpace);
    EXPECT_TRUE(step.ChoiceCell("GI_Sheet_Sel_Mch_DUP", sheet::Flex0, dup));
    EXPECT_EQ(dup, 1);
    EXPECT_EQ(step.valueText, "-DUP");

    cmcCellCapsule open = Key(cells::CmdEnter);
    open.ChoiceCell("GI_Sheet_Sel_Mch_DUP", sheet::Flex0, dup);
    EXPECT_EQ(open.editRequest, cells::EditPopupOpened);
    EXPECT_EQ(open.popupList, "GI_Sheet_Sel_Mch_DUP");

    // A pick from the popup reaches its item through the parent capsule's cell, so both pointers
    // must be set before the call. The 2 in the item's brackets is what ends up in the value.
    sheet::cmcCellObj item;
    item.ParseNext("{S(%Flex0[2])}+DUP", nullptr, nullptr);
    cmcCellCapsule picked;
    picked.parentCapsule = &open;
    open.cell = &item;
    picked.editState = cmcCellCapsule::ItemPicked;
    EXPECT_TRUE(picked.ChoiceCell("GI_Sheet_Sel_Mch_DUP", sheet::Flex0, dup));
    EXPECT_EQ(dup, 2);
}

TEST_F(ChoiceCells, ParseChoiceMatchesTypedTextOrTheNearestNumber)
{
    int32_t group = 255;
    cmcCellCapsule letter = Typed(" c ");
    EXPECT_TRUE(letter.ParseChoice("GI_Sheet_Sel_Mch_Bank_Group", group, 1, sheet::Flex0));
    EXPECT_EQ(group, 2);
    EXPECT_EQ(letter.valueText, "C");
    // No entry reads "100.2", so the numerically nearest one is taken instead of the text being
    // refused.
    int32_t tone = 1;
    cmcCellCapsule nearest = Typed("100.2");
    EXPECT_TRUE(nearest.ParseChoice("GI_Sheet_Sel_Mch_TSQL", tone, 0, sheet::Flex0));
    EXPECT_EQ(tone, 14);
}

TEST(ValueCells, FlagBitsToggleByLetterAndAll)
{
    // The bits carry over from step to step, so the order matters. A letter toggles its own bit in
    // either case, space clears all if one is set and sets all if none is, and backspace inverts
    // them. The final K is bit 9: group 1 times 7 letters plus position 2.
    uint32_t banks = 0;
    struct Step {
        int32_t key;
        const char* shown;
    };
    for (const Step& s : {Step{'j', "_J_____\n"}, Step{cells::CmdSpace, "_______\n"}, Step{cells::CmdSpace, "HJKLMNO\n"},
                          Step{'K', "HJ_LMNO\n"}, Step{cells::CmdBackspace, "__K____\n"}}) {
        cmcCellCapsule capsule = Key(s.key);
        EXPECT_TRUE(capsule.FlagBitsCell(banks, 7, 1));
        EXPECT_EQ(capsule.valueText, s.shown);
    }
    EXPECT_EQ(banks, 1u << 9);
    cmcCellCapsule open = Key(cells::CmdEnter);
    open.FlagBitsCell(banks, 7, 1);
    EXPECT_EQ(open.editRequest, cells::EditPopupOpened);
}

TEST(CellHelpers, CloneBankOfSheetNamesOnlyTheTwentyOneBanks)
{
    struct Case {
        const char* parameters;
        int bank;
    };
    // The first number less 11 is the bank, so 11 gives 0 and 31 gives 20. The number is read
    // whole, which keeps "110" from passing as 11, and one too large for 32 bits gives -1 as well.
    for (const Case& c : {Case{"11, 3", 0}, Case{" 31", 20}, Case{"32", -1}, Case{"110,5", -1}, Case{"5", -1},
                          Case{"", -1}, Case{"x,11", -1}, Case{"99999999999999", -1}})
        EXPECT_EQ(cells::CloneBankOfSheet(c.parameters), c.bank) << c.parameters;
}

} // namespace
