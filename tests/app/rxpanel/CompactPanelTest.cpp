/*
 * Checks the compact receiver panel: where its controls sit with two receivers and with one, which
 * sprites and colours they take, and what its filter and mode menus offer. The layout and look
 * tests feed plain values to functions and compare the results with tables. The menu tests work on
 * the shared receiver state: they set core::Sys, read the menu built from it, and make picks that
 * must change that state. Controls are numbered in runs, MAIN's before SUB's, and the tests count
 * on this when they loop or add SubShift.
 */
#include "app/rxpanel/CompactKeys.h"
#include "app/rxpanel/CompactLayout.h"
#include "app/rxpanel/CompactLook.h"

#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/panels/OperationDispatch.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/Tuning.h"
#include "support/ReceiverLogicFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace rxpanel;
using display::Look;
using tuner::LayoutRow;

// Packs a row as left, top, width and height, so that one comparison covers the whole rectangle.
std::tuple<int, int, int, int> Place(int control, bool twoRx)
{
    const LayoutRow& row = CompactLayoutRow(control, twoRx);
    return {row.left, row.top, row.width, row.height};
}

// The places the panel's art is drawn for, in both layouts.
TEST(CompactLayoutTest, TheControlsSitWhereTheArtExpectsThem)
{
    using P = std::tuple<int, int, int, int>;
    // All zeros stand for a hidden control. MAIN's controls do not move as one block between the
    // layouts: the dial goes from 58 to 391, 333 px right, while the first digit goes from 189 to
    // 83, 106 px left.
    const struct {
        int control;
        P twoRx;
        P oneRx;
    } cases[] = {
        {MainMemoUpKey, {9, 27, 42, 39}, {9, 27, 42, 39}},
        {MainMoniKey, {11, 243, 81, 34}, {318, 243, 81, 34}},
        {MainMwKey, {295, 243, 81, 34}, {13, 243, 81, 34}},
        {MainDial, {58, 63, 103, 103}, {391, 63, 103, 103}},
        {MainDialImage, {58, 63, 103, 103}, {391, 63, 103, 103}},
        {MainSqlKnob, {57, 179, 51, 51}, {390, 179, 51, 51}},
        {MainAfGainKnob, {111, 179, 51, 51}, {444, 179, 51, 51}},
        {MainFirstDigit, {189, 51, 24, 36}, {83, 51, 24, 36}},
        {MainFirstDigit + 8, {444, 51, 24, 36}, {338, 51, 24, 36}},
        {MainHighDot, {299, 51, 14, 36}, {193, 51, 14, 36}},
        {MainMemoCaption, {181, 106, 55, 17}, {75, 106, 55, 17}},
        {MainMemoText, {240, 104, 237, 22}, {134, 104, 237, 22}},
        {MainStepText, {240, 152, 117, 22}, {134, 152, 117, 22}},
        {SubMemoUpKey, {919, 27, 42, 39}, {0, 0, 0, 0}},
        {MainDial + SubShift, {810, 63, 103, 103}, {0, 0, 0, 0}},
        {MainFirstDigit + SubShift, {501, 51, 24, 36}, {0, 0, 0, 0}},
        {MinButton, {932, 3, 15, 15}, {461, 3, 15, 15}},
        {CloseButton, {950, 3, 15, 15}, {479, 3, 15, 15}},
        {DiversityLamp, {0, 0, 0, 0}, {254, 158, 56, 11}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Place(c.control, true), c.twoRx) << c.control;
        EXPECT_EQ(Place(c.control, false), c.oneRx) << c.control;
    }
}

