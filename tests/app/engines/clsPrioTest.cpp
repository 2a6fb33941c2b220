/*
 * Drives the priority watch through its states with fake timers and scripted receiver answers.
 * After Start the engine waits out the interval, takes the scan lock, tunes to the priority
 * channel and reads the scan status; that status decides between returning to the VFO and staying
 * to listen. The tests set the status first and then advance time, because the engine picks it up
 * in its timed task. Other tests cover what postpones, pauses or stops the watch, and the direct
 * switch to the channel, which saves the VFO and puts it back.
 */
#include "EnginesFixture.h"

#include "app/core/Ram.h"
#include "app/core/ScanSet.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/rxlogic/OperationSound.h"
#include "app/rxlogic/ReasonManagers.h"
#include "app/rxlogic/ReceiverSetters.h"
#include "app/rxlogic/SoundUtility.h"
#include "app/rxlogic/clsScanLock.h"

#include <gtest/gtest.h>

#include <functional>

namespace engines_testing {
namespace {

using core::RxMain;
using core::RxSub;

constexpr uint32_t Vfo = 145000000;
constexpr uint32_t PrioFreq = 146520000;
constexpr int PrioFound = 16;
constexpr int PrioNoSignal = 1;

class PrioTest : public EnginesTest {
public:
    PrioTest()
    {
        // Both receivers get the same settings, so a test can run on SUB without further setup.
        // The interval of 5 gives the 5000 ms the tests expect before a check.
        for (int rx : {RxMain, RxSub}) {
            PlaceInFm(rx, Vfo, Step5k);
            core::ScanSet[rx].PrioBank = 2;
            core::ScanSet[rx].PrioCh = 7;
            core::ScanSet[rx].PrioInterval = 5;
            core::ScanSet[rx].RestartDelay = 2;
        }
        SetChannel(2, 7, PrioFreq);
    }

    engines::clsPrio& Prio(int rx = RxMain) { return set.Prio(rx); }

    void Signal(bool on)
    {
        // The three busy queries change together, so the engine sees one consistent signal state
        // whichever of them it asks.
        for (const char* name : {"RsGetBusy", "RsGetAfopen", "RsGetVscbusy"})
            link.SetResult(name, on ? 1 : 0);
    }

    // Returns the simulated milliseconds that passed, so one comparison checks both that the state
    // was reached and when.
    int UntilState(int state, int rx = RxMain)
    {
        return AdvanceUntil([&] { return Prio(rx).GetState() == state; });
    }

