/*
 * Builds the two things a receiver needs to scan: a full set of channel settings and a request
 * value that says how to step or that it should stop. The request is worked out afresh from the
 * shared scan state and the other engines' states, so callers change Paused, Held or Kind first
 * and send afterwards. The mute and busy-hide reasons are kept in step with what was sent.
 */
#include "app/engines/ScanData.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Ram.h"
#include "app/core/ScanSet.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/memory/LiveTables.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/rxlogic/ReasonManagers.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/ToneEncoding.h"
#include "app/rxlogic/Tuning.h"
#include "app/rxlogic/indRxFunc.h"

#include <algorithm>

namespace engines {
namespace {

using rxlogic::CallRx;
using rxlogic::RxSlot;

constexpr uint32_t SmallStepBelowHz = 5000;
constexpr uint32_t WideStepFromHz = 100000;
constexpr int32_t FineValue = 10;
constexpr int32_t CoarseValue = 30;
constexpr int32_t SlowestValue = 254;
// Added to the halved value when the step is not small. The halved value is at most 254 / 2 = 127,
// so it never runs into this bit.
constexpr int32_t NotSmall = 0x80;

// The channel in the order of the scan-data setters.
struct ScanChannel {
    // Callers fill this by position, so a field moved here must move in both initialisers and in
    // SendChannel.
    uint32_t freq;
    int32_t mode;
    int32_t filter;
    int32_t att;
    int32_t ctcss;
    int32_t dtcs;
    int32_t canceller;
    int32_t p25Sql;
    int32_t nac;
    int32_t tgid;
    int32_t unitId;
    int32_t dvSql;
    std::array<uint8_t, 8> callSign;
    int32_t dsqlCode;
    int32_t vsc;
    int32_t ts;
};

void SendChannel(int rx, const ScanChannel& c, int flag)
{
    CallRx<RxSlot::RsSetScanRxDataVoraNew>(rx, static_cast<int32_t>(c.freq), c.mode, c.filter, c.att, c.ctcss,
                                           c.dtcs, c.canceller, c.p25Sql, c.nac, c.tgid, c.unitId, c.dvSql,
                                           static_cast<const uint8_t*>(c.callSign.data()), c.dsqlCode, c.vsc, c.ts,
                                           int32_t{flag});
}

// The value of the scan request before the speed, and whether it is fixed
// (the speed does not change it) and whether the step counts as small.
struct ScanValue {
    int32_t v = 0;
    bool fixed = false;
    bool small = false;
};

ScanValue ValueByKind(int rx)
{
    const core::scanstate_s& s = core::Ram.rx[rx].Scan;
    if (s.Kind == rxlogic::ScanMemory)
        return {CoarseValue};
    if (s.Kind != rxlogic::ScanProgram && s.Kind != rxlogic::ScanAutoMw)
        return {};
    const uint32_t step = rxlogic::GetTuningStepHz(rx);
    // A 1 kHz step gives 10 and counts as small. A 12.5 kHz step gives 10, or 30 after a jump, and
    // a 100 kHz step gives 30. Kinds other than these and the memory scan give 0.
    if (step < SmallStepBelowHz)
        return {FineValue, false, true};
    if (step < WideStepFromHz)
        return {s.Jumped ? CoarseValue : FineValue};
    return {CoarseValue};
}

ScanValue RequestValue(int rx)
{
    const core::scanstate_s& s = core::Ram.rx[rx].Scan;
    const rxlogic::EngineHooks& engines = rxlogic::Engines();
    // The order of the checks is the order of precedence: the monitor on MAIN comes before a
    // pause, and a pause before a priority check.
    if (rx == core::RxMain && engines.McmState() == rxlogic::McmScanning)
        return {engines.IsMcmHolding() ? 0 : CoarseValue, true};
    const int prio = engines.PrioState(rx);
    if (s.Paused || s.Held || (prio != rxlogic::PrioOff && engines.HasPrioYielded(rx)))
        return {};
    if (prio == rxlogic::PrioChecking)
        return {CoarseValue, true};
    ScanValue value = ValueByKind(rx);
    // Speed 100 keeps the base value and speed 0 gives 254. A base of 30 at speed 50 becomes 254 -
    // 224 * 50 / 100 = 142, which goes out as 142 / 2 + 128 = 199. A base of 0 means stop and must
    // not be scaled, or it would turn into a running request.
    if (value.v != 0)
        value.v = SlowestValue - (SlowestValue - value.v) * core::ScanSet[rx].Speed / 100;
    return value;
}

} // namespace

void SwitchMonitorOff(int rx)
{
    core::ram_rx_s& ram = core::Ram.rx[rx];
    if (ram.MonitorOn != 1)
        return;
    ram.MonitorOn = 0;
    rxlogic::UpdateDuplexFrequency(rx);
    core::SetSendFlag();
    core::SetRefreshFlag();
}

void SetAllReasons(int rx, uint16_t reason, bool on)
{
    rxlogic::SetMuteAndBusyHideReason(reason, on, rx);
    rxlogic::SetSmeterHideReason(reason, on, rx);
}

void ClearAfterAlertReason(int rx)
{
    SetAllReasons(rx, rxlogic::ReasonAfterAlert, false);
}

void EndWxCheck(int rx)
{
    const int state = rxlogic::Engines().WxState(rx);
    // In any other state the alert is left alone.
    if (state == rxlogic::WxWatching || state == rxlogic::WxChecking)
        rxlogic::Engines().EndWxAlert(rx);
}

void SendVfoSettings(int rx)
{
    const core::sys_s& sys = core::Sys[rx];
    const int32_t mode = rxlogic::GetMode(rx);
    // The P25 and DV squelch settings go out as 0 in other modes, so a setting left over from an
    // earlier mode has no say.
    SendChannel(rx,
                {sys.Freq, mode, rxlogic::GetFilter(rx), int32_t{sys.Att}, rxlogic::CtcssValue(sys.Tone, sys.Ctcss),
                 rxlogic::DtcsValue(sys.Tone, sys.Dtcs, sys.DtcsP),
                 rxlogic::ToneCancellerValue(sys.Msk != 0, sys.Train != 0, sys.TrainFreq),
                 mode == rxlogic::ModeP25 ? sys.P25Sql : 0, sys.Nac, sys.Tgid, sys.UnitId,
                 mode == rxlogic::ModeDv ? sys.dstar.DvSql : 0, rxlogic::CallSignSetOf(sys.dstar.CallSign),
                 sys.dstar.DsqlCode, int32_t{sys.Vsc}, sys.Ts},
                0);
}

void SendChannelScanData(int rx, const memory::memchtable& channel, int flag)
{
    SendChannel(rx,
                {channel.Freq, channel.Mode, channel.Filter, int32_t{channel.Att},
                 rxlogic::CtcssValue(channel.ToneType, channel.Ctcss),
                 rxlogic::DtcsValue(channel.ToneType, channel.Dtcs, channel.DtcsP),
                 rxlogic::ToneCancellerValue(channel.Canceller == memory::ChannelCancellerMsk,
                                             channel.Canceller == memory::ChannelCancellerTrain, channel.CancellerFreq),
                 channel.Mode == rxlogic::ModeP25 ? channel.P25Sql : 0, channel.Nac, channel.Tgid, channel.UnitId,
                 channel.Mode == rxlogic::ModeDv ? channel.DvSql : 0, rxlogic::CallSignSetOf(channel.CallSign),
                 channel.DsqlCode, int32_t{core::Sys[rx].Vsc}, channel.Ts},
                flag);
}

void SendScanState(int rx)
{
    if (core::Ram.rx[rx].Scan.Kind == rxlogic::ScanTone)
        SendToneScanCommand(rx);
    else
        SendScanCommand(rx);
}

void SendScanCommand(int rx)
{
    const ScanValue value = RequestValue(rx);
    // Muting comes before the request and unmuting after it, so the reason is set whenever a
    // coarse request is on its way. A stop request, sent as 128, releases it.
    const bool muted = value.v != 0 && !value.small;
    if (muted)
        rxlogic::SetMuteAndBusyHideReason(rxlogic::ReasonScanStep, true, rx);
    CallRx<RxSlot::RsSendScan>(rx, value.v / 2 + (value.small ? 0 : NotSmall));
    if (!muted)
        rxlogic::SetMuteAndBusyHideReason(rxlogic::ReasonScanStep, false, rx);
    // The jump counts for one request, so it is cleared once RequestValue has read it.
    core::Ram.rx[rx].Scan.Jumped = 0;
    ClearAfterAlertReason(rx);
}

void SendToneScanCommand(int rx)
{
    const core::scanstate_s& s = core::Ram.rx[rx].Scan;
    const bool on = s.Kind == rxlogic::ScanTone && !s.Paused && !s.Held;
    CallRx<RxSlot::RsSendToneScan>(rx, int32_t{on});
    ClearAfterAlertReason(rx);
}

} // namespace engines