// The one-receiver layout hides every SUB control and nothing of MAIN; the
// digits stand 28 px apart but once, with the points between the groups.
TEST(CompactLayoutTest, OneReceiverHidesSubAndTheDigitsKeepTheirGroups)
{
    // The bounds rest on the numbering: SUB's controls fill the run from SubMemoUpKey up to, but
    // not including, MinButton. A control added elsewhere in the order would escape this check.
    for (int control = SubMemoUpKey; control < MinButton; ++control) {
        EXPECT_FALSE(CompactLayoutRow(control, false).Shown()) << control;
        EXPECT_TRUE(CompactLayoutRow(control, true).Shown()) << control;
    }
    for (int control = MainMemoUpKey; control < SubMemoUpKey; ++control)
        EXPECT_TRUE(CompactLayoutRow(control, false).Shown()) << control;
    // Each entry is a box's left edge less that of the box before it, so nine boxes give eight
    // gaps. The 44 px steps leave room for a point: the third gap ends at 189 + 28 + 28 + 27 =
    // 272, that digit is 24 wide and ends at 296, the next starts at 316, and the high dot takes
    // 299 to 313.
    std::vector<int> gaps;
    for (int box = 1; box < CompactDigitBoxes; ++box)
        gaps.push_back(CompactLayoutRow(MainFirstDigit + box, true).left -
                       CompactLayoutRow(MainFirstDigit + box - 1, true).left);
    EXPECT_THAT(gaps, testing::ElementsAre(28, 28, 27, 44, 28, 28, 44, 28));
}

