/*
 * Checks how a receiver gets its frequency and what follows from it: band, mode, filter, step and
 * duplex. SetFrequency finds the band and loads its stored settings, while SetFrequencyAuto lets a
 * matching auto mode entry override them. UpdateDuplexFrequency then works out what is really
 * heard while the monitor is on. Most settings are held both in Sys or Ram and in BandMem, so the
 * tests compare the two.
 */
#include "app/rxlogic/Tuning.h"

#include "app/core/BandMem.h"
#include "app/core/ChangeFlags.h"
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/memory/LiveTables.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/ReceiverModes.h"
#include "support/ReceiverLogicFixture.h"

#include <gtest/gtest.h>

namespace {

using core::BandMem;
using core::Ram;
using core::RxMain;
using core::RxSub;
using core::Sys;

class TuningTest : public testing_support::ReceiverLogicTest {};

TEST_F(TuningTest, SetFrequencyTakesTheBandMemoryOfTheBandItLandsIn)
{
    // The fields are frequency, mode, filter, duplex, offset, step and user step. All but the
    // frequency are taken over by the receiver; the stored 430 MHz is replaced by the new 439 MHz.
    BandMem[RxMain][8] = {430000000, rxlogic::ModeFm, rxlogic::Filter15k, 2, 5000000, 16, 7000};
    ASSERT_TRUE(rxlogic::SetFrequency(439000000, RxMain));
    EXPECT_EQ(Sys[RxMain].Band, 8);
    EXPECT_EQ(Sys[RxMain].Mode, rxlogic::ModeFm);
    EXPECT_EQ(Sys[RxMain].Filter, rxlogic::Filter15k);
    EXPECT_EQ(Sys[RxMain].Ts, 16);
    EXPECT_EQ(Sys[RxMain].Dup, 2);
    EXPECT_EQ(Ram.rx[RxMain].DupOffsetHz, 5000000);
    EXPECT_EQ(Ram.rx[RxMain].UserTsHz, 7000);
    EXPECT_EQ(BandMem[RxMain][8].Freq, 439000000u);
    EXPECT_TRUE(core::SendFlags & core::SendFlagBit);
    EXPECT_TRUE(core::RefreshFlags & core::RefreshFlagBit);
}

TEST_F(TuningTest, SetFrequencyRefusesWhatTheReceiverCannotReceive)
{
    ASSERT_TRUE(rxlogic::SetFrequency(145000000, RxSub));
    // One hertz below SUB's lower limit of 50 MHz. A refusal leaves the receiver as it was, so SUB
    // stays at 145 MHz and MAIN, never tuned, at 0.
    EXPECT_FALSE(rxlogic::SetFrequency(49999999, RxSub));
    EXPECT_FALSE(rxlogic::SetFrequency(5000, RxMain));
    EXPECT_EQ(Sys[RxSub].Freq, 145000000u);
    EXPECT_EQ(Sys[RxMain].Freq, 0u);
}

TEST_F(TuningTest, TheLowestNumberedUsableAutoModeEntryDecides)
{
    // All three entries cover 145 MHz. Entry 0 is passed over because its mode cannot be used, and
    // entry 1 then wins over entry 2 by its lower number.
    auto& table = memory::LiveTables.Auto;
    table[0] = {1, "", 144000000, 146000000, rxlogic::ModeDv, 15, rxlogic::Filter6k, 0, 5000}; // DV unit not fitted
    table[1] = {1, "", 144000000, 146000000, rxlogic::ModeAm, 26, rxlogic::Filter6k, 600000, 2500};
    table[2] = {1, "", 140000000, 150000000, rxlogic::ModeFm, 16, rxlogic::Filter15k, 0, 5000};
    Sys[RxMain].Auto = 1;
    ASSERT_TRUE(rxlogic::SetFrequencyAuto(145000000, RxMain));
    EXPECT_EQ(Sys[RxMain].Mode, rxlogic::ModeAm);
    EXPECT_EQ(Sys[RxMain].Filter, rxlogic::Filter6k);
    EXPECT_EQ(Sys[RxMain].Ts, 26);
    EXPECT_EQ(Ram.rx[RxMain].UserTsHz, 2500);
    EXPECT_EQ(Ram.rx[RxMain].DupOffsetHz, 600000);
    // The entry's settings are stored for band 6 too, where a later plain SetFrequency will find
    // them.
    EXPECT_EQ(BandMem[RxMain][6].Mode, rxlogic::ModeAm);
    EXPECT_EQ(BandMem[RxMain][6].UserTs, 2500);
    EXPECT_EQ(Sys[RxMain].Auto, 1);
    EXPECT_TRUE(engines.Has("RecenterAfc(0)"));

    // Entry 2 also covers 147 MHz and would give FM. With auto mode off the table is ignored and
    // the band memory decides.
    Sys[RxMain].Auto = 0;
    ASSERT_TRUE(rxlogic::SetFrequencyAuto(147000000, RxMain));
    EXPECT_EQ(Sys[RxMain].Mode, BandMem[RxMain][6].Mode);
}

TEST_F(TuningTest, TheDuplexFrequencyNeverWrapsNorLeavesTheBandPlan)
{
    testing_support::FillBandMemory(0);
    Ram.HighBandLevel = 1;
    struct Case {
        uint32_t freq;
        int32_t mode;
        int32_t dup;
        int32_t offset;
        uint32_t heard;
    };
    // A duplex of 1 subtracts the offset and 2 adds it. Where the result is unusable, the receiver
    // hears its own frequency. In the fifth row 3299000000 + 1000000000 is above 4294967295 and
    // would wrap to 4032704, a frequency that looks valid.
    const Case cases[] = {
        {145000000, rxlogic::ModeFm, 1, 600000, 144400000},
        {145000000, rxlogic::ModeFm, 2, 600000, 145600000},
        {145000000, rxlogic::ModeFm, 0, 600000, 145000000},
        {145000000, rxlogic::ModeFm, 1, 200000000, 145000000},    // below 0
        {3299000000, rxlogic::ModeFm, 2, 1000000000, 3299000000}, // beyond 32 bits
        {260000000, rxlogic::ModeFm, 2, 2000000, 260000000},      // into an excluded range
        {1299000000, rxlogic::ModeLsb, 2, 2000000, 1299000000},   // where the mode cannot go
    };
    for (const Case& c : cases) {
        Sys[RxMain].Freq = c.freq;
        Sys[RxMain].Mode = c.mode;
        Sys[RxMain].Dup = c.dup;
        Ram.rx[RxMain].DupOffsetHz = c.offset;
        Ram.rx[RxMain].MonitorOn = 1;
        // The result tells whether duplex is being monitored. It is true even in the rows that
        // fall back to the receiver's own frequency.
        EXPECT_EQ(rxlogic::UpdateDuplexFrequency(RxMain), c.dup != 0) << c.freq << " " << c.offset;
        EXPECT_EQ(rxlogic::HeardFrequency(RxMain), c.heard) << c.freq << " " << c.offset;
    }
    // Duplex is still selected, but without the monitor it has no effect.
    Ram.rx[RxMain].MonitorOn = 0;
    Sys[RxMain].Dup = 1;
    EXPECT_FALSE(rxlogic::UpdateDuplexFrequency(RxMain));
}

TEST_F(TuningTest, ChangingWhatTheReceiverHearsEndsTheDigitalCallDisplay)
{
    rxlogic::SetFrequency(145000000, RxMain);
    // Tuning makes engine requests of its own, which would hide whether the duplex change made
    // any.
    engines.Clear();
    core::SendFlags = 0;
    Ram.rx[RxMain].MonitorOn = 1;
    Sys[RxMain].Dup = 1;
    Ram.rx[RxMain].DupOffsetHz = 600000;
    rxlogic::UpdateDuplexFrequency(RxMain);
    EXPECT_TRUE(engines.Has("EndDvCallDisplay"));
    EXPECT_TRUE(engines.Has("EndP25Display"));
    EXPECT_TRUE(core::SendFlags & core::SendFlagBit);
    engines.Clear();
    // Nothing has changed since the first call, so a display that is showing a call must not be
    // ended again.
    rxlogic::UpdateDuplexFrequency(RxMain);
    EXPECT_TRUE(engines.Requests().empty());
}

TEST_F(TuningTest, DupCyclesAndIsRefusedWhileTheReceiverDoesNotRun)
{
    // The receiver has not been tuned yet, so there is no band to store the choice in and the key
    // is refused with 2.
    EXPECT_EQ(rxlogic::OpDup(RxMain), 2);
    rxlogic::SetFrequency(145000000, RxMain);
    for (int32_t expected : {1, 2, 0}) {
        EXPECT_EQ(rxlogic::OpDup(RxMain), 1);
        EXPECT_EQ(Sys[RxMain].Dup, expected);
        EXPECT_EQ(BandMem[RxMain][6].Dup, expected);
    }
}

TEST_F(TuningTest, StepChoicesStopAtTheTableEndsAndEndAutoMode)
{
    rxlogic::SetFrequency(145000000, RxMain);
    Sys[RxMain].Ts = 25;
    Sys[RxMain].Auto = 1;
    // The first call goes from 25 to 26, the last entry, and the second has to stay there.
    rxlogic::TuningStepUp(RxMain);
    rxlogic::TuningStepUp(RxMain);
    EXPECT_EQ(Sys[RxMain].Ts, 26);
    EXPECT_EQ(BandMem[RxMain][6].Ts, 26);
    EXPECT_EQ(Sys[RxMain].Auto, 0);
    // Choosing a step also asks for the frequency to be brought onto the new step's grid.
    EXPECT_EQ(Ram.rx[RxMain].SnapToStepGrid, 1);
    Sys[RxMain].Ts = 0;
    rxlogic::TuningStepDown(RxMain);
    EXPECT_EQ(Sys[RxMain].Ts, 0);
}

TEST_F(TuningTest, TheUserStepTakesOneHertzToJustUnderTenMegahertz)
{
    rxlogic::SetFrequency(145000000, RxMain);
    EXPECT_EQ(rxlogic::SetUserTuningStep(0, RxMain), 2);
    EXPECT_EQ(rxlogic::SetUserTuningStep(10000000, RxMain), 2);
    // A refused value must not select the user step either, which is entry 26 of the step table.
    EXPECT_NE(Sys[RxMain].Ts, 26);
    EXPECT_EQ(rxlogic::SetUserTuningStep(9999999, RxMain), 1);
    EXPECT_EQ(Sys[RxMain].Ts, 26);
    EXPECT_EQ(rxlogic::GetTuningStepHz(RxMain), 9999999u);
    // Entries below 26 have fixed sizes; 13 is 12.5 kHz, and the user step of 9999999 no longer
    // counts.
    rxlogic::SetTuningStep(13, RxMain);
    EXPECT_EQ(rxlogic::GetTuningStepHz(RxMain), 12500u);
    // Without a band there is no step. Callers get 0 and must not divide by it.
    Sys[RxMain].Band = 255;
    EXPECT_EQ(rxlogic::GetTuningStepHz(RxMain), 0u);
}

} // namespace
