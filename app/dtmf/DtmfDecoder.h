#pragma once

#include <cstdint>

namespace dtmf {

// The DTMF decoder of each receiver (core::Dtmf[rx]). While decoding is on,
// the command flush polls the link's last reported value; each character is
// added to the decoded text and shown among the first 20 digits. In remote
// mode the text is compared with the five entries' commands: the first
// character that makes it equal to a command runs that entry's action (every
// entry with that command acts, in entry order) and disarms the decoder.
// After 6 s without a character the text and digits are cleared and the
// decoder is armed again. GUI thread only.

// The character of a value the link reports: 16 to 25 "0" to "9", 26 to 29
// "A" to "D", 30 "*", 31 "#"; 0 for every other value.
char DtmfCharacterOf(int32_t value);

// The decoder as a new window starts it: armed, nothing decoded, the pause
// timer running.
void InitDtmfDecoder(int rx);

// One poll of the receiver's decoder by the command flush.
void PollDtmfDecoder(int rx);

// Switches decoding on or off; switching it off clears what was decoded,
// switching it on drops a value reported before. Result 1.
uint8_t ToggleDtmfDecode(int rx);

// Switches remote actions on or off; refused (result 2) while decoding is
// off, else result 1.
uint8_t ToggleDtmfRemote(int rx);

} // namespace dtmf