// A press on the bare window selects the receiver whose display band holds
// it.
TEST(CompactLayoutTest, TheDisplayBandsSelectTheirReceiver)
{
    // The rows stand on both sides of each edge. MAIN's band runs from x 178 to 483 and SUB's from
    // 484 to 791, both from y 24 to 150 inclusive; outside them the answer is -1, no receiver.
    const struct {
        int x, y, rx;
    } cases[] = {
        {178, 24, 0}, {483, 150, 0}, {484, 24, 1}, {791, 150, 1},
        {177, 100, -1}, {792, 100, -1}, {300, 23, -1}, {300, 151, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DisplayBandReceiverAt(c.x, c.y), c.rx) << c.x << "," << c.y;
}

TEST(CompactLookTest, SpritesFollowTheReceiverAndTheGreyFlags)
{
    // The letter after the prefix tells the look: M for the operated receiver, S for the other, G
    // for grey. An unlit lamp is grey even on the operated receiver. Duplex 1 is minus and 2 is
    // plus; 3 has no sprite, and an empty name stands for none. Diversity 7 falls back to the
    // first picture, and only 0 shows nothing.
    const struct {
        std::string sprite;
        const char* expected;
    } cases[] = {
        {CompactDigitSprite(7, Look::Operated), "BLCD_SIM_MFRQ7"},
        {CompactDigitSprite(0, Look::Other), "BLCD_SIM_SFRQ0"},
        {CompactDigitSprite(3, Look::Grey), "BLCD_SIM_GFRQ3"},
        {CompactCaptionSprite("MEMO", false), "BLCD_SIM_SMEMO"},
        {CompactCaptionSprite("EMR", true), "BLCD_SIM_MEMR"},
        // Duplex off shows the grey DUP+.
        {CompactDuplexSprite(0, Look::Operated), "BLCD_SIM_GDUPP"},
        {CompactDuplexSprite(1, Look::Grey), "BLCD_SIM_GDUPM"},
        {CompactDuplexSprite(1, Look::Operated), "BLCD_SIM_MDUPM"},
        {CompactDuplexSprite(2, Look::Other), "BLCD_SIM_SDUPP"},
        {CompactDuplexSprite(3, Look::Operated), ""},
        {CompactLampSprite(Lamp::Afc, false, true), "BLCD_SIM_GAFC"},
        {CompactLampSprite(Lamp::Nb, true, true), "BLCD_SIM_MNB"},
        {CompactLampSprite(Lamp::Agc, true, false), "BLCD_SIM_SAGC"},
        {CompactBusySprite(true), "BLCD_SIM_MBUSYON"},
        {CompactBusySprite(false), "BLCD_SIM_MBUSYOFF"},
        {DiversitySprite(0), ""},
        {DiversitySprite(1), "BLCD_MET_DIVER1"},
        {DiversitySprite(2), "BLCD_MET_DIVER2"},
        {DiversitySprite(7), "BLCD_MET_DIVER1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.sprite, c.expected);
}

TEST(CompactLookTest, AttLightsOnlyWhileNotBlocked)
{
    display::lcdIF_mode_ms_tag mode;
    // The grey flags are left as constructed, so the lamp lights from att alone.
    mode.att = 1;
    EXPECT_TRUE(IsLampOn(Lamp::Att, mode));
    // The grey flag wins although att is still 1.
    mode.grey[0] = 1;
    EXPECT_FALSE(IsLampOn(Lamp::Att, mode));
    // The second flag overrides the first: with both set the text is grey, and the first only
    // chooses between the other two colours.
    EXPECT_EQ(CompactTextColour(true, false), 0xFFD5C3u);
    EXPECT_EQ(CompactTextColour(false, false), 0xF18D81u);
    EXPECT_EQ(CompactTextColour(true, true), 0x666866u);
}

// The menus read and change the shared receiver state, so these tests need the logic fixture that
// the layout and look tests do without.
class CompactMenuTest : public testing_support::ReceiverLogicTest {};

// In AM only the filters AM allows are offered, the receiver's checked; a
// pick sets the receiver's filter through the key layer.
TEST_F(CompactMenuTest, TheFilterMenuOffersTheModesFilters)
{
    rxlogic::SetFrequency(120000000, core::RxSub);
    // Mode and filter are written after the tuning, so these values stand whatever SetFrequency
    // made of them.
    core::Sys[core::RxSub].Mode = rxlogic::ModeAm;
    core::Sys[core::RxSub].Filter = 2;
    // This copy is taken before the pick, so later checks must ask FilterMenuOf again.
    const FilterMenuState menu = FilterMenuOf(core::RxSub);
    EXPECT_THAT(menu.visible, testing::ElementsAre(true, true, true, true, false));
    EXPECT_EQ(menu.checked, 2);
    // The item number is the filter number: item 1 must end up both in the receiver's Filter and
    // in the key layer's menuParameter.
    PickFilterItem(core::RxSub, 1);
    EXPECT_EQ(core::Sys[core::RxSub].Filter, 1);
    EXPECT_EQ(panels::KeyLayer.menuParameter, 1);
    // No item stands for filter 9, so nothing is checked, shown as -1.
    core::Sys[core::RxSub].Filter = 9;
    EXPECT_EQ(FilterMenuOf(core::RxSub).checked, -1);
}

// The menu checks the receiver's mode by its item (CW is the third item,
// mode 3) and Auto with the auto mode; picks go through the key layer.
TEST_F(CompactMenuTest, TheModeMenuChecksAndPicksTheReceiversMode)
{
    rxlogic::SetFrequency(7100000, core::RxMain);
    core::Sys[core::RxMain].Mode = rxlogic::ModeCw;
    ModeMenuState menu = ModeMenuOf(core::RxMain);
    // Items count from 0, so mode 3 is checked as item 2.
    EXPECT_EQ(menu.checked, 2);
    EXPECT_FALSE(menu.autoChecked);
    PickModeItem(core::RxMain, 0);
    EXPECT_EQ(core::Sys[core::RxMain].Mode, rxlogic::ModeLsb);
    EXPECT_EQ(ModeMenuOf(core::RxMain).checked, 0);
    // ModeMenuAuto goes in where an item number otherwise would, and must turn on the auto mode.
    PickModeItem(core::RxMain, ModeMenuAuto);
    // This ties the check mark to the receiver's Auto value; the next line rules out that both are
    // merely off.
    EXPECT_EQ(ModeMenuOf(core::RxMain).autoChecked, core::Sys[core::RxMain].Auto != 0);
    EXPECT_TRUE(ModeMenuOf(core::RxMain).autoChecked);
    // A mode without an item checks nothing.
    core::Sys[core::RxMain].Mode = 4;
    EXPECT_EQ(ModeMenuOf(core::RxMain).checked, -1);
}

} // namespace
