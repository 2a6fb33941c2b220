/*
 * Moves a receiver between its saved VFO and the priority channel, either for plain listening or
 * as a watch. The watch goes from watching to checking when the interval has passed, then to
 * listening if the receiver reports a signal, and back to watching through ReturnToVfo. OnTask
 * drives these states and takes, yields and regains the scan lock. The saved tuning in vfo_ serves
 * both uses, so Stop comes before either one starts.
 */
#include "app/engines/clsPrio.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Ram.h"
#include "app/core/ReentryGuard.h"
#include "app/core/ScanSet.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/engines/DigitalCalls.h"
#include "app/engines/ScanData.h"
#include "app/engines/WatchTimers.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/DialogHooks.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/rxlogic/MemoryChannelOps.h"
#include "app/rxlogic/MemoryChannelTransfer.h"
#include "app/rxlogic/OperationSound.h"
#include "app/rxlogic/ReasonManagers.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/TenKeyState.h"
#include "app/rxlogic/clsScanLock.h"
#include "app/rxlogic/indRxFunc.h"
#include "app/scope/ScopeEngine.h"

namespace engines {
namespace {

using rxlogic::CallRx;
using rxlogic::RxSlot;

constexpr int PrioOwner = rxlogic::clsScanLock::ScanOwner;

// The receiver's scan statuses during a check.
constexpr int StatusCheckingFirst = ScanStatusWorking;
constexpr int StatusCheckingLast = ScanStatusWorkingB;

constexpr int DelayTypeTimed = 1;
constexpr int DelayTypeWrite = 2;

// Current and previous.
int32_t (&PrioStationStatus(int rx))[2]
{
    return core::Ram.rx[rx].PrioStationStatus;
}

} // namespace

clsPrio::clsPrio(core::TimerService& timers) : task_(core::cmcTask::Calling<&clsPrio::OnTask>(*this, timers))
{
}

clsPrio::~clsPrio() = default;

// Does nothing without a saved tuning, so the paths through ReturnToVfo may call it whether or not
// the channel was recalled.
void clsPrio::RestoreVfo()
{
    if (!vfo_.IsSaved())
        return;
    vfo_.RestoreChannel(rx_);
    memory::memchtable& record = vfo_.Record();
    // The scan data sent next must carry the frequency the receiver has after the restore.
    record.Freq = core::Sys[rx_].Freq;
    SendChannelScanData(rx_, record, 0);
    vfo_.Finish(rx_);
    onPrio_ = 0;
    core::SetRefreshFlag();
}

void clsPrio::TunePriorityChannel(int flag)
{
    const core::scanset_s& set = core::ScanSet[rx_];
    rxlogic::RecallMemoryChannel(rx_, set.PrioBank, set.PrioCh);
    SendChannelScanData(rx_, rxlogic::LiveChannel({set.PrioBank, set.PrioCh}), flag);
    core::SetRefreshFlag();
}

bool clsPrio::IsPriorityChannelUsable() const
{
    // The numbers are checked before they pick a channel; a negative or too large one counts as
    // unusable.
    const core::scanset_s& set = core::ScanSet[rx_];
    if (set.PrioBank < 0 || set.PrioBank >= memory::MemBankCount || set.PrioCh < 0 ||
        set.PrioCh >= memory::MemChPerBank)
        return false;
    return rxlogic::IsChannelUsable(rxlogic::LiveChannel({set.PrioBank, set.PrioCh}), rx_);
}

bool clsPrio::SetOn(bool on)
{
    if ((onPrio_ != 0) != on) {
        // Also does the switching off: it ends a watch and restores the VFO through ReturnToVfo.
        Stop();
        onPrio_ = 0;
        if (on) {
            rxlogic::EngineHooks& engines = rxlogic::Engines();
            if (engines.ScanKind(rx_) != rxlogic::ScanNone)
                engines.StopScan(rx_);
            // Held off while the tuning is saved and the channel recalled; the call with false
            // below lifts this on each path, also when the channel is unusable.
            engines.SuspendWxWatch(rx_, true);
            if (rx_ == core::RxMain && engines.McmState() != rxlogic::McmOff)
                engines.StopMcm();
            if (IsPriorityChannelUsable()) {
                vfo_.Save(rx_);
                TunePriorityChannel(0);
                onPrio_ = 1;
            }
        }
        core::SetRefreshFlag();
        rxlogic::Dialogs().UpdateWatchButtons();
        rxlogic::Engines().SuspendWxWatch(rx_, false);
    }
    // False after a switch-on means that the channel was not usable and the receiver stays on its
    // VFO.
    return (onPrio_ != 0) == on;
}

bool clsPrio::Start()
{
    Stop();
    if (IsPriorityChannelUsable()) {
        core::Ram.rx[rx_].Scan.Paused = 0;
        paused_ = 0;
        // Set before ReturnToVfo, which starts the interval meter only in this state.
        state_ = rxlogic::PrioWatching;
        ReturnToVfo();
        task_.SetInterval(EngineTaskMs);
    }
    core::SetRefreshFlag();
    core::SetSendFlag();
    return state_ != rxlogic::PrioOff;
}

void clsPrio::Stop()
{
    task_.SetInterval(-1);
    // Must run while state_ still tells of a check, or the digital check and the S-meter hiding
    // would not be ended. The lock is given back only after the retune.
    ReturnToVfo();
    state_ = rxlogic::PrioOff;
    rxlogic::ScanLock[rx_].Access(false, PrioOwner);
    paused_ = 0;
    core::SetRefreshFlag();
    core::SetSendFlag();
}

void clsPrio::ReturnToVfo()
{
    // Kept because state_ changes before the clean-up that depends on it.
    const bool wasChecking = state_ == rxlogic::PrioChecking;
    if (wasChecking && rx_ == core::RxMain)
        EndDigitalCheck();
    if (state_ != rxlogic::PrioOff)
        state_ = rxlogic::PrioWatching;
    if (wasChecking) {
        // The mute spans the whole retune to the VFO. The S-meter has been hidden since
        // TickWatching began the check.
        rxlogic::SetMuteReason(rxlogic::ReasonPrioSwitch, true, rx_);
        SendScanState(rx_);
        RestoreVfo();
        rxlogic::SetMuteReason(rxlogic::ReasonPrioSwitch, false, rx_);
        rxlogic::SetSmeterHideReason(rxlogic::ReasonPrioSwitch, false, rx_);
    } else {
        RestoreVfo();
    }
    // The interval counts from the return, so time spent on the channel does not shorten it.
    if (state_ == rxlogic::PrioWatching)
        intervalTimer_.Start(IdleMeterMs);
}

// Pausing keeps what remains on the meters and frees the lock; resuming needs the lock, and
// without it the watch stays paused until a later step. Time in the pause does not count: paused
// at 998000, two seconds into a 5-second interval, the watch still has three seconds to go
// afterwards.
void clsPrio::SetPaused(bool pause)
{
    if ((paused_ != 0) == pause)
        return;
    if (pause) {
        paused_ = 1;
        pausedInterval_ = intervalTimer_.Remaining();
        pausedSignalLost_ = signalLostTimer_.Remaining();
        rxlogic::ScanLock[rx_].Access(false, PrioOwner);
        return;
    }
    if (!rxlogic::ScanLock[rx_].Access(true, PrioOwner))
        return;
    paused_ = 0;
    intervalTimer_.Start(pausedInterval_);
    signalLostTimer_.Start(pausedSignalLost_);
    // The settle time is not carried over but starts afresh, as the receiver was in other hands.
    settleTimer_.Start(SettleTime(rx_));
}

// The user is busy with the receiver: no check begins meanwhile.
bool clsPrio::IsPostponed() const
{
    const core::ram_rx_s& ram = core::Ram.rx[rx_];
    return ram.MonitorOn != 0 || ram.Scan.Paused != 0 || (rxlogic::IsTenKeyEntryOpen() && rxlogic::IsOperated(rx_)) ||
           rxlogic::IsReceiverDialogOpen(rx_);
}

void clsPrio::RestartMeters()
{
    intervalTimer_.Start(IdleMeterMs);
    signalLostTimer_.Start(IdleMeterMs);
}

void clsPrio::OnTask()
{
    const core::ReentryGuard guard(inTask_);
    if (!guard.Entered())
        return;
    // Read even when the task is stopped, so that the previous status is up to date when a watch
    // starts.
    ReadStationStatus(rx_, PrioStationStatus(rx_));
    if (task_.IsStopped())
        return;
    rxlogic::clsScanLock& lock = rxlogic::ScanLock[rx_];
    // Read once, so that resuming and pausing in this step go by the same answer.
    const int32_t request = lock.GetRequest();
    // Restarted at each step while the user is busy, so a full interval passes afterwards before a
    // check. A stay on the channel is prolonged the same way.
    if (IsPostponed())
        RestartMeters();
    if (state_ != rxlogic::PrioOff && core::Ram.rx[rx_].Scan.Paused == 0 && request == 0 &&
        lock.Access(true, PrioOwner))
        SetPaused(false);
    if (!paused_) {
        switch (state_) {
        case rxlogic::PrioWatching:
            TickWatching();
            break;
        case rxlogic::PrioChecking:
            TickChecking();
            break;
        case rxlogic::PrioListening:
            TickListening();
            break;
        default:
            // Reached with the watch off: Stop ends the task that still runs.
            Stop();
            break;
        }
    }
    // A check in progress is not broken off; the request waits until it has led back to the VFO or
    // to listening.
    if ((state_ == rxlogic::PrioWatching || state_ == rxlogic::PrioListening) && request != 0)
        SetPaused(true);
    scope::UpdateScopeSuspend();
    SettleStationStatus(PrioStationStatus(rx_));
}

void clsPrio::TickWatching()
{
    // The lock comes last, so it is asked for only when a check is due and the station is free.
    if (!Elapsed(intervalTimer_, core::ScanSet[rx_].PrioInterval * 1000) || !IsStationFree(PrioStationStatus(rx_)) ||
        !rxlogic::ScanLock[rx_].Access(true, PrioOwner))
        return;
    // Tested again at each check, since the channel or its settings can change while the watch
    // runs.
    if (!IsPriorityChannelUsable()) {
        Stop();
        rxlogic::PlayOperationSound(rxlogic::ResultRefused);
        return;
    }
    // Ended by EndDigitalCheck on the way back to the VFO, or by DropDigitalCheck when a signal is
    // found.
    if (rx_ == core::RxMain)
        BeginDigitalCheck();
    // Comes before the recall, so that the change of channel is not heard.
    rxlogic::SetMuteAndBusyHideReason(rxlogic::ReasonScanStep, true, rx_);
    vfo_.Save(rx_);
    const bool p25Vfo = rx_ == core::RxMain && vfo_.Record().Freq != 0 && vfo_.Record().Mode == rxlogic::ModeP25;
    TunePriorityChannel(p25Vfo ? 1 : 0);
    state_ = rxlogic::PrioChecking;
    rxlogic::SetSmeterHideReason(rxlogic::ReasonPrioSwitch, true, rx_);
    SendScanState(rx_);
}

void clsPrio::TickChecking()
{
    // Asked again at each step while the receiver works; a final status other than found sends it
    // back to the VFO.
    const int status = CallRx<RxSlot::RsGetScanStat>(rx_);
    if (status >= StatusCheckingFirst && status <= StatusCheckingLast)
        return;
    if (status != ScanStatusFound) {
        ReturnToVfo();
        return;
    }
    state_ = rxlogic::PrioListening;
    SendScanState(rx_);
    rxlogic::SetSmeterHideReason(rxlogic::ReasonPrioSwitch, false, rx_);
    // From here intervalTimer_ measures the stay on the channel instead of the wait between
    // checks.
    RestartMeters();
    settleTimer_.Start(SettleTime(rx_));
    if (rx_ == core::RxMain)
        DropDigitalCheck();
}

void clsPrio::TickListening()
{
    const core::scanset_s& set = core::ScanSet[rx_];
    // All three must be non-zero, so a closed audio gate or voice squelch counts as no signal even
    // on a busy channel.
    const bool signal = CallRx<RxSlot::RsGetBusy>(rx_) != 0 && CallRx<RxSlot::RsGetAfopen>(rx_) != 0 &&
                        CallRx<RxSlot::RsGetVscbusy>(rx_) != 0;
    bool leave = false;
    // Each step with a signal starts the count again, so short gaps do not add up. With
    // RestartDelay 2 the signal must be missing for two seconds on end, and the settle time must
    // be over.
    if (signal)
        signalLostTimer_.Start(IdleMeterMs);
    else if (settleTimer_.Remaining() == 0 && Elapsed(signalLostTimer_, set.RestartDelay * 1000))
        leave = true;
    // For these two delay types the stay is limited even while the signal lasts; with the others
    // only the loss of the signal ends it.
    if ((set.DelayType == DelayTypeTimed || set.DelayType == DelayTypeWrite) &&
        Elapsed(intervalTimer_, core::ScanDelayTime(set.Delay)))
        leave = true;
    if (leave)
        ReturnToVfo();
}

} // namespace engines
