/*
 * Runs the program, auto memory-write, memory and tone scans of each receiver. StartScan takes the
 * receiver's scan lock, makes the first step and starts the timer. Each tick then reads the status
 * the receiver reports and steps on, holds on a signal or stops. Progress lives in
 * core::Ram.rx[rx].Scan, where kind ScanNone means no scan, and the user's choices in
 * core::ScanSet. The lock is shared with other engines: when one asks for it the scan is held and
 * lets go, and a later tick takes it back.
 */
#include "app/engines/ScanEngine.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Ram.h"
#include "app/core/ReentryGuard.h"
#include "app/core/ScanSet.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/core/cmcTask.h"
#include "app/engines/ScanData.h"
#include "app/engines/WatchTimers.h"
#include "app/memory/LiveTables.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/DialStep.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/rxlogic/MemoryChannelOps.h"
#include "app/rxlogic/MemoryChannelTransfer.h"
#include "app/rxlogic/OperationSound.h"
#include "app/rxlogic/ReasonManagers.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/ReceiverSetters.h"
#include "app/rxlogic/Tuning.h"
#include "app/rxlogic/clsScanLock.h"
#include "app/rxlogic/indRxFunc.h"
#include "app/scope/ScopeEngine.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace engines {
namespace {

using core::scanstate_s;
using rxlogic::CallRx;
using rxlogic::RxSlot;

constexpr uint32_t MuteStepFromHz = 5000;
constexpr int AttUnchanged = 2;
constexpr int ToneCtcss = 1;
constexpr int CtcssCount = 51;
constexpr int DtcsCount = 104;
constexpr int SpeedDelayStep = 5;
constexpr int SpeedDelayMost = 100;
constexpr int MostMemorySteps = memory::MemChCount;
constexpr int ProgramSkip = 2;
constexpr uint32_t CompareUnitHz = 100;
constexpr const char* AutoWriteName = "NONAME";

std::unique_ptr<core::cmcTask> scanTimers[core::ReceiverCount];
// One flag per receiver, so a tick entered again from within itself is dropped while the other
// receiver's tick can still run.
bool inTick[core::ReceiverCount] = {};

scanstate_s& State(int rx)
{
    return core::Ram.rx[rx].Scan;
}

bool TakeLock(int rx)
{
    return rxlogic::ScanLock[rx].Access(true, rxlogic::clsScanLock::ScanOwner);
}

void ReleaseLock(int rx)
{
    rxlogic::ScanLock[rx].Access(false, rxlogic::clsScanLock::ScanOwner);
}

void SetScanTimer(int rx, bool on)
{
    if (scanTimers[rx])
        scanTimers[rx]->SetInterval(on ? EngineTaskMs : -1);
}

void OnScanTimer(void* user, core::cmcTask& /*task*/)
{
    ScanTick(static_cast<int>(reinterpret_cast<intptr_t>(user)));
}

bool SameFrequency(uint32_t a, uint32_t b)
{
    // This compares whole 100 Hz units, not distance: 145000000 and 145000099 match, but 145000099
    // and 145000100 do not, though they lie 1 Hz apart.
    return a / CompareUnitHz == b / CompareUnitHz;
}

bool IsInBank(int bank, uint32_t frequency)
{
    const memory::banktable& channels = memory::EntryAt(memory::LiveTables.Bank, bank);
    return std::any_of(channels.Ch.begin(), channels.Ch.end(), [frequency](const memory::memchtable& channel) {
        return channel.Used && SameFrequency(channel.Freq, frequency);
    });
}

std::optional<int> FirstFreeChannel(int bank)
{
    const memory::banktable& channels = memory::EntryAt(memory::LiveTables.Bank, bank);
    for (int ch = 0; ch < memory::MemChPerBank; ++ch) {
        if (!channels.Ch[static_cast<size_t>(ch)].Used)
            return ch;
    }
    return std::nullopt;
}

bool IsProgramSkipped(uint32_t frequency)
{
    for (const memory::banktable& bank : memory::LiveTables.Bank) {
        for (const memory::memchtable& channel : bank.Ch) {
            // Channels of all banks count, not just those of the bank in use.
            if (channel.Used && channel.Skip == ProgramSkip && SameFrequency(channel.Freq, frequency))
                return true;
        }
    }
    return false;
}

bool IsProgramKind(int kind)
{
    return kind == rxlogic::ScanProgram || kind == rxlogic::ScanAutoMw;
}

bool ToBeSkipped(int rx)
{
    // With MONI on nothing is skipped, so the user can listen to any frequency.
    if (core::Ram.rx[rx].MonitorOn)
        return false;
    const int kind = State(rx).Kind;
    const uint32_t frequency = core::Sys[rx].Freq;
    const core::scanset_s& set = core::ScanSet[rx];
    // A frequency already in the bank has nothing more to give this scan. This holds whatever the
    // program-skip setting says.
    if (kind == rxlogic::ScanAutoMw && IsInBank(set.MwBank, frequency))
        return true;
    return set.Pskip && IsProgramKind(kind) && IsProgramSkipped(frequency);
}

void StopWithRefusal(int rx)
{
    StopScan(rx);
    rxlogic::PlayOperationSound(rxlogic::ResultRefused);
}

// The auto memory-write scan keeps a frequency it is not in its bank yet in
// the bank's first free channel; a full bank ends the scan. False when the
// scan ended.
bool AutoMemoryWrite(int rx)
{
    // True tells the caller to carry on, so the other kinds pass straight through.
    if (State(rx).Kind != rxlogic::ScanAutoMw)
        return true;
    const int bank = core::ScanSet[rx].MwBank;
    if (IsInBank(bank, core::Sys[rx].Freq))
        return true;
    const std::optional<int> free = FirstFreeChannel(bank);
    if (!free) {
        StopWithRefusal(rx);
        return false;
    }
    rxlogic::WriteChannel(rx, {bank, *free}, AutoWriteName);
    return true;
}

// Kinds 1 and 2: one dial step within the edges and outside the skip areas.
bool ProgramStep(int rx)
{
    scanstate_s& s = State(rx);
    rxlogic::Engines().ReleaseAfc(rx);
    if (s.Kind == rxlogic::ScanAutoMw) {
        const int bank = core::ScanSet[rx].MwBank;
        const std::optional<int> free = FirstFreeChannel(bank);
        rxlogic::SetBankChannel(rx, bank, free.value_or(memory::MemChPerBank - 1));
        // A full bank ends the scan: the false result makes ScanStep stop it with the refusal
        // sound. The receiver has by then been set to the bank's last channel.
        if (!free)
            return false;
    }
    const uint32_t next = rxlogic::ComputeDialStep(rx, s.Down == 0);
    // A dial step that leads nowhere would be repeated at each step, so it ends the scan.
    if (next == core::Sys[rx].Freq)
        return false;
    // Steps of 5 kHz and more are muted before the frequency changes. SendScanCommand uses the
    // same limit and does not count them as small.
    if (rxlogic::GetTuningStepHz(rx) >= MuteStepFromHz)
        rxlogic::SetMuteAndBusyHideReason(rxlogic::ReasonScanStep, true, rx);
    rxlogic::SetFrequencyAuto(next, rx);
    SendVfoSettings(rx);
    return true;
}

// The scan-settings tick of each mode; none for the unused mode 4.
constexpr uint8_t core::scanset_s::*ModeTicks[rxlogic::ModeCount] = {
    &core::scanset_s::Lsb, &core::scanset_s::Usb, &core::scanset_s::Am, &core::scanset_s::Cw,  nullptr,
    &core::scanset_s::Fm,  &core::scanset_s::Wfm, &core::scanset_s::Dv, &core::scanset_s::P25,
};

bool IsModeTicked(const core::scanset_s& set, int32_t mode)
{
    // The null entry has to be caught here, since reading through a null member pointer is
    // undefined.
    if (mode < 0 || mode >= rxlogic::ModeCount || ModeTicks[mode] == nullptr)
        return false;
    return set.*ModeTicks[mode] != 0;
}

bool IsChannelTaken(int rx, int bank, const memory::memchtable& channel)
{
    const core::scanset_s& set = core::ScanSet[rx];
    constexpr int LinkedBanks = 2;
    if (set.BankScanType == LinkedBanks && !set.banksel[bank])
        return false;
    // Each filter counts if its setting is on, and a channel must pass all of those. With Skip on,
    // any non-zero skip mark leaves the channel out, the program-skip mark included.
    return rxlogic::IsChannelUsable(channel, rx) && (!set.Sel || channel.Sel == 1) &&
           (!set.Skip || channel.Skip == 0) && (!set.Mode || IsModeTicked(set, channel.Mode));
}

// Kind 3: the next channel that passes the filters, within the bank or
// across the banks.
bool MemoryStep(int rx)
{
    const int direction = State(rx).Down ? -1 : 1;
    const int startBank = core::Sys[rx].Bank;
    const int startChannel = core::Sys[rx].Ch;
    const bool crossBanks = core::ScanSet[rx].BankScanType != 0;
    // The channel landed on after running over the end of a bank: 0 going up, the last one going
    // down. Landing on it is what moves the search to the neighbouring bank.
    const int wrapChannel = direction > 0 ? 0 : memory::MemChPerBank - 1;
    int bank = startBank;
    int ch = startChannel;
    for (int tried = 0; tried < MostMemorySteps; ++tried) {
        ch = (ch + direction + memory::MemChPerBank) % memory::MemChPerBank;
        if (crossBanks && ch == wrapChannel)
            bank = (bank + direction + memory::MemBankCount) % memory::MemBankCount;
        // Back at the start, no other channel passed. The start channel itself is not tried, so a
        // scan with a single usable channel ends instead of recalling it again and again.
        if (bank == startBank && ch == startChannel)
            return false;
        const memory::memchtable& channel = rxlogic::LiveChannel({bank, ch});
        if (IsChannelTaken(rx, bank, channel)) {
            rxlogic::RecallMemoryChannel(rx, bank, ch);
            rxlogic::SetMuteAndBusyHideReason(rxlogic::ReasonScanStep, true, rx);
            SendChannelScanData(rx, channel, 0);
            return true;
        }
    }
    return false;
}

// Kind 4: the next CTCSS tone or DTCS code, wrapping round.
bool ToneStep(int rx)
{
    scanstate_s& s = State(rx);
    const core::sys_s& sys = core::Sys[rx];
    const int32_t kind = sys.Tone & rxlogic::ToneKindMask;
    // The tone scan needs FM and the same kind of tone it started with. If the user changes either
    // on the way, the step fails and the scan ends.
    if (sys.Freq == 0 || rxlogic::GetMode(rx) != rxlogic::ModeFm || kind == rxlogic::ToneOff ||
        (sys.Tone & rxlogic::ToneTsql) != s.ToneKind)
        return false;
    const int count = s.ToneKind == ToneCtcss ? CtcssCount : DtcsCount;
    const int move = s.Down ? -1 : 1;
    // Indexes run from 1 to count. With 51 tones, 51 going up gives (50 + 1) % 51 + 1 = 1. Going
    // down from 1 gives -1, which the added count turns into 50, so the result is 51. An index of
    // 0 going up gives 1.
    s.ToneIndex = ((std::clamp(s.ToneIndex, 0, count) - 1 + move) % count + count) % count + 1;
    const bool reversed = (sys.Tone & rxlogic::ToneReverse) != 0;
    if (s.ToneKind == ToneCtcss) {
        const int32_t value = s.ToneIndex | (reversed ? 0x80 : 0);
        CallRx<RxSlot::RsSetCtcss>(rx, value);
        CallRx<RxSlot::RsSendCtcss>(rx, value);
    } else {
        // The index, at most 104, stays below the flag bits. Index 5 with DtcsP set and the tone
        // reversed gives 5 + 256 + 512 = 773.
        const int32_t value = s.ToneIndex | (sys.DtcsP ? 0x100 : 0) | (reversed ? 0x200 : 0);
        CallRx<RxSlot::RsSetDtcs>(rx, value);
        CallRx<RxSlot::RsSendDtcs>(rx, value);
    }
    return true;
}

// The tone scan found its code: the receiver keeps it.
void KeepFoundTone(int rx)
{
    // The steps send their codes to the receiver without touching its settings, so a tone scan
    // stopped before a find leaves the user's own tone in place.
    const scanstate_s& s = State(rx);
    core::sys_s& sys = core::Sys[rx];
    (s.ToneKind == ToneCtcss ? sys.Ctcss : sys.Dtcs) = s.ToneIndex;
    rxlogic::PlayOperationSound(rxlogic::ResultMemoryDone);
    core::SetRefreshFlag();
    core::SetSendFlag();
}

void StepNow(int rx)
{
    // The gap between two steps is where another engine that has asked for the lock gets its turn.
    if (rxlogic::ScanLock[rx].GetRequest() != 0)
        PauseForOtherEngine(rx, true);
    else
        ScanStep(rx);
}

void Hold(int rx)
{
    if (core::ScanSet[rx].DelayType == 2) {
        // With delay type 2 the scan ends at the first signal. When AutoMemoryWrite returns false
        // it has already stopped the scan, so it is not stopped twice.
        if (AutoMemoryWrite(rx))
            StopScan(rx);
        return;
    }
    scanstate_s& s = State(rx);
    s.Holding = 1;
    s.DelayTimer.Start(IdleMeterMs);
    s.SignalTimer.Start(IdleMeterMs);
    s.SettleTimer.Start(SettleTime(rx));
    core::SetRefreshFlag();
}

bool IsSignalPresent(int rx)
{
    // A busy channel is not enough for the tone scan: the tone must match too, unless MONI is on.
    if (State(rx).Kind == rxlogic::ScanTone)
        return core::Ram.rx[rx].MonitorOn ||
               (CallRx<RxSlot::RsGetBusy>(rx) != 0 && CallRx<RxSlot::RsGetToneDet>(rx) != 0);
    return CallRx<RxSlot::RsGetAfopen>(rx) != 0;
}

void TickHolding(int rx, int status)
{
    scanstate_s& s = State(rx);
    const core::scanset_s& set = core::ScanSet[rx];
    // A new direction ends the hold at once, even while the signal is still there.
    if (s.DirectionChanged) {
        SwitchMonitorOff(rx);
        ScanStep(rx);
        return;
    }
    bool resume = false;
    const bool toneMonitor = s.Kind == rxlogic::ScanTone && core::Ram.rx[rx].MonitorOn;
    // While holding, the receiver should report found or off-pending. Any other status means it
    // has left the signal, so the scan moves on, except in a tone scan with MONI on.
    if (!toneMonitor && status != ScanStatusOffPending && status != ScanStatusFound) {
        resume = true;
    } else if (IsSignalPresent(rx)) {
        // Restarted at each tick with a signal, so the restart delay counts from the last time one
        // was present.
        s.SignalTimer.Start(IdleMeterMs);
    } else if (s.SettleTimer.Remaining() == 0 && Elapsed(s.SignalTimer, set.RestartDelay * 1000)) {
        resume = true;
    }
    // Delay type 1 limits the whole hold, so the scan goes on after DelayTime even if the signal
    // stays.
    if (set.DelayType == 1 && Elapsed(s.DelayTimer, s.DelayTime))
        resume = true;
    if (resume) {
        // The auto memory-write scan stores its find as it leaves it. If the bank is full the scan
        // has been stopped and must not step.
        if (AutoMemoryWrite(rx))
            ScanStep(rx);
    } else if (rxlogic::ScanLock[rx].GetRequest() != 0) {
        PauseForOtherEngine(rx, true);
    }
}

void TickScanning(int rx, int status)
{
    scanstate_s& s = State(rx);
    if (s.DirectionChanged) {
        SwitchMonitorOff(rx);
        StepNow(rx);
        return;
    }
    switch (status) {
    case ScanStatusNoSignal:
        if (s.Kind == rxlogic::ScanTone && core::Ram.rx[rx].MonitorOn)
            Hold(rx);
        else
            StepNow(rx);
        break;
    case ScanStatusWorking:
    case ScanStatusWorkingA:
    case ScanStatusWorkingB:
        break;
    case ScanStatusSignal:
        // A signal that is to be skipped is left at this early status. One that is wanted waits
        // here until the receiver reports it found.
        if (ToBeSkipped(rx))
            StepNow(rx);
        break;
    case ScanStatusFound:
        if (ToBeSkipped(rx)) {
            StepNow(rx);
            break;
        }
        if (s.Kind == rxlogic::ScanTone)
            KeepFoundTone(rx);
        Hold(rx);
        break;
    // Any other status ends the scan, and that includes off-pending, which is accepted during a
    // hold.
    default:
        StopScan(rx);
        break;
    }
}

void TickRunning(int rx)
{
    scanstate_s& s = State(rx);
    rxlogic::clsScanLock& lock = rxlogic::ScanLock[rx];
    // Takes a held scan up again once nobody asks for or holds the lock. A scan that was not held
    // is left as it is.
    if (!s.Paused && lock.GetRequest() == 0 && !lock.IsHeldByOther(rxlogic::clsScanLock::ScanOwner))
        PauseForOtherEngine(rx, false);
    // The kind is read after the resume above, whose step may have ended the scan.
    if (s.Kind == rxlogic::ScanNone || s.Paused || s.Held || lock.IsHeldByOther(rxlogic::clsScanLock::ScanOwner))
        return;
    const int status = CallRx<RxSlot::RsGetScanStat>(rx);
    // These two statuses show the busy state but leave the sound muted. A found signal releases
    // both.
    if (status == ScanStatusWorkingA || status == ScanStatusWorkingB)
        rxlogic::SetBusyHideReason(rxlogic::ReasonScanStep, false, rx);
    else if (status == ScanStatusFound)
        rxlogic::SetMuteAndBusyHideReason(rxlogic::ReasonScanStep, false, rx);
    if (s.Holding)
        TickHolding(rx, status);
    else
        TickScanning(rx, status);
}

// Kinds 1 and 2 with edges: the edge pair's attenuator, unless it leaves it.
void ApplyEdgeAttenuator(int rx)
{
    const memory::scantable& pair = memory::EntryAt(memory::LiveTables.Scan, core::ScanSet[rx].ProgNo);
    if (pair.Att != AttUnchanged)
        rxlogic::ApplyModeAndFilter(rx, rxlogic::GetMode(rx), rxlogic::GetFilter(rx), static_cast<uint8_t>(pair.Att));
}

bool FirstStep(int rx, int kind)
{
    scanstate_s& s = State(rx);
    if (kind != rxlogic::ScanTone) {
        if (IsProgramKind(kind) && !s.AllAreas)
            ApplyEdgeAttenuator(rx);
        return ScanStep(rx);
    }
    const core::sys_s& sys = core::Sys[rx];
    if ((sys.Tone & rxlogic::ToneKindMask) == rxlogic::ToneOff) {
        // With no tone set there is nothing to scan. The kind goes back to none here, and
        // StartScan releases the lock without a refusal sound.
        s.Kind = rxlogic::ScanNone;
        return false;
    }
    s.ToneKind = sys.Tone & rxlogic::ToneTsql;
    // The scan starts from the receiver's own tone, so the first one tried is its neighbour.
    s.ToneIndex = s.ToneKind == ToneCtcss ? sys.Ctcss : sys.Dtcs;
    return ScanStep(rx);
}

int Stepped(int value, bool up)
{
    // Steps of 5 kept within 0 to 100: 98 going up gives 100, and 3 going down gives 0.
    return std::clamp(value + (up ? SpeedDelayStep : -SpeedDelayStep), 0, SpeedDelayMost);
}

} // namespace

