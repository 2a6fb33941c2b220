/*
 * Passes the stored operating state to the receiver setters and reads the receiver's status back
 * into core::Ram for the display. CommandFlush drives each pass: the Flush functions run in a
 * fixed order when the send flag is set, the polling follows in either case, and the flags are
 * cleared last. Settings kept per receiver are sent for each receiver the model has, the others
 * through the MAIN index. Until power-on completes, the gain and the speaker go out as 0 and the
 * squelch as closed, so the real values need another pass with the send flag set after that.
 */
#include "app/program/CommandFlush.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/DspSet.h"
#include "app/core/Dtmf.h"
#include "app/core/Ram.h"
#include "app/core/ScopeSet.h"
#include "app/core/Setting.h"
#include "app/core/Sys.h"
#include "app/program/ControlBarHooks.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/ReceiverSetters.h"
#include "app/rxlogic/Tuning.h"
#include "app/rxlogic/WatchModes.h"
#include "app/rxlogic/indRxFunc.h"

#include <algorithm>

namespace program {

using rxlogic::CallRx;
using rxlogic::RxSlot;

namespace {

constexpr int32_t kClosedSquelch = 255;
constexpr int32_t kScopeTimeKind = 1;
constexpr int32_t kScopeDvState = 3;

// MAIN, and SUB on the dual-receiver model.
int ReceiversToSet()
{
    return core::IsDualModel() ? core::ReceiverCount : 1;
}

bool PowerOnComplete()
{
    return rxlogic::ControlBar.PowerOnComplete != 0;
}

void FlushReceiver(int rx)
{
    const core::sys_s& sys = core::Sys[rx];
    CallRx<RxSlot::RsSetMode>(rx, rxlogic::GetMode(rx));
    CallRx<RxSlot::RsSetFilter>(rx, rxlogic::GetFilter(rx));
    CallRx<RxSlot::RsSetAfgain>(rx, PowerOnComplete() ? sys.AfGainR : 0);
    CallRx<RxSlot::RsSetSql>(rx, PowerOnComplete() ? sys.Sql : kClosedSquelch);
    CallRx<RxSlot::RsSetAgc>(rx, int32_t{sys.Agc});
    CallRx<RxSlot::RsSetAtt>(rx, int32_t{sys.Att});
    // This value and the mode and filter come from rxlogic getters, so what is sent can differ
    // from a stored field; the monitor switch is read from Ram, not from sys.
    CallRx<RxSlot::RsSetNb>(rx, int32_t{rxlogic::GetEffectiveNb(rx)});
    CallRx<RxSlot::RsSetMoni>(rx, int32_t{core::Ram.rx[rx].MonitorOn});
    CallRx<RxSlot::RsSetAfmute>(rx, int32_t{sys.MuteR});
    // A tone scan sets the tones itself.
    if (rxlogic::Engines().ScanKind(rx) != rxlogic::ScanTone) {
        CallRx<RxSlot::RsSetCtcss>(rx, CtcssValue(sys));
        CallRx<RxSlot::RsSetDtcs>(rx, DtcsValue(sys));
    }
    CallRx<RxSlot::RsSetToneCanceler>(rx, ToneCancellerValue(sys));
    CallRx<RxSlot::RsSetVsc>(rx, int32_t{sys.Vsc});
}

// The digital options of the MAIN receiver.
void FlushDigitalOptions()
{
    const core::sys_s& sys = core::Sys[core::RxMain];
    const uint8_t* forced = core::Ram.rx[core::RxMain].SetterFlags;
    // Either source is enough: with Optpow at 0 a forced flag still sends 1. Without the flag only
    // an Optpow of exactly 1 does.
    const bool dstarPower = core::Setting.dv.Optpow == 1 || forced[rxlogic::ForcedPowerDstar];
    const bool p25Power = core::Setting.p25.Optpow == 1 || forced[rxlogic::ForcedPowerP25];
    CallRx<RxSlot::RsSetDSPowerOn>(core::RxMain, int32_t{dstarPower});
    CallRx<RxSlot::RsSetApco25PowerOn>(core::RxMain, int32_t{p25Power});
    CallRx<RxSlot::RsSetApco25Mode>(core::RxMain, sys.P25Sql);
    CallRx<RxSlot::RsSetApco25NACSet>(core::RxMain, sys.Nac);
    CallRx<RxSlot::RsSetApco25TGIDSet>(core::RxMain, sys.Tgid);
    CallRx<RxSlot::RsSetApco25UnitIDSet>(core::RxMain, sys.UnitId);
    CallRx<RxSlot::RsSetDSBaud>(core::RxMain, int32_t{core::Setting.dv.baud});
    // The sense is inverted: a stored 0 is sent as 1, and any other value as 0.
    CallRx<RxSlot::RsSetMoniType>(core::RxMain, int32_t{core::Setting.dv.monidigi == 0});
    // The setter gets a pointer into this local array, so the eight bytes have to be read before
    // the function returns.
    const std::array<uint8_t, 8> callSign = CallSignSetOf(sys.dstar.CallSign);
    CallRx<RxSlot::RsSetDSCallSignSet>(core::RxMain, static_cast<const uint8_t*>(callSign.data()));
    CallRx<RxSlot::RsSetDSDSQL>(core::RxMain, sys.dstar.DsqlCode);
    CallRx<RxSlot::RsSetDSMode>(core::RxMain, sys.dstar.DvSql);
}

void PollReceiver(int rx)
{
    core::ram_rx_s& state = core::Ram.rx[rx];
    // Reduced to 0 or 1 before the comparison, so two different nonzero replies do not count as a
    // change and cause no refresh.
    const uint8_t busy = CallRx<RxSlot::RsGetBusy>(rx) != 0;
    if (busy != state.Busy) {
        state.Busy = busy;
        core::SetRefreshFlag();
    }
    const int32_t centre = CallRx<RxSlot::RsGetCmeter>(rx);
    if (centre != state.CentreMeter) {
        state.CentreMeter = centre;
        core::SetRefreshFlag();
    }
    // Stored at every poll without raising the refresh flag; the level is handed straight to the
    // meter hold instead.
    state.SmeterLevel = CallRx<RxSlot::RsGetSmeter>(rx);
    BarHooks().UpdateMeterHold(state.SmeterLevel, rx);
    if (core::Dtmf[rx].Dtmf)
        BarHooks().PollDtmfDecoder(rx);
}

void PollDiversityStatus()
{
    // Only the low byte counts: a reply of 0x102 is kept as 2. With diversity inactive the link is
    // not asked and the status is 0, so switching it off clears an old status and refreshes the
    // display once.
    const int32_t status = rxlogic::IsDiversityActive() ? (CallRx<RxSlot::RsGetDiversityStat>(core::RxMain) & 0xFF) : 0;
    if (status != core::Ram.DiversityStatus) {
        core::Ram.DiversityStatus = status;
        core::SetRefreshFlag();
    }
}

} // namespace

void CommandFlush()
{
    // Runs before the flag test, so a send flag raised in here still counts in this pass.
    rxlogic::UpdateOptionPower();
    // A scope start is sent only inside this block, yet its flag is cleared in every pass, so a
    // request for a sweep needs the send flag as well.
    if (core::SendFlags & core::SendFlagBit) {
        FlushFrequencies();
        FlushReceiverSettings();
        FlushScopeStart();
        FlushSqlDelayAndSpeaker();
        FlushDsp();
    }
    PollReceiverStatus();
    // Clearing comes after the sending because FlushScopeStart still has to see ScopeStartFlag.
    core::SendFlags = 0;
    ClearChangeFlags();
}

void MarkAllDirty()
{
    core::SetSendFlag();
}

// Resets the stored copies only: nothing is sent to the link and no refresh is requested here.
// Every receiver entry is reset, whatever the model.
void ResetReceiverStatus()
{
    BarHooks().ClearScopeLevels();
    for (int rx = 0; rx < core::ReceiverCount; ++rx) {
        core::ram_rx_s& state = core::Ram.rx[rx];
        state.Busy = 0;
        state.SmeterLevel = 0;
        state.SmeterShown = 0;
        state.CentreMeter = core::CentreMeterMiddle;
    }
}

void FlushFrequencies()
{
    if (core::IsDualModel())
        CallRx<RxSlot::RsSetDiverCity>(core::RxMain, DiversityValue());
    // The cast hands the unsigned frequency to a signed parameter with its bits unchanged:
    // 3000000000 would go out as -1294967296.
    for (int rx = 0; rx < ReceiversToSet(); ++rx)
        CallRx<RxSlot::RsSetFrequency>(rx, static_cast<int32_t>(TunedFrequency(rx)));
}

void FlushReceiverSettings()
{
    CallRx<RxSlot::RsSetIfshift>(core::RxMain, core::Common.IfShift);
    for (int rx = 0; rx < ReceiversToSet(); ++rx)
        FlushReceiver(rx);
    FlushDigitalOptions();
}

void FlushScopeStart()
{
    if (!ScopeStartFlag)
        return;
    const ScopeRun run = BarHooks().ScopeRunState();
    // The stored state is a starting point. The time kind turns it into state 0 with one point,
    // while a paused or suspended run also sends state 0 but keeps the run's own points. The DV
    // test below looks at the result, so a paused scope does not end the DV call display.
    int32_t state = core::ScopeSet.On;
    int32_t points = run.points;
    if (core::ScopeSet.Mode == kScopeTimeKind) {
        state = 0;
        points = 1;
    }
    if (run.paused || run.suspended)
        state = 0;
    // This call and the one with false bracket the send, so an early return added between them
    // would leave out the second.
    BarHooks().ApplyScopeMuteRequests(true);
    if (state == kScopeDvState)
        rxlogic::Engines().EndDvCallDisplay();
    CallRx<RxSlot::RsSendScope>(core::RxMain, state, points, run.dwell, run.pitchHz);
    BarHooks().ApplyScopeMuteRequests(false);
}

void FlushSqlDelayAndSpeaker()
{
    CallRx<RxSlot::RsSetSqlDly>(core::RxMain, core::Setting.sqlDelay);
    CallRx<RxSlot::RsSetSpeaker>(core::RxMain, PowerOnComplete() ? core::Ram.SpeakerOn : 0);
}

void FlushDsp()
{
    const core::dspset_s& dsp = core::DspSet;
    CallRx<RxSlot::RsSetDspUnitOn>(core::RxMain, 1);
    CallRx<RxSlot::RsSetDspOn>(core::RxMain, int32_t{dsp.Dsp});
    CallRx<RxSlot::RsSetDspAn>(core::RxMain, int32_t{dsp.Anf});
    // Off is sent as level 0 and the stored level is kept: with NrLevel at 5, Nr on sends 5 and Nr
    // off sends 0.
    CallRx<RxSlot::RsSetDspNr>(core::RxMain, dsp.Nr ? dsp.NrLevel : 0);
}

void PollReceiverStatus()
{
    // Only the reads that need a powered link are held back; the two hooks at the end run in every
    // pass. The loop covers all receiver entries, unlike the sending side, which stops after MAIN
    // on a single-receiver model.
    if (rxlogic::ControlBar.LinkPowered) {
        for (int rx = 0; rx < core::ReceiverCount; ++rx)
            PollReceiver(rx);
        if (BarHooks().IsScopeSweepRunning())
            BarHooks().ReadScopeSweep();
        PollDiversityStatus();
    }
    BarHooks().OnDvSlowData();
    BarHooks().PollCallIndications();
}

void ClearChangeFlags()
{
    ScopeStartFlag = 0;
}

// Dual is tested first and wins: it gives 0 even while diversity is active. Otherwise active
// diversity gives 2 and inactive gives 1.
int32_t DiversityValue()
{
    if (core::Common.Dual)
        return 0;
    return rxlogic::IsDiversityActive() ? 2 : 1;
}

uint32_t TunedFrequency(int rx)
{
    return rxlogic::HeardFrequency(rx);
}

// The CTCSS and DTCS values both depend on the Tone field, so a change of Tone can alter either;
// FlushReceiver sends them together.
int32_t CtcssValue(const core::sys_s& sys)
{
    return rxlogic::CtcssValue(sys.Tone, sys.Ctcss);
}

int32_t DtcsValue(const core::sys_s& sys)
{
    return rxlogic::DtcsValue(sys.Tone, sys.Dtcs, sys.DtcsP);
}

// Any nonzero Msk or Train counts as on, and the stored frequency is passed along even when Train
// is off.
int32_t ToneCancellerValue(const core::sys_s& sys)
{
    return rxlogic::ToneCancellerValue(sys.Msk != 0, sys.Train != 0, sys.TrainFreq);
}

} // namespace program
