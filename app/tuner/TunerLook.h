#pragma once

#include "app/display/ReceiverLook.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tuner {

// The sprites of the frequency display: a digit 0 to 9, the decimal point
// and the step mark, in a look ("BFREQ_7_SEL", "BFREQ_PT_G", "BFREQ_TS").
std::string DigitSprite(int32_t digit, display::Look look);
std::string PointSprite(display::Look look);
std::string StepMarkSprite(display::Look look);
// The compact panel's step mark and decimal point.
std::string CompactStepMarkSprite(display::Look look);
std::string CompactPointSprite(display::Look look);

// A caption of the tuner LCD ("MEMO", "BANK", "TS", "EMR", "BK") in the
// operated receiver's set ("BLCD_TUNE_M...") or the other's ("..._S...").
std::string CaptionSprite(const char* item, bool operatedSet);
// The duplex sprite: DUP- (1) or DUP+ (2) in the operated, other or grey
// set; empty for 0 and any other value.
std::string DuplexSprite(uint8_t dup, display::Look look);

// Where the step mark goes, in pixels right of the receiver's mark origin,
// by the digit the step changes (1 the 1-Hz digit .. 8 the 10-MHz digit);
// none for a value without a mark.
std::optional<int> StepMarkOffset(uint8_t tsMark);
// The same on the compact panel, which shows no 1-Hz digit and so no mark
// for 1.
std::optional<int> CompactStepMarkOffset(uint8_t tsMark);

} // namespace tuner