void CreateScanTimers(core::TimerService& timers)
{
    for (int rx = 0; rx < core::ReceiverCount; ++rx) {
        scanTimers[rx] = std::make_unique<core::cmcTask>(timers);
        // The receiver index itself travels in the user pointer, and OnScanTimer casts it back. No
        // memory stands behind it.
        scanTimers[rx]->SetCallback(OnScanTimer, reinterpret_cast<void*>(static_cast<intptr_t>(rx)));
    }
}

void DestroyScanTimers()
{
    for (auto& timer : scanTimers) {
        if (timer)
            timer->Detach();
        timer.reset();
    }
}

bool IsScanTimerRunning(int rx)
{
    return scanTimers[rx] && !scanTimers[rx]->IsStopped();
}

bool StartScan(int rx, int kind)
{
    EndWxCheck(rx);
    // A false result here leaves the scan state as it was.
    if (!TakeLock(rx))
        return false;
    scanstate_s& s = State(rx);
    rxlogic::StoreChannelOfBank(rx);
    s.Jumped = 0;
    s.DirectionChanged = 0;
    core::Ram.rx[rx].SnapToStepGrid = 0;
    s.Kind = kind;
    s.Holding = 0;
    const bool started = FirstStep(rx, kind) && s.Kind != rxlogic::ScanNone;
    if (started) {
        SetScanTimer(rx, true);
        core::SetSendFlag();
    } else {
        // The tone scan without a tone fails before ScanStep and so never reaches StopScan, which
        // leaves the lock to be released here.
        ReleaseLock(rx);
    }
    SwitchMonitorOff(rx);
    rxlogic::UpdateOptionPower();
    core::SetRefreshFlag();
    return started;
}

