#pragma once

#include "app/display/LcdModel.h"
#include "app/display/ReceiverLook.h"
#include "app/tuner/TunerLook.h"

#include <cstdint>
#include <string>

namespace rxpanel {

// The compact panel's display sprites ("BLCD_SIM_..."): the operated
// receiver in the M set, the other one in the S set, grey items in the G
// set.

// A frequency digit 0 to 9.
std::string CompactDigitSprite(int32_t digit, display::Look look);
// A caption ("MEMO", "BANK", "TS", "MODE", "FILT", "EMR", "BK") in the
// operated receiver's set or the other's.
std::string CompactCaptionSprite(const char* item, bool operatedSet);
// The duplex field: off (0) shows the grey DUP+, DUP- (1) and DUP+ (2) take
// the look; empty for any other value, which leaves the picture.
std::string CompactDuplexSprite(uint8_t dup, display::Look look);

// The function lamps of a receiver.
enum class Lamp : uint8_t { Afc, Agc, Nb, Att };
// A lamp that is off (or blocked) is grey, else in its receiver's set.
std::string CompactLampSprite(Lamp lamp, bool on, bool operated);
// The lamp's state in the mode part of the display model: ATT lights only
// while it is not blocked.
bool IsLampOn(Lamp lamp, const display::lcdIF_mode_ms_tag& mode);
// The busy lamp, alike for both receivers.
std::string CompactBusySprite(bool busy);
// The diversity lamp: empty (hidden) for 0, the second indication for 2,
// the first for any other value.
std::string DiversitySprite(uint8_t diversity);

// A text's colour, 0x00BBGGRR: grey, or the operated receiver's or the
// other's.
uint32_t CompactTextColour(bool operated, bool grey);

} // namespace rxpanel
