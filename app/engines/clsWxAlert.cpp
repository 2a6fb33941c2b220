/*
 * Steps one receiver between watching its weather channel, checking it and sitting on it during an
 * alert. Start arms the task; OnTask then reads the station status and runs the step for the
 * current state, which moves from watching to checking once the scan lock is won. A check leads to
 * Alert or back to watching through EndAlert, which also ends an active alert and undoes its
 * tuning. SetWxChannel parks with the watch stopped and shares SaveTuning and TuneWxChannel with
 * Alert; saving must come first, as RestoreTuning does nothing without a saved tuning.
 */
#include "app/engines/clsWxAlert.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/ReentryGuard.h"
#include "app/core/ScanSet.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/engines/DigitalCalls.h"
#include "app/engines/ScanData.h"
#include "app/engines/WatchTimers.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/DialogHooks.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/rxlogic/EventBeep.h"
#include "app/rxlogic/LevelSteps.h"
#include "app/rxlogic/MemoryChannelOps.h"
#include "app/rxlogic/MemoryChannelTransfer.h"
#include "app/rxlogic/OperationSound.h"
#include "app/rxlogic/ReasonManagers.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/ReceiverSetters.h"
#include "app/rxlogic/SoundUtility.h"
#include "app/rxlogic/TenKeyState.h"
#include "app/rxlogic/Tuning.h"
#include "app/rxlogic/clsScanLock.h"
#include "app/rxlogic/indRxFunc.h"
#include "app/scope/ScopeEngine.h"

#include <array>

