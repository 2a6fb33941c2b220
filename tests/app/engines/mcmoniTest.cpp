/*
 * Tests the scan over a bank of memory channels that measures a signal level for each. Starting
 * hands the receiver the first used cell; the timed task then reads status and S-meter, records a
 * level and hands over the next cell. Levels become visible when a pass is complete. Further tests
 * cover the watch on a single channel, the switch to it by the monitor, and holding for a weather
 * request.
 */
#include "EnginesFixture.h"

#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/memory/LiveTables.h"
#include "app/rxlogic/ReasonManagers.h"
#include "app/rxlogic/Tuning.h"
#include "app/rxlogic/clsScanLock.h"

#include <gtest/gtest.h>

#include <vector>

namespace engines_testing {
namespace {

using core::RxMain;

constexpr int Bank = 3;
constexpr int McmNoSignal = 1;
constexpr int Working = 2;
constexpr int SignalDetected = 3;
constexpr int McmFound = 16;

// Gives each cell its own frequency, 25 kHz apart, so that HandedCells can turn a frequency back
// into its number: cell 9 is 440225000 Hz, and 225000 / 25000 is 9 again.
uint32_t CellFrequency(int n)
{
    return 440000000 + static_cast<uint32_t>(n) * 25000;
}

class McmTest : public EnginesTest {
public:
    McmTest()
    {
        PlaceInFm(RxMain, 145000000, Step5k);
        // The gaps between 4, 9 and 20 show that unused cells are skipped. Cell 9, in the middle,
        // is the selected one, so a scan starting at 4 is not following the selection.
        for (int n : {4, 9, 20})
            SetCell(n, 4);   // FM 230 kHz: measured as it reads
        Mcm().Select(Bank, 9);
    }

    engines::mcmoni& Mcm() { return set.Mcm(); }

    static void SetCell(int n, int32_t filter)
    {
        memory::memchtable& cell = memory::LiveTables.McmBank[Bank].Ch[static_cast<size_t>(n)];
        cell = {};
        cell.Used = 1;
        cell.Freq = CellFrequency(n);
        cell.Mode = 5;
        cell.Filter = filter;
    }

    // The cells the receiver was handed, in order.
    std::vector<int> HandedCells() const
    {
        std::vector<int> cells;
        for (const auto& args : link.CallsTo("RsSetScanRxDataVoraNew"))
            cells.push_back(static_cast<int>((args.front() - 440000000) / 25000));
        return cells;
    }

