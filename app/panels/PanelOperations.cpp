/*
 * Carries out the operations behind the panel keys: a handler takes its receiver and argument from
 * KeyLayer, checks whether the operation is allowed, changes a setting or calls the engine, window
 * or receiver routines, and returns the result that chooses the key sound. KeyLayer must therefore
 * be filled in before a handler runs. Settings written here directly are followed by the send
 * flag, the refresh flag or both. StopScansOfReceiver, CancelWatches and ToggleMonitor take the
 * receiver as a parameter instead, and the step helpers at the end let their caller choose the
 * result.
 */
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

// A row's position is the key's argument, so inserting or reordering rows changes what the keys
// select: argument 2 is AM, open to SUB, and argument 5 is DV, refused there.
constexpr ModeKey ModeKeyTable[] = {
    {rxlogic::ModeUsb, true}, {rxlogic::ModeCw, true}, {rxlogic::ModeAm, false}, {rxlogic::ModeWfm, false},
    {rxlogic::ModeFm, false}, {rxlogic::ModeDv, true}, {rxlogic::ModeP25, true},
};

// Read anew at each call, so a handler that calls it twice follows a change of KeyLayer made in
// between.
int Rx()
{
    return KeyLayer.operatedReceiver;
}

// Returns a reference, so Toggle writes straight into the stored settings.
core::sys_s& Receiver()
{
    return core::Sys[Rx()];
}

// Sets both flags together; the level steps below set the send flag alone, and the choice of
// receiver the refresh flag alone.
void MarkChanged()
{
    core::SetSendFlag();
    core::SetRefreshFlag();
}

void Toggle(uint8_t& value)
{
    // Any nonzero value counts as on, so a stored 2 goes to 0, and 0 goes to 1.
    value = value ? 0 : 1;
    MarkChanged();
}

// The tone squelch, DTCS, MSK and canceller keys work in FM only.
uint8_t ToggleFmTone(void (*setter)(int, int))
{
    // Checked before the setter is called, so a refused key leaves the tone settings as they were.
    if (rxlogic::GetMode(Rx()) != rxlogic::ModeFm)
        return ResultRefused;
    setter(Rx(), 1);
    return ResultAccepted;
}

// Turns an active squelch off with 0 and an inactive one on with the last value used: with last at
// 2, a squelch of 0 becomes 2 and a squelch of 2 becomes 0. The reference is just read here; the
// change goes through the setter.
uint8_t ToggleDigitalSquelch(int32_t& squelch, int32_t last, void (*setter)(int, int32_t))
{
    setter(Rx(), squelch ? 0 : last);
    rxlogic::CloseToneDialogs(Rx());
    MarkChanged();
    return ResultAccepted;
}

// The plain step keys do nothing while their auto-repeat runs: the repeat
// already stepped.
uint8_t StepTuningStep(bool up, bool duringRepeat)
{
    // The repeat's own operations pass duringRepeat as true to get by this check; without it the
    // repeat would block its own steps.
    if (core::Ram.RepeatRunning && !duringRepeat)
        return ResultSilent;
    up ? rxlogic::TuningStepUp(Rx()) : rxlogic::TuningStepDown(Rx());
    return ResultAccepted;
}

// A menu opens with the key sound; the pick is the next operation.
uint8_t Popup(PanelMenu menu)
{
    // Played here because the silent result returned below gives no sound of its own.
    PlayOperationSound(ResultAccepted);
    Panels().PopupAtCursor(menu, Rx());
    return ResultSilent;
}

// The priority watch is checking or listening to its channel.
bool IsPrioOnItsChannel(int rx)
{
    const int state = rxlogic::Engines().PrioState(rx);
    return state == rxlogic::PrioChecking || state == rxlogic::PrioListening;
}

