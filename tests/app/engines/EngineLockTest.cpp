/*
 * Sets the engines that compete for the MAIN receiver against each other, two at a time, and
 * checks who owns the scan lock after each event. A case is a script of steps: Apply turns the
 * event into a call on the real engine or an advance of the clock, and the owner is read straight
 * afterwards. The fixture's constructor gives each engine a channel or range to work on and sets
 * the receiver's resting answers. All scripts run one after another on the same engines, so each
 * has to end with both of them stopped; the checks after the steps look for anything left behind.
 */
#include "EnginesFixture.h"

#include "app/core/Ram.h"
#include "app/core/ScanSet.h"
#include "app/core/StateSizes.h"
#include "app/engines/ScanEngine.h"
#include "app/rxlogic/ReasonManagers.h"
#include "app/rxlogic/clsScanLock.h"

#include <gtest/gtest.h>

#include <vector>

namespace engines_testing {
namespace {

using core::RxMain;
using Lock = rxlogic::clsScanLock;

// The scan status answered throughout: the scan keeps stepping and does not hold on a signal, so
// only the other engines can disturb it.
constexpr int NoSignal = 1;
// Checking is the resting answer of the weather query. Found and none are given only for the
// length of a Report call.
constexpr int AlertChecking = 1;
constexpr int AlertFound = 3;
constexpr int AlertNone = 0;

enum class Event {
    StartScan,
    StopScan,
    StartPrio,
    StopPrio,
    PrioChannelOn,
    PrioChannelOff,
    StartWx,
    StopWx,
    NoAlert,
    Alert,
    EndAlert,
    StartMcm,
    StopMcm,
    Wait,     // 5.2 s: long enough for a weather check to fall due
};

struct LockStep {
    Event event;
    int owner;      // the lock's owner afterwards
};

struct LockCase {
    const char* pair;
    std::vector<LockStep> steps;
};

// The engines that can want MAIN, two at a time: who owns the receiver
// after each event, and that nothing is left muted, hidden or held once
// both have stopped.
class EngineLockTest : public EnginesTest {
public:
    EngineLockTest()
    {
        PlaceInFm(RxMain, 145000000, Step5k);
        // Bank 1, channel 1 is the channel filled in below by SetChannel; the priority watch needs
        // both the setting and a used channel there.
        core::ScanSet[RxMain].PrioBank = 1;
        core::ScanSet[RxMain].PrioCh = 1;
        core::ScanSet[RxMain].PrioInterval = 30;
        core::ScanSet[RxMain].WxChannel = 1;
        SetChannel(1, 1, 146520000);
        // The multi-channel monitor gets one used channel, in its own table and apart from the
        // memory banks.
        memory::memchtable& cell = memory::LiveTables.McmBank[0].Ch[2];
        cell.Used = 1;
        cell.Freq = 440000000;
        cell.Mode = 5;
        cell.Filter = 4;
        engines::SetProgScanEdges(RxMain, 0, true);
        link.SetResult("RsGetScanStat", NoSignal);
        link.SetResult("RsGetWXAlertStat", AlertChecking);
    }

    void Apply(Event event)
    {
        // clang-format off
        switch (event) {
        case Event::StartScan: engines::StartScan(RxMain, rxlogic::ScanProgram); break;
        case Event::StopScan: engines::StopScan(RxMain); break;
        // 50 ms pass here so that the watch's timers can run before the test reads the owner.
        case Event::StartPrio: set.Prio(RxMain).Start(); timers.Advance(50); break;
        case Event::StopPrio: set.Prio(RxMain).Stop(); break;
        case Event::PrioChannelOn: set.Prio(RxMain).SetOn(true); break;
        case Event::PrioChannelOff: set.Prio(RxMain).SetOn(false); break;
        case Event::StartWx: set.WxAlert(RxMain).Start(); break;
        case Event::StopWx: set.WxAlert(RxMain).Stop(true); break;
        case Event::NoAlert: Report(AlertNone); break;
        case Event::Alert: Report(AlertFound); break;
        case Event::EndAlert: set.WxAlert(RxMain).EndAlert(); break;
        case Event::StartMcm: set.Mcm().StartScan(); break;
        case Event::StopMcm: set.Mcm().Stop(); break;
        // Advancing the clock is the only thing that brings a weather check on; starting the
        // weather alert does not take the lock by itself.
        case Event::Wait: timers.Advance(5200); break;
        }
        // clang-format on
    }