void StopScan(int rx)
{
    scanstate_s& s = State(rx);
    EndWxCheck(rx);
    s.Held = 0;
    if (rxlogic::Engines().PrioState(rx) != rxlogic::PrioOff)
        rxlogic::Engines().StopPrioWatch(rx);
    SetScanTimer(rx, false);
    const int former = s.Kind;
    // Cleared before the request goes out, since the request is worked out from the kind. The
    // former kind is kept to choose which of the two commands to send.
    s.Kind = rxlogic::ScanNone;
    s.Holding = 0;
    if (former == rxlogic::ScanTone)
        SendToneScanCommand(rx);
    else if (former != rxlogic::ScanNone)
        SendScanCommand(rx);
    // Whatever the last request was, no scan keeps the receiver muted.
    rxlogic::SetMuteAndBusyHideReason(rxlogic::ReasonScanStep, false, rx);
    rxlogic::StoreChannelOfBank(rx);
    ReleaseLock(rx);
    rxlogic::UpdateOptionPower();
    core::SetSendFlag();
    core::SetRefreshFlag();
}

bool ScanStep(int rx)
{
    scanstate_s& s = State(rx);
    // StartScan already holds the lock when it gets here, so this relies on the lock being granted
    // again to its owner.
    if (s.Kind == rxlogic::ScanNone || !TakeLock(rx))
        return false;
    // Cleared before the step, because a pause or hold still set would make SendScanState send a
    // stop.
    s.Paused = 0;
    s.Held = 0;
    s.Holding = 0;
    s.DirectionChanged = 0;
    bool stepped = false;
    if (IsProgramKind(s.Kind))
        stepped = ProgramStep(rx);
    else if (s.Kind == rxlogic::ScanMemory)
        stepped = MemoryStep(rx);
    else
        stepped = ToneStep(rx);
    if (stepped)
        SendScanState(rx);
    else
        StopWithRefusal(rx);
    core::SetRefreshFlag();
    return stepped;
}

