/*
 * Changes receiver settings in core::Sys and keeps what depends on them in step: the filter and
 * step remembered per mode in core::Common, the current band memory and the open option dialogs.
 * Mode keys end in ApplyMode, filter changes in SetFilterValue and tone changes in EndToneChange,
 * which close the change by raising flags. Old values must be remembered before the mode is
 * overwritten, and dialogs are checked after the new values are stored.
 */
#include "app/rxlogic/ReceiverSetters.h"

#include "app/core/BandMem.h"
#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/SettingTables.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/memory/LiveTables.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/BandMemory.h"
#include "app/rxlogic/DialogHooks.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/Tuning.h"

namespace rxlogic {
namespace {

constexpr uint32_t SsbSidebandChange = 10000000;   // USB from here up, LSB below

// The remembered tuning step is kept for two mode classes: SSB and CW, and
// the others.
int StepClassOfMode(int32_t mode)
{
    return mode == ModeLsb || mode == ModeUsb || mode == ModeCw ? 0 : 1;
}

void MarkChanged()
{
    core::SetSendFlag();
    core::SetRefreshFlag();
}

// Files the filter under the mode in force now, so it has to run before sys.Mode changes.
void RememberFilter(int rx)
{
    core::Common.MstackFilter[core::ModeStackOfMode(GetMode(rx))] = core::Sys[rx].Filter;
}

void SetFilterValue(int32_t filter, int rx)
{
    core::sys_s& sys = core::Sys[rx];
    // An unchanged filter skips the copies to the mode stack and the band memory, but still ends
    // auto mode and raises the flags below.
    if (sys.Filter != filter) {
        sys.Filter = filter;
        core::Common.MstackFilter[core::ModeStackOfMode(GetMode(rx))] = filter;
        // A receiver may have no current band memory; the change then stays in Sys and the mode
        // stack.
        if (core::bandmem_s* band = CurrentBandMemory(rx))
            band->Filter = filter;
    }
    sys.Auto = 0;
    MarkChanged();
}

void EndToneChange(int rx)
{
    CloseToneDialogs(rx);
    MarkChanged();
}

// From LSB or USB the frequency plays no part: LSB at 7000000 gives USB. From FM, 7000000 gives
// LSB, while 10000000 exactly gives USB.
int32_t SsbMode(int rx)
{
    switch (GetMode(rx)) {
    case ModeLsb:
        return ModeUsb;
    case ModeUsb:
        return ModeLsb;
    default:
        return core::Sys[rx].Freq >= SsbSidebandChange ? ModeUsb : ModeLsb;
    }
}

// The dialog stays while its squelch is on in its mode.
bool KeepsDialog(OptionDialog dialog, int rx)
{
    const core::sys_s& sys = core::Sys[rx];
    const int32_t mode = GetMode(rx);
    const int32_t tone = sys.Tone & ToneKindMask;
    switch (dialog) {
    case OptionDialog::Tsql:
        return mode == ModeFm && tone == ToneTsql;
    case OptionDialog::Dtcs:
        return mode == ModeFm && tone == ToneDtcs;
    case OptionDialog::Train:
        return mode == ModeFm && sys.Train;
    case OptionDialog::Dstar:
        return mode == ModeDv && sys.dstar.DvSql;
    case OptionDialog::P25:
        return mode == ModeP25 && sys.P25Sql;
    default:
        return true;
    }
}

} // namespace

// Items below 0 or above AutoModeItem do nothing. The mode goes to ApplyMode without the
// availability test that SelectMode makes.
void SelectModeByKey(int item, int rx)
{
    if (item == AutoModeItem)
        ToggleAutoMode(rx);
    else if (item >= 0 && item < AutoModeItem)
        ApplyMode(ModeOfItem(item), rx);
}

uint8_t SelectMode(int32_t mode, int rx)
{
    // The sideband is settled first, so that the availability test judges the mode that will
    // really be applied.
    if (mode == ModeUsb)
        mode = SsbMode(rx);
    // Refusal comes before any write, so a result of 2 leaves the receiver as it was.
    if (IsModeUnavailable(core::Sys[rx].Freq, mode, rx) || IsModeUnavailable(HeardFrequency(rx), mode, rx))
        return 2;
    ApplyMode(mode, rx);
    return 1;
}

void ApplyMode(int32_t mode, int rx)
{
    core::sys_s& sys = core::Sys[rx];
    if (sys.Mode != mode) {
        const int32_t old = GetMode(rx);
        // Filter and step are saved while the old mode still stands. From FM to USB on MAIN, the
        // step goes into MstackTs[1] and the new one comes from MstackTs[0]; from USB to CW both
        // use entry 0, so the step stays.
        RememberFilter(rx);
        if (rx == core::RxMain)
            core::Common.MstackTs[StepClassOfMode(old)] = sys.Ts;
        sys.Mode = mode;
        if (rx == core::RxMain) {
            Engines().EndDvCall();
            Engines().EndP25Display();
        }
        sys.Filter = core::Common.MstackFilter[core::ModeStackOfMode(mode)];
        if (rx == core::RxMain)
            sys.Ts = core::Common.MstackTs[StepClassOfMode(mode)];
        // Written after the recall, so the band memory gets the new mode together with its own
        // filter and step.
        if (core::bandmem_s* band = CurrentBandMemory(rx)) {
            band->Mode = sys.Mode;
            band->Filter = sys.Filter;
            band->Ts = sys.Ts;
        }
        CloseToneDialogs(rx);
    }
    // Outside the condition, so choosing the mode already set also ends auto mode.
    sys.Auto = 0;
    MarkChanged();
}

// Takes the filter and attenuator from the caller: unlike ApplyMode it neither reads nor updates
// the mode stacks, and the step stays.
void ApplyModeAndFilter(int rx, int32_t mode, int32_t filter, uint8_t att)
{
    core::sys_s& sys = core::Sys[rx];
    const bool sideband = mode == ModeLsb || mode == ModeUsb || mode == ModeCw;
    // A SUB frequency of 0 means it is not running; the mode is then stored as given. The
    // replacement comes before the writes, so the band memory records AM too.
    if (rx == core::RxSub && sys.Freq != 0 && sideband)
        mode = ModeAm;
    sys.Mode = mode;
    sys.Filter = filter;
    sys.Att = att;
    if (core::bandmem_s* band = CurrentBandMemory(rx)) {
        band->Mode = mode;
        band->Filter = filter;
    }
    CloseToneDialogs(rx);
    MarkChanged();
}

uint8_t ToggleAutoMode(int rx)
{
    core::Sys[rx].Auto = !core::Sys[rx].Auto;
    MarkChanged();
    return 1;
}

// Walks past filters the mode does not allow. If only 1 and 3 were allowed, up from 1 would land
// on 3, and another up would run off the end and keep 3. Even then auto mode ends.
uint8_t StepFilter(bool up, int rx)
{
    RememberFilter(rx);
    const int32_t mode = GetMode(rx);
    int32_t filter = GetFilter(rx);
    for (int32_t f = filter + (up ? 1 : -1); f >= 0 && f < FilterCount; f += up ? 1 : -1) {
        if (IsFilterAllowed(mode, f)) {
            filter = f;
            break;
        }
    }
    SetFilterValue(filter, rx);
    return 1;
}

void SetFilter(int32_t filter, int rx)
{
    RememberFilter(rx);
    SetFilterValue(filter, rx);
}

void SetTsql(int rx, int toggle)
{
    core::sys_s& sys = core::Sys[rx];
    // TSQL and DTCS share the kind bits, so switching one on replaces the other. With toggle 1,
    // Tone 5 (TSQL reversed) becomes 0, while Tone 2 (DTCS) becomes 1, or 5 if TsqlR is set.
    const bool on = !toggle || (sys.Tone & ToneKindMask) != ToneTsql;
    sys.Tone = on ? ToneTsql | (sys.TsqlR ? ToneReverse : 0) : ToneOff;
    EndToneChange(rx);
}

void SetDtcs(int rx, int toggle)
{
    core::sys_s& sys = core::Sys[rx];
    const bool on = !toggle || (sys.Tone & ToneKindMask) != ToneDtcs;
    sys.Tone = on ? ToneDtcs | (sys.DtcsR ? ToneReverse : 0) : ToneOff;
    EndToneChange(rx);
}

// Msk, Train and Vsc exclude one another: this setter, SetTrain and ToggleVsc each clear the other
// two, even when switching their own off.
void SetMsk(int rx, int toggle)
{
    core::sys_s& sys = core::Sys[rx];
    sys.Msk = toggle ? !sys.Msk : 1;
    sys.Train = 0;
    sys.Vsc = 0;
    EndToneChange(rx);
}

void SetTrain(int rx, int toggle)
{
    core::sys_s& sys = core::Sys[rx];
    sys.Msk = 0;
    sys.Train = toggle ? !sys.Train : 1;
    sys.Vsc = 0;
    EndToneChange(rx);
}

void ToggleVsc(int rx)
{
    core::sys_s& sys = core::Sys[rx];
    sys.Msk = 0;
    sys.Train = 0;
    sys.Vsc = !sys.Vsc;
    EndToneChange(rx);
}

// Vsc is not touched here.
void ClearTone(int rx)
{
    core::sys_s& sys = core::Sys[rx];
    sys.Tone = ToneOff;
    sys.Msk = 0;
    sys.Train = 0;
    EndToneChange(rx);
}

// Toggle 0 keeps what is on switched on and rebuilds the reverse bit from TsqlR or DtcsR: Tone 1
// with TsqlR set becomes 5.
void ReapplyToneSettings()
{
    const int last = core::IsDualModel() ? core::RxSub : core::RxMain;
    for (int rx = core::RxMain; rx <= last; ++rx) {
        const core::sys_s& sys = core::Sys[rx];
        const int32_t tone = sys.Tone & ToneKindMask;
        if (tone == ToneTsql)
            SetTsql(rx, 0);
        else if (tone == ToneDtcs)
            SetDtcs(rx, 0);
        if (sys.Msk)
            SetMsk(rx, 0);
        else if (sys.Train)
            SetTrain(rx, 0);
        // With nothing on, ClearTone still closes the dialogs and raises the flags.
        if (tone == ToneOff && !sys.Msk && !sys.Train)
            ClearTone(rx);
    }
}

void ApplyChannelTone(int rx, const memory::memchtable& channel)
{
    // Starts from everything off, so a tone or canceller that the channel lacks does not survive
    // from the old setting.
    ClearTone(rx);
    const uint8_t reverse = (channel.ToneType & ToneReverse) ? 1 : 0;
    switch (channel.ToneType & ToneKindMask) {
    case ToneTsql:
        // Must be stored before SetTsql, which builds the reverse bit from it; DTCS works alike.
        // ToneType 6 gives kind 2 and reverse 1, hence DtcsR 1 and Tone 6.
        core::Sys[rx].TsqlR = reverse;
        SetTsql(rx, 0);
        break;
    case ToneDtcs:
        core::Sys[rx].DtcsR = reverse;
        SetDtcs(rx, 0);
        break;
    default:
        break;
    }
    // MSK wins when the channel has both canceller bits.
    if (channel.Canceller & memory::ChannelCancellerMsk)
        SetMsk(rx, 0);
    else if (channel.Canceller & memory::ChannelCancellerTrain)
        SetTrain(rx, 0);
}

// Touches dialogs only for the operated receiver. A blocked SUB range closes all five; otherwise
// each is judged by the settings just stored.
void CloseToneDialogs(int rx)
{
    if (rx != OperatedReceiver())
        return;
    const bool blocked = IsSubRangeBlocked(rx);
    for (OptionDialog dialog : {OptionDialog::Tsql, OptionDialog::Dtcs, OptionDialog::Train, OptionDialog::Dstar,
                                OptionDialog::P25}) {
        if (blocked || !KeepsDialog(dialog, rx))
            Dialogs().HideOptionDialog(dialog, rx);
    }
}

void SetDvSquelch(int rx, int32_t value)
{
    core::Sys[rx].dstar.DvSql = value;
    // Switching off leaves the last nonzero value remembered; SetP25Squelch does the same.
    if (value != 0)
        core::Ram.rx[rx].LastDvSql = value;
    MarkChanged();
}

void SetP25Squelch(int rx, int32_t value)
{
    core::Sys[rx].P25Sql = value;
    if (value != 0)
        core::Ram.rx[rx].LastP25Sql = value;
    MarkChanged();
}

void UpdateOptionPower()
{
    const EngineHooks& engines = Engines();
    const int kind = engines.ScanKind(core::RxMain);
    const bool scanning = kind == ScanProgram || kind == ScanAutoMw || kind == ScanMemory ||
                          engines.PrioState(core::RxMain) != PrioOff || engines.McmState() == McmScanning;
    uint8_t* forced = core::Ram.rx[core::RxMain].SetterFlags;
    uint8_t dstar = forced[ForcedPowerDstar];
    uint8_t p25 = forced[ForcedPowerP25];
    // During a scan P25's flag is only raised: leaving P25 for FM keeps it at 1 until scan,
    // priority watch and monitor have all stopped. D-STAR's flag keeps its value meanwhile.
    if (!scanning)
        dstar = p25 = 0;
    else if (GetMode(core::RxMain) == ModeP25)
        p25 = 1;
    // Without a change no send is requested.
    if (dstar == forced[ForcedPowerDstar] && p25 == forced[ForcedPowerP25])
        return;
    forced[ForcedPowerDstar] = dstar;
    forced[ForcedPowerP25] = p25;
    core::SetSendFlag();
}

} // namespace rxlogic
