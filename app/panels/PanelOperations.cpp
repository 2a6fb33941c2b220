#include "app/panels/PanelOperations.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/DspSet.h"
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/engines/PocketBeep.h"
#include "app/panels/NumericRoutines.h"
#include "app/panels/OperationDispatch.h"
#include "app/panels/OperationTable.h"
#include "app/panels/PanelHooks.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/rxlogic/EventBeep.h"
#include "app/rxlogic/LevelSteps.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/ReceiverSetters.h"
#include "app/rxlogic/Tuning.h"
#include "app/rxlogic/WindowHooks.h"

#include <iterator>

namespace panels {
namespace {

// The mode keys by argument: SSB (USB or LSB by the SSB rule), CW, AM, WFM,
// FM, DV, P25; the ones SUB cannot use are marked.
struct ModeKey {
    int32_t mode;
    bool mainOnly;
};

constexpr ModeKey ModeKeyTable[] = {
    {core::ModeUsb, true}, {core::ModeCw, true}, {core::ModeAm, false}, {core::ModeWfm, false},
    {core::ModeFm, false}, {core::ModeDv, true}, {core::ModeP25, true},
};

int Rx()
{
    return KeyLayer.operatedReceiver;
}

core::sys_s& Receiver()
{
    return core::Sys[Rx()];
}

void MarkChanged()
{
    core::SetSendFlag();
    core::SetRefreshFlag();
}

void Toggle(uint8_t& value)
{
    value = value ? 0 : 1;
    MarkChanged();
}

// The tone squelch, DTCS, MSK and canceller keys work in FM only.
uint8_t ToggleFmTone(void (*setter)(int, int))
{
    if (core::GetMode(Rx()) != core::ModeFm)
        return ResultRefused;
    setter(Rx(), 1);
    return ResultAccepted;
}

uint8_t ToggleDigitalSquelch(int32_t& squelch, int32_t last, void (*setter)(int, int32_t))
{
    setter(Rx(), squelch ? 0 : last);
    core::CloseToneDialogs(Rx());
    MarkChanged();
    return ResultAccepted;
}

// The plain step keys do nothing while their auto-repeat runs: the repeat
// already stepped.
uint8_t StepTuningStep(bool up, bool duringRepeat)
{
    if (core::Ram.RepeatRunning && !duringRepeat)
        return ResultSilent;
    up ? core::TuningStepUp(Rx()) : core::TuningStepDown(Rx());
    return ResultAccepted;
}

// A menu opens with the key sound; the pick is the next operation.
uint8_t Popup(PanelMenu menu)
{
    PlayOperationSound(ResultAccepted);
    Panels().PopupAtCursor(menu, Rx());
    return ResultSilent;
}

// The priority watch is checking or listening to its channel.
bool IsPrioOnItsChannel(int rx)
{
    const int state = core::Engines().PrioState(rx);
    return state == core::PrioChecking || state == core::PrioListening;
}

// A scan, the priority watch or a channel view held MAIN: it is stopped,
// and the monitor's key refused.
bool StoppedWhatHoldsMain()
{
    core::EngineHooks& engines = core::Engines();
    const bool held = engines.ScanKind(core::RxMain) != core::ScanNone ||
                      engines.PrioState(core::RxMain) != core::PrioOff ||
                      engines.IsPrioChannelShown(core::RxMain) || engines.IsParkedOnWx(core::RxMain);
    if (held) {
        engines.StopScan(core::RxMain);
        engines.SetPrioChannelView(core::RxMain, false);
        engines.LeaveWxChannel(core::RxMain);
    }
    return held;
}

} // namespace

void StopScansOfReceiver(int rx)
{
    core::EngineHooks& engines = core::Engines();
    if (rx == core::RxMain)
        engines.StopMcm();
    engines.SetPrioChannelView(rx, false);
    if (IsPrioOnItsChannel(rx))
        engines.ReturnPrioToVfo(rx);
    else
        engines.StopScan(rx);
    engines.LeaveWxChannel(rx);
}

void CancelWatches(int rx)
{
    core::EngineHooks& engines = core::Engines();
    engines.LeaveWxChannel(rx);
    if (engines.WxState(rx) != core::WxOff)
        engines.EndWxAlert(rx);
    engines.SetPrioChannelView(rx, false);
    if (IsPrioOnItsChannel(rx))
        engines.ReturnPrioToVfo(rx);
    if (rx == core::RxMain)
        engines.StopMcm();
}

void ToggleMonitor(int rx)
{
    core::ram_rx_s& ram = core::Ram.rx[rx];
    ram.MonitorOn = ram.MonitorOn ? 0 : 1;
    engines::RestartSquelchQuiet(rx);
    core::UpdateDuplexFrequency(rx);
    MarkChanged();
}

uint8_t OpTsDown()
{
    return StepTuningStep(false, false);
}

uint8_t OpTsUp()
{
    return StepTuningStep(true, false);
}

uint8_t OpTsDownRepeat()
{
    return StepTuningStep(false, true);
}

uint8_t OpTsUpRepeat()
{
    return StepTuningStep(true, true);
}

uint8_t OpMonitor()
{
    ToggleMonitor(Rx());
    return ResultAccepted;
}

// The mute of the output in use: the PC playback's while the audio goes to
// the PC, else the receiver's own.
uint8_t OpMute()
{
    const bool pc = core::ControlBar.PcAudio != 0;
    const core::sys_s& sys = Receiver();
    core::Windows().ApplyMute(pc ? 1 : 0, Rx(), (pc ? sys.MuteP : sys.MuteR) == 0);
    return ResultAccepted;
}

uint8_t OpEndDuplexMonitor()
{
    ToggleMonitor(Rx());
    PlayOperationSound(ResultRefused);
    return ResultSilent;
}

uint8_t OpMode()
{
    if (KeyLayer.argument >= std::size(ModeKeyTable))
        return ResultRefused;
    const ModeKey& key = ModeKeyTable[KeyLayer.argument];
    if (key.mainOnly && Rx() == core::RxSub)
        return ResultRefused;
    return core::SelectMode(key.mode, Rx());
}

uint8_t OpAutoMode()
{
    core::ToggleAutoMode(Rx());
    return ResultAccepted;
}

uint8_t OpWide()
{
    core::StepFilter(true, Rx());
    return ResultAccepted;
}

uint8_t OpNarrow()
{
    core::StepFilter(false, Rx());
    return ResultAccepted;
}

uint8_t OpIfShiftCenter()
{
    if (core::Common.IfShift != core::IfShiftCentre) {
        core::Common.IfShift = core::IfShiftCentre;
        MarkChanged();
    }
    return ResultAccepted;
}

uint8_t OpCtcss()
{
    return ToggleFmTone(core::SetTsql);
}

uint8_t OpDtcs()
{
    return ToggleFmTone(core::SetDtcs);
}

uint8_t OpMsk()
{
    return ToggleFmTone(core::SetMsk);
}

uint8_t OpTrain()
{
    return ToggleFmTone(core::SetTrain);
}

uint8_t OpVsc()
{
    if (!core::IsVscAvailable(Rx()))
        return ResultRefused;
    core::ToggleVsc(Rx());
    return ResultAccepted;
}

uint8_t OpDigitalSql()
{
    core::sys_s& sys = Receiver();
    const int32_t mode = core::GetMode(Rx());
    if (core::IsModeUnavailable(sys.Freq, mode, Rx()))
        return ResultRefused;
    const core::ram_rx_s& ram = core::Ram.rx[Rx()];
    if (mode == core::ModeDv)
        return ToggleDigitalSquelch(sys.dstar.DvSql, ram.LastDvSql, core::SetDvSquelch);
    if (mode == core::ModeP25)
        return ToggleDigitalSquelch(sys.P25Sql, ram.LastP25Sql, core::SetP25Squelch);
    return ResultRefused;
}

uint8_t OpAfc()
{
    if (!core::IsAfcAvailable(Rx()))
        return ResultRefused;
    Toggle(Receiver().Afc);
    core::Engines().SetAfcEnabled(Rx(), Receiver().Afc != 0);
    return ResultAccepted;
}

uint8_t OpMcmSelect()
{
    if (StoppedWhatHoldsMain())
        return ResultRefused;
    core::Engines().McmWatchChannel(KeyLayer.argument);
    return ResultAccepted;
}

uint8_t OpMcmStartStop()
{
    if (StoppedWhatHoldsMain())
        return ResultRefused;
    core::EngineHooks& engines = core::Engines();
    if (engines.McmState() != core::McmScanning)
        return engines.StartMcmScan() ? ResultAccepted : ResultRefused;
    engines.McmBackToSingle();
    return ResultAccepted;
}

uint8_t OpMcmEditor()
{
    core::Windows().ToggleMcmEditor();
    return ResultSilent;
}

uint8_t OpPrio()
{
    core::EngineHooks& engines = core::Engines();
    const bool on = !engines.IsPrioChannelShown(Rx());
    engines.SetPrioChannelView(Rx(), on);
    return engines.IsPrioChannelShown(Rx()) == on ? ResultAccepted : ResultRefused;
}

uint8_t OpWxAlert()
{
    core::EngineHooks& engines = core::Engines();
    const bool park = !engines.IsParkedOnWx(Rx());
    park ? engines.ParkOnWx(Rx()) : engines.LeaveWxChannel(Rx());
    return engines.IsParkedOnWx(Rx()) == park ? ResultAccepted : ResultRefused;
}

uint8_t OpAtt()
{
    if (!core::IsAttAvailable(Rx()))
        return ResultRefused;
    Toggle(Receiver().Att);
    return ResultAccepted;
}

uint8_t OpNb()
{
    if (!core::IsNbAvailable(Rx()))
        return ResultRefused;
    Toggle(Receiver().Nb);
    return ResultAccepted;
}

uint8_t OpAgc()
{
    if (core::GetAgcAvailability(Rx()) != 0)
        return ResultRefused;
    core::SetAgc(Rx(), !Receiver().Agc);
    return ResultAccepted;
}

uint8_t OpDsp()
{
    Toggle(core::DspSet.Dsp);
    return ResultAccepted;
}

uint8_t OpDspAnf()
{
    if (!core::DspSet.Dsp)
        return ResultRefused;
    Toggle(core::DspSet.Anf);
    return ResultAccepted;
}

uint8_t OpDspNr()
{
    if (!core::DspSet.Dsp)
        return ResultRefused;
    Toggle(core::DspSet.Nr);
    return ResultAccepted;
}

uint8_t OpSelectMain()
{
    core::Windows().SetOperatingReceiver(1);
    core::SetRefreshFlag();
    return ResultAccepted;
}

uint8_t OpSelectSub()
{
    if (!core::Common.Dual)
        return ResultRefused;
    core::Windows().SetOperatingReceiver(0);
    core::SetRefreshFlag();
    return ResultAccepted;
}

uint8_t OpModeMenu()
{
    return Popup(PanelMenu::Mode);
}

uint8_t OpFilterMenu()
{
    return Popup(PanelMenu::Filter);
}

uint8_t OpTsMenu()
{
    return Popup(PanelMenu::TuningStep);
}

uint8_t OpTsPick()
{
    if (KeyLayer.argument >= core::TuningStepCount)
        return ResultRefused;
    core::SetTuningStep(KeyLayer.argument, Rx());
    return ResultAccepted;
}

uint8_t OpModePick()
{
    if (KeyLayer.argument >= core::AutoModeItem || core::GetModeKeyState(KeyLayer.argument, Rx()) == 0)
        return ResultRefused;
    core::SelectModeByKey(KeyLayer.argument, Rx());
    return ResultAccepted;
}

uint8_t OpAutoModePick()
{
    core::SelectModeByKey(core::AutoModeItem, Rx());
    return ResultAccepted;
}

uint8_t OpFilterPick()
{
    if (!core::GetModeFilter(KeyLayer.argument, Rx()))
        return ResultRefused;
    core::SetFilter(KeyLayer.argument, Rx());
    return ResultAccepted;
}

uint8_t OpStopScans()
{
    StopScansOfReceiver(Rx());
    return ResultRefused;
}

uint8_t OpStopWatches()
{
    CancelWatches(Rx());
    return ResultRefused;
}

uint8_t OpAcknowledgeAlerts()
{
    core::PlayEventBeep(core::EventBeepStop, Rx());
    core::Engines().ClearPocketBeep(Rx());
    return ResultSilent;
}

uint8_t OpStopAlarmSound()
{
    core::PlayEventBeep(core::EventBeepStop, Rx());
    return ResultSilent;
}

uint8_t StepAfGainOf(bool up, bool large, uint8_t result)
{
    core::StepAfGain(Rx(), up, large);
    core::SetSendFlag();
    return result;
}

uint8_t StepSquelchOf(bool up, bool large, uint8_t result)
{
    core::StepSquelch(Rx(), up, large);
    core::SetSendFlag();
    return result;
}

uint8_t StepIfShiftBy(bool up, bool large, uint8_t result)
{
    core::StepIfShift(up, large);
    return result;
}

uint8_t StepNrLevel(bool up, uint8_t result)
{
    if (!core::DspSet.Dsp)
        return ResultRefused;
    // A stored level outside a byte counts as no level yet.
    const int32_t stored = core::DspSet.NrLevel;
    const uint8_t from = stored >= 0 && stored <= 0xFF ? static_cast<uint8_t>(stored) : uint8_t{0xFF};
    core::DspSet.NrLevel = StepClamped(from, NrLevelMin, NrLevelMax, up);
    core::SetSendFlag();
    return result;
}

uint8_t StepDial(bool up, uint8_t result)
{
    core::StepFrequency(Rx(), up);
    return result;
}

} // namespace panels