void ScanTick(int rx)
{
    const core::ReentryGuard guard(inTick[rx]);
    if (!guard.Entered())
        return;
    scanstate_s& s = State(rx);
    // MONI keeps both delays from running out, so a held scan does not move on while the user
    // listens.
    if (core::Ram.rx[rx].MonitorOn == 1) {
        s.SignalTimer.Start(IdleMeterMs);
        s.DelayTimer.Start(IdleMeterMs);
    }
    const bool wasScanning = s.Kind != rxlogic::ScanNone;
    if (wasScanning) {
        TickRunning(rx);
        ClearAfterAlertReason(rx);
    }
    // Read afresh, as the tick may have ended the scan. A paused scan keeps its kind and its
    // timer.
    if (s.Kind == rxlogic::ScanNone)
        SetScanTimer(rx, false);
    else
        scope::UpdateScopeSuspend();
}

bool SetProgScanEdges(int rx, int pair, bool allAreas)
{
    scanstate_s& s = State(rx);
    s.AllAreas = allAreas;
    // The edges keep their old values here. Whoever uses them must look at AllAreas first.
    if (allAreas)
        return true;
    const memory::scantable& edges = memory::EntryAt(memory::LiveTables.Scan, pair);
    if (!edges.Used)
        return false;
    // The pair may be stored either way round: 146000000 and 144000000 give a lower edge of
    // 144000000.
    s.Lower = std::min(edges.FreqLow, edges.FreqHigh);
    s.Upper = std::max(edges.FreqLow, edges.FreqHigh);
    return true;
}

