/*
 * Checks where one turn of the dial takes a receiver: across band edges, excluded ranges,
 * auto-mode ranges and, during a program scan, scan edges and skip areas. The tests prepare the
 * band memory and live tables, put the receiver on a frequency with Place, then compare what
 * ComputeDialStep returns. StepFrequency is checked for the request it sends to a running scan.
 */
#include "app/rxlogic/DialStep.h"

#include "app/core/BandMem.h"
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/memory/LiveTables.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/Tuning.h"
#include "support/ReceiverLogicFixture.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using core::RxMain;
using core::RxSub;

// These are step numbers as stored in Ts, not sizes in hertz; 16, for example, moves 145000000 to
// 145025000.
constexpr int Step1Hz = 0;
constexpr int Step833 = 10;
constexpr int Step10k = 12;
constexpr int Step12k5 = 13;
constexpr int Step25k = 16;
constexpr int Step100k = 19;
constexpr int Step10M = 25;

class DialStepTest : public testing_support::ReceiverLogicTest {
protected:
    // The receiver sits at f on its band with the step; no auto mode, no snap.
    static void Place(int rx, uint32_t f, int step)
    {
        // Band is set before it serves as the BandMem index, so f must lie in one of the
        // receiver's bands. The step goes into both Sys and the band's memory, so the two agree.
        core::Sys[rx].Freq = f;
        core::Sys[rx].Band = rxlogic::GetBandIndex(f, rx);
        core::Sys[rx].Ts = step;
        core::BandMem[rx][core::Sys[rx].Band].Ts = step;
    }
};

TEST_F(DialStepTest, StepsWithinTheBandPlan)
{
    struct Case {
        const char* what;
        int region;
        int rx;
        uint32_t from;
        int step;
        bool snap;
        bool up;
        uint32_t expected;
    };
    // The 8.33k step divides 25 kHz into three channels, 118000000, 118008333 and 118016666, so
    // the next step up adds 8334 Hz to reach 118025000. In region 0, 261800000 plus 100 kHz falls
    // in an excluded range, and the dial lands on its far side at 266100000.
    const Case cases[] = {
        {"plain step", 8, RxMain, 145000000, Step25k, false, true, 145025000},
        {"8.33k plain up over the block end", 8, RxMain, 118016666, Step833, false, true, 118025000},
        {"8.33k plain down", 8, RxMain, 118025000, Step833, false, false, 118016666},
        {"8.33k grid up", 8, RxMain, 118016666, Step833, true, true, 118025000},
        {"8.33k grid down", 8, RxMain, 118025000, Step833, true, false, 118016666},
        {"8.33k grid from between channels", 8, RxMain, 118010000, Step833, true, true, 118016666},
        {"new step snaps to its grid", 8, RxMain, 145012300, Step12k5, true, true, 145012500},
        {"new step snaps down", 8, RxMain, 145012300, Step12k5, true, false, 145000000},
        {"excluded range skipped", 0, RxMain, 261800000, Step100k, false, true, 266100000},
        {"excluded range skipped down", 0, RxMain, 266100000, Step100k, false, false, 261800000},
        {"SUB wraps from its top band to its first", 8, RxSub, 1300000000, Step25k, false, true, 50000000},
    };
    for (const Case& c : cases) {
        testing_support::FillBandMemory(c.region);
        Place(c.rx, c.from, c.step);
        core::Ram.rx[c.rx].SnapToStepGrid = c.snap;
        EXPECT_EQ(rxlogic::ComputeDialStep(c.rx, c.up), c.expected) << c.what;
        // Snapping is a one-time request: computing a step leaves the flag at 0.
        EXPECT_EQ(core::Ram.rx[c.rx].SnapToStepGrid, 0) << c.what;
    }
}

TEST_F(DialStepTest, TheTopOfTheRangeWrapsOntoBandZerosGrid)
{
    core::BandMem[RxMain][0].Freq = 153000;
    core::BandMem[RxMain][0].Ts = 11;          // 9k: the grid of 153 kHz passes 18 kHz
    // One hertz more would leave the range. The dial wraps to band 0 and uses that band's 9k step:
    // 153000 is 17 times 9000, and 18000 is the first multiple at or above the 10000 Hz where the
    // band starts.
    Place(RxMain, 3299999999, Step1Hz);
    EXPECT_EQ(rxlogic::ComputeDialStep(RxMain, true), 18000u);
}

TEST_F(DialStepTest, AnAutoModeRangeWithAnotherStepIsEnteredWithThatStep)
{
    memory::LiveTables.Auto[0] = {1, "", 125000000, 130000000, rxlogic::ModeAm, Step10k, rxlogic::Filter6k, 0, 5000};
    // A full 10 MHz step would reach 130000000, but the auto-mode range starts at 125000000 with a
    // different step, so the dial stops at that edge. Ts still holds the old step afterwards.
    Place(RxMain, 120000000, Step10M);
    core::Sys[RxMain].Auto = 1;
    EXPECT_EQ(rxlogic::ComputeDialStep(RxMain, true), 125000000u);
    EXPECT_EQ(core::Sys[RxMain].Ts, Step10M);
}

