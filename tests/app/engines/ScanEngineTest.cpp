/*
 * Drives the scan engine of the MAIN receiver through its key operations and its timer. The fake
 * link answers the status and audio queries, and the tests read back the frequencies handed to the
 * receiver, the commands sent, the scan state in RAM, the lock and the mute reasons. A start
 * already moves to the first step, so the first frequency, channel or code is handed before any
 * tick; each Tick then sets a status and lets the timer run once. A scan that ends or steps aside
 * has to give up the lock, and several tests check this along with the stop command 0x80. Settings
 * persist between the cases of a table, so the loops rewrite what their cases depend on.
 */
#include "EnginesFixture.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Ram.h"
#include "app/core/ScanSet.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/engines/ScanData.h"
#include "app/engines/ScanEngine.h"
#include "app/engines/ScanOperations.h"
#include "app/memory/LiveTables.h"
#include "app/rxlogic/OperationSound.h"
#include "app/rxlogic/ReasonManagers.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/SoundUtility.h"
#include "app/rxlogic/clsScanLock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace engines_testing {
namespace {

using core::RxMain;
using ::testing::ElementsAreArray;

constexpr uint32_t Base = 145000000;
// The status with which the receiver ends the scan. Of the others used here, 1 makes the scan step
// on, 2 and 3 leave it where it is, and 16 reports a signal.
constexpr int ScanEnded = 0xFF;

// The members are public because the closures in EveryEndOfAScanReleasesWhatItHeld reach them
// through a reference to this class, which protected access would not allow from a derived test.
class ScanEngineTest : public EnginesTest {
public:
    core::scanstate_s& Scan() { return core::Ram.rx[RxMain].Scan; }

    // Program-scan edge pair n.
    static void SetEdges(int pair, uint32_t low, uint32_t high, int att = 2)
    {
        // The leading 1 marks the pair as used; a pair without it refuses the scan.
        memory::LiveTables.Scan[static_cast<size_t>(pair)] = {1, "", low, high, att};
    }

    // The frequencies the receiver was handed, in order.
    std::vector<int64_t> HandedFrequencies() const
    {
        std::vector<int64_t> frequencies;
        // The frequency is the first argument of the call; the remaining ones are checked in
        // ScanHandsTheReceiversSettingsAndTheChannelsOwn.
        for (const auto& args : link.CallsTo("RsSetScanRxDataVoraNew"))
            frequencies.push_back(args.front());
        return frequencies;
    }

    // Needs at least one RsSendScan since the link was last cleared, because back() on an empty
    // list is undefined.
    int64_t LastScanRequest() const { return link.CallsTo("RsSendScan").back().front(); }

    // One scan-timer tick with the receiver reporting the status.
    void Tick(int status)
    {
        // The status stays set after the tick, so later plain advances of the timers see it too.
        link.SetResult("RsGetScanStat", status);
        timers.Advance(50);
    }

