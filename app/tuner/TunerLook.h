#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tuner {

// How the tuner's display draws a receiver: the operated receiver, the
// other one, or a receiver whose range is blocked (grey).
enum class Look { Operated, Other, Grey };

// The grey look wins over the other two.
Look LookOf(bool operated, bool grey);

// The letter of a look in the compact panel's and the duplex sprites'
// names: M, S or G.
char LookLetter(Look look);

// The sprites of the frequency display: a digit 0 to 9, the decimal point
// and the step mark, in a look ("BFREQ_7_SEL", "BFREQ_PT_G", "BFREQ_TS").
std::string DigitSprite(int32_t digit, Look look);
std::string PointSprite(Look look);
std::string StepMarkSprite(Look look);
// The compact panel's step mark and decimal point.
std::string CompactStepMarkSprite(Look look);
std::string CompactPointSprite(Look look);

// A caption of the tuner LCD ("MEMO", "BANK", "TS", "EMR", "BK") in the
// operated receiver's set ("BLCD_TUNE_M...") or the other's ("..._S...").
std::string CaptionSprite(const char* item, bool operatedSet);
// The duplex sprite: DUP- (1) or DUP+ (2) in the operated, other or grey
// set; empty for 0 and any other value.
std::string DuplexSprite(uint8_t dup, Look look);

// Text colours, 0x00BBGGRR: the operated receiver's, the other's, and a
// grey receiver's step text.
inline constexpr uint32_t OperatedTextColour = 0xFFD5C3;
inline constexpr uint32_t OtherTextColour = 0xF18D81;
inline constexpr uint32_t GreyStepTextColour = 0x666866;

// Where the step mark goes, in pixels right of the receiver's mark origin,
// by the digit the step changes (1 the 1-Hz digit .. 8 the 10-MHz digit);
// none for a value without a mark.
std::optional<int> StepMarkOffset(uint8_t tsMark);
// The same on the compact panel, which shows no 1-Hz digit and so no mark
// for 1.
std::optional<int> CompactStepMarkOffset(uint8_t tsMark);

} // namespace tuner