bool SetAutoMwScanEdges(int rx, int pair)
{
    return SetProgScanEdges(rx, pair, false);
}

bool SetScanPause(int rx, bool on)
{
    scanstate_s& s = State(rx);
    if ((s.Paused != 0) == on)
        return true;
    if (on) {
        // Set before sending so that the request comes out as a stop, and the lock is let go after
        // that.
        s.Paused = 1;
        SendScanState(rx);
        ReleaseLock(rx);
        core::SetRefreshFlag();
        return true;
    }
    EndWxCheck(rx);
    if (!TakeLock(rx))
        return false;
    s.Paused = 0;
    s.Held = 0;
    // With the priority watch on no step is made here. The pause is lifted and the next ticks
    // carry on.
    if (rxlogic::Engines().PrioState(rx) == rxlogic::PrioOff)
        ScanStep(rx);
    core::SetRefreshFlag();
    return true;
}

void PauseForOtherEngine(int rx, bool on)
{
    scanstate_s& s = State(rx);
    if ((s.Held != 0) == on)
        return;
    if (on) {
        SetAllReasons(rx, rxlogic::ReasonHold, true);
        s.Held = 1;
        SendScanState(rx);
        // What is left of both delays is put aside, so the time spent held does not count against
        // them.
        s.SavedSignalTime = s.SignalTimer.Remaining();
        s.SavedDelayTime = s.DelayTimer.Remaining();
        // Must follow SendScanState, which clears the mark. It makes the first request after the
        // hold use the coarse value for middle-sized steps.
        s.Jumped = 1;
        ReleaseLock(rx);
        return;
    }
    // If the lock is not to be had the scan stays held, and TickRunning tries again on a later
    // tick.
    if (!TakeLock(rx))
        return;
    s.Held = 0;
    s.SignalTimer.Start(s.SavedSignalTime);
    s.DelayTimer.Start(s.SavedDelayTime);
    s.SettleTimer.Start(SettleTime(rx));
    // A scan that was sitting on a signal goes back to holding there, with a new settling time.
    // Otherwise it steps on.
    if (!s.Holding)
        ScanStep(rx);
}

void SetScanDirection(int rx, bool down)
{
    scanstate_s& s = State(rx);
    s.Down = down;
    // Set even when the direction stays the same, so the call also makes a running scan leave its
    // present place at the next tick.
    s.DirectionChanged = 1;
}

void MarkScanJumped(int rx)
{
    State(rx).Jumped = 1;
}

void StepScanSpeed(int rx, bool up)
{
    core::scanset_s& set = core::ScanSet[rx];
    set.Speed = Stepped(set.Speed, up);
    core::SetRefreshFlag();
}

void StepScanDelay(int rx, bool up)
{
    core::scanset_s& set = core::ScanSet[rx];
    set.Delay = Stepped(set.Delay, up);
    // Worked out again at once, so a hold already under way follows the new delay from its next
    // tick.
    State(rx).DelayTime = core::ScanDelayTime(set.Delay);
    core::SetRefreshFlag();
}

} // namespace engines
