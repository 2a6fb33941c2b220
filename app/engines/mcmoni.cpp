/*
 * Measures the monitor's channels on MAIN, one task step at a time. In a scan, NextChannel tunes a
 * usable channel and sends the scan request, TickScanning waits for the receiver's answer, and
 * Measure stores the reading and asks for the next channel. The running pass collects in listA_
 * and is copied to listB_, the list GetLevels returns, when it wraps. StartSingle takes over when
 * no channel can follow or the receiver's monitor goes on, and TickSingle writes straight to
 * listB_. Scanning needs the scan lock, which a hold gives up and must win back.
 */
#include "app/engines/mcmoni.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Ram.h"
#include "app/core/ReentryGuard.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/engines/ScanData.h"
#include "app/engines/WatchTimers.h"
#include "app/memory/LiveTables.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/rxlogic/MemoryChannelOps.h"
#include "app/rxlogic/ReasonManagers.h"
#include "app/rxlogic/clsScanLock.h"
#include "app/rxlogic/indRxFunc.h"
#include "app/scope/ScopeEngine.h"

#include <algorithm>

namespace engines {
namespace {

using rxlogic::CallRx;
using rxlogic::RxSlot;

constexpr int Rx = core::RxMain;
constexpr int McmOwner = rxlogic::clsScanLock::McmOwner;

// Scan flags of the channel being measured.
constexpr uint8_t SignalReported = 1;
constexpr uint8_t SignalDetected = 2;

rxlogic::clsScanLock& Lock()
{
    return rxlogic::ScanLock[Rx];
}

// n is used as an index as it stands, so it must already lie within the bank; Select refuses
// numbers outside 0 to 24 and NextChannel wraps there.
const memory::memchtable& Channel(int bank, int n)
{
    return memory::EntryAt(memory::LiveTables.McmBank, bank).Ch[static_cast<size_t>(n)];
}

bool IsBad(const memory::memchtable& channel)
{
    return !channel.Used || rxlogic::IsOutOfRange(channel.Freq, Rx) != 0;
}

// Leaves the flags alone: NextChannel sets the narrow-band flag afresh for a channel it tunes.
void ClearReadings(McmLevels& levels)
{
    for (McmLevel& level : levels) {
        level.signalClass = 0;
        level.bar = 0;
    }
}

} // namespace

mcmoni::mcmoni(const MeterScale& scale, core::TimerService& timers)
    : scale_(scale), task_(core::cmcTask::Calling<&mcmoni::OnTask>(*this, timers))
{
}

mcmoni::~mcmoni() = default;

bool mcmoni::IsHolding() const
{
    return state_ == rxlogic::McmScanning && hold_ != 0;
}

void mcmoni::Select(int bank, int channel)
{
    if (bank < 0 || bank >= memory::McmBankCount || channel < 0 || channel >= McmCells)
        return;
    bool rescan = false;
    if (bank != bank_) {
        // Noted before Stop, which sets the state to off. The old readings belong to the other
        // bank, so they are cleared as well.
        rescan = state_ == rxlogic::McmScanning;
        Stop();
        ClearLevels();
    }
    bank_ = bank;
    selected_ = channel;
    if (rescan && !StartScan())
        Stop();
    core::SetRefreshFlag();
}

void mcmoni::ClearLevels()
{
    ClearReadings(listA_);
    ClearReadings(listB_);
    core::SetRefreshFlag();
}

bool mcmoni::StartScan()
{
    hold_ = 0;
    resumeAfterMonitor_ = 0;
    // A weather check in progress holds the lock as WxOwner, so it is ended before the lock is
    // asked for.
    EndWxCheck(Rx);
    if (!Lock().Access(true, McmOwner))
        return false;
    ClearReadings(listA_);
    // Starting on cell 24 makes the first step land on (24 + 1) % 25 = 0. That counts as a wrap,
    // and the firstPass argument keeps it from copying the empty listA_ over the last readings.
    position_ = McmCells - 1;
    SwitchMonitorOff(Rx);
    const bool found = NextChannel(true);
    if (found)
        task_.SetInterval(EngineTaskMs);
    else
        Lock().Access(false, McmOwner);
    core::SetRefreshFlag();
    core::SetSendFlag();
    return found;
}

void mcmoni::StartSingle()
{
    Stop();
    state_ = rxlogic::McmOneChannel;
    task_.SetInterval(EngineTaskMs);
}

void mcmoni::Stop()
{
    task_.SetInterval(-1);
    if (state_ != rxlogic::McmOff) {
        EndWxCheck(Rx);
        const int former = state_;
        state_ = rxlogic::McmOff;
        if (former == rxlogic::McmScanning) {
            SendScanState(Rx);
            SetActiveNb(false);
        }
        Lock().Access(false, McmOwner);
        hold_ = 0;
        resumeAfterMonitor_ = 0;
        core::SetRefreshFlag();
        ClearAfterAlertReason(Rx);
    }
    core::SetSendFlag();
}

void mcmoni::TuneChannel(int n, bool asScanData)
{
    const memory::memchtable& channel = Channel(bank_, n);
    rxlogic::LoadChannel(Rx, channel);
    if (asScanData)
        SendChannelScanData(Rx, channel, 0);
}

void mcmoni::TuneSelected()
{
    TuneChannel(selected_, false);
}

void mcmoni::SetHold(bool on)
{
    if ((hold_ != 0) == on)
        return;
    // Holding mutes the receiver and frees the lock for whoever asked, but state_ stays
    // McmScanning so that TickScanning can lift the hold later.
    if (on) {
        SetAllReasons(Rx, rxlogic::ReasonHold, true);
        hold_ = 1;
        SendScanState(Rx);
        SetActiveNb(false);
        Lock().Access(false, McmOwner);
        return;
    }
    // If the lock is still taken the hold stays, and a later task step tries again.
    if (!Lock().Access(true, McmOwner))
        return;
    hold_ = 0;
    if (!NextChannel(false))
        StartSingle();
}

void mcmoni::SetActiveNb(bool on)
{
    // Stands before the early return, so the meter-hiding reason is applied even when the NB state
    // does not change.
    rxlogic::SetSmeterHideReason(rxlogic::ReasonMcmMeasure, on, Rx);
    if ((activeNb_ != 0) == on)
        return;
    activeNb_ = on ? 1 : 0;
    CallRx<RxSlot::RsSetNb>(Rx, int32_t{rxlogic::GetEffectiveNb(Rx)});
}

// The next usable channel after the position; a pass that wraps past
// channel 0 becomes the last completed pass.
bool mcmoni::NextChannel(bool firstPass)
{
    if (!Lock().Access(true, McmOwner))
        return false;
    // At most one full round is tried, so a bank without a usable channel ends with false. From
    // position 23 with only channel 2 usable, the tries are 24, 0, 1 and 2.
    for (int tried = 0; tried < McmCells; ++tried) {
        position_ = (position_ + 1) % McmCells;
        if (position_ == 0) {
            // The copy must precede the clearing of cell 0 below, or the finished pass would lose
            // its first reading.
            if (!firstPass)
                listB_ = listA_;
            core::SetRefreshFlag();
        }
        McmLevel& level = listA_[static_cast<size_t>(position_)];
        level.signalClass = 0;
        level.bar = 0;
        const memory::memchtable& channel = Channel(bank_, position_);
        if (IsBad(channel))
            continue;
        TuneChannel(position_, true);
        state_ = rxlogic::McmScanning;
        SetActiveNb(true);
        SendScanState(Rx);
        // A signal seen on the previous channel must not count for this one.
        scanFlags_ = 0;
        if (rxlogic::IsNbModeFilter(channel.Mode, channel.Filter))
            level.flags |= McmLevel::NarrowBand;
        else
            level.flags &= static_cast<uint8_t>(~McmLevel::NarrowBand);
        return true;
    }
    return false;
}

void mcmoni::OnTask()
{
    const core::ReentryGuard guard(inTask_);
    if (!guard.Entered())
        return;
    if (state_ == rxlogic::McmOneChannel)
        TickSingle();
    else if (state_ == rxlogic::McmScanning)
        TickScanning();
    else
        task_.SetInterval(-1);
    scope::UpdateScopeSuspend();
}

void mcmoni::TickSingle()
{
    if (resumeAfterMonitor_ && core::Ram.rx[Rx].MonitorOn == 0) {
        StartScan();
        return;
    }
    const memory::memchtable& channel = Channel(bank_, selected_);
    const bool bad = IsBad(channel);
    const uint32_t frequency = core::Sys[Rx].Freq;
    // The meter is credited to the selected cell only while MAIN is on that channel's frequency,
    // or has none and the channel is unusable. Tuning elsewhere ends the single mode.
    if ((frequency == 0 && bad) || frequency == channel.Freq) {
        McmLevel& level = listB_[static_cast<size_t>(selected_)];
        if (bad) {
            level.bar = 0;
        } else {
            level.flags &= static_cast<uint8_t>(~McmLevel::NarrowBand);
            level.bar = scale_.bar(scale_.segments(CallRx<RxSlot::RsGetSmeter>(Rx)));
        }
    } else {
        Stop();
    }
    core::SetRefreshFlag();
}

void mcmoni::TickScanning()
{
    const int32_t request = Lock().GetRequest();
    if (core::Ram.rx[Rx].MonitorOn != 0) {
        StartSingle();
        // Set after StartSingle, whose call to Stop clears it; TickSingle uses it to restart the
        // scan once the monitor is off.
        resumeAfterMonitor_ = 1;
    } else if (request == 0 && Lock().Access(true, McmOwner)) {
        SetHold(false);
    }
    if (state_ != rxlogic::McmScanning || hold_)
        return;
    switch (CallRx<RxSlot::RsGetScanStat>(Rx)) {
    case ScanStatusNoSignal:
        Measure(request);
        break;
    case ScanStatusWorking:
        break;
    // The signal is just noted here; the reading is taken when a later status shows the receiver
    // has moved on to one of the states below.
    case ScanStatusSignal:
        scanFlags_ |= SignalDetected | SignalReported;
        break;
    case ScanStatusWorkingA:
    case ScanStatusWorkingB:
    case ScanStatusFound:
        if (scanFlags_ & SignalDetected) {
            scanFlags_ |= SignalReported;
            Measure(request);
        }
        break;
    default:
        Stop();
        break;
    }
}

// The channel's reading goes into the pass in progress; a narrow-band
// channel counts only with a signal the receiver reported.
void mcmoni::Measure(int32_t request)
{
    McmLevel& level = listA_[static_cast<size_t>(position_)];
    const bool narrow = (level.flags & McmLevel::NarrowBand) != 0;
    const bool reported = (scanFlags_ & SignalReported) != 0;
    const int32_t reading = !narrow || reported ? CallRx<RxSlot::RsGetSmeter>(Rx) : 0;
    const uint16_t segments = scale_.segments(reading);
    level.bar = scale_.bar(segments);
    level.signalClass = scale_.signalClass(segments);
    // A reported signal lifts a narrow-band cell to at least class 1, even where the scale gives
    // 0; without one the reading and class are both 0.
    if (narrow)
        level.signalClass = reported ? std::max(level.signalClass, 1) : 0;
    // The reading is stored before the hold, so stepping aside does not lose this channel's
    // measurement.
    if (request != 0)
        SetHold(true);
    else if (!NextChannel(false))
        StartSingle();
}

} // namespace engines
