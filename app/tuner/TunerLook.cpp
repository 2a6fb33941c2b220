#include "app/tuner/TunerLook.h"

#include <array>

namespace tuner {

namespace {

// "BFREQ_" sprites end in "_SEL" for the operated receiver and "_G" grey.
const char* FreqSuffix(Look look)
{
    switch (look) {
    case Look::Operated:
        return "_SEL";
    case Look::Grey:
        return "_G";
    case Look::Other:
        break;
    }
    return "";
}

// By mark 1 to 8 (index 0 unused).
constexpr std::array<int, 9> TunerOffsets = {0, 135, 118, 101, 76, 59, 42, 17, 0};
constexpr std::array<int, 9> CompactOffsets = {0, 0, 199, 171, 127, 99, 71, 27, 0};
constexpr uint8_t LowestMark = 1;
constexpr uint8_t LowestCompactMark = 2;
constexpr uint8_t HighestMark = 8;

std::optional<int> OffsetIn(const std::array<int, 9>& offsets, uint8_t lowest, uint8_t tsMark)
{
    if (tsMark < lowest || tsMark > HighestMark)
        return std::nullopt;
    return offsets[tsMark];
}

} // namespace

char LookLetter(Look look)
{
    switch (look) {
    case Look::Operated:
        return 'M';
    case Look::Grey:
        return 'G';
    case Look::Other:
        break;
    }
    return 'S';
}

Look LookOf(bool operated, bool grey)
{
    if (grey)
        return Look::Grey;
    return operated ? Look::Operated : Look::Other;
}

std::string DigitSprite(int32_t digit, Look look)
{
    return "BFREQ_" + std::to_string(digit) + FreqSuffix(look);
}

std::string PointSprite(Look look)
{
    return std::string("BFREQ_PT") + FreqSuffix(look);
}

std::string StepMarkSprite(Look look)
{
    return std::string("BFREQ_TS") + FreqSuffix(look);
}

std::string CompactStepMarkSprite(Look look)
{
    return std::string("BLCD_SIM_") + LookLetter(look) + "FRQTS";
}

std::string CompactPointSprite(Look look)
{
    return std::string("BLCD_SIM_") + LookLetter(look) + "FRQDP";
}

std::string CaptionSprite(const char* item, bool operatedSet)
{
    return std::string("BLCD_TUNE_") + (operatedSet ? 'M' : 'S') + item;
}

std::string DuplexSprite(uint8_t dup, Look look)
{
    constexpr uint8_t DupMinus = 1;
    constexpr uint8_t DupPlus = 2;
    if (dup != DupMinus && dup != DupPlus)
        return {};
    return std::string("BLCD_TUNE_") + LookLetter(look) + (dup == DupMinus ? "DUPM" : "DUPP");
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
