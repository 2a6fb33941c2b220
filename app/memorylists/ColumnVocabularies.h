#pragma once

#include "app/memory/LiveTables.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace memorylists {

// The text of every column of the list files, both ways. Reading gives raw
// values: ranges and repairs are left to validation (TableValidation.h),
// which turns the failure values below into defaults and counts them. No
// conversion reports an error.
//
// The decimal separator of the writing locale (D, '.' or ',') enters the
// frequencies, the user step and the filter, tuning-step and CTCSS names.
// Reading accepts either mark in every such column, so a list written under
// one locale reads the same under the other (a frequency has no thousands
// separator, so a ',' can only be the decimal mark).

// The value of a vocabulary text that names nothing.
inline constexpr int32_t NotFound = 0xFFFF;
// The text written for a value that no entry names.
inline constexpr std::string_view NotFoundName = "NOT_FOUND";

// One name of a value; several names may share a value, the first one is
// the value's text.
struct VocabularyEntry {
    std::string_view name;
    int32_t value;
};
using Vocabulary = std::span<const VocabularyEntry>;

// The value of the first entry whose name equals the trimmed text, case
// ignored; NotFound when none does ("NOT_FOUND" itself included).
int32_t NameToValue(std::string_view text, Vocabulary vocabulary);
// The name of the first entry with the value; NotFoundName when none.
std::string_view ValueToName(int32_t value, Vocabulary vocabulary);

// Frequencies, edges and offsets: MHz with six decimals. Reading: digits
// with at most one decimal mark, rounded to the Hz; 0 for anything else,
// for an empty text and for more than 4294.967295 MHz.
std::string FormatMHz(uint32_t hz, char decimal);
uint32_t ParseMHz(std::string_view text);
std::string OffsetText(uint32_t hz, char decimal);
uint32_t ParseOffset(std::string_view text);
// The user tuning step: kHz with three decimals, read like a frequency.
std::string UserStepText(int32_t hz, char decimal);
int32_t ParseUserStep(std::string_view text);

std::string DuplexText(int32_t duplex);
int32_t ParseDuplex(std::string_view text);
std::string ModeText(int32_t mode);
int32_t ParseMode(std::string_view text);
std::string FilterText(int32_t filter, char decimal);
int32_t ParseFilter(std::string_view text);
// ATT, SEL and the skip area's enable.
std::string OnOffText(int32_t on);
int32_t ParseOnOff(std::string_view text);
std::string TuningStepText(int32_t step, char decimal);
int32_t ParseTuningStep(std::string_view text);
std::string SkipText(int32_t skip);
int32_t ParseSkip(std::string_view text);
std::string ToneTypeText(int32_t toneType);
// The older canceller codes MSK (7) and TRAIN1 (8) are kept only where the
// canceller columns are allowed and the file has no "Canceller" column of
// its own; elsewhere they read as NotFound.
int32_t ParseToneType(std::string_view text, bool cancellerAllowed, bool fileHasCanceller);
std::string CtcssText(int32_t tone, char decimal);
// A tone frequency that is no standard tone name but a number of 60 to 300
// Hz reads as the nearest standard tone + 52, which validation folds back
// and counts as corrected.
int32_t ParseCtcss(std::string_view text);
std::string DtcsText(int32_t code);
// Three octal digits; one or two digits get one leading '0'.
int32_t ParseDtcs(std::string_view text);
std::string PolarityText(int32_t polarity);
int32_t ParsePolarity(std::string_view text);
// ATT, SEL, DTCS polarity and the skip area's enable are bytes that hold
// 0 or 1. A field left empty reads as 1 (on, reverse, enabled); a text the
// parse does not know reads as UnreadableTwoState, which validation turns
// into 0 with a count.
inline constexpr uint8_t UnreadableTwoState = 0xFF;
uint8_t ParseTwoStateByte(std::string_view text, int32_t (*parse)(std::string_view));
std::string CancellerText(int32_t canceller);
int32_t ParseCanceller(std::string_view text);
// Decimal Hz followed by "Hz"; 0 when unreadable.
std::string CancellerFreqText(int32_t hz);
int32_t ParseCancellerFreq(std::string_view text);
std::string ProgScanAttText(int32_t att);
int32_t ParseProgScanAtt(std::string_view text);
std::string DvSqlText(int32_t dvSql);
int32_t ParseDvSql(std::string_view text);
// The first eight characters, trailing blanks removed / padded with blanks
// to eight.
std::string CallSignText(std::string_view callSign);
std::string ParseCallSign(std::string_view text);
std::string CsqlCodeText(int32_t code);
int32_t ParseCsqlCode(std::string_view text);
std::string P25SqlText(int32_t p25Sql);
int32_t ParseP25Sql(std::string_view text);
// Hexadecimal, upper case, no leading zeros; NotFound when unreadable.
std::string NacText(int32_t nac);
int32_t ParseNac(std::string_view text);
// Decimal (a "0x" prefix reads hexadecimal); -1 when unreadable.
std::string TgidText(int32_t tgid);
int32_t ParseTgid(std::string_view text);
std::string UnitIdText(int32_t id);
int32_t ParseUnitId(std::string_view text);
// The sub name: six blanks with the text's first six bytes over them, and
// back without the trailing blanks.
void SubNameFromText(std::string_view text, std::array<char, memory::SubNameLength>& field);
std::string TrimmedFixedText(const std::array<char, memory::SubNameLength>& field);

// A trimmed decimal integer with an optional '-'; failure when the text is
// no such number or leaves the 32-bit range. The row numbers of the files.
int32_t ParseDecimalOr(std::string_view text, int32_t failure);

} // namespace memorylists