// A scan, the priority watch or a channel view held MAIN: it is stopped,
// and the monitor's key refused.
bool StoppedWhatHoldsMain()
{
    rxlogic::EngineHooks& engines = rxlogic::Engines();
    // Taken before the stops below, since they act on the very states read here. It looks at MAIN
    // whichever receiver is operated.
    const bool held = engines.ScanKind(core::RxMain) != rxlogic::ScanNone ||
                      engines.PrioState(core::RxMain) != rxlogic::PrioOff || engines.IsPrioChannelShown(core::RxMain) ||
                      engines.IsParkedOnWx(core::RxMain);
    if (held) {
        // All three calls are made whichever condition held, so one press ends several at once.
        engines.StopScan(core::RxMain);
        engines.SetPrioChannelView(core::RxMain, false);
        engines.LeaveWxChannel(core::RxMain);
    }
    return held;
}

} // namespace

void StopScansOfReceiver(int rx)
{
    rxlogic::EngineHooks& engines = rxlogic::Engines();
    if (rx == core::RxMain)
        engines.StopMcm();
    engines.SetPrioChannelView(rx, false);
    // The view is closed before this test. A priority watch that is on its channel is sent back to
    // the VFO without StopScan; in the other states StopScan is called.
    if (IsPrioOnItsChannel(rx))
        engines.ReturnPrioToVfo(rx);
    else
        engines.StopScan(rx);
    engines.LeaveWxChannel(rx);
}

// Makes no StopScan call, unlike StopScansOfReceiver, but also ends a weather alert.
void CancelWatches(int rx)
{
    rxlogic::EngineHooks& engines = rxlogic::Engines();
    engines.LeaveWxChannel(rx);
    // Read after the weather channel is left, so the alert is ended just when the state is still
    // not off by then.
    if (engines.WxState(rx) != rxlogic::WxOff)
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
    // The new state is stored before the squelch and duplex calls, so whatever they read of it is
    // already the new value.
    ram.MonitorOn = ram.MonitorOn ? 0 : 1;
    engines::RestartSquelchQuiet(rx);
    rxlogic::UpdateDuplexFrequency(rx);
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
    const bool pc = rxlogic::ControlBar.PcAudio != 0;
    const core::sys_s& sys = Receiver();
    // The same flag picks the output and the mute field read, which keeps the two in step. The
    // last argument is the wanted state, the reverse of the stored one: a MuteR of 0 asks for
    // mute.
    rxlogic::Windows().ApplyMute(pc ? 1 : 0, Rx(), (pc ? sys.MuteP : sys.MuteR) == 0);
    return ResultAccepted;
}

// This is a toggle, so it ends the monitor just when the monitor is on; called with it off, it
// would switch it on. It plays the refused sound itself and returns silent, so that a second sound
// does not follow.
uint8_t OpEndDuplexMonitor()
{
    ToggleMonitor(Rx());
    PlayOperationSound(ResultRefused);
    return ResultSilent;
}

uint8_t OpMode()
{
    // Guards the table index: with seven rows, argument 6 is the last one accepted and 7 is
    // refused.
    if (KeyLayer.argument >= std::size(ModeKeyTable))
        return ResultRefused;
    const ModeKey& key = ModeKeyTable[KeyLayer.argument];
    if (key.mainOnly && Rx() == core::RxSub)
        return ResultRefused;
    // The table rules out modes for SUB; past that, SelectMode's own result decides the sound.
    return rxlogic::SelectMode(key.mode, Rx());
}

uint8_t OpAutoMode()
{
    rxlogic::ToggleAutoMode(Rx());
    return ResultAccepted;
}

uint8_t OpWide()
{
    rxlogic::StepFilter(true, Rx());
    return ResultAccepted;
}

uint8_t OpNarrow()
{
    rxlogic::StepFilter(false, Rx());
    return ResultAccepted;
}

uint8_t OpIfShiftCenter()
{
    // The flags are set just when the shift really moves, yet a press at the centre is accepted
    // too. The shift is held once in core::Common, not per receiver.
    if (core::Common.IfShift != rxlogic::IfShiftCentre) {
        core::Common.IfShift = rxlogic::IfShiftCentre;
        MarkChanged();
    }
    return ResultAccepted;
}

uint8_t OpCtcss()
{
    return ToggleFmTone(rxlogic::SetTsql);
}

uint8_t OpDtcs()
{
    return ToggleFmTone(rxlogic::SetDtcs);
}

uint8_t OpMsk()
{
    return ToggleFmTone(rxlogic::SetMsk);
}

