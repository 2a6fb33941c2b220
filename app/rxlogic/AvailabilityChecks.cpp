/*
 * Answers whether a mode, filter or function can be used, from the shared receiver state, option
 * settings and fitted units; it changes none of them. The answers are worked out afresh on each
 * call. The function checks build on GetMode, GetFilter and IsRunning, and the mode checks meet in
 * IsModeUnavailable. Stronger checks add conditions to weaker ones, as IsAfcOn and CanAfcRetune do
 * to IsAfcAvailable.
 */
#include "app/rxlogic/AvailabilityChecks.h"

#include "app/core/Common.h"
#include "app/core/DspSet.h"
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/memory/LiveTables.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/DialogHooks.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/Tuning.h"
#include "app/rxlogic/WatchModes.h"
#include "app/rxlogic/WindowHooks.h"

#include <initializer_list>

namespace rxlogic {
namespace {

constexpr uint64_t HighBandLimit = 1300000000;
constexpr uint64_t P25LowBandEnd = 769800000;
constexpr uint64_t SubLowest = 50000000;
constexpr int32_t StoredFilterUnset = 255;
// The AFC check compares with "less than", so it relies on filter numbers growing with the filter
// width.
constexpr int32_t FirstWideFilter = Filter50k;
constexpr int AgcNotSelectable = 2;

// The filters each mode allows, bit n for filter n.
constexpr uint8_t ModeFilterTable[ModeCount] = {
    0b00011, // LSB: 2.8k, 6k
    0b00011, // USB
    0b01111, // AM: 2.8k, 6k, 15k, 50k
    0b00011, // CW
    0b00000, // mode 4
    0b01110, // FM: 6k, 15k, 50k
    0b11000, // WFM: 50k, 230k
    0b00110, // DV: 6k, 15k
    0b00110, // P25
};

// The keys are not in the order of the mode numbers: item 2 is CW, which is mode 3, and item 3 is
// AM, which is mode 2.
constexpr int32_t ItemModes[] = {ModeLsb, ModeUsb, ModeCw, ModeAm, ModeWfm, ModeFm, ModeDv, ModeP25};
constexpr int AutoItem = 8;

bool IsOneOf(int32_t mode, std::initializer_list<int32_t> modes)
{
    for (int32_t m : modes) {
        if (m == mode)
            return true;
    }
    return false;
}

bool AnyToneDialogShown(int rx)
{
    for (OptionDialog dialog : {OptionDialog::Tsql, OptionDialog::Dtcs, OptionDialog::Train, OptionDialog::P25,
                                OptionDialog::Dstar}) {
        if (Dialogs().IsOptionDialogShown(dialog, rx))
            return true;
    }
    return false;
}

} // namespace

int OperatedReceiver()
{
    return core::Common.Main == 1 ? core::RxMain : core::RxSub;
}

bool IsOperated(int rx)
{
    return rx == OperatedReceiver();
}

bool IsRunning(int rx)
{
    return core::Sys[rx].Freq != 0;
}

bool IsReceiverDialogOpen(int rx)
{
    const DialogHooks& dialogs = Dialogs();
    return dialogs.IsOptionDialogShown(OptionDialog::UserTs, rx) || dialogs.IsOptionDialogShown(OptionDialog::Offset, rx) ||
           (IsOperated(rx) && AnyToneDialogShown(rx));
}

// Negative values become FM as well, so the result lies within 0 to ModeP25. Mode 4 passes through
// unchanged, and the filter table allows it no filter.
int32_t GetMode(int rx)
{
    const int32_t mode = core::Sys[rx].Mode;
    return mode < 0 || mode > ModeP25 ? ModeFm : mode;
}

// Only 255 is replaced; other stored values come back as they are.
int32_t GetFilter(int rx)
{
    const int32_t filter = core::Sys[rx].Filter;
    return filter == StoredFilterUnset ? Filter50k : filter;
}

// The comparison is strict, so exactly 1300000000 Hz is still allowed.
bool IsModeBlockedAbove1300(uint64_t frequency, int32_t mode)
{
    return core::Ram.HighBandLevel != 0 && frequency > HighBandLimit && IsOneOf(mode, {ModeLsb, ModeUsb, ModeCw});
}

bool IsDvUnavailableOption(uint64_t /*frequency*/, int32_t mode)
{
    return mode == ModeDv && !(core::IsDualModel() && IsDvOptionOn());
}

bool IsP25UnavailableRange(uint64_t frequency, int32_t mode)
{
    if (mode != ModeP25)
        return false;
    if (!(core::IsDualModel() && IsP25OptionOn()))
        return true;
    // Level 1 blocks from its limit upwards, higher levels only beyond theirs: 769800000 Hz is
    // refused at level 1, while 1300000000 Hz still passes at level 2.
    switch (core::Ram.HighBandLevel) {
    case 0:
        return false;
    case 1:
        return frequency >= P25LowBandEnd;
    default:
        return frequency > HighBandLimit;
    }
}

bool IsModeUnavailable(uint64_t frequency, int32_t mode, int rx)
{
    // SUB must be decided first, and by the mode alone. Without this return, DV on SUB would reach
    // MAIN's unit tests and could pass them. ModeNone counts as usable here.
    if (rx == core::RxSub)
        return !IsOneOf(mode, {ModeAm, ModeNone, ModeFm, ModeWfm});
    if (mode == ModeDv)
        return !ControlBar.Units.Dstar || IsDvUnavailableOption(frequency, mode);
    if (mode == ModeP25)
        return !ControlBar.Units.P25 || IsP25UnavailableRange(frequency, mode);
    return IsModeBlockedAbove1300(frequency, mode);
}

// The item must be 0 to 7. AUTO is item 8 and has no mode of its own, so GetModeKeyState answers
// for it before coming here.
int32_t ModeOfItem(int item)
{
    return ItemModes[item];
}

int GetModeKeyState(int item, int rx)
{
    switch (item) {
    case 3: case 4: case 5: case AutoItem:
        return 1;
    // These are LSB, USB, CW, DV and P25, which only MAIN offers. The mode has to be usable both
    // at the tuned frequency and at the one HeardFrequency gives.
    case 0: case 1: case 2: case 6: case 7: {
        const int32_t mode = ModeOfItem(item);
        const bool usable = rx == core::RxMain && !IsModeUnavailable(core::Sys[rx].Freq, mode, rx) &&
                            !IsModeUnavailable(HeardFrequency(rx), mode, rx);
        return usable ? 1 : 0;
    }
    default:
        return 0;
    }
}

bool IsFilterAllowed(int32_t mode, int32_t filter)
{
    // The bounds are tested before the table is indexed and shifted. For WFM the row is 0b11000:
    // filter 3 shifts it to 0b11 and is allowed, filter 2 shifts it to 0b110 and is not.
    if (mode < 0 || mode >= ModeCount || filter < 0 || filter >= FilterCount)
        return false;
    return (ModeFilterTable[mode] >> filter) & 1;
}

bool GetModeFilter(int32_t filter, int rx)
{
    return IsFilterAllowed(GetMode(rx), filter);
}

bool IsValidFrequency(uint64_t frequency)
{
    return frequency >= 1 && frequency <= HighBandLimit;
}

// A receiver that does not run has Freq 0, which fails the range, so no separate running test is
// needed.
bool IsAttAvailable(int rx)
{
    return IsValidFrequency(core::Sys[rx].Freq);
}

bool IsAfcAvailable(int rx)
{
    return IsRunning(rx) && IsOneOf(GetMode(rx), {ModeFm, ModeDv, ModeP25}) && GetFilter(rx) < FirstWideFilter;
}

bool IsAfcOn(int rx)
{
    return core::Sys[rx].Afc && IsAfcAvailable(rx) && !Engines().IsWxBusy(rx);
}

// Starts from IsAfcAvailable and not from IsAfcOn, so true does not mean that AFC is switched on.
bool CanAfcRetune(int rx)
{
    const EngineHooks& engines = Engines();
    const WindowHooks& windows = Windows();
    return IsAfcAvailable(rx) && !core::Ram.rx[rx].DuplexFreqInUse && !engines.IsScopeSweeping() &&
           !windows.IsLongPressHeld(rx) && engines.ScanKind(rx) != ScanTone && !engines.IsWxBusy(rx) &&
           !IsReceiverDialogOpen(rx);
}

bool IsNbAvailable(int rx)
{
    return IsRunning(rx) && !IsOneOf(GetMode(rx), {ModeFm, ModeWfm, ModeDv, ModeP25});
}

bool GetEffectiveNb(int rx)
{
    return core::Sys[rx].Nb && IsNbAvailable(rx) && !(rx == core::RxMain && Engines().IsMcmForcingNbOff());
}

// Zero is the favourable answer, so the result must not be read as a bool.
int GetAgcAvailability(int rx)
{
    return IsRunning(rx) && !IsOneOf(GetMode(rx), {ModeFm, ModeWfm, ModeDv, ModeP25}) ? 0 : AgcNotSelectable;
}

bool IsAgcOn(int rx)
{
    return GetAgcAvailability(rx) == 0 && core::Sys[rx].Agc;
}

bool IsVscAvailable(int rx)
{
    return IsRunning(rx) && !IsOneOf(GetMode(rx), {ModeWfm, ModeDv, ModeP25});
}

// While diversity is effective, DSP audio stays on only if MAIN is in DV or P25; SUB's mode plays
// no part.
bool IsDspAudioOn()
{
    return ControlBar.Units.Dsp && core::DspSet.Dsp &&
           (!IsDiversityEffective() || IsOneOf(GetMode(core::RxMain), {ModeDv, ModeP25}));
}

bool IsSubRangeBlocked(int rx)
{
    if (rx != core::RxSub || IsRunning(rx) || core::Ram.rx[rx].ParkedFreq == 0)
        return false;
    const uint32_t parked = core::Ram.rx[rx].ParkedFreq;
    // Region exclusions apply to both receivers alike, so a parked frequency inside one is out of
    // range for MAIN too and does not count here. Where no exclusion applies, 40 MHz does count:
    // it lies below SUB's 50 MHz but within MAIN's range.
    const bool outsideSubOnly = IsOutOfRange(parked, core::RxSub) != 0 && IsOutOfRange(parked, core::RxMain) == 0;
    return outsideSubOnly || IsModeUnavailable(parked, GetMode(rx), rx);
}

// Looks only at the mode and filter. DV and P25 pass here although IsNbAvailable refuses them.
bool IsNbModeFilter(int32_t mode, int32_t filter)
{
    return mode != ModeWfm && !(mode == ModeFm && filter > Filter15k);
}

bool IsChannelUsable(const memory::memchtable& channel, int rx)
{
    const uint32_t frequency = channel.Freq;
    const bool inSubRange = frequency >= SubLowest && frequency <= HighBandLimit;
    return channel.Used && IsOutOfRange(frequency, rx) == 0 && !IsModeUnavailable(frequency, channel.Mode, rx) &&
           (rx != core::RxSub || inSubRange);
}

bool IsDvOptionOn()
{
    return core::Ram.DvOption != 0;
}

bool IsP25OptionOn()
{
    return core::Ram.P25Option != 0;
}

// Tests the option and the unit only; the dual-receiver model, which IsModeUnavailable also asks
// for, is not checked.
bool IsDvUnitReady()
{
    return IsDvOptionOn() && ControlBar.Units.Dstar;
}

bool IsP25UnitReady()
{
    return IsP25OptionOn() && ControlBar.Units.P25;
}

} // namespace rxlogic
