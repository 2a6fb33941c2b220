/*
 * Turns a frequency, a scanned tone or code, or the ten-key entry into the ten digit cells of a
 * tuner record. Frequency and tone start from blanked digits, so an early return leaves nothing
 * showing, while the key entry writes every cell itself.
 */
#include "app/display/LcdDigits.h"

#include "app/core/uitool.h"
#include "app/panels/NameTables.h"
#include "app/rxlogic/TenKeyState.h"

#include <charconv>
#include <string_view>

namespace display {

namespace {

constexpr uint32_t OneMHz = 1000000;
// The digits of the 1-MHz place and the first one of the entry's trimmed top.
constexpr size_t MHzDigit = 6;
constexpr size_t LowestTrimmedDigit = 7;
// The unit that ends every CTCSS tone name.
constexpr std::size_t ToneUnitLength = 2;

void BlankDigits(lcdIF_tuner_ms_tag& tuner)
{
    tuner.digit.fill(LcdBlankDigit);
}

// The whole name must parse as a number, or the digits stay blank. A leading zero shows: 023
// parses as 23 and puts 0, 2, 3 in digits 5, 4, 3.
void ShowDtcsCode(int32_t code, lcdIF_tuner_ms_tag& tuner)
{
    const std::string_view name = panels::DtcsCodeName(code);
    int value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (name.empty() || error != std::errc{} || end != name.data() + name.size())
        return;
    tuner.digit[3] = value % 10;
    tuner.digit[4] = value / 10 % 10;
    tuner.digit[5] = value / 100 % 10;
}

void ShowCtcssTone(int32_t tone, lcdIF_tuner_ms_tag& tuner)
{
    const std::string_view name = panels::CtcssToneName(tone);
    if (name.size() <= ToneUnitLength)
        return;
    const double value = core::ParseFloatSep(name.substr(0, name.size() - ToneUnitLength), '.', 0.0);
    if (value == 0.0)
        return;
    const int whole = static_cast<int>(value);
    // Adding 0.5 absorbs binary error before the cut to tenths: 88.5 gives 885.5, then 885, so
    // digit 2 shows 5.
    tuner.digit[2] = static_cast<int>(value * 10 + 0.5) % 10;
    tuner.digit[3] = whole % 10;
    tuner.digit[4] = whole / 10 % 10;
    if (whole / 100 % 10 != 0)
        tuner.digit[5] = whole / 100 % 10;
}

} // namespace

void FrequencyDigits(uint32_t hz, lcdIF_tuner_ms_tag& tuner)
{
    BlankDigits(tuner);
    const bool belowOneMHz = hz > 0 && hz < OneMHz;
    uint32_t power = 1;
    for (size_t n = 0; n < LcdDigits; ++n) {
        const uint32_t q = hz / power;
        // The last step keeps 10^9, since 10^10 would overflow 32 bits.
        power = n + 1 < LcdDigits ? power * 10 : power;
        // 531000 Hz gives 0531000 in digits 6 to 0 and blanks above.
        if (q != 0 || (belowOneMHz && n <= MHzDigit))
            tuner.digit[n] = static_cast<int32_t>(q % 10);
    }
}

void ToneScanDigits(const LcdSources::ToneStep& step, lcdIF_tuner_ms_tag& tuner)
{
    BlankDigits(tuner);
    tuner.highDot = 0;
    if (step.dtcs) {
        tuner.lowDot = 0;
        ShowDtcsCode(step.number, tuner);
    } else {
        ShowCtcssTone(step.number, tuner);
    }
}

void TenKeyDigits(lcdIF_tuner_ms_tag& tuner)
{
    for (size_t k = 0; k < LcdDigits; ++k) {
        const uint8_t value = rxlogic::TenKey.digits[k];
        tuner.digit[FlipDigitIndex(k)] = value > 9 ? LcdBlankDigit : value;
    }
    for (size_t n = LcdDigits - 1; n >= LowestTrimmedDigit; --n) {
        // Entry 0, 1, 4 blanks digit 9 and stops at the 1 in digit 8.
        if (tuner.digit[n] == 0)
            tuner.digit[n] = LcdBlankDigit;
        else if (tuner.digit[n] != LcdBlankDigit)
            break;
    }
}

} // namespace display