TEST_F(DialStepTest, AProgramScanKeepsTheDialInsideItsEdgesAndSkipAreas)
{
    testing_support::FillBandMemory(8);
    engines.scanKind[RxMain] = rxlogic::ScanProgram;
    engines.edges[RxMain] = {false, 144000000, 146000000};
    memory::LiveTables.Skip[0] = {1, "", 145100000, 145200000, 1};
    core::BandMem[RxMain][6].Ts = Step25k;

    Place(RxMain, 146000000, Step25k);
    EXPECT_EQ(rxlogic::ComputeDialStep(RxMain, true), 144000000u);
    EXPECT_TRUE(engines.Has("MarkScanJumped(0)"));

    // The next step, 145100000, lies in the skip area, whose upper end 145200000 is skipped too,
    // so the 25 kHz steps come out at 145225000. Without the scan the area does not count, and the
    // same turn gives 145100000.
    Place(RxMain, 145075000, Step25k);
    EXPECT_EQ(rxlogic::ComputeDialStep(RxMain, true), 145225000u);

    engines.scanKind[RxMain] = rxlogic::ScanNone;
    Place(RxMain, 145075000, Step25k);
    EXPECT_EQ(rxlogic::ComputeDialStep(RxMain, true), 145100000u);
}

// Past a skip area the dial keeps to the band's grid: an auto-mode range
// gives the step, and the USER step's size is the band memory's.
TEST_F(DialStepTest, ASkipAreaInAnAutoModeRangeOfTheUserStepIsPassedOnTheBandsUserStep)
{
    constexpr int StepUser = 26;
    testing_support::FillBandMemory(8);
    engines.scanKind[RxMain] = rxlogic::ScanProgram;
    engines.edges[RxMain] = {false, 144000000, 146000000};
    memory::LiveTables.Skip[0] = {1, "", 145100000, 145200000, 1};
    memory::LiveTables.Auto[0] = {1, "", 144000000, 146000000, rxlogic::ModeFm, StepUser, rxlogic::Filter15k, 0, 25000};
    Place(RxMain, 145075000, StepUser);
    // Needs Place to have set Band. The first step of 25 kHz reaches 145100000; four steps of 30
    // kHz from there give 145220000, where 25 kHz steps would give 145225000.
    core::BandMem[RxMain][core::Sys[RxMain].Band].UserTs = 30000;
    core::Ram.rx[RxMain].UserTsHz = 25000;
    core::Sys[RxMain].Auto = 1;
    // 145100000 is skipped on the 30-kHz grid, not the range's 25 kHz.
    EXPECT_EQ(rxlogic::ComputeDialStep(RxMain, true), 145220000u);
}

TEST_F(DialStepTest, TheDialOnlyTurnsARunningScan)
{
    engines.scanKind[RxMain] = rxlogic::ScanProgram;
    Place(RxMain, 145000000, Step25k);
    rxlogic::StepFrequency(RxMain, false);
    EXPECT_EQ(core::Sys[RxMain].Freq, 145000000u);
    EXPECT_EQ(engines.Requests(), std::vector<std::string>{"ScanDown(0)"});
}

// For any region, step and frequency, a dial step gives a frequency the
// receiver can be tuned to, or the one it had.
TEST_F(DialStepTest, EveryDialStepEndsTunableOrUnchanged)
{
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> region(0, 14), step(0, 26), rxOf(0, 1), coin(0, 1);
    std::uniform_int_distribution<uint32_t> frequency(0, 3300000000u), userStep(1, 9999999);
    for (int i = 0; i < 3000; ++i) {
        testing_support::FillBandMemory(region(random));
        memory::LiveTables.Skip[0] = {1, "", 144000000, 150000000, 1};
        memory::LiveTables.Auto[0] = {1,
                                      "",
                                      118000000,
                                      137000000,
                                      rxlogic::ModeAm,
                                      step(random),
                                      rxlogic::Filter6k,
                                      0,
                                      static_cast<int32_t>(userStep(random))};
        const int rx = rxOf(random);
        uint32_t f = frequency(random);
        // Place needs a frequency with a band, so draws outside the receiver's range or in an
        // excluded range are repeated.
        while (rxlogic::IsOutOfRange(f, rx) != 0)
            f = frequency(random);
        Place(rx, f, step(random));
        core::Ram.rx[rx].UserTsHz = static_cast<int32_t>(userStep(random));
        core::Ram.rx[rx].SnapToStepGrid = coin(random);
        core::Sys[rx].Auto = coin(random);
        engines.scanKind[rx] = coin(random) ? rxlogic::ScanProgram : rxlogic::ScanNone;
        engines.edges[rx] = {coin(random) == 1, 100000000, 200000000};

        const uint32_t next = rxlogic::ComputeDialStep(rx, coin(random) == 1);

        // Skip areas bind the dial during a scan, so IsTunable is asked to count them only then.
        const bool scanning = engines.scanKind[rx] != rxlogic::ScanNone;
        EXPECT_TRUE(next == f || rxlogic::IsTunable(next, rx, scanning))
            << "region " << core::Ram.Region << " rx " << rx << " from " << f << " to " << next;
    }
}

} // namespace