uint8_t OpTrain()
{
    return ToggleFmTone(rxlogic::SetTrain);
}

uint8_t OpVsc()
{
    if (!rxlogic::IsVscAvailable(Rx()))
        return ResultRefused;
    rxlogic::ToggleVsc(Rx());
    return ResultAccepted;
}

uint8_t OpDigitalSql()
{
    core::sys_s& sys = Receiver();
    const int32_t mode = rxlogic::GetMode(Rx());
    if (rxlogic::IsModeUnavailable(sys.Freq, mode, Rx()))
        return ResultRefused;
    const core::ram_rx_s& ram = core::Ram.rx[Rx()];
    // Each digital mode has its own squelch, last value and setter, which must stay matched; modes
    // other than these two are refused.
    if (mode == rxlogic::ModeDv)
        return ToggleDigitalSquelch(sys.dstar.DvSql, ram.LastDvSql, rxlogic::SetDvSquelch);
    if (mode == rxlogic::ModeP25)
        return ToggleDigitalSquelch(sys.P25Sql, ram.LastP25Sql, rxlogic::SetP25Squelch);
    return ResultRefused;
}

uint8_t OpAfc()
{
    if (!rxlogic::IsAfcAvailable(Rx()))
        return ResultRefused;
    Toggle(Receiver().Afc);
    // Follows the toggle, because the engine is told the new value as read back from the settings.
    rxlogic::Engines().SetAfcEnabled(Rx(), Receiver().Afc != 0);
    return ResultAccepted;
}

uint8_t OpMcmSelect()
{
    // While something holds MAIN, the press just frees it and is refused; the channel is not
    // selected by that press.
    if (StoppedWhatHoldsMain())
        return ResultRefused;
    rxlogic::Engines().McmWatchChannel(KeyLayer.argument);
    return ResultAccepted;
}

uint8_t OpMcmStartStop()
{
    if (StoppedWhatHoldsMain())
        return ResultRefused;
    rxlogic::EngineHooks& engines = rxlogic::Engines();
    // Starting can fail, and then the key is refused; going back from a running scan to the single
    // channel is accepted without a check.
    if (engines.McmState() != rxlogic::McmScanning)
        return engines.StartMcmScan() ? ResultAccepted : ResultRefused;
    engines.McmBackToSingle();
    return ResultAccepted;
}

uint8_t OpMcmEditor()
{
    rxlogic::Windows().ToggleMcmEditor();
    return ResultSilent;
}

uint8_t OpPrio()
{
    rxlogic::EngineHooks& engines = rxlogic::Engines();
    const bool on = !engines.IsPrioChannelShown(Rx());
    engines.SetPrioChannelView(Rx(), on);
    // The view is read again to see whether the request took effect: if it was asked to show but
    // is still hidden, the key is refused.
    return engines.IsPrioChannelShown(Rx()) == on ? ResultAccepted : ResultRefused;
}

uint8_t OpWxAlert()
{
    rxlogic::EngineHooks& engines = rxlogic::Engines();
    const bool park = !engines.IsParkedOnWx(Rx());
    park ? engines.ParkOnWx(Rx()) : engines.LeaveWxChannel(Rx());
    // Compares the state reached with the one wanted, so a failed parking and a failed leaving are
    // both refused.
    return engines.IsParkedOnWx(Rx()) == park ? ResultAccepted : ResultRefused;
}

uint8_t OpAtt()
{
    if (!rxlogic::IsAttAvailable(Rx()))
        return ResultRefused;
    Toggle(Receiver().Att);
    return ResultAccepted;
}

uint8_t OpNb()
{
    if (!rxlogic::IsNbAvailable(Rx()))
        return ResultRefused;
    Toggle(Receiver().Nb);
    return ResultAccepted;
}

uint8_t OpAgc()
{
    // Zero means available here, the reverse of the Is...Available checks in the neighbouring
    // handlers.
    if (rxlogic::GetAgcAvailability(Rx()) != 0)
        return ResultRefused;
    rxlogic::SetAgc(Rx(), !Receiver().Agc);
    return ResultAccepted;
}

