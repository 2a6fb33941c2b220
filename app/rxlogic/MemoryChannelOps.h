#pragma once

#include <cstdint>

namespace memory {
struct memchtable;
}

namespace rxlogic {

// A receiver always sits on a memory bank and channel and remembers, per
// bank, the channel it last used there. Recalling a channel copies it into
// the receiver; the channel and bank keys step through them; MCL and MW held
// clear a channel or write the receiver into it.

// SetBankChannel, then LoadChannel with that channel of the live tables.
void RecallMemoryChannel(int rx, int bank, int channel);
void SetBankChannel(int rx, int bank, int channel);
// A channel the receiver cannot use parks its frequency: the receiver stops
// (Freq 0) and has no band (Band 255) until it is tuned again.
void LoadChannel(int rx, const memory::memchtable& channel);
// Channel ± 1 within the bank, wrapping at 0 and 99.
void StepChannel(int rx, bool up);
// Bank ± 1, wrapping at 0 and 25, onto that bank's remembered channel.
void StepBank(int rx, bool up);
void StoreChannelOfBank(int rx);
// The memory editor shows the bank the receiver sits on.
void ShowBankInEditor(int rx);

// Operations of the key layer on the key's receiver. The plain channel and
// bank steps do nothing (result 0) while a key repeat runs.
uint8_t OpChDown(int rx);
uint8_t OpChUp(int rx);
uint8_t OpChDownRepeat(int rx);
uint8_t OpChUpRepeat(int rx);
uint8_t OpBankDown(int rx);
uint8_t OpBankUp(int rx);
uint8_t OpBankDownRepeat(int rx);
uint8_t OpBankUpRepeat(int rx);
// Clears the current channel and recalls it (the receiver stops).
uint8_t OpMclHold(int rx);
// Writes the receiver into its current channel under the channel's name.
uint8_t OpMwHold(int rx);
// The memory editor's RX Entry and selections: recall its chosen channel.
uint8_t OpMemRxEntry(int rx);
uint8_t OpMemChSelect(int rx);
uint8_t OpMemChSelect2(int rx);
// The memory editor's MW: write into its chosen channel, asking first when
// that channel is in use.
uint8_t OpMemWrite(int rx);
uint8_t OpMemSpare(int rx);

} // namespace rxlogic