namespace engines {
namespace {

using rxlogic::CallRx;
using rxlogic::RxSlot;

constexpr int WxOwner = rxlogic::clsScanLock::WxOwner;
constexpr int CheckEveryMs = 5000;
constexpr int EventWx = 2;

// The receiver's alert statuses.
constexpr int StatusIdle = 0;
constexpr int StatusCheckingA = 1;
constexpr int StatusCheckingB = 2;
constexpr int StatusAlert = 3;

// Weather channels 1 to 10.
constexpr std::array<uint32_t, 10> WxFrequencies = {162550000, 162400000, 162475000, 162425000, 162450000,
                                                    162500000, 162525000, 161650000, 161775000, 163275000};

// Hands out the two status words in Ram by reference, so TickWatching tests the same words that
// OnTask passes to ReadStationStatus.
int32_t (&WxStationStatus(int rx))[2]
{
    return core::Ram.rx[rx].WxStationStatus;
}

} // namespace

clsWxAlert::clsWxAlert(core::TimerService& timers) : task_(core::cmcTask::Calling<&clsWxAlert::OnTask>(*this, timers))
{
}

clsWxAlert::~clsWxAlert() = default;

uint32_t clsWxAlert::WxFrequency(int channel)
{
    // Channel numbers start at 1 and the table at 0: channel 8 reads index 7, 161650000, while 0
    // and 11 give 0.
    if (channel < 1 || channel > static_cast<int>(WxFrequencies.size()))
        return 0;
    return WxFrequencies[static_cast<size_t>(channel - 1)];
}

bool clsWxAlert::IsBusy() const
{
    return state_ == rxlogic::WxAlertActive || parked_ != 0;
}

bool clsWxAlert::IsChannelTunable() const
{
    const uint32_t frequency = WxFrequency(core::ScanSet[rx_].WxChannel);
    return frequency != 0 && rxlogic::IsOutOfRange(frequency, rx_) == 0;
}

bool clsWxAlert::Start()
{
    // A running check or alert is ended before state_ is overwritten, because EndAlert chooses its
    // clean-up by the state it finds.
    if (state_ != rxlogic::WxOff)
        Stop(false);
    state_ = rxlogic::WxWatching;
    enabled_ = 1;
    EndAlert();
    task_.SetInterval(EngineTaskMs);
    core::SetRefreshFlag();
    return true;
}

void clsWxAlert::Stop(bool switchOff)
{
    task_.SetInterval(-1);
    // Has to come before state_ goes to WxOff: EndAlert stops the alert sound or the digital check
    // according to the old state.
    EndAlert();
    state_ = rxlogic::WxOff;
    if (switchOff)
        enabled_ = 0;
    core::SetRefreshFlag();
}

void clsWxAlert::SaveTuning()
{
    tuning_.Save(rx_);
    savedAgc_ = core::Sys[rx_].Agc;
}

void clsWxAlert::RestoreTuning()
{
    if (!tuning_.IsSaved())
        return;
    tuning_.RestoreChannel(rx_);
    // TuneWxChannel forces AGC on, so it is set back here if the user had it off.
    if (core::Sys[rx_].Agc != savedAgc_)
        rxlogic::SetAgc(rx_, savedAgc_ != 0);
    tuning_.Finish(rx_);
    parked_ = 0;
    core::SetRefreshFlag();
}

void clsWxAlert::TuneWxChannel()
{
    rxlogic::ScanLock[rx_].SetRequest(0);
    rxlogic::ScanLock[rx_].Access(false, WxOwner);
    const int channel = core::ScanSet[rx_].WxChannel;
    rxlogic::SetFrequency(WxFrequency(channel), rx_);
    channelInUse_ = channel;
    // The record is filled from the receiver after the frequency is set, then the fields that
    // matter for weather reception are overridden, so the rest keeps the receiver's current
    // values.
    rxlogic::ChannelFromReceiver(rx_, wxRecord_);
    wxRecord_.Mode = rxlogic::ModeFm;
    wxRecord_.Filter = rxlogic::Filter15k;
    wxRecord_.Dup = 0;
    wxRecord_.ToneType = 0;
    wxRecord_.Canceller = 0;
    wxRecord_.Reserved1 = 0;
    wxRecord_.Reserved2 = 0;
    rxlogic::LoadChannel(rx_, wxRecord_);
    if (core::Sys[rx_].Agc == 0)
        rxlogic::SetAgc(rx_, true);
    // The call is a toggle, so it may run only while VSC is on.
    if (core::Sys[rx_].Vsc != 0)
        rxlogic::ToggleVsc(rx_);
    SetAllReasons(rx_, rxlogic::ReasonHold, false);
    if (rxlogic::IsOperated(rx_)) {
        rxlogic::Dialogs().HideOptionDialog(rxlogic::OptionDialog::Offset, rx_);
        rxlogic::Dialogs().HideOptionDialog(rxlogic::OptionDialog::UserTs, rx_);
    }
    core::SetRefreshFlag();
}

// The scan, the priority watch and, on MAIN, the multi-channel monitor give
// the receiver up for good.
void clsWxAlert::StopOtherEngines()
{
    rxlogic::EngineHooks& engines = rxlogic::Engines();
    if (engines.ScanKind(rx_) != rxlogic::ScanNone || engines.PrioState(rx_) != rxlogic::PrioOff ||
        engines.IsPrioChannelShown(rx_)) {
        engines.SetPrioChannelView(rx_, false);
        engines.StopScan(rx_);
    }
    if (rx_ == core::RxMain && engines.McmState() != rxlogic::McmOff)
        engines.StopMcm();
}

bool clsWxAlert::SetWxChannel(bool on)
{
    if ((parked_ != 0) == on)
        return true;
    // Parking where the band plan refuses would leave the receiver on a
    // frequency it may not have: the tuning stays as it is.
    if (on && !IsChannelTunable()) {
        rxlogic::PlayOperationSound(rxlogic::ResultRefused);
        return false;
    }
    Stop(false);
    parked_ = 0;
    // Keeps RestartIfEnabled from starting the watch while the receiver is halfway between two
    // tunings.
    switching_ = 1;
    if (on) {
        StopOtherEngines();
        SaveTuning();
        TuneWxChannel();
        parked_ = 1;
    }
    rxlogic::Dialogs().UpdateWatchButtons();
    core::SetRefreshFlag();
    switching_ = 0;
    // Stop(false) left enabled_ alone, so leaving the weather channel brings an enabled watch
    // back; when parking has just begun, parked_ prevents that.
    RestartIfEnabled();
    return (parked_ != 0) == on;
}

bool clsWxAlert::RestartIfEnabled()
{
    if (enabled_ && state_ == rxlogic::WxOff && !switching_ && !parked_ &&
        !rxlogic::Engines().IsPrioChannelShown(rx_) && (rx_ == core::RxMain || core::Common.Dual != 0))
        Start();
    return state_ != rxlogic::WxOff;
}

void clsWxAlert::EndAlert()
{
    // Taken before anything is torn down, to decide below whether the receiver still has a check
    // to cancel.
    const int status = CallRx<RxSlot::RsGetWXAlertStat>(rx_);
    rxlogic::ScanLock[rx_].SetRequest(0);
    rxlogic::ScanLock[rx_].Access(false, WxOwner);
    if (state_ != rxlogic::WxOff) {
        if (state_ == rxlogic::WxAlertActive)
            rxlogic::Sounds().Stop();
        if (state_ == rxlogic::WxChecking && rx_ == core::RxMain)
            EndDigitalCheck();
        state_ = rxlogic::WxWatching;
    }
    // Statuses 1 and 2 mean a check is under way; sending channel 0 in place of 1 to 10 cancels
    // it.
    if (status != StatusIdle && status != StatusAlert)
        CallRx<RxSlot::RsSendWXAlert>(rx_, 0);
    if ((rxlogic::GetMuteReason(rx_) & rxlogic::ReasonHold) != 0) {
        const rxlogic::EngineHooks& engines = rxlogic::Engines();
        // A scan that was set aside keeps the receiver quiet until its
        // next scan command.
        if (engines.ScanKind(rx_) != rxlogic::ScanNone ||
            (rx_ == core::RxMain && engines.McmState() == rxlogic::McmScanning))
            SetAllReasons(rx_, rxlogic::ReasonAfterAlert, true);
        // The hold reason comes off after its replacement is set, so a set-aside scan has no
        // moment without a mute reason.
        SetAllReasons(rx_, rxlogic::ReasonHold, false);
    }
    RestoreTuning();
    if (state_ == rxlogic::WxWatching)
        checkTimer_.Start(IdleMeterMs);
}

void clsWxAlert::OnTask()
{
    // A call that arrives while a step is running returns at once, so the state is not advanced
    // twice.
    const core::ReentryGuard guard(inTask_);
    if (!guard.Entered())
        return;
    int32_t(&status)[2] = WxStationStatus(rx_);
    ReadStationStatus(rx_, status);
    if (task_.IsStopped())
        return;
    // Restarting the timer on each such step puts the next check off for as long as the condition
    // lasts, and dropping the request lets a waiting scan go on.
    if (core::Ram.rx[rx_].MonitorOn != 0 || (rx_ == core::RxSub && core::Common.Dual == 0)) {
        checkTimer_.Start(IdleMeterMs);
        rxlogic::ScanLock[rx_].SetRequest(0);
    }
    switch (state_) {
    case rxlogic::WxWatching:
        TickWatching();
        break;
    case rxlogic::WxChecking:
        TickChecking();
        break;
    case rxlogic::WxAlertActive:
        break;
    default:
        Stop(false);
        break;
    }
    scope::UpdateScopeSuspend();
    SettleStationStatus(status);
}

void clsWxAlert::TickWatching()
{
    if (!Elapsed(checkTimer_, CheckEveryMs))
        return;
    // The lock is tried only when the station is free. Otherwise the request asks the lock's
    // holder to step aside, as mcmoni does after its current measurement, and since the timer is
    // not restarted the next task step tries again.
    if (IsStationFree(WxStationStatus(rx_)) && rxlogic::ScanLock[rx_].Access(true, WxOwner))
        BeginCheck();
    else
        rxlogic::ScanLock[rx_].SetRequest(1);
}

void clsWxAlert::BeginCheck()
{
    state_ = rxlogic::WxChecking;
    SetAllReasons(rx_, rxlogic::ReasonHold, true);
    CallRx<RxSlot::RsSendWXAlert>(rx_, core::ScanSet[rx_].WxChannel);
    if (rx_ == core::RxMain) {
        EndDvCallDisplay();
        BeginDigitalCheck();
    }
}

void clsWxAlert::TickChecking()
{
    switch (CallRx<RxSlot::RsGetWXAlertStat>(rx_)) {
    case StatusCheckingA:
    case StatusCheckingB:
        break;
    case StatusAlert:
        Alert();
        break;
    // Any other status, idle included, means the check ended without an alert; EndAlert releases
    // the lock and starts the next waiting period.
    default:
        EndAlert();
        break;
    }
}

void clsWxAlert::Alert()
{
    if (rx_ == core::RxMain)
        DropDigitalCheck();
    StopOtherEngines();
    if (rxlogic::IsOperated(rx_)) {
        rxlogic::ClearTenKeyDigits();
        rxlogic::CancelTenKeyEntry();
    }
    // Tested before the tuning is saved, so a refused channel leaves the receiver where it was and
    // the watch running.
    if (!IsChannelTunable()) {
        EndAlert();
        rxlogic::PlayOperationSound(rxlogic::ResultRefused);
        return;
    }
    state_ = rxlogic::WxAlertActive;
    SaveTuning();
    TuneWxChannel();
    rxlogic::PlayEventBeep(EventWx, rx_);
}

} // namespace engines