    // The weather check's answer, and a moment for the others to go on.
    void Report(int status)
    {
        link.SetResult("RsGetWXAlertStat", status);
        timers.Advance(200);
        // Going back to checking keeps the next weather check open. Were the last answer left
        // standing, that check could finish within the Wait step and WxOwner would not be seen
        // there.
        link.SetResult("RsGetWXAlertStat", AlertChecking);
    }
};

TEST_F(EngineLockTest, OneEngineOwnsTheReceiverAndNoneLeavesItMutedOrHeld)
{
    using E = Event;
    // The scan and the priority watch both appear as ScanOwner. An engine that starts while
    // another holds the lock does not push it out: StartMcm during a scan leaves ScanOwner. A
    // weather check that falls due does take over, and after no alert the lock returns to the
    // engine that had it. After an alert the lock is free and the other engine does not take it
    // back, so the monitor has to be started again.
    const LockCase cases[] = {
        {"scan, priority watch",
         {{E::StartPrio, Lock::ScanOwner},
          {E::StopScan, Lock::Free},
          {E::StartScan, Lock::ScanOwner},
          {E::PrioChannelOn, Lock::Free},
          {E::PrioChannelOff, Lock::Free}}},
        {"scan, weather alert",
         {{E::StartScan, Lock::ScanOwner},
          {E::StartWx, Lock::ScanOwner},
          {E::Wait, Lock::WxOwner},
          {E::NoAlert, Lock::ScanOwner},
          {E::Wait, Lock::WxOwner},
          {E::NoAlert, Lock::ScanOwner},
          {E::StopWx, Lock::ScanOwner},
          {E::StopScan, Lock::Free}}},
        {"scan, weather alert found",
         {{E::StartScan, Lock::ScanOwner},
          {E::StartWx, Lock::ScanOwner},
          {E::Wait, Lock::WxOwner},
          {E::Alert, Lock::Free},
          {E::EndAlert, Lock::Free},
          {E::StopWx, Lock::Free}}},
        {"scan, multi-channel monitor",
         {{E::StartScan, Lock::ScanOwner},
          {E::StartMcm, Lock::ScanOwner},
          {E::StopScan, Lock::Free},
          {E::StartMcm, Lock::McmOwner},
          {E::StartScan, Lock::McmOwner},
          {E::StopMcm, Lock::Free}}},
        {"priority watch, weather alert",
         {{E::StartPrio, Lock::ScanOwner},
          {E::StartWx, Lock::ScanOwner},
          {E::Wait, Lock::WxOwner},
          {E::NoAlert, Lock::ScanOwner},
          {E::StopPrio, Lock::Free},
          {E::Wait, Lock::WxOwner},
          {E::StopWx, Lock::Free}}},
        {"priority watch, multi-channel monitor",
         {{E::StartMcm, Lock::McmOwner},
          {E::StartPrio, Lock::McmOwner},
          {E::StopMcm, Lock::Free},
          {E::StartPrio, Lock::ScanOwner},
          {E::StartMcm, Lock::ScanOwner},
          {E::StopPrio, Lock::Free}}},
        {"weather alert, multi-channel monitor",
         {{E::StartMcm, Lock::McmOwner},
          {E::StartWx, Lock::McmOwner},
          {E::Wait, Lock::WxOwner},
          {E::NoAlert, Lock::McmOwner},
          {E::StopWx, Lock::McmOwner},
          {E::StopMcm, Lock::Free}}},
        {"weather alert found, multi-channel monitor",
         {{E::StartMcm, Lock::McmOwner},
          {E::StartWx, Lock::McmOwner},
          {E::Wait, Lock::WxOwner},
          {E::Alert, Lock::Free},
          {E::StartMcm, Lock::McmOwner},
          {E::StopMcm, Lock::Free},
          {E::StopWx, Lock::Free}}},
    };
    // One fixture serves all the pairs, so something left over from one script would show in the
    // next as well as in the checks below.
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.pair);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            // Adds the step's index to a failure message, since the same event can occur several
            // times in a script.
            SCOPED_TRACE(i);
            Apply(c.steps[i].event);
            EXPECT_EQ(rxlogic::ScanLock[RxMain].GetOwner(), c.steps[i].owner);
        }
        // A second of clock time lets a timer that is still running act, so an engine that only
        // looked stopped would take the lock or mute again before the checks.
        timers.Advance(1000);
        EXPECT_EQ(rxlogic::ScanLock[RxMain].GetOwner(), Lock::Free);
        // A request left standing would make a later scan step aside for an engine that is no
        // longer there.
        EXPECT_EQ(rxlogic::ScanLock[RxMain].GetRequest(), 0);
        EXPECT_EQ(rxlogic::GetMuteReason(RxMain), 0);
        EXPECT_EQ(rxlogic::GetBusyHideReason(RxMain), 0);
        EXPECT_EQ(rxlogic::GetSmeterHideReason(RxMain), 0);
        EXPECT_EQ(core::Ram.rx[RxMain].Scan.Kind, rxlogic::ScanNone);
        EXPECT_EQ(core::Ram.rx[RxMain].Scan.Held, 0);
        EXPECT_EQ(set.Prio(RxMain).GetState(), rxlogic::PrioOff);
        EXPECT_EQ(set.Mcm().GetState(), rxlogic::McmOff);
        EXPECT_FALSE(set.WxAlert(RxMain).IsBusy());
    }
}

} // namespace
} // namespace engines_testing
