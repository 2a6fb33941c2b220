/*
 * Builds the sprite names and step-mark offsets of the receivers' frequency displays. A name is a
 * fixed prefix joined with a part for the look: a suffix for the BFREQ sprites, a letter from
 * display::LookLetter inside the name for the BLCD ones. Both offset functions go through OffsetIn
 * with their own table and lowest mark. No state is kept and no picture is loaded.
 */
#include "app/tuner/TunerLook.h"

#include "app/display/ReceiverLook.h"
#include "app/rxlogic/ReceiverModes.h"

#include <array>

namespace tuner {

namespace {

// "BFREQ_" sprites end in "_SEL" for the operated receiver and "_G" grey.
const char* FreqSuffix(display::Look look)
{
    switch (look) {
    case display::Look::Operated:
        return "_SEL";
    case display::Look::Grey:
        return "_G";
    case display::Look::Other:
        break;
    }
    return "";
}

// By mark 1 to 8 (index 0 unused).
constexpr std::array<int, 9> TunerOffsets = {0, 135, 118, 101, 76, 59, 42, 17, 0};
// The 0 at index 1 is filler like the one at index 0, and LowestCompactMark keeps it from being
// returned; the 0 at index 8 is a real offset, the mark at its origin.
constexpr std::array<int, 9> CompactOffsets = {0, 0, 199, 171, 127, 99, 71, 27, 0};
constexpr uint8_t LowestMark = 1;
constexpr uint8_t LowestCompactMark = 2;
constexpr uint8_t HighestMark = 8;

std::optional<int> OffsetIn(const std::array<int, 9>& offsets, uint8_t lowest, uint8_t tsMark)
{
    // Tested before the array is indexed, so a mark of 9 or more can't read past its end. Mark 4
    // gives 76 on the tuner and 127 on the compact panel.
    if (tsMark < lowest || tsMark > HighestMark)
        return std::nullopt;
    return offsets[tsMark];
}

} // namespace

std::string DigitSprite(int32_t digit, display::Look look)
{
    return "BFREQ_" + std::to_string(digit) + FreqSuffix(look);
}

std::string PointSprite(display::Look look)
{
    return std::string("BFREQ_PT") + FreqSuffix(look);
}

std::string StepMarkSprite(display::Look look)
{
    return std::string("BFREQ_TS") + FreqSuffix(look);
}

std::string CompactStepMarkSprite(display::Look look)
{
    return std::string("BLCD_SIM_") + display::LookLetter(look) + "FRQTS";
}

std::string CompactPointSprite(display::Look look)
{
    return std::string("BLCD_SIM_") + display::LookLetter(look) + "FRQDP";
}

std::string CaptionSprite(const char* item, bool operatedSet)
{
    return std::string("BLCD_TUNE_") + display::LookLetter(display::LookOf(operatedSet, false)) + item;
}

std::string DuplexSprite(uint8_t dup, display::Look look)
{
    if (dup != rxlogic::DupMinus && dup != rxlogic::DupPlus)
        return {};
    return std::string("BLCD_TUNE_") + display::LookLetter(look) + (dup == rxlogic::DupMinus ? "DUPM" : "DUPP");
}

std::optional<int> StepMarkOffset(uint8_t tsMark)
{
    return OffsetIn(TunerOffsets, LowestMark, tsMark);
}

std::optional<int> CompactStepMarkOffset(uint8_t tsMark)
{
    return OffsetIn(CompactOffsets, LowestCompactMark, tsMark);
}

} // namespace tuner