    // One task period. Both answers must be set before the time advances, since the task reads
    // them as it runs.
    void Step(int status, int32_t smeter = 0)
    {
        link.SetResult("RsGetScanStat", status);
        link.SetResult("RsGetSmeter", smeter);
        timers.Advance(50);
    }
};

TEST_F(McmTest, ABankWithoutUsableChannelsStartsNothing)
{
    memory::ClearTables(memory::LiveTables);
    EXPECT_FALSE(Mcm().StartScan());
    EXPECT_EQ(Mcm().GetState(), rxlogic::McmOff);
    EXPECT_EQ(rxlogic::ScanLock[RxMain].GetOwner(), rxlogic::clsScanLock::Free);
}

TEST_F(McmTest, VisitsItsChannelsInOrderAndKeepsEachCompletedPass)
{
    ASSERT_TRUE(Mcm().StartScan());
    EXPECT_EQ(rxlogic::ScanLock[RxMain].GetOwner(), rxlogic::clsScanLock::McmOwner);
    Step(McmNoSignal, 240);
    Step(McmNoSignal, 240);
    EXPECT_EQ(Mcm().GetLevels()[4].bar, 0);   // the first pass is not complete yet
    // The start handed over cell 4 and the two steps before handed over 9 and 20. This third step
    // finishes cell 20, publishes the pass and begins again at 4.
    Step(McmNoSignal, 240);
    EXPECT_EQ(HandedCells(), (std::vector<int>{4, 9, 20, 4}));
    EXPECT_EQ(Mcm().GetLevels()[4].bar, 10);
    EXPECT_EQ(Mcm().GetLevels()[20].signalClass, 3);
    EXPECT_EQ(Mcm().GetLevels()[5].bar, 0);
}

TEST_F(McmTest, HoldsOnABusyChannelUntilTheReceiverReportsTheSignalStatus)
{
    ASSERT_TRUE(Mcm().StartScan());
    for (int i = 0; i < 10; ++i)
        Step(Working, 240);
    // A found status is not enough by itself; the engine moves on to cell 9 after SignalDetected
    // has been seen for this channel.
    Step(McmFound, 240); // found, but never detected: still waiting
    EXPECT_EQ(HandedCells(), (std::vector<int>{4}));
    Step(SignalDetected, 240);
    Step(McmFound, 240);
    EXPECT_EQ(HandedCells(), (std::vector<int>{4, 9}));
}

TEST_F(McmTest, ANarrowBandChannelWithoutADetectedSignalReadsEmpty)
{
    SetCell(4, 2);   // FM 15 kHz
    ASSERT_TRUE(Mcm().StartScan());
    // Three steps complete the first pass and the fourth begins the second. Cell 4 stays at 0
    // despite a meter reading of 240, while cell 9 with the wide filter shows 10 for the same
    // reading.
    for (int i = 0; i < 4; ++i)
        Step(McmNoSignal, 240);
    EXPECT_EQ(Mcm().GetLevels()[4].signalClass, 0);
    EXPECT_EQ(Mcm().GetLevels()[4].bar, 0);
    EXPECT_EQ(Mcm().GetLevels()[9].bar, 10);
}

TEST_F(McmTest, TheMonitorTurnsTheScanIntoTheSelectedChannelsWatch)
{
    struct Case {
        const char* what;
        bool tunedToSelected;
        int stateAfterMonitorOff;
    };
    const Case cases[] = {
        {"MAIN elsewhere: the watch stops", false, rxlogic::McmOff},
        {"MAIN on the channel: the scan restarts", true, rxlogic::McmScanning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Mcm().StartScan());
        Step(McmNoSignal);
        // Decides the outcome: where MAIN is tuned when the monitor goes off tells the engine
        // whether to restart the scan or stop.
        if (c.tunedToSelected)
            Mcm().TuneSelected();
        else
            PlaceInFm(RxMain, 145000000, Step5k);
        core::Ram.rx[RxMain].MonitorOn = 1;
        Step(Working);
        // A second step with the monitor on gives the single-channel watch time to run before it
        // is ended.
        Step(Working);
        core::Ram.rx[RxMain].MonitorOn = 0;
        Step(Working);
        EXPECT_EQ(Mcm().GetState(), c.stateAfterMonitorOff);
        Mcm().Stop();
    }
}

TEST_F(McmTest, TuningMainAwayEndsTheSingleChannelWatch)
{
    Mcm().StartSingle();
    Mcm().TuneSelected();
    Step(McmNoSignal, 240);
    EXPECT_EQ(Mcm().GetState(), rxlogic::McmOneChannel);
    EXPECT_EQ(Mcm().GetLevels()[9].bar, 10);
    // The watch depends on MAIN staying on the selected channel; the next task step notices the
    // new frequency and switches the engine off.
    rxlogic::SetFrequency(145000000, RxMain);
    Step(McmNoSignal);
    EXPECT_EQ(Mcm().GetState(), rxlogic::McmOff);
}

TEST_F(McmTest, AWeatherRequestHoldsTheScanUntilItIsWithdrawn)
{
    ASSERT_TRUE(Mcm().StartScan());
    rxlogic::ScanLock[RxMain].SetRequest(1);
    Step(McmNoSignal);
    EXPECT_TRUE(Mcm().IsHolding());
    EXPECT_NE(rxlogic::GetMuteReason(RxMain) & rxlogic::ReasonHold, 0);
    EXPECT_EQ(rxlogic::ScanLock[RxMain].GetOwner(), rxlogic::clsScanLock::Free);
    // A further step while holding must hand over nothing, so the list still ends at cell 4.
    Step(McmNoSignal);
    EXPECT_EQ(HandedCells(), (std::vector<int>{4}));

    rxlogic::ScanLock[RxMain].SetRequest(0);
    // The scan goes on with cell 9 instead of starting over at 4, so the hold keeps its place in
    // the bank.
    Step(Working);
    EXPECT_FALSE(Mcm().IsHolding());
    EXPECT_EQ(HandedCells(), (std::vector<int>{4, 9}));
}

} // namespace
} // namespace engines_testing
