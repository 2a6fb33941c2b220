/*
 * Checks the functions that decide what the tuner and meter displays show: sprite names, mark
 * offsets, shortened label texts, the list of segments to redraw and the layout rows. The tests
 * call them with plain values and compare what comes back, so no window is created. Cases mostly
 * sit in tables that a loop walks through. The ANSI code page is global state, so the text test
 * sets it before the checks that depend on it.
 */
#include "app/tuner/FitText.h"
#include "app/tuner/MeterLook.h"
#include "app/tuner/MeterScanLayout.h"
#include "app/tuner/TunerLook.h"

#include "app/core/AnsiCodePage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace tuner;
using testing::ElementsAre;
using testing::ElementsAreArray;

// LookOf takes the operated flag first and the grey flag second, and grey wins: (true, true) gives
// the _G sprite, not _SEL.
TEST(TunerLook, SpritesFollowTheReceiversLook)
{
    // The large digits carry the look as a suffix, while the BLCD names carry it as a letter: M
    // operated, S other, G grey. Duplex has pictures only for 1 and 2; 0 and 3 give an empty name.
    const struct {
        std::string sprite;
        const char* expected;
    } cases[] = {
        {DigitSprite(7, display::LookOf(true, false)), "BFREQ_7_SEL"},
        {DigitSprite(0, display::LookOf(false, false)), "BFREQ_0"},
        {DigitSprite(3, display::LookOf(true, true)), "BFREQ_3_G"},
        {PointSprite(display::Look::Other), "BFREQ_PT"},
        {StepMarkSprite(display::Look::Grey), "BFREQ_TS_G"},
        {CompactStepMarkSprite(display::Look::Operated), "BLCD_SIM_MFRQTS"},
        {CompactPointSprite(display::Look::Other), "BLCD_SIM_SFRQDP"},
        {CompactPointSprite(display::Look::Grey), "BLCD_SIM_GFRQDP"},
        {CaptionSprite("MEMO", true), "BLCD_TUNE_MMEMO"},
        {CaptionSprite("BK", false), "BLCD_TUNE_SBK"},
        {DuplexSprite(1, display::Look::Operated), "BLCD_TUNE_MDUPM"},
        {DuplexSprite(2, display::Look::Other), "BLCD_TUNE_SDUPP"},
        {DuplexSprite(2, display::Look::Grey), "BLCD_TUNE_GDUPP"},
        {DuplexSprite(0, display::Look::Operated), ""},
        {DuplexSprite(3, display::Look::Operated), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.sprite, c.expected);
}

// The mark sits over the digit the step changes; a value without a mark,
// below or above the table, shows none (and reads nothing outside it).
TEST(TunerLook, StepMarksStayInsideTheirTables)
{
    // Offset 0 is a real position, that of mark 8, so a missing mark has to be nullopt and not
    // zero. Mark 1 exists only on the large display: 135 there, nothing on the compact one.
    const struct {
        uint8_t mark;
        std::optional<int> tuner;
        std::optional<int> compact;
    } cases[] = {
        {0, std::nullopt, std::nullopt}, {1, 135, std::nullopt}, {2, 118, 199}, {4, 76, 127},
        {7, 17, 27},                     {8, 0, 0},               {9, std::nullopt, std::nullopt},
        {255, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // Without the cast to int, a failure message would print the uint8_t as a character.
        EXPECT_EQ(StepMarkOffset(c.mark), c.tuner) << int(c.mark);
        EXPECT_EQ(CompactStepMarkOffset(c.mark), c.compact) << int(c.mark);
    }
}

// Fits by length: at most `width` bytes.
TextFits FitsIn(std::size_t width)
{
    // The width is captured by value because the predicate outlives this call.
    return [width](std::string_view text) { return text.size() <= width; };
}

// FitLabelText asks a predicate whether a text fits, so the cut can be tested by byte count,
// without a font.
TEST(FitText, CutsToTheLongestPrefixThatFitsAndNeverInsideACharacter)
{
    EXPECT_EQ(FitLabelText("01: HOME", FitsIn(20)), "01: HOME");
    EXPECT_EQ(FitLabelText("01: HOME", FitsIn(5)), "01: H");
    EXPECT_EQ(FitLabelText("01: HOME", FitsIn(0)), "");
    EXPECT_EQ(FitLabelText("", FitsIn(3)), "");
    // The code page decides which bytes belong together. Under Japanese, 0x82 opens a two-byte
    // character.
    core::SetAnsiCodePage(core::AnsiCodePage::Japanese);
    // "AB" then two double-byte characters: four bytes fit, but the third
    // and fourth are one character and the fifth opens the next.
    const std::string text = "AB\x82\xA0\x82\xA2";
    EXPECT_EQ(FitLabelText(text, FitsIn(3)), "AB");
    EXPECT_EQ(FitLabelText(text, FitsIn(5)), "AB\x82\xA0");
    core::SetAnsiCodePage(core::AnsiCodePage::Western);
    // Under Western each byte is a character of its own, so the same width of 3 now keeps the lone
    // 0x82.
    EXPECT_EQ(FitLabelText(text, FitsIn(3)), "AB\x82");
}

// SegmentChanges takes the new count, the old count and the force flag. The matchers compare in
// order, so the drawing order is checked too: lighting runs upwards, switching off runs from the
// top down.
TEST(MeterLook, SegmentsChangeOnlyBetweenTheOldAndTheNewCount)
{
    const auto lit = [](int from, int to) {
        std::vector<SegmentDraw> draws;
        for (int s = from; s <= to; ++s)
            draws.push_back({s, true});
        return draws;
    };
    EXPECT_THAT(SegmentChanges(3, 0, false), ElementsAreArray(lit(1, 3)));
    EXPECT_THAT(SegmentChanges(9, 7, false), ElementsAre(SegmentDraw{8, true}, SegmentDraw{9, true}));
    EXPECT_THAT(SegmentChanges(5, 7, false), ElementsAre(SegmentDraw{7, false}, SegmentDraw{6, false}));
    EXPECT_THAT(SegmentChanges(6, 6, false), ElementsAre());
    // Forced: the unlit ones above, then every lit one from the bottom.
    std::vector<SegmentDraw> forced;
    for (int s = 27; s <= 28; ++s)
        forced.push_back({s, false});
    const std::vector<SegmentDraw> up = lit(1, 26);
    forced.insert(forced.end(), up.begin(), up.end());
    // Equal counts give no draws unless forced. Here 26 against 26 yields all 28 segments: 27 and
    // 28 unlit, then 1 to 26 lit.
    EXPECT_THAT(SegmentChanges(26, 26, true), ElementsAreArray(forced));
    // Counts past the scale are the full scale.
    EXPECT_THAT(SegmentChanges(200, 0, false), ElementsAreArray(lit(1, 28)));
    // A negative count is treated as 0, so both lit segments go out.
    EXPECT_THAT(SegmentChanges(-4, 2, false), ElementsAre(SegmentDraw{2, false}, SegmentDraw{1, false}));
}

TEST(MeterLook, SpritesFollowTheSegmentWidthsAndTheReceiver)
{
    // The arguments are segment, lit and operated. The letters run the other way round from the
    // tuner's: here S is the operated receiver and M the other. An unlit segment is NA.
    EXPECT_EQ(SegmentSprite(1, true, true), "BLCD_MET_SMETER1");
    EXPECT_EQ(SegmentSprite(2, true, false), "BLCD_MET_MMETER2");
    EXPECT_EQ(SegmentSprite(22, false, true), "BLCD_MET_NAMETER2");
    EXPECT_EQ(SegmentSprite(28, true, true), "BLCD_MET_SMETER3");
    // Entry s - 1 belongs to segment s, and is how far left of the segment the squelch marker
    // starts. It is 4 at segments 2, 7, 12, 17 and 22, and 3 from segment 23 on.
    const int offsets[] = {5, 4, 5, 5, 5, 5, 4, 5, 5, 5, 5, 4, 5, 5, 5, 5, 4, 5, 5, 5, 5, 4, 3, 3, 3, 3, 3, 3};
    for (int s = 1; s <= MeterSegmentCount; ++s)
        EXPECT_EQ(SqlMarkerOffset(s), offsets[s - 1]) << s;
    // The cell whose number equals the reading is lit and the others are grey; reading 0 draws
    // none. Reading 9 is drawn like 1: cell 1 lit, cell 3 grey.
    const struct {
        int cell;
        uint8_t reading;
        bool operated;
        const char* sprite;
    } cells[] = {
        {1, 0, true, ""},
        {2, 2, true, "BLCD_MET_SCMETER2"},
        {1, 2, true, "BLCD_MET_GCMETER1"},
        {3, 3, false, "BLCD_MET_MCMETER3"},
        {1, 9, true, "BLCD_MET_SCMETER1"},
        {3, 9, true, "BLCD_MET_GCMETER3"},
    };
    for (const auto& c : cells)
        EXPECT_EQ(CentreCellSprite(c.cell, c.reading, c.operated), c.sprite) << c.cell << " " << int(c.reading);
    // Zero means no lamp. A value with no picture of its own, such as 7, falls back to DIVER1.
    EXPECT_EQ(DiversitySprite(0), "");
    EXPECT_EQ(DiversitySprite(1), "BLCD_MET_DIVER1");
    EXPECT_EQ(DiversitySprite(2), "BLCD_MET_DIVER2");
    EXPECT_EQ(DiversitySprite(7), "BLCD_MET_DIVER1");
    EXPECT_EQ(IndicatorSprite("BUSY", true), "BLCD_MET_SBUSY");
    EXPECT_EQ(IndicatorSprite("MEMO2", false), "BLCD_MET_MMEMO2");
}

// The segments follow each other one pixel apart, and the scale ends where
// the layout gives the SUB block its start 312 pixels on.
TEST(MeterScanLayout, SegmentsAreOnePixelApart)
{
    for (const bool twoRx : {true, false}) {
        int left = MeterScanLayoutRow(MeterLcdControl(0, LcdFirstSegment), twoRx).left;
        EXPECT_EQ(left, twoRx ? 63 : 108);
        for (int s = 1; s <= MeterSegmentCount; ++s) {
            // Adding to an enumerator gives an int, so the item has to be cast back.
            const LayoutRow& row = MeterScanLayoutRow(MeterLcdControl(0, MeterLcdItem(LcdFirstSegment + s - 1)), twoRx);
            EXPECT_EQ(row.left, left) << s;
            EXPECT_EQ(row.width, SegmentWidth(s)) << s;
            // The next segment starts after this one and a gap of one pixel. With one receiver,
            // segment 1 stands at 108 and is 5 wide, which puts segment 2 at 114.
            left += row.width + 1;
        }
    }
    EXPECT_EQ(MeterScanLayoutRow(MeterLcdControl(1, LcdBusy), true).left, 18 + 312);
    EXPECT_FALSE(MeterScanLayoutRow(MeterLcdControl(1, LcdBusy), false).Shown());
    EXPECT_FALSE(MeterScanLayoutRow(DiversityLamp, true).Shown());
    EXPECT_TRUE(MeterScanLayoutRow(DiversityLamp, false).Shown());
}

} // namespace
