/*
 * Checks the channel monitor's label and name text, its cell and message positions, its scrolling
 * line and McmBox itself. The strip tests drive McmBox in two moves: RefreshInfo takes the current
 * info and says what changed, and repeated Step calls give the frames of the blinking or scrolling
 * strip. The last test follows the selected bank and channel from the registry through the engines
 * and back.
 */
#include "app/editors/McmBox.h"
#include "app/editors/McmCellText.h"
#include "app/editors/McmPanelDisp.h"
#include "app/editors/McmPanelLayout.h"

#include "../engines/EnginesFixture.h"
#include "app/core/AnsiCodePage.h"
#include "platform/Registry.h"
#include "support/TempSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using display::mcmbox_info_tag;
using editors::McmBox;

constexpr int32_t White = 0xFFFFFF;

// Ten pixels a byte, less four: eight bytes (76 pixels) fit on a name line,
// nine (86) do not.
int TenPerByte(std::string_view text)
{
    return text.empty() ? 0 : static_cast<int>(text.size()) * 10 - 4;
}

TEST(McmCellText, LabelsCountChannelsFromOneInFourCharacters)
{
    // Single digits get a leading space, so channel 8 becomes " 9ch". The bank number below is
    // shown as given, without adding one.
    const std::pair<int, const char*> cases[] = {{0, " 1ch"}, {8, " 9ch"}, {9, "10ch"}, {24, "25ch"}};
    for (const auto& [channel, label] : cases)
        EXPECT_EQ(editors::McmChannelLabel(channel), label) << channel;
    EXPECT_EQ(editors::McmBankItem(3, "Airport"), " 3   Airport");
}

