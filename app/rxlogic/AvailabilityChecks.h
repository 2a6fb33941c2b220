#pragma once

#include <cstdint>

namespace memory {
struct memchtable;
}

namespace rxlogic {

// Whether a function can be used on a receiver right now: the panels grey
// keys out with these, the key operations refuse with them and the command
// flush sends the effective values. A receiver "runs" while its Freq is not 0.

// The stored mode, 5 (FM) for anything above 8; the stored filter, 3 (50k)
// for 255.
// The receiver the panels operate.
int OperatedReceiver();
// The receiver is the one the panels operate.
bool IsOperated(int rx);
// The receiver runs: its Freq is not 0.
bool IsRunning(int rx);
// The user tuning-step or duplex-offset dialog of the receiver is open, or a
// tone or digital squelch dialog while the receiver is the operated one.
bool IsReceiverDialogOpen(int rx);

int32_t GetMode(int rx);
int32_t GetFilter(int rx);

// The mode cannot be used at the frequency on the receiver: SUB has only AM,
// FM and WFM; MAIN's DV and P25 need the dual-receiver model with the unit
// fitted and the option allowed, P25 also the region's P25 range; with a
// high-band limit, LSB, USB and CW stop at 1300 MHz.
bool IsModeUnavailable(uint64_t frequency, int32_t mode, int rx);
// The parts of that test that also hold for the memory lists, which do not
// depend on the units fitted.
bool IsModeBlockedAbove1300(uint64_t frequency, int32_t mode);
bool IsDvUnavailableOption(uint64_t frequency, int32_t mode);
bool IsP25UnavailableRange(uint64_t frequency, int32_t mode);

// Mode key items: 0 LSB, 1 USB, 2 CW, 3 AM, 4 WFM, 5 FM, 6 DV, 7 P25, 8 AUTO.
int32_t ModeOfItem(int item);
// 1 when the item is offered on the receiver now.
int GetModeKeyState(int item, int rx);

// Filters each mode allows.
bool IsFilterAllowed(int32_t mode, int32_t filter);
bool GetModeFilter(int32_t filter, int rx);

bool IsValidFrequency(uint64_t frequency);
bool IsAttAvailable(int rx);
bool IsAfcAvailable(int rx);
bool IsAfcOn(int rx);
bool CanAfcRetune(int rx);
bool IsNbAvailable(int rx);
bool GetEffectiveNb(int rx);
// 2 (not selectable) or 0.
int GetAgcAvailability(int rx);
bool IsAgcOn(int rx);
bool IsVscAvailable(int rx);
bool IsDspAudioOn();
// SUB does not run because the channel it was recalled onto lies outside its
// range (but inside MAIN's) or in a mode it cannot use there.
bool IsSubRangeBlocked(int rx);
bool IsNbModeFilter(int32_t mode, int32_t filter);
bool IsChannelUsable(const memory::memchtable& channel, int rx);

// The digital options: allowed by the receiver's matrix, and fitted too.
bool IsDvOptionOn();
bool IsP25OptionOn();
bool IsDvUnitReady();
bool IsP25UnitReady();

} // namespace rxlogic