    // Starts the watch and lets the receiver report a signal at the first
    // check.
    void StartAndFind()
    {
        // gtest's ASSERT macros return from the function they stand in, which is why this helper
        // is void; a failure here ends the helper but not the test that called it.
        ASSERT_TRUE(Prio().Start());
        // Any status other than the two outcomes keeps the check open; 2 holds the engine in
        // PrioChecking until the test supplies a result.
        link.SetResult("RsGetScanStat", 2);
        ASSERT_EQ(UntilState(rxlogic::PrioChecking), 5000);
        EXPECT_EQ(core::Sys[RxMain].Freq, PrioFreq);
        link.SetResult("RsGetScanStat", PrioFound);
        ASSERT_EQ(UntilState(rxlogic::PrioListening), 50);
    }
};

TEST_F(PrioTest, ChecksFollowTheIntervalFromStartAndFromEachReturn)
{
    ASSERT_TRUE(Prio().Start());
    link.SetResult("RsGetScanStat", 2);
    EXPECT_EQ(UntilState(rxlogic::PrioChecking), 5000);
    EXPECT_EQ(rxlogic::ScanLock[RxMain].GetOwner(), rxlogic::clsScanLock::ScanOwner);
    EXPECT_NE(rxlogic::GetSmeterHideReason(RxMain) & rxlogic::ReasonPrioSwitch, 0);

    link.SetResult("RsGetScanStat", PrioNoSignal);
    EXPECT_EQ(UntilState(rxlogic::PrioWatching), 50);
    EXPECT_EQ(core::Sys[RxMain].Freq, Vfo);
    EXPECT_FALSE(Prio().HasSavedVfo());
    EXPECT_EQ(rxlogic::GetMuteReason(RxMain), 0);
    EXPECT_EQ(rxlogic::GetSmeterHideReason(RxMain), 0);
    link.SetResult("RsGetScanStat", 2);
    // The interval counts from the return to the VFO: the first check began at 5000 ms and ended
    // at 5050, so this one begins at 10050 and not at 10000.
    EXPECT_EQ(UntilState(rxlogic::PrioChecking), 5000);
}

TEST_F(PrioTest, TheUserBusyWithTheReceiverPostponesTheChecks)
{
    struct Case {
        const char* what;
        std::function<void(testing_support::FakeWindows&, bool)> busy;
    };
    const Case cases[] = {
        {"duplex-offset dialog",
         [](testing_support::FakeWindows& w, bool on) {
             if (on)
                 w.shownDialogs.insert({rxlogic::OptionDialog::Offset, RxMain});
             else
                 w.shownDialogs.clear();
         }},
        {"monitor on", [](testing_support::FakeWindows&, bool on) { core::Ram.rx[RxMain].MonitorOn = on; }},
        {"tone dialog of the operated receiver",
         [](testing_support::FakeWindows& w, bool on) {
             if (on)
                 w.shownDialogs.insert({rxlogic::OptionDialog::Tsql, RxMain});
             else
                 w.shownDialogs.clear();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Prio().Start());
        link.SetResult("RsGetScanStat", 2);
        c.busy(windows, true);
        // Four intervals pass without a check. The 5000 ms measured after the user is done show
        // that the wait then starts afresh instead of a check being overdue.
        timers.Advance(20000);
        EXPECT_EQ(Prio().GetState(), rxlogic::PrioWatching);
        c.busy(windows, false);
        EXPECT_EQ(UntilState(rxlogic::PrioChecking), 5000);
        Prio().Stop();
    }
}

TEST_F(PrioTest, LeavesThePriorityChannelAfterTheRestartDelayOrTheScanDelay)
{
    struct Case {
        const char* what;
        int delayType;
        bool signalStays;
        int leavesAfterMs;   // from the signal's end, or from the find
    };
    const Case cases[] = {
        {"restart delay 2 s after the signal ends", 0, false, 2000},
        {"delay type 1 with delay 0: 1 s after the find, signal or not", 1, true, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::ScanSet[RxMain].DelayType = c.delayType;
        core::ScanSet[RxMain].Delay = 0;
        // The signal must be present before the find; otherwise the restart delay could already be
        // running when listening begins.
        Signal(true);
        StartAndFind();
        if (!c.signalStays) {
            // Ten seconds is well beyond the 2 s restart delay, which shows that the delay does
            // not run while the signal lasts.
            timers.Advance(10000);
            EXPECT_EQ(Prio().GetState(), rxlogic::PrioListening);
            EXPECT_EQ(core::Sys[RxMain].Freq, PrioFreq);
            Signal(false);
        }
        EXPECT_EQ(UntilState(rxlogic::PrioWatching), c.leavesAfterMs);
        EXPECT_EQ(core::Sys[RxMain].Freq, Vfo);
        // Returns the engine to off, so the next case can start a watch with a full interval.
        Prio().Stop();
    }
}

TEST_F(PrioTest, AnUnusableChannelStopsTheWatchAtTheFirstCheckWithTheRefusal)
{
    ASSERT_TRUE(Prio(RxSub).Start());
    // The channel is taken away after Start has succeeded, so the refusal has to come from the
    // check itself, 5000 ms later.
    memory::LiveTables.Bank[2].Ch[7].Used = 0;
    EXPECT_EQ(UntilState(rxlogic::PrioOff, RxSub), 5000);
    EXPECT_EQ(sounds.plays.back(), std::make_pair(rxlogic::SoundErr, 0));
    EXPECT_EQ(core::Sys[RxSub].Freq, Vfo);
    EXPECT_EQ(rxlogic::ScanLock[RxSub].GetOwner(), rxlogic::clsScanLock::Free);
}

TEST_F(PrioTest, PausesForTheWeatherRequestAndGoesOnWithTheRemainingTime)
{
    ASSERT_TRUE(Prio().Start());
    timers.Advance(3000);
    rxlogic::ScanLock[RxMain].SetRequest(1);
    // One 50 ms step lets the engine notice the request and release the lock.
    timers.Advance(50);
    EXPECT_TRUE(Prio().IsPaused());
    EXPECT_EQ(rxlogic::ScanLock[RxMain].GetOwner(), rxlogic::clsScanLock::Free);
    timers.Advance(30000);
    EXPECT_EQ(Prio().GetState(), rxlogic::PrioWatching);

    rxlogic::ScanLock[RxMain].SetRequest(0);
    link.SetResult("RsGetScanStat", 2);
    const int left = UntilState(rxlogic::PrioChecking);
    // About 2 s of the 5 s interval were left when the pause began. The bounds rule out both a
    // check that is due at once and a full new interval, and the 30 s of pause must not count.
    EXPECT_GT(left, 1000);
    EXPECT_LT(left, 2500);
    EXPECT_FALSE(Prio().IsPaused());
}

TEST_F(PrioTest, ListeningOnTheChannelSavesTheVfoAndSwitchingOffRestoresIt)
{
    WatchButtons buttons;
    EXPECT_TRUE(Prio().SetOn(true));
    EXPECT_EQ(core::Sys[RxMain].Freq, PrioFreq);
    EXPECT_TRUE(Prio().HasSavedVfo());
    EXPECT_TRUE(Prio().SetOn(false));
    EXPECT_EQ(core::Sys[RxMain].Freq, Vfo);
    EXPECT_FALSE(Prio().GetOn());
    EXPECT_EQ(buttons.updates, 2) << "the scan settings dialog's buttons follow";
}

TEST_F(PrioTest, SwitchingOffPutsBackTheVfosBankChannelAndVscAndHandsTheVfoToTheReceiver)
{
    // Bank 4 and channel 12 differ from the priority channel's 2 and 7, so the values checked at
    // the end can only match if they were saved and put back.
    core::Sys[RxMain].Bank = 4;
    core::Sys[RxMain].Ch = 12;
    core::Sys[RxMain].Vsc = 1;
    ASSERT_TRUE(Prio().SetOn(true));
    ASSERT_EQ(core::Sys[RxMain].Bank, 2);
    ASSERT_EQ(core::Sys[RxMain].Ch, 7);
    // Changes VSC while on the priority channel; the final value of 1 must come from the saved VFO
    // and not from what was last set.
    rxlogic::ToggleVsc(RxMain);
    ASSERT_EQ(core::Sys[RxMain].Vsc, 0);
    // Drops the calls made while switching on, so that the single hand-over counted below belongs
    // to switching off.
    link.Clear();

    ASSERT_TRUE(Prio().SetOn(false));
    EXPECT_EQ(core::Sys[RxMain].Bank, 4);
    EXPECT_EQ(core::Sys[RxMain].Ch, 12);
    EXPECT_EQ(core::Sys[RxMain].Vsc, 1);
    EXPECT_FALSE(Prio().HasSavedVfo());
    const auto scanData = link.CallsTo("RsSetScanRxDataVoraNew");
    ASSERT_EQ(scanData.size(), 1u);
    EXPECT_EQ(scanData.front().front(), Vfo);
    EXPECT_EQ(scanData.front().back(), 0) << "a plain VFO, no P25 check";
}

} // namespace
} // namespace engines_testing
