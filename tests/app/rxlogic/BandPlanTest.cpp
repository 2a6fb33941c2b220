/*
 * Checks how a frequency maps to a band number and whether a receiver can be tuned to it, which
 * depends on the region, the receiver, the excluded ranges and the skip areas. The tests set Ram,
 * ControlBar and LiveTables before each group of calls, because the band plan functions take these
 * settings from there.
 */
#include "app/rxlogic/BandPlan.h"

#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/memory/LiveTables.h"
#include "app/rxlogic/ControlBarState.h"
#include "support/ReceiverLogicFixture.h"

#include <gtest/gtest.h>

namespace {

using core::RxMain;
using core::RxSub;

class BandPlanTest : public testing_support::ReceiverLogicTest {};

TEST_F(BandPlanTest, BandsFollowTheEdgesOfRegionAndReceiver)
{
    struct Case {
        int region;
        // 64 bits let the last row pass 1 << 32, one more than a uint32_t can hold.
        uint64_t frequency;
        int rx;
        int band;
    };
    // The rows sit on both sides of an edge: 9999 Hz has no band and 10000 Hz is in band 0. Band
    // 10 still holds 1300000000 Hz, and band 11 starts one hertz later.
    const Case cases[] = {
        {8, 9999, RxMain, rxlogic::NoBand},
        {8, 10000, RxMain, 0},
        {8, 30000000, RxMain, 3},
        {8, 75999999, RxMain, 3},  // edge 4 at 76 MHz
        {1, 87999999, RxMain, 3},  // edge 4 at 88 MHz
        {13, 87500000, RxMain, 4}, // edge 4 at 87.5 MHz
        {8, 49999999, RxSub, 2},   // SUB's band 3 starts at 50 MHz
        {8, 50000000, RxSub, 3},
        {8, 1300000000, RxMain, 10},
        {8, 1300000001, RxMain, 11},
        {8, 3299999999, RxMain, 11},
        {8, 3300000000, RxMain, rxlogic::NoBand},
        {8, uint64_t{1} << 32, RxMain, rxlogic::NoBand},
    };
    for (const Case& c : cases) {
        core::Ram.Region = c.region;
        EXPECT_EQ(rxlogic::GetBandIndex(c.frequency, c.rx), c.band) << c.region << " " << c.frequency;
    }
}

TEST_F(BandPlanTest, RangesAndExcludedRangesDecideWhatIsTunable)
{
    struct Case {
        int region;
        bool bypass;
        bool cellularBlock;
        uint64_t frequency;
        int rx;
        // 0 means tunable, 1 outside the receiver's own range and 2 inside an excluded range;
        // 266099999 Hz is the last excluded frequency of its range in region 0, so 266100000 Hz
        // gives 0.
        int outOfRange;
    };
    const Case cases[] = {
        {8, false, false, 145000000, RxMain, 0},
        {8, false, false, 49999999, RxSub, 1},
        {8, false, false, 1300000000, RxSub, 0},
        {8, false, false, 1300000001, RxSub, 1},
        {0, false, false, 261900000, RxMain, 2},
        {0, false, false, 266099999, RxMain, 2},
        {0, false, false, 266100000, RxMain, 0},
        {0, true, false, 261900000, RxMain, 0},        // the tuner's flag bypasses the region's list
        {1, false, false, 52000000, RxMain, 0},
        {1, false, false, 52000001, RxMain, 2},
        {1, false, false, 3299999999, RxMain, 2},      // "1300000001 upward"
        {13, false, false, 50200000, RxMain, 0},
        {14, false, false, 850999999, RxMain, 2},      // the cellular list
        {14, true, false, 850999999, RxMain, 2},       // ... ignores the bypass
        {8, false, true, 1811000000, RxMain, 2},       // the cellular block in any region
        {8, false, false, 1811000000, RxMain, 0},
    };
    for (const Case& c : cases) {
        // All three settings are written for each row, as they would otherwise carry over.
        core::Ram.Region = c.region;
        rxlogic::ControlBar.ExclusionBypass = c.bypass;
        core::Ram.Region6 = c.cellularBlock;
        EXPECT_EQ(rxlogic::IsOutOfRange(c.frequency, c.rx), c.outOfRange) << c.region << " " << c.frequency;
    }
}

TEST_F(BandPlanTest, EnabledSkipAreasCountOnlyWhenAsked)
{
    memory::LiveTables.Skip[3] = {1, "", 145500000, 145400000, 1};   // either order, both ends included
    memory::LiveTables.Skip[4] = {1, "", 146000000, 146100000, 0};   // not enabled
    EXPECT_TRUE(rxlogic::IsTunable(145400000, RxMain, false));
    EXPECT_FALSE(rxlogic::IsTunable(145400000, RxMain, true));
    EXPECT_FALSE(rxlogic::IsTunable(145500000, RxMain, true));
    EXPECT_TRUE(rxlogic::IsTunable(145500001, RxMain, true));
    EXPECT_TRUE(rxlogic::IsTunable(146050000, RxMain, true));
    // FindExclusion returns the area in ascending order although the table holds 145500000 before
    // 145400000. ASSERT_TRUE ends the test on an empty result, before area is dereferenced.
    const auto area = rxlogic::FindExclusion(145450000, RxMain, true);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->first, 145400000u);
    EXPECT_EQ(area->last, 145500000u);
}

} // namespace
