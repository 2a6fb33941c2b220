/*
 * Moves a receiver between memory channels and carries out the channel, bank, clear and write
 * keys. A recall looks up the live record, has SetBankChannel store the position, and then has
 * LoadChannel copy the settings into core::Sys and core::Ram. Key steps and editor choices go
 * through RecallMemoryChannel, while writing and clearing are passed to MemoryWrite and
 * ClearChannel. The position lives in core::Sys together with one remembered channel per bank,
 * which StepBank uses to return to where the receiver was.
 */
#include "app/rxlogic/MemoryChannelOps.h"

#include "app/core/BandMem.h"
#include "app/core/ChangeFlags.h"
#include "app/core/InternalFault.h"
#include "app/core/ModelKind.h"
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/memory/LiveTables.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/BandMemory.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/DialogHooks.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/rxlogic/MemoryChannelTransfer.h"
#include "app/rxlogic/MemoryEditorHooks.h"
#include "app/rxlogic/OperationSound.h"
#include "app/rxlogic/Tuning.h"
#include "app/rxlogic/WindowHooks.h"

#include <string>

namespace rxlogic {
namespace {

constexpr int32_t NoBandOfChannel = 255;
constexpr uint8_t Accepted = 1;
constexpr uint8_t MemoryDone = 3;
constexpr const char* OverwriteQuestion = "GI_AppMess_Conv_Overwrite";

int Wrap(int value, int count)
{
    // In C++ the remainder of a negative number is not positive, so count is added before the
    // second modulo: -1 with a count of 100 gives 99.
    return (value % count + count) % count;
}

MemoryLocation CurrentLocation(int rx)
{
    return {core::Sys[rx].Bank, core::Sys[rx].Ch};
}

// Banks and channels come checked from the settings and the editors, so
// another one is an internal fault.
void CheckLocation(int bank, int channel)
{
    if (bank < 0 || bank >= core::MemoryBankCount || channel < 0 || channel >= memory::MemChPerBank)
        core::RaiseInternalFault("Memory channel " + std::to_string(bank) + "/" + std::to_string(channel) +
                                 " does not exist.");
}

int32_t& RememberedChannel(int rx, int bank)
{
    // Only the bank matters here, so 0 is passed as a channel that passes the check.
    CheckLocation(bank, 0);
    return core::Sys[rx].chOfBank[bank];
}

// The channel does not fit the receiver: its frequency is kept aside and
// the receiver stops.
void ParkReceiver(int rx, const memory::memchtable& channel)
{
    core::ram_rx_s& ram = core::Ram.rx[rx];
    // An unused record parks 0 instead of whatever frequency it still holds.
    ram.ParkedFreq = channel.Used ? channel.Freq : 0;
    core::Sys[rx].Freq = 0;
    ram.DuplexFreqInUse = 0;
    core::Sys[rx].Band = NoBandOfChannel;
    Dialogs().HideOptionDialog(OptionDialog::Offset, rx);
    Dialogs().HideOptionDialog(OptionDialog::UserTs, rx);
    ClearDigitalCallMark(rx);
}

// Wraps the plain key steps. The Repeat operations call the step directly, so they still work
// while RepeatRunning is set.
uint8_t IgnoredWhileRepeating(void (*step)(int, bool), int rx, bool up)
{
    if (core::Ram.RepeatRunning)
        return 0;
    step(rx, up);
    return Accepted;
}

uint8_t RecallEditorChoice(int rx, uint8_t result)
{
    const MemoryLocation where = MemoryEditor().RxEntryChannel();
    RecallMemoryChannel(rx, where.bank, where.channel);
    return result;
}

// A receiver that does not run has nothing to write: refused before the
// overwrite question.
uint8_t WriteEditorChoice(int rx)
{
    if (core::Sys[rx].Freq == 0)
        return ResultRefused;
    const MemoryLocation where = MemoryEditor().MwChannel();
    const memory::memchtable& target = LiveChannel(where);
    // A copy, so the name survives while MemoryWrite refills the record: the channel keeps its
    // name and takes the receiver's settings.
    const std::string name = target.Name;
    if (!target.Used || MemoryEditor().ConfirmGTexMessage(OverwriteQuestion))
        MemoryWrite(rx, where, name);
    return ResultSilent;
}

} // namespace

void RecallMemoryChannel(int rx, int bank, int channel)
{
    // Looked up first, so that an invalid location raises its fault before the receiver's position
    // has changed.
    const memory::memchtable& record = LiveChannel({bank, channel});
    SetBankChannel(rx, bank, channel);
    LoadChannel(rx, record);
}

void SetBankChannel(int rx, int bank, int channel)
{
    CheckLocation(bank, channel);
    // During a memory scan, or while the priority watch holds a saved VFO, the bank's remembered
    // channel must not follow the channels visited.
    const bool keepRemembered = Engines().ScanKind(rx) == ScanMemory || Engines().PrioHoldsSavedVfo(rx);
    // The old channel is stored before Sys.Bank changes and the new one afterwards, each under its
    // own bank. Going from 2/15 to 4/30 leaves 15 remembered for bank 2 and 30 for bank 4.
    if (!keepRemembered)
        StoreChannelOfBank(rx);
    core::Sys[rx].Bank = bank;
    core::Sys[rx].Ch = channel;
    if (!keepRemembered)
        StoreChannelOfBank(rx);
    if (rx == core::RxSub && !core::IsDualModel())
        return;
    Windows().RedrawTunerChannel(rx);
    core::SetRefreshFlag();
}

void LoadChannel(int rx, const memory::memchtable& channel)
{
    core::sys_s& sys = core::Sys[rx];
    Engines().EndDvCallDisplay();
    sys.Ts = channel.Ts;
    // On a model that is not dual, SUB takes over only the tuning step from the record.
    if (rx == core::RxSub && !core::IsDualModel())
        return;
    const bool usable = IsChannelUsable(channel, rx);
    if (usable) {
        sys.Band = GetBandIndex(channel.Freq, rx);
        if (core::bandmem_s* band = CurrentBandMemory(rx)) {
            band->Ts = channel.Ts;
            band->Dup = channel.Dup;
            band->Offset = static_cast<int32_t>(channel.Offset);
        }
    } else {
        ParkReceiver(rx, channel);
    }
    sys.Dup = channel.Dup;
    core::Ram.rx[rx].DupOffsetHz = static_cast<int32_t>(channel.Offset);
    // A parked channel must not be tuned, since ParkReceiver has just set Freq to 0; its other
    // settings are still applied below.
    if (usable) {
        SetFrequency(channel.Freq, rx);
        Engines().RecenterAfc(rx);
    }
    ApplyChannelSettings(rx, channel);
    // Checked after ApplyChannelSettings, because the test needs the recalled channel's mode and
    // not the previous one.
    const core::ram_rx_s& ram = core::Ram.rx[rx];
    if (ram.DuplexFreqInUse && IsModeUnavailable(ram.DuplexFreq, GetMode(rx), rx))
        UpdateDuplexFrequency(rx);
    core::SetSendFlag();
    core::SetRefreshFlag();
}

void StepChannel(int rx, bool up)
{
    const int channel = Wrap(core::Sys[rx].Ch + (up ? 1 : -1), memory::MemChPerBank);
    RecallMemoryChannel(rx, core::Sys[rx].Bank, channel);
}

void StepBank(int rx, bool up)
{
    const int bank = Wrap(core::Sys[rx].Bank + (up ? 1 : -1), memory::MemBankCount);
    RecallMemoryChannel(rx, bank, RememberedChannel(rx, bank));
    // The editor follows a bank step only after the recall; channel steps stay within the bank and
    // leave the editor alone.
    MemoryEditor().SelectBank(bank);
}

void StoreChannelOfBank(int rx)
{
    RememberedChannel(rx, core::Sys[rx].Bank) = core::Sys[rx].Ch;
}

void ShowBankInEditor(int rx)
{
    MemoryEditor().SelectBank(core::Sys[rx].Bank);
}

uint8_t OpChDown(int rx)
{
    return IgnoredWhileRepeating(StepChannel, rx, false);
}

uint8_t OpChUp(int rx)
{
    return IgnoredWhileRepeating(StepChannel, rx, true);
}

uint8_t OpChDownRepeat(int rx)
{
    StepChannel(rx, false);
    return Accepted;
}

uint8_t OpChUpRepeat(int rx)
{
    StepChannel(rx, true);
    return Accepted;
}

uint8_t OpBankDown(int rx)
{
    return IgnoredWhileRepeating(StepBank, rx, false);
}

uint8_t OpBankUp(int rx)
{
    return IgnoredWhileRepeating(StepBank, rx, true);
}

uint8_t OpBankDownRepeat(int rx)
{
    StepBank(rx, false);
    return Accepted;
}

uint8_t OpBankUpRepeat(int rx)
{
    StepBank(rx, true);
    return Accepted;
}

uint8_t OpMclHold(int rx)
{
    const MemoryLocation where = CurrentLocation(rx);
    ClearChannel(where);
    RecallMemoryChannel(rx, where.bank, where.channel);
    const int other = rx == core::RxMain ? core::RxSub : core::RxMain;
    // The other receiver may sit on the cleared channel, so its channel display is redrawn, but
    // its tuning is left as it is.
    if (core::Sys[other].Bank == where.bank && core::Sys[other].Ch == where.channel)
        Windows().RedrawTunerChannel(other);
    return MemoryDone;
}

uint8_t OpMwHold(int rx)
{
    const MemoryLocation where = CurrentLocation(rx);
    const std::string name = LiveChannel(where).Name;
    // MemoryWrite returns false when the receiver's Freq is 0, as after a parked channel, and the
    // record is then left unwritten.
    return MemoryWrite(rx, where, name) ? MemoryDone : ResultRefused;
}

uint8_t OpMemRxEntry(int rx)
{
    return RecallEditorChoice(rx, 0);
}

uint8_t OpMemChSelect(int rx)
{
    return RecallEditorChoice(rx, 0);
}

// Differs from OpMemChSelect only in returning Accepted instead of 0.
uint8_t OpMemChSelect2(int rx)
{
    return RecallEditorChoice(rx, Accepted);
}

uint8_t OpMemWrite(int rx)
{
    return WriteEditorChoice(rx);
}

uint8_t OpMemSpare(int rx)
{
    return WriteEditorChoice(rx);
}

} // namespace rxlogic