    bool ScanReasonsClear() const
    {
        // Only the scan-step bit is looked at; a mute or a hidden lamp for another reason does not
        // count.
        return (rxlogic::GetMuteReason(RxMain) & rxlogic::ReasonScanStep) == 0 &&
               (rxlogic::GetBusyHideReason(RxMain) & rxlogic::ReasonScanStep) == 0;
    }
};

TEST_F(ScanEngineTest, ScanRequestFollowsKindStepAndSpeed)
{
    struct Case {
        const char* what;
        int kind;
        int step;
        int speed;
        bool jumped;
        int64_t sent;
        bool muted;
    };
    // The low seven bits fall as the speed rises: from 127 at speed 0 to 5 at speed 100, or to 15
    // for 100k steps. Speed 50 with 100k steps lies halfway between 127 and 15, which is 71. Bit
    // 0x80 goes with the muted steps, and a program scan in 1k steps has neither. Memory scan has
    // both whatever the tuning step. Without a scan, 0x80 alone is the stop and nothing is muted.
    const Case cases[] = {
        {"12.5k at speed 100", rxlogic::ScanProgram, Step12k5, 100, false, 0x80 + 5, true},
        {"100k at speed 100", rxlogic::ScanProgram, Step100k, 100, false, 0x80 + 15, true},
        {"12.5k at speed 0", rxlogic::ScanAutoMw, Step12k5, 0, false, 0x80 + 127, true},
        {"100k at speed 50", rxlogic::ScanProgram, Step100k, 50, false, 0x80 + 71, true},
        {"1k at speed 100 is a small step", rxlogic::ScanProgram, Step1k, 100, false, 5, false},
        {"1k at speed 0", rxlogic::ScanProgram, Step1k, 0, false, 127, false},
        {"12.5k after a jump is at least 30", rxlogic::ScanProgram, Step12k5, 100, true, 0x80 + 15, true},
        {"5k is not small", rxlogic::ScanProgram, Step5k, 100, false, 0x80 + 5, true},
        {"memory scan", rxlogic::ScanMemory, Step1k, 100, false, 0x80 + 15, true},
        {"no scan sends the stop", rxlogic::ScanNone, Step12k5, 100, false, 0x80, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The check below compares the whole list of calls, so commands from the case before must
        // be gone.
        link.Clear();
        PlaceInFm(RxMain, Base, c.step);
        Scan().Kind = c.kind;
        Scan().Jumped = c.jumped;
        core::ScanSet[RxMain].Speed = c.speed;
        engines::SendScanCommand(RxMain);
        EXPECT_EQ(link.CallsTo("RsSendScan"), (std::vector<std::vector<int64_t>>{{c.sent}}));
        EXPECT_EQ((rxlogic::GetMuteReason(RxMain) & rxlogic::ReasonScanStep) != 0, c.muted);
        // The jump mark counts for one command only; sending it clears the mark, or every later
        // step would be slowed as well.
        EXPECT_EQ(Scan().Jumped, 0);
    }
}

TEST_F(ScanEngineTest, ProgramScanStepsBetweenItsEdgesAndWraps)
{
    PlaceInFm(RxMain, Base, Step25k);
    // The higher edge is given first on purpose: the scan still runs upwards from the lower edge
    // to the higher one.
    SetEdges(0, Base + 50000, Base);
    EXPECT_EQ(engines::OpProgScan(RxMain), rxlogic::ResultAccepted);
    EXPECT_EQ(Scan().Kind, rxlogic::ScanProgram);
    EXPECT_EQ(rxlogic::ScanLock[RxMain].GetOwner(), rxlogic::clsScanLock::ScanOwner);
    for (int step = 0; step < 3; ++step)
        Tick(1);
    // The start hands over Base + 25000, and the three ticks give the upper edge, the wrap to the
    // lower edge and the first step again, which makes four.
    EXPECT_THAT(HandedFrequencies(), ElementsAreArray({Base + 25000, Base + 50000, Base, Base + 25000}));
    EXPECT_EQ(core::Sys[RxMain].Freq, Base + 25000);
    // Still, busy or a signal that is not to be skipped: the scan waits.
    Tick(2);
    Tick(3);
    EXPECT_EQ(HandedFrequencies().size(), 4u);
}

TEST_F(ScanEngineTest, ProgramScanWithAnUnusedPairDoesNotStart)
{
    PlaceInFm(RxMain, Base, Step25k);
    // Pair 3 was never filled in. The refusal has to come before anything is touched: no kind, no
    // lock, no command and no timer.
    core::ScanSet[RxMain].ProgNo = 3;
    EXPECT_EQ(engines::OpProgScan(RxMain), rxlogic::ResultRefused);
    EXPECT_EQ(Scan().Kind, rxlogic::ScanNone);
    EXPECT_EQ(rxlogic::ScanLock[RxMain].GetOwner(), rxlogic::clsScanLock::Free);
    EXPECT_TRUE(link.CallsTo("RsSendScan").empty());
    EXPECT_FALSE(engines::IsScanTimerRunning(RxMain));
}

TEST_F(ScanEngineTest, HoldsOnASignalAndResumesByTheDelaySettings)
{
    struct Case {
        const char* what;
        int delayType;
        int restartDelay;
        int delay;
        int signalEndsMs;    // -1: the signal stays
        int resumesMs;       // -1: it does not resume within 20 s
    };
    // The restart delay counts seconds from the end of the signal: gone at 5000 ms with a delay of
    // 2 resumes at 7000. The delay time is 1000 ms plus 290 per unit, so 50 gives 15500; it is
    // used by delay type 1 and not by type 0. With type 1 whichever comes first wins: a signal
    // gone at 1000 resumes at 3000, well before 15500.
    const Case cases[] = {
        {"waits until the signal is gone for the restart delay", 0, 2, 0, 5000, 7000},
        {"restart delay 0 resumes once the settle time is over", 0, 0, 0, 0, 100},
        {"holds while the signal stays", 0, 2, 50, -1, -1},
        {"delay type 1 resumes after the delay time, signal or not", 1, 2, 50, -1, 15500},
        {"delay type 1 still resumes at the restart delay", 1, 2, 50, 1000, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceInFm(RxMain, Base, Step25k);
        // No edge pair is set up in this test, so the scan runs over all areas instead.
        core::ScanSet[RxMain].ProgAllArea = 1;
        core::ScanSet[RxMain].DelayType = c.delayType;
        core::ScanSet[RxMain].RestartDelay = c.restartDelay;
        core::ScanSet[RxMain].Delay = c.delay;
        // The scan works from the time in its own state, not from the setting. Writing the setting
        // directly does not update it, so the converted value is stored here as well.
        Scan().DelayTime = core::ScanDelayTime(c.delay);
        ASSERT_EQ(engines::OpProgScan(RxMain), rxlogic::ResultAccepted);
        // The audio has to be open before the signal status arrives, or the restart delay could
        // begin to run at once.
        link.SetResult("RsGetAfopen", 1);
        Tick(16);
        ASSERT_EQ(Scan().Holding, 1);
        const size_t handed = HandedFrequencies().size();
        int resumed = -1;
        for (int ms = 10; ms <= 20000 && resumed < 0; ms += 10) {
            // The loop starts at 10 ms, so a signal that ends at 0 would never match; it is ended
            // at the first sample instead.
            if (ms == c.signalEndsMs || (c.signalEndsMs == 0 && ms == 10))
                link.SetResult("RsGetAfopen", 0);
            timers.Advance(10);
            // A newly handed frequency is the sign that the scan has moved on.
            if (HandedFrequencies().size() > handed)
                resumed = ms;
        }
        if (c.resumesMs < 0) {
            EXPECT_EQ(resumed, -1);
        } else {
            // The margin of 50 ms either way is one tick of the scan timer.
            EXPECT_GE(resumed, c.resumesMs - 50);
            EXPECT_LE(resumed, c.resumesMs + 50);
        }
        engines::StopScan(RxMain);
        link.SetResult("RsGetAfopen", 0);
    }
}

TEST_F(ScanEngineTest, DelayTypeTwoStopsOnTheSignal)
{
    PlaceInFm(RxMain, Base, Step25k);
    core::ScanSet[RxMain].ProgAllArea = 1;
    core::ScanSet[RxMain].DelayType = 2;
    ASSERT_EQ(engines::OpProgScan(RxMain), rxlogic::ResultAccepted);
    Tick(16);
    EXPECT_EQ(Scan().Kind, rxlogic::ScanNone);
    EXPECT_EQ(LastScanRequest(), 0x80);
    // The signal came on the first step after the start, and the receiver stays on that frequency
    // when the scan ends.
    EXPECT_EQ(core::Sys[RxMain].Freq, Base + 25000);
}

TEST_F(ScanEngineTest, MemoryScanVisitsTheChannelsThatPassItsFilters)
{
    struct Case {
        const char* what;
        int bankScanType;
        uint8_t sel;
        uint8_t skip;
        uint8_t mode;
        std::vector<int> linked;
        std::vector<int> visits;   // bank * 100 + channel
    };
    // Bank 0 holds channels 2, 5, 7 and 9; 103 is bank 1, channel 3, and 204 is bank 2, channel 4.
    // Channels 5 and 204 carry the select mark, 7 the skip mark, and 9 has a mode other than FM,
    // so each filter drops its own channels. The last visit in a list repeats the first to show
    // the wrap.
    const Case cases[] = {
        {"type 0 never leaves its bank", 0, 0, 0, 0, {}, {2, 5, 7, 9, 2}},
        {"type 1 goes through every bank", 1, 0, 0, 0, {}, {2, 5, 7, 9, 103, 204, 2}},
        {"type 2 visits only linked banks", 2, 0, 0, 0, {0, 2}, {2, 5, 7, 9, 204, 2}},
        {"select marks only", 1, 1, 0, 0, {}, {5, 204, 5}},
        {"skipped channels left out", 0, 0, 1, 0, {}, {2, 5, 9, 2}},
        {"only the ticked modes", 0, 0, 0, 1, {}, {2, 5, 7, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        memory::ClearTables(memory::LiveTables);
        SetChannel(0, 2, Base);
        SetChannel(0, 5, Base + 5000, [](memory::memchtable& ch) { ch.Sel = 1; });
        SetChannel(0, 7, Base + 7000, [](memory::memchtable& ch) { ch.Skip = 1; });
        SetChannel(0, 9, Base + 9000, [](memory::memchtable& ch) { ch.Mode = 2; });
        SetChannel(1, 3, Base + 13000);
        SetChannel(2, 4, Base + 24000, [](memory::memchtable& ch) { ch.Sel = 1; });
        core::scanset_s& scanSet = core::ScanSet[RxMain];
        // Clears the filters and the linked banks of the case before, which would otherwise narrow
        // this one.
        scanSet = {};
        scanSet.BankScanType = c.bankScanType;
        scanSet.Sel = c.sel;
        scanSet.Skip = c.skip;
        scanSet.Mode = c.mode;
        scanSet.Fm = 1;
        for (int bank : c.linked)
            scanSet.banksel[bank] = 1;
        PlaceInFm(RxMain, Base, Step25k);
        core::Sys[RxMain].Bank = 0;
        // Channel 0 is not in use, so the start has to look for the next used channel and lands on
        // 2.
        core::Sys[RxMain].Ch = 0;
        ASSERT_EQ(engines::OpMemoScan(RxMain), rxlogic::ResultAccepted);
        std::vector<int> visits{core::Sys[RxMain].Bank * 100 + core::Sys[RxMain].Ch};
        while (visits.size() < c.visits.size()) {
            Tick(1);
            visits.push_back(core::Sys[RxMain].Bank * 100 + core::Sys[RxMain].Ch);
        }
        EXPECT_EQ(visits, c.visits);
        // 127 is the slowest value, the one that speed 0 gives.
        EXPECT_EQ(LastScanRequest(), 0x80 + 127);
        EXPECT_NE(rxlogic::GetMuteReason(RxMain) & rxlogic::ReasonScanStep, 0);
        engines::StopScan(RxMain);
    }
}

TEST_F(ScanEngineTest, AutoMemoryWriteIntoAFullBankEndsWithTheRefusal)
{
    PlaceInFm(RxMain, Base, Step25k);
    SetEdges(0, Base, Base + 100000);
    core::ScanSet[RxMain].MwBank = 25;
    // Fills channels 0 to 98, which leaves 99 as the only free one.
    for (int ch = 0; ch < 99; ++ch)
        SetChannel(25, ch, 430000000);

    // One channel left: the scan runs, keeps its first signal there, and
    // stops at the next step with the bank full.
    ASSERT_EQ(engines::OpAutoMwScan(RxMain), rxlogic::ResultAccepted);
    // The start already selects the free channel that the next signal will be written to.
    EXPECT_EQ(core::Sys[RxMain].Ch, 99);
    const uint32_t found = core::Sys[RxMain].Freq;
    Tick(16);
    // The signal has to go away before the scan leaves the frequency; only when it tries to step
    // on does it find the bank full and stop.
    link.SetResult("RsGetAfopen", 0);
    timers.Advance(200);
    const memory::memchtable& written = memory::LiveTables.Bank[25].Ch[99];
    EXPECT_EQ(written.Used, 1);
    EXPECT_EQ(written.Name, "NONAME");
    EXPECT_EQ(written.Freq, found);
    EXPECT_EQ(Scan().Kind, rxlogic::ScanNone);
    EXPECT_EQ(sounds.plays.back(), std::make_pair(rxlogic::SoundErr, 0));

    // A full bank refuses the start.
    sounds.plays.clear();
    EXPECT_EQ(engines::OpAutoMwScan(RxMain), rxlogic::ResultRefused);
    EXPECT_EQ(sounds.plays, (std::vector<std::pair<int, int>>{{rxlogic::SoundErr, 0}}));
    EXPECT_EQ(rxlogic::ScanLock[RxMain].GetOwner(), rxlogic::clsScanLock::Free);
}

TEST_F(ScanEngineTest, ToneScanTriesEachCodeAndWraps)
{
    struct Case {
        const char* what;
        int32_t tone;
        int32_t code;
        int32_t polarity;
        uint8_t down;
        const char* setter;
        int64_t sent;
    };
    // Codes wrap at both ends, CTCSS between 1 and 51 and DTCS between 1 and 104. Flags are added
    // to the new code: CTCSS 10 moves up to 11 and gets 0x80 for reverse; DTCS 5 moves up to 6 and
    // gets 0x100 for polarity and 0x200 for reverse.
    const Case cases[] = {
        {"CTCSS 51 up continues at 1", rxlogic::ToneTsql, 51, 0, 0, "RsSetCtcss", 1},
        {"CTCSS 1 down continues at 51", rxlogic::ToneTsql, 1, 0, 1, "RsSetCtcss", 51},
        {"CTCSS reversed", rxlogic::ToneTsql | rxlogic::ToneReverse, 10, 0, 0, "RsSetCtcss", 11 | 0x80},
        {"DTCS 104 up continues at 1", rxlogic::ToneDtcs, 104, 0, 0, "RsSetDtcs", 1},
        {"DTCS 1 down continues at 104", rxlogic::ToneDtcs, 1, 0, 1, "RsSetDtcs", 104},
        {"DTCS polarity and reverse", rxlogic::ToneDtcs | rxlogic::ToneReverse, 5, 1, 0, "RsSetDtcs",
         6 | 0x100 | 0x200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        link.Clear();
        PlaceInFm(RxMain, Base, Step25k);
        core::sys_s& sys = core::Sys[RxMain];
        sys.Tone = c.tone;
        // Both codes get the same value, so only the tone type decides which of them is stepped
        // and sent.
        sys.Ctcss = sys.Dtcs = c.code;
        sys.DtcsP = c.polarity;
        Scan().Down = c.down;
        ASSERT_EQ(engines::OpToneScan(RxMain), rxlogic::ResultAccepted);
        const char* sender = c.tone & rxlogic::ToneTsql ? "RsSendCtcss" : "RsSendDtcs";
        // Exactly one code is set and sent by the start, and both calls carry the same value.
        EXPECT_EQ(link.CallsTo(c.setter), (std::vector<std::vector<int64_t>>{{c.sent}}));
        EXPECT_EQ(link.CallsTo(sender), (std::vector<std::vector<int64_t>>{{c.sent}}));
        EXPECT_EQ(link.CallsTo("RsSendToneScan").back(), std::vector<int64_t>{1});
        engines::StopScan(RxMain);
        EXPECT_EQ(link.CallsTo("RsSendToneScan").back(), std::vector<int64_t>{0});
        Scan().Down = 0;
    }
}

TEST_F(ScanEngineTest, ToneScanKeepsTheFoundCodeWithTheFoundSound)
{
    PlaceInFm(RxMain, Base, Step25k);
    core::Sys[RxMain].Tone = rxlogic::ToneTsql;
    core::Sys[RxMain].Ctcss = 7;
    ASSERT_EQ(engines::OpToneScan(RxMain), rxlogic::ResultAccepted);
    Tick(1);
    Tick(16);
    // The scan began at 7: the start moved on to 8, the first tick to 9, and the signal was
    // reported there.
    EXPECT_EQ(core::Sys[RxMain].Ctcss, 9);
    EXPECT_EQ(Scan().Holding, 1);
    EXPECT_EQ(sounds.plays, (std::vector<std::pair<int, int>>{{rxlogic::SoundWc, 0}}));
    EXPECT_TRUE(core::RefreshFlags & core::RefreshFlagBit);

    // Outside FM the tone scan cannot run.
    engines::StopScan(RxMain);
    sounds.plays.clear();
    // The mode number that the tests use for FM is 5, so 2 is outside it.
    core::Sys[RxMain].Mode = 2;
    EXPECT_EQ(engines::OpToneScan(RxMain), rxlogic::ResultRefused);
    EXPECT_EQ(sounds.plays, (std::vector<std::pair<int, int>>{{rxlogic::SoundErr, 0}}));
}

// However a scan ends, the receiver is left unmuted with its busy lamp, the
// lock free and no timer running.
TEST_F(ScanEngineTest, EveryEndOfAScanReleasesWhatItHeld)
{
    struct Case {
        const char* what;
        int kind;
        std::function<void(ScanEngineTest&)> end;
    };
    const Case cases[] = {
        {"no next frequency", rxlogic::ScanProgram,
         [](ScanEngineTest& t) {
             // With both edges on the current frequency and the all-areas flag off, there is
             // nowhere left to go.
             t.Scan().Lower = t.Scan().Upper = core::Sys[RxMain].Freq;
             t.Scan().AllAreas = 0;
             t.Tick(1);
         }},
        {"no other channel", rxlogic::ScanMemory,
         [](ScanEngineTest& t) {
             // The memory scan started from channel 2 and moved to 5. Removing 2 leaves only the
             // channel it is already on.
             memory::LiveTables.Bank[0].Ch[2].Used = 0;
             t.Tick(1);
         }},
        {"the receiver ends the scan", rxlogic::ScanProgram, [](ScanEngineTest& t) { t.Tick(ScanEnded); }},
        {"the stop key", rxlogic::ScanMemory, [](ScanEngineTest&) { engines::OpScanStop(RxMain); }},
        {"the scan key again", rxlogic::ScanProgram, [](ScanEngineTest&) { engines::OpProgScan(RxMain); }},
        {"stopped for power-off", rxlogic::ScanTone, [](ScanEngineTest&) { rxlogic::Engines().StopScan(RxMain); }},
        {"a signal with delay type 2", rxlogic::ScanProgram,
         [](ScanEngineTest& t) {
             core::ScanSet[RxMain].DelayType = 2;
             t.Tick(16);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        memory::ClearTables(memory::LiveTables);
        SetChannel(0, 2, Base);
        SetChannel(0, 5, Base + 5000);
        core::ScanSet[RxMain] = {};
        core::ScanSet[RxMain].ProgAllArea = 1;
        ASSERT_TRUE(engines::SetProgScanEdges(RxMain, 0, true));
        PlaceInFm(RxMain, Base, Step25k);
        core::Sys[RxMain].Bank = 0;
        core::Sys[RxMain].Ch = 2;
        core::Sys[RxMain].Tone = rxlogic::ToneTsql;
        core::Sys[RxMain].Ctcss = 1;
        ASSERT_TRUE(engines::StartScan(RxMain, c.kind));
        // A tone scan does not mute for its steps, so it is left out. For the others the mute must
        // be present first, or finding it gone at the end would prove nothing.
        if (c.kind != rxlogic::ScanTone) {
            ASSERT_NE(rxlogic::GetMuteReason(RxMain) & rxlogic::ReasonScanStep, 0);
        }
        c.end(*this);
        EXPECT_EQ(Scan().Kind, rxlogic::ScanNone);
        EXPECT_TRUE(ScanReasonsClear());
        EXPECT_EQ(rxlogic::ScanLock[RxMain].GetOwner(), rxlogic::clsScanLock::Free);
        EXPECT_FALSE(engines::IsScanTimerRunning(RxMain));
    }
}

TEST_F(ScanEngineTest, StepsAsideWhileAnotherEngineAsksForTheReceiver)
{
    PlaceInFm(RxMain, Base, Step25k);
    core::ScanSet[RxMain].ProgAllArea = 1;
    ASSERT_EQ(engines::OpProgScan(RxMain), rxlogic::ResultAccepted);
    rxlogic::clsScanLock& lock = rxlogic::ScanLock[RxMain];

    // The request alone does not stop the scan. It is noticed at the next tick, where the scan
    // stops the receiver, gives up the lock and marks itself held.
    lock.SetRequest(1);
    Tick(1);
    EXPECT_EQ(Scan().Held, 1);
    EXPECT_EQ(lock.GetOwner(), rxlogic::clsScanLock::Free);
    EXPECT_EQ(LastScanRequest(), 0x80);
    EXPECT_NE(rxlogic::GetMuteReason(RxMain) & rxlogic::ReasonHold, 0);
    EXPECT_NE(rxlogic::GetSmeterHideReason(RxMain) & rxlogic::ReasonHold, 0);

    // The other engine has the receiver: the scan stays put.
    ASSERT_TRUE(lock.Access(true, rxlogic::clsScanLock::WxOwner));
    const size_t handed = HandedFrequencies().size();
    Tick(1);
    Tick(1);
    EXPECT_EQ(HandedFrequencies().size(), handed);

    // Given back: the scan takes the lock and steps on; the receiver works
    // on the new step.
    lock.Access(false, rxlogic::clsScanLock::WxOwner);
    lock.SetRequest(0);
    // Status 2 does not make a running scan step, so the one new frequency can only come from the
    // scan taking the lock back.
    Tick(2);
    EXPECT_EQ(Scan().Held, 0);
    EXPECT_EQ(lock.GetOwner(), rxlogic::clsScanLock::ScanOwner);
    EXPECT_EQ(HandedFrequencies().size(), handed + 1);
}

TEST_F(ScanEngineTest, PauseKeyHoldsTheScanAndLetsItGoOn)
{
    PlaceInFm(RxMain, Base, Step25k);
    core::ScanSet[RxMain].ProgAllArea = 1;
    // Without a scan there is nothing to pause, and the key is refused.
    EXPECT_EQ(engines::OpScanPause(RxMain), rxlogic::ResultRefused);
    ASSERT_EQ(engines::OpProgScan(RxMain), rxlogic::ResultAccepted);

    EXPECT_EQ(engines::OpScanPause(RxMain), rxlogic::ResultAccepted);
    EXPECT_EQ(Scan().Paused, 1);
    EXPECT_EQ(rxlogic::ScanLock[RxMain].GetOwner(), rxlogic::clsScanLock::Free);
    EXPECT_EQ(LastScanRequest(), 0x80);
    const size_t handed = HandedFrequencies().size();
    // A status that would normally step the scan has no effect during the pause.
    Tick(1);
    EXPECT_EQ(HandedFrequencies().size(), handed);

    // The second press goes on at once: the next frequency is handed over before any tick.
    EXPECT_EQ(engines::OpScanPause(RxMain), rxlogic::ResultAccepted);
    EXPECT_EQ(Scan().Paused, 0);
    EXPECT_EQ(HandedFrequencies().size(), handed + 1);
    EXPECT_EQ(engines::OpScanStop(RxMain), rxlogic::ResultAccepted);
    EXPECT_EQ(engines::OpScanStop(RxMain), rxlogic::ResultRefused);
}

TEST_F(ScanEngineTest, ScanHandsTheReceiversSettingsAndTheChannelsOwn)
{
    PlaceInFm(RxMain, Base, Step25k);
    core::sys_s& sys = core::Sys[RxMain];
    sys.Att = 1;
    sys.Tone = rxlogic::ToneTsql | rxlogic::ToneReverse;
    sys.Ctcss = 12;
    sys.Train = 1;
    sys.TrainFreq = 1500;
    sys.Vsc = 1;
    sys.dstar.CallSign = "JA1";
    core::ScanSet[RxMain].ProgAllArea = 1;
    ASSERT_EQ(engines::OpProgScan(RxMain), rxlogic::ResultAccepted);
    // The frequency is the first step above Base, not the one the receiver stood on. Reverse adds
    // 0x80 to the tone code 12, and the TrainFreq of 1500 is sent in tens, as 150 with 0x2000
    // added.
    EXPECT_EQ(link.CallsTo("RsSetScanRxDataVoraNew").back(),
              (std::vector<int64_t>{Base + 25000, 5, 2, 1, 12 | 0x80, 0, 0x2000 + 150, 0, 0, 0, 0, 0, 0, 0, 1, Step25k, 0}));
    engines::StopScan(RxMain);

    memory::memchtable channel;
    channel.Used = 1;
    channel.Freq = Base;
    channel.Mode = 5;
    channel.Filter = 1;
    channel.ToneType = rxlogic::ToneDtcs | rxlogic::ToneReverse;
    channel.Dtcs = 23;
    channel.DtcsP = 1;
    channel.Canceller = 1;
    channel.Ts = Step12k5;
    link.Clear();
    // The values come from the channel alone. The receiver still has Att 1 and tone code 12, but
    // both places are 0 here, while DTCS 23 carries 0x100 for polarity and 0x200 for reverse and
    // the canceller gives 0x1000.
    engines::SendChannelScanData(RxMain, channel, 1);
    EXPECT_EQ(link.CallsTo("RsSetScanRxDataVoraNew").back(),
              (std::vector<int64_t>{Base, 5, 1, 0, 0, 23 | 0x100 | 0x200, 0x1000, 0, 0, 0, 0, 0, 0, 0, 1, Step12k5, 1}));
}

TEST_F(ScanEngineTest, SpeedAndDelayStepByFiveWithinTheirRange)
{
    core::scanset_s& scanSet = core::ScanSet[RxMain];
    scanSet.Speed = 98;
    scanSet.Delay = 3;
    // Steps are cut off at the limits: 98 plus 5 stops at 100, and 3 minus 5 stops at 0.
    engines::StepScanSpeed(RxMain, true);
    engines::StepScanDelay(RxMain, false);
    EXPECT_EQ(scanSet.Speed, 100);
    EXPECT_EQ(scanSet.Delay, 0);
    // Stepping the delay also updates the time the scan works from: 1000 ms at 0 and, with 290 ms
    // per unit, 2450 at 5.
    EXPECT_EQ(Scan().DelayTime, 1000);
    engines::StepScanDelay(RxMain, true);
    EXPECT_EQ(scanSet.Delay, 5);
    EXPECT_EQ(Scan().DelayTime, 2450);
}

} // namespace
} // namespace engines_testing