uint8_t OpDsp()
{
    Toggle(core::DspSet.Dsp);
    return ResultAccepted;
}

uint8_t OpDspAnf()
{
    // With the DSP off the key is refused and the stored setting stays, so it is still there when
    // the DSP comes on again. OpDspNr does the same.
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
    // The argument is 1 for MAIN and 0 for SUB.
    rxlogic::Windows().SetOperatingReceiver(1);
    core::SetRefreshFlag();
    return ResultAccepted;
}

uint8_t OpSelectSub()
{
    if (!core::Common.Dual)
        return ResultRefused;
    rxlogic::Windows().SetOperatingReceiver(0);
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
    if (KeyLayer.argument >= rxlogic::TuningStepCount)
        return ResultRefused;
    rxlogic::SetTuningStep(KeyLayer.argument, Rx());
    return ResultAccepted;
}

uint8_t OpModePick()
{
    // The range test comes first, so GetModeKeyState is not asked about an item beyond the plain
    // modes. The auto mode item itself falls outside the range and has its own operation,
    // OpAutoModePick.
    if (KeyLayer.argument >= rxlogic::AutoModeItem || rxlogic::GetModeKeyState(KeyLayer.argument, Rx()) == 0)
        return ResultRefused;
    rxlogic::SelectModeByKey(KeyLayer.argument, Rx());
    return ResultAccepted;
}

uint8_t OpAutoModePick()
{
    rxlogic::SelectModeByKey(rxlogic::AutoModeItem, Rx());
    return ResultAccepted;
}

uint8_t OpFilterPick()
{
    // An item for which GetModeFilter gives nothing is refused before SetFilter can see it.
    if (!rxlogic::GetModeFilter(KeyLayer.argument, Rx()))
        return ResultRefused;
    rxlogic::SetFilter(KeyLayer.argument, Rx());
    return ResultAccepted;
}

uint8_t OpStopScans()
{
    StopScansOfReceiver(Rx());
    // The stop has been carried out; the refused result just picks the sound, as in OpStopWatches.
    return ResultRefused;
}

uint8_t OpStopWatches()
{
    CancelWatches(Rx());
    return ResultRefused;
}

uint8_t OpAcknowledgeAlerts()
{
    // The stop request goes through the same call that plays the beeps. OpStopAlarmSound makes it
    // too, but leaves the pocket beep as it is.
    rxlogic::PlayEventBeep(rxlogic::EventBeepStop, Rx());
    rxlogic::Engines().ClearPocketBeep(Rx());
    return ResultSilent;
}

uint8_t OpStopAlarmSound()
{
    rxlogic::PlayEventBeep(rxlogic::EventBeepStop, Rx());
    return ResultSilent;
}

// The caller supplies the result, so the same step can serve with or without a key sound; the
// other step helpers work alike.
uint8_t StepAfGainOf(bool up, bool large, uint8_t result)
{
    rxlogic::StepAfGain(Rx(), up, large);
    core::SetSendFlag();
    return result;
}

uint8_t StepSquelchOf(bool up, bool large, uint8_t result)
{
    rxlogic::StepSquelch(Rx(), up, large);
    core::SetSendFlag();
    return result;
}

uint8_t StepIfShiftBy(bool up, bool large, uint8_t result)
{
    rxlogic::StepIfShift(up, large);
    return result;
}

uint8_t StepNrLevel(bool up, uint8_t result)
{
    if (!core::DspSet.Dsp)
        return ResultRefused;
    // A stored level outside a byte counts as no level yet.
    const int32_t stored = core::DspSet.NrLevel;
    // The range is tested on the wider value because a bare cast would wrap: 256 would become 0
    // and pass for a real level. A stored 300 or -1 gives 0xFF instead.
    const uint8_t from = stored >= 0 && stored <= 0xFF ? static_cast<uint8_t>(stored) : uint8_t{0xFF};
    core::DspSet.NrLevel = StepClamped(from, NrLevelMin, NrLevelMax, up);
    core::SetSendFlag();
    return result;
}

uint8_t StepDial(bool up, uint8_t result)
{
    rxlogic::StepFrequency(Rx(), up);
    return result;
}

} // namespace panels