TEST(McmCellText, ANameTakesTwoLinesNarrowerThan86PixelsAndDropsTheRest)
{
    struct Case {
        core::AnsiCodePage codePage;
        const char* name;
        const char* first;
        const char* second;
    };
    // With TenPerByte, "ABCDEFG" plus a two-byte character measures 9 * 10 - 4 = 86 and is too
    // wide, so on the Japanese page both bytes move down. On the Western page \x82 stands alone
    // and fits at 76. Of the 24 letters, the last eight are dropped.
    const Case cases[] = {
        {core::AnsiCodePage::Western, "", "", ""},
        {core::AnsiCodePage::Western, "ABCDEFGH", "ABCDEFGH", ""},
        {core::AnsiCodePage::Western, "ABCDEFGHI", "ABCDEFGH", "I"},
        {core::AnsiCodePage::Western, "ABCDEFGHIJKLMNOPQRSTUVWX", "ABCDEFGH", "IJKLMNOP"},
        // A double-byte character moves to the second line whole.
        {core::AnsiCodePage::Japanese, "ABCDEFG\x82\xA0XY", "ABCDEFG", "\x82\xA0XY"},
        {core::AnsiCodePage::Western, "ABCDEFG\x82\xA0XY", "ABCDEFG\x82", "\xA0XY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::SetAnsiCodePage(c.codePage);
        const editors::McmNameLines lines = editors::SplitMcmName(c.name, TenPerByte);
        EXPECT_EQ(lines.first, c.first);
        EXPECT_EQ(lines.second, c.second);
    }
    // The code page is shared state, so it is set back for tests that run later.
    core::SetAnsiCodePage(core::AnsiCodePage::Western);
}

TEST(McmPanelLayout, APressFindsTheCellUnderItAndNothingBetweenCells)
{
    struct Case {
        int x, y, cell;
    };
    // Cells repeat every 96 pixels from 3 and are 95 wide: 3 to 97, a gap at 98, then 99. The
    // index is row * 5 + column, so (193, 193), the last pixel of column 1 and row 1, gives 6.
    const Case cases[] = {
        {3, 3, 0},     {97, 97, 0},    {98, 50, -1},  {50, 98, -1},  {99, 3, 1},   {3, 99, 5},
        {387, 387, 24}, {481, 481, 24}, {482, 400, -1}, {2, 2, -1},   {193, 193, 6}, {194, 150, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(editors::McmCellAt(c.x, c.y), c.cell) << c.x << ", " << c.y;
}

TEST(McmPanelLayout, AMessageIsCentredInTheStrip)
{
    // The numbers follow 3 + (203 - width) / 2 with a division that cuts toward zero. Width 64
    // gives 3 + 69 = 72; width 206 gives 3 - 1 = 2, where rounding down would give 1. A message
    // wider than 203 thus starts a little left of 3.
    const std::pair<int, int> cases[] = {{64, 72}, {65, 72}, {205, 2}, {206, 2}, {207, 1}, {208, 1}};
    for (const auto& [width, left] : cases)
        EXPECT_EQ(editors::McmMessageLeft(width), left) << width;
}

TEST(McmPanelLayout, AScrollingLineLeavesAGapAndComesRound)
{
    editors::McmInfoScroll scroll;
    constexpr int Width = 100;
    EXPECT_EQ(scroll.SourceX(0, Width, true), 202);
    EXPECT_EQ(scroll.SourceX(0, Width, true), 202);
    std::vector<int> xs;
    // xs[i] holds the position for step i + 1. It climbs from 202 by one a step; at step 100 it
    // would be 302, the start plus the line's width, and goes to 0 instead. Step 302 brings it
    // back to 202, and step 303 gives 202 once more as the next round starts.
    for (int32_t step = 1; step <= Width + 203; ++step)
        xs.push_back(scroll.SourceX(step, Width, true));
    EXPECT_EQ(xs[0], 203);
    EXPECT_EQ(xs[Width - 1], 0);      // the line has left: the gap
    EXPECT_EQ(xs[Width + 200], 201);  // the line's start enters from the right
    EXPECT_EQ(xs[Width + 201], 202);  // and comes round to where it began
    EXPECT_EQ(xs[Width + 202], 202);
    EXPECT_EQ(scroll.SourceX(Width + 204, Width, false), 202);
}

TEST(McmPanelDisp, AnUnusedChannelShowsItsLabelOnlyOnBlack)
{
    editors::McmPanelDisp cell;
    cell.Set({0x0000FF, 11, "Marine 16", 156800000, 7, 1, 0}, TenPerByte);
    EXPECT_EQ(cell.label, "12ch");
    EXPECT_EQ(cell.name1, "Marine 1");
    EXPECT_EQ(cell.name2, "6");
    EXPECT_EQ(cell.frequency, " 156.800.000");
    EXPECT_EQ(cell.level, 7);

    // The same cell is set again, now as empty: name, colour and level go blank although the info
    // still carries them, so nothing of the earlier channel is left in those fields.
    cell.Set({0x0000FF, 11, "Marine 16", 0, 7, 0, 1}, TenPerByte);
    EXPECT_EQ(cell.name1, "");
    EXPECT_EQ(cell.name2, "");
    EXPECT_EQ(cell.colour, 0);
    EXPECT_EQ(cell.level, 0);
    EXPECT_EQ(cell.empty, 1);
    EXPECT_EQ(cell.frequency, " 156.800.000");   // kept, not drawn
}

TEST(McmInfoPanelDisp, TheWatchedLineShowsTheFrequencyOnlyWhenThereIsOne)
{
    struct Case {
        uint32_t frequency;
        const char* line;
    };
    const Case cases[] = {
        {145500000, " 5ch  Tower  145.500.000"},
        {0, " 5ch  Tower"},
        {1000, " 5ch  Tower  0.001.000"},
    };
    for (const Case& c : cases) {
        editors::McmInfoPanelDisp disp;
        disp.Update({White, 4, "Tower", c.frequency, "0", 2}, "0", true, 0);
        EXPECT_FALSE(disp.HasMessage());
        EXPECT_EQ(disp.Line(), c.line);
    }
}

class McmBoxStrip : public ::testing::Test, protected testing_support::TempSettings {
protected:
    static mcmbox_info_tag Scanning() { return {White, 0, "", 0, "SCANNING", 1}; }
    static mcmbox_info_tag Watching(int channel) { return {White, channel, "Tower", 118700000, "0", 2}; }

    std::vector<editors::McmInfoFrame> Steps(int n)
    {
        std::vector<editors::McmInfoFrame> frames;
        for (int i = 0; i < n; ++i)
            frames.push_back(box.Step());
        return frames;
    }

    McmBox box{registry};
};

TEST_F(McmBoxStrip, TheScanningMessageBlinks15StepsOnAnd18Off)
{
    ASSERT_TRUE(box.RefreshInfo(Scanning(), 1, false).infoChanged);
    std::string shown;
    for (const editors::McmInfoFrame& frame : Steps(66))
        shown += frame.message.empty() ? '-' : '#';
    // One round is 15 + 18 = 33 steps, so 66 steps cover two and show that the count starts again.
    EXPECT_EQ(shown, std::string(15, '#') + std::string(18, '-') + std::string(15, '#') + std::string(18, '-'));
    EXPECT_TRUE(box.Moving());
}

TEST_F(McmBoxStrip, AWatchedLineStandsThroughItsDelayThenScrolls)
{
    box.RefreshInfo(Watching(4), 0, false);
    std::vector<int32_t> steps;
    for (const editors::McmInfoFrame& frame : Steps(20))
        steps.push_back(frame.step);
    // The line stands at 0 for 17 steps and then moves by one a step. The step after the
    // recolouring is therefore 4, going on from this 3.
    EXPECT_EQ(steps, (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3}));

    // A new colour redraws the line where it stands; another channel starts
    // it over.
    mcmbox_info_tag recoloured = Watching(4);
    recoloured.colour = 0x00FFFF;
    EXPECT_TRUE(box.RefreshInfo(recoloured, 0, false).infoChanged);
    EXPECT_EQ(box.Step().step, 4);
    EXPECT_FALSE(box.RefreshInfo(recoloured, 0, false).infoChanged);
    EXPECT_TRUE(box.RefreshInfo(Watching(5), 0, false).infoChanged);
    EXPECT_EQ(box.Step().step, 0);
}

TEST_F(McmBoxStrip, AStandingStripIsDrawnOnceAndAForcedRedrawRestartsIt)
{
    const mcmbox_info_tag idle{White, 0, "", 0, "", 0};
    EXPECT_TRUE(box.RefreshInfo(idle, 0, false).infoChanged);
    EXPECT_EQ(box.Step().message, "");
    EXPECT_FALSE(box.Moving());
    EXPECT_FALSE(box.RefreshInfo(idle, 0, false).infoChanged);
    EXPECT_TRUE(box.RefreshInfo(idle, 0, true).infoChanged);
}

TEST_F(McmBoxStrip, TheButtonFollowsTheRunStateFromTheFirstRefresh)
{
    const mcmbox_info_tag idle{White, 0, "", 0, "", 0};
    EXPECT_EQ(box.RefreshInfo(idle, 0, false).caption, "START");
    // A caption comes back just when the run state has changed since the last refresh, so an
    // unchanged state gives nullopt and the button can be left alone.
    EXPECT_EQ(box.RefreshInfo(idle, 0, false).caption, std::nullopt);
    EXPECT_EQ(box.RefreshInfo(Scanning(), 1, false).caption, "STOP");
    EXPECT_EQ(box.RefreshInfo(idle, 0, false).caption, "START");
}

class McmBoxSettings : public engines_testing::EnginesTest, protected testing_support::TempSettings {
protected:
};

TEST_F(McmBoxSettings, TheMonitorStartsOnTheStoredBankAndChannelAndKeepsThem)
{
    struct Case {
        uint32_t bank, channel;
        int expectedBank, expectedChannel;
    };
    // Bank 10 and channel 25 are one past the highest values accepted here, 9 and 24, and both
    // fall back to 0. Saving then replaces the bad stored values too, as the registry checks show.
    const Case cases[] = {{3, 7, 3, 7}, {10, 25, 0, 0}, {9, 24, 9, 24}};
    const std::string setting = std::string(core::SettingsRootKey) + "\\Setting\\multichmonbox";
    const std::string display = std::string(core::SettingsRootKey) + "\\Display\\multichmonbox";
    for (const Case& c : cases) {
        registry.RegWriteInt(platform::Hive::CurrentUser, setting, "bank", c.bank);
        registry.RegWriteInt(platform::Hive::CurrentUser, setting, "chsel", c.channel);
        const McmBox box(registry);
        EXPECT_EQ(set.Mcm().GetBank(), c.expectedBank);
        EXPECT_EQ(set.Mcm().GetChannel(), c.expectedChannel);
        // The position is passed as left, then top.
        box.SaveSettings(120, 80, true);
        EXPECT_EQ(registry.RegReadInt(platform::Hive::CurrentUser, setting, "bank"), c.expectedBank);
        EXPECT_EQ(registry.RegReadInt(platform::Hive::CurrentUser, setting, "chsel"), c.expectedChannel);
    }
    EXPECT_EQ(registry.RegReadInt(platform::Hive::CurrentUser, display, "Left"), 120);
    EXPECT_EQ(registry.RegReadInt(platform::Hive::CurrentUser, display, "Top"), 80);
    EXPECT_EQ(registry.RegReadInt(platform::Hive::CurrentUser, display, "Visible"), 1);
}

} // namespace
