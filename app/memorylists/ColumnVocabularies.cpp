/*
 * Turns the raw numbers of list settings into column texts and back. Settings with fixed choices
 * go through constant tables of name and number pairs, which NameToValue and ValueToName scan;
 * frequencies and steps go through FormatFixed and ParseScaled, which work in integers so that no
 * digit is lost. The tables spell decimals with '.', so the text functions swap in the caller's
 * mark last and the parsing ones swap it out first. Nothing is kept between calls, and unreadable
 * text comes back as a value such as NotFound, 0 or -1.
 */
#include "app/memorylists/ColumnVocabularies.h"

#include "app/core/AnsiCodePage.h"
#include "app/core/TextHelpers.h"
#include "app/core/uitool.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace memorylists {
namespace {

// Each vocabulary ends with the entry that names the failure value, so that
// the text written for an unknown value reads back as that value.
constexpr VocabularyEntry End{NotFoundName, NotFound};

// What two texts that are the same but for the case of letters always are:
// byte for byte the same but for the bit that tells a letter's case. A
// cheap test that every name but the one sought fails, made before the
// full comparison.
bool MayBeSameText(std::string_view a, std::string_view b)
{
    // Setting this bit in both bytes makes 'A' (0x41) and 'a' (0x61) equal. It does the same to
    // '[' and '{', so a true result still needs AnsiSameText to confirm it.
    constexpr char CaseBit = 0x20;
    if (a.size() != b.size())
        return false;
    // The sizes are equal from here on, so the index is in range for both texts.
    for (std::size_t i = 0; i < a.size(); ++i)
        if ((a[i] | CaseBit) != (b[i] | CaseBit))
            return false;
    return true;
}

// The lookups go by the number beside a name and not by its position: ModeNames lists USB, 1,
// before LSB, 0.
constexpr VocabularyEntry DuplexNames[] = {{"OFF", 0}, {"DUP-", 1}, {"DUP+", 2}, End};

// 9, 10 and 11 are the codes of older lists, folded by validation.
constexpr VocabularyEntry ModeNames[] = {{"USB", 1}, {"LSB", 0},  {"AM", 2},   {"AM-N", 10}, {"CW", 3}, {"CW-R", 11},
                                         {"FM", 5},  {"FM-N", 9}, {"WFM", 6}, {"DV", 7},    {"P25", 8}, End};

// Names with a fraction must be spelled with '.', because ParseFilter turns every ',' into '.'
// before it looks here.
constexpr VocabularyEntry FilterNames[] = {{"2.8k", 0}, {"6k", 1}, {"15k", 2}, {"50k", 3}, {"230k", 4}, End};

constexpr VocabularyEntry OnOffNames[] = {{"OFF", 0}, {"ON", 1}, End};

// The number is an index and not a frequency: "12.5kHz" is 13. Spelled with '.' for the same
// reason as the filter names.
constexpr VocabularyEntry TuningStepNames[] = {
    {"1Hz", 0},      {"10Hz", 1},    {"20Hz", 2},   {"50Hz", 3},    {"100Hz", 4},  {"500Hz", 5},   {"1kHz", 6},
    {"2.5kHz", 7},   {"5kHz", 8},    {"6.25kHz", 9}, {"8.33kHz", 10}, {"9kHz", 11}, {"10kHz", 12},  {"12.5kHz", 13},
    {"15kHz", 14},   {"20kHz", 15},  {"25kHz", 16}, {"30kHz", 17},  {"50kHz", 18}, {"100kHz", 19}, {"125kHz", 20},
    {"150kHz", 21},  {"200kHz", 22}, {"500kHz", 23}, {"1MHz", 24},  {"10MHz", 25}, {"USER", 26},   End};

constexpr VocabularyEntry SkipNames[] = {{"OFF", 0}, {"SKIP", 1}, {"PSKIP", 2}, End};

// MSK and TRAIN1 are the canceller codes of older lists.
constexpr VocabularyEntry ToneTypeNames[] = {{"OFF", 0},    {"TSQL", 1},   {"TSQL-R", 5}, {"TSQL R", 5}, {"DTCS", 2},
                                             {"DTCS-R", 6}, {"DTCS R", 6}, {"TRAIN1", 8}, {"MSK", 7},    End};
// Codes above this one are the canceller codes 7 and 8. NotFound is above it too, so one
// comparison in ParseToneType covers them all.
constexpr int32_t LastToneType = 6;

// NearestTone relies on three things here: End is last, every other name is a number followed by
// "Hz", and the tones rise, which decides the winner of a tie.
constexpr VocabularyEntry CtcssNames[] = {
    {"67.0Hz", 1},   {"69.3Hz", 2},   {"71.0Hz", 3},   {"71.9Hz", 4},   {"74.4Hz", 5},   {"77.0Hz", 6},
    {"79.7Hz", 7},   {"82.5Hz", 8},   {"85.4Hz", 9},   {"88.5Hz", 10},  {"91.5Hz", 11},  {"94.8Hz", 12},
    {"97.4Hz", 13},  {"100.0Hz", 14}, {"103.5Hz", 15}, {"107.2Hz", 16}, {"110.9Hz", 17}, {"114.8Hz", 18},
    {"118.8Hz", 19}, {"123.0Hz", 20}, {"127.3Hz", 21}, {"131.8Hz", 22}, {"136.5Hz", 23}, {"141.3Hz", 24},
    {"146.2Hz", 25}, {"151.4Hz", 26}, {"156.7Hz", 27}, {"159.8Hz", 28}, {"162.2Hz", 29}, {"165.5Hz", 30},
    {"167.9Hz", 31}, {"171.3Hz", 32}, {"173.8Hz", 33}, {"177.3Hz", 34}, {"179.9Hz", 35}, {"183.5Hz", 36},
    {"186.2Hz", 37}, {"189.9Hz", 38}, {"192.8Hz", 39}, {"196.6Hz", 40}, {"199.5Hz", 41}, {"203.5Hz", 42},
    {"206.5Hz", 43}, {"210.7Hz", 44}, {"218.1Hz", 45}, {"225.7Hz", 46}, {"229.1Hz", 47}, {"233.6Hz", 48},
    {"241.8Hz", 49}, {"250.3Hz", 50}, {"254.1Hz", 51}, End};
// A tone read from a number: the nearest standard tone, marked by this much.
constexpr int32_t NearestToneMark = 52;
// Both limits are inclusive and lie outside the table's 67.0 to 254.1, so 60Hz still reads as the
// lowest tone and 300Hz as the highest, each with the mark added.
constexpr double LowestToneNumber = 60;
constexpr double HighestToneNumber = 300;

// The values count the codes from 1 in table order and are not the codes themselves: "023" is 1
// and "754" is 104.
constexpr VocabularyEntry DtcsNames[] = {
    {"023", 1},   {"025", 2},   {"026", 3},   {"031", 4},   {"032", 5},   {"036", 6},   {"043", 7},   {"047", 8},
    {"051", 9},   {"053", 10},  {"054", 11},  {"065", 12},  {"071", 13},  {"072", 14},  {"073", 15},  {"074", 16},
    {"114", 17},  {"115", 18},  {"116", 19},  {"122", 20},  {"125", 21},  {"131", 22},  {"132", 23},  {"134", 24},
    {"143", 25},  {"145", 26},  {"152", 27},  {"155", 28},  {"156", 29},  {"162", 30},  {"165", 31},  {"172", 32},
    {"174", 33},  {"205", 34},  {"212", 35},  {"223", 36},  {"225", 37},  {"226", 38},  {"243", 39},  {"244", 40},
    {"245", 41},  {"246", 42},  {"251", 43},  {"252", 44},  {"255", 45},  {"261", 46},  {"263", 47},  {"265", 48},
    {"266", 49},  {"271", 50},  {"274", 51},  {"306", 52},  {"311", 53},  {"315", 54},  {"325", 55},  {"331", 56},
    {"332", 57},  {"343", 58},  {"346", 59},  {"351", 60},  {"356", 61},  {"364", 62},  {"365", 63},  {"371", 64},
    {"411", 65},  {"412", 66},  {"413", 67},  {"423", 68},  {"431", 69},  {"432", 70},  {"445", 71},  {"446", 72},
    {"452", 73},  {"454", 74},  {"455", 75},  {"462", 76},  {"464", 77},  {"465", 78},  {"466", 79},  {"503", 80},
    {"506", 81},  {"516", 82},  {"523", 83},  {"526", 84},  {"532", 85},  {"546", 86},  {"565", 87},  {"606", 88},
    {"612", 89},  {"624", 90},  {"627", 91},  {"631", 92},  {"632", 93},  {"654", 94},  {"662", 95},  {"664", 96},
    {"703", 97},  {"712", 98},  {"723", 99},  {"731", 100}, {"732", 101}, {"734", 102}, {"743", 103}, {"754", 104},
    End};
// Every name above has this length, so a shorter text can match only after padding.
constexpr std::size_t DtcsDigits = 3;

constexpr VocabularyEntry PolarityNames[] = {{"Normal", 0}, {"Reverse", 1}, End};
// These numbers differ from the tone type codes of the same kind: MSK is 1 here but 7 in
// ToneTypeNames.
constexpr VocabularyEntry CancellerNames[] = {{"OFF", 0}, {"MSK", 1}, {"TRAIN", 2}, End};
constexpr VocabularyEntry ProgScanAttNames[] = {{"-", 2}, {"OFF", 0}, {"ON", 1}, End};
constexpr VocabularyEntry DvSqlNames[] = {{"OFF", 0}, {"DSQL", 1}, {"CSQL", 2}, End};
constexpr VocabularyEntry P25SqlNames[] = {{"OFF", 0}, {"NAC", 1}, {"Sel", 2}, End};

// Each unit must be 10 to the power of the decimals next to it, since FormatFixed prints the
// remainder of a division by the unit in that many digits.
constexpr uint32_t HzPerMHz = 1000000;
constexpr int MHzDecimals = 6;
constexpr uint32_t HzPerKHz = 1000;
constexpr int KHzDecimals = 3;
constexpr std::string_view HzSuffix = "hz";

// Leading blanks stay, as they are part of a fixed-width text; a text of blanks alone becomes
// empty.
std::string WithoutTrailingBlanks(std::string_view text)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return std::string(text);
}

// The text with every '.' written as the decimal mark, or every ',' read as
// '.'.
std::string WithDecimal(std::string_view text, char from, char to)
{
    // Works on a copy, as the names passed in are views of constant text.
    std::string result(text);
    std::replace(result.begin(), result.end(), from, to);
    return result;
}

// Whole and fractional parts of a value in a unit of 10^decimals.
std::string FormatFixed(uint32_t value, uint32_t unit, int decimals, char decimal)
{
    char text[32];
    // The remainder is padded with zeros to keep its place value: 7050000 Hz gives 7 and 50000,
    // written "7.050000" and not "7.50000".
    std::snprintf(text, sizeof text, "%u%c%0*u", value / unit, decimal, decimals, value % unit);
    return text;
}

// A number of digits with at most one decimal mark ('.' or ','), in units
// of 10^-decimals, rounded half up; 0 when it is none or leaves the 32-bit
// unsigned range. Exact to the last digit, whatever its size.
uint32_t ParseScaled(std::string_view text, std::size_t decimals)
{
    text = core::TrimmedBlanks(text);
    // Without a mark this is npos, and the whole text becomes the integer part. A second mark ends
    // up in the fraction, where the digit test rejects it.
    const std::size_t mark = text.find_first_of(".,");
    std::string_view whole = text.substr(0, mark);
    const std::string_view fraction = mark == std::string_view::npos ? std::string_view() : text.substr(mark + 1);
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // One side may be empty, so ".5" and "5." are read, but a mark alone is not. Signs and inner
    // blanks fail the digit test.
    if ((whole.empty() && fraction.empty()) || !digits(whole) || !digits(fraction))
        return 0;
    // Leading zeros must go before the length check, or a long but small number such as
    // "00000000145" would be refused.
    while (whole.size() > 1 && whole.front() == '0')
        whole.remove_prefix(1);
    // The 32-bit maximum, 4294967295, has ten digits. The limit also keeps the 64-bit sum below
    // from overflowing: ten digits and six decimals make at most sixteen.
    constexpr std::size_t LongestWhole = 10;
    if (whole.size() > LongestWhole)
        return 0;
    uint64_t value = 0;
    for (char c : whole)
        value = value * 10 + static_cast<uint64_t>(c - '0');
    // Missing decimals count as zeros: "145.5" with six decimals goes from 145 to 1455 and then to
    // 145500000.
    for (std::size_t i = 0; i < decimals; ++i)
        value = value * 10 + (i < fraction.size() ? static_cast<uint64_t>(fraction[i] - '0') : 0);
    // The first dropped digit alone decides the rounding: with six decimals "0.0000005" gives 1
    // and "0.00000049" gives 0.
    if (fraction.size() > decimals && fraction[decimals] >= '5')
        ++value;
    // Checked after rounding, because the added one can itself push the value past the limit.
    return value > std::numeric_limits<uint32_t>::max() ? 0 : static_cast<uint32_t>(value);
}

// The text minus a trailing "Hz" (any case), trimmed; nullopt when it is
// not longer than "Hz" or does not end so.
std::optional<std::string_view> WithoutHz(std::string_view text)
{
    // The result is a view into the caller's text, which must outlive it. Blanks before the unit
    // remain, so "1600 Hz" gives "1600 ".
    text = core::TrimmedBlanks(text);
    if (text.size() <= HzSuffix.size() || !core::AnsiSameText(text.substr(text.size() - HzSuffix.size()), HzSuffix))
        return std::nullopt;
    return text.substr(0, text.size() - HzSuffix.size());
}

// Reads the text only as a whole: "12a" fails because the conversion stops before the end. A
// leading '+' or blank fails as well, so callers trim first, and '-' is accepted for signed types
// only.
template <typename Integer>
std::optional<Integer> ReadInteger(std::string_view text, int base)
{
    Integer value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A decimal integer, or hexadecimal after "0x".
int32_t ParseId(std::string_view text)
{
    text = core::TrimmedBlanks(text);
    // "0x" with nothing after it is not taken as hexadecimal; it fails the decimal reading and
    // gives -1.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    if (hex) {
        // Read as unsigned so that all eight digits fit; from 0x80000000 on, the cast gives a
        // negative number. "0x1F" gives 31.
        const auto value = ReadInteger<uint32_t>(text.substr(2), 16);
        return value ? static_cast<int32_t>(*value) : -1;
    }
    return ReadInteger<int32_t>(text, 10).value_or(-1);
}

// The standard tone nearest to the frequency; on equal distances the lower
// one, as the tone list is read from its start. Compared in thousandths of
// a Hz, so that a number halfway between two tones is found halfway.
int32_t NearestTone(double frequency)
{
    const auto thousandths = [](double hz) { return std::llround(hz * 1000); };
    const long long wanted = thousandths(frequency);
    int32_t nearest = CtcssNames[0].value;
    long long best = std::numeric_limits<long long>::max();
    // End is left out because its name has no "Hz": WithoutHz would give nullopt, which the next
    // line dereferences.
    for (const VocabularyEntry& entry : Vocabulary(CtcssNames).first(std::size(CtcssNames) - 1)) {
        const long long distance = std::llabs(thousandths(core::ParseFloatSep(*WithoutHz(entry.name), '.', 0)) - wanted);
        // The strict comparison keeps the earlier tone on a tie: 68.15 is 1150 thousandths from
        // both 67.0 and 69.3, and 67.0 wins.
        if (distance < best) {
            best = distance;
            nearest = entry.value;
        }
    }
    return nearest;
}

} // namespace

// The quick test runs first and the full comparison only on names that pass it. Where names repeat
// a value, each of them reads: "TSQL-R" and "TSQL R" both give 5.
int32_t NameToValue(std::string_view text, Vocabulary vocabulary)
{
    text = core::TrimmedBlanks(text);
    for (const VocabularyEntry& entry : vocabulary)
        if (MayBeSameText(text, entry.name) && core::AnsiSameText(text, entry.name))
            return entry.value;
    return NotFound;
}

// The result is a view of the table's own text, so it stays valid for as long as the table does.
// Value 5 of the tone types gives "TSQL-R", the earlier of its two names.
std::string_view ValueToName(int32_t value, Vocabulary vocabulary)
{
    for (const VocabularyEntry& entry : vocabulary)
        if (entry.value == value)
            return entry.name;
    return NotFoundName;
}

// The caller picks the failure value, so that it can be told from the numbers expected in that
// column.
int32_t ParseDecimalOr(std::string_view text, int32_t failure)
{
    return ReadInteger<int32_t>(core::TrimmedBlanks(text), 10).value_or(failure);
}

// 145500000 is written "145.500000" with '.' and "145,500000" with ','.
std::string FormatMHz(uint32_t hz, char decimal)
{
    return FormatFixed(hz, HzPerMHz, MHzDecimals, decimal);
}

// A text that reads as zero and one that cannot be read give the same 0.
uint32_t ParseMHz(std::string_view text)
{
    return ParseScaled(text, MHzDecimals);
}

std::string OffsetText(uint32_t hz, char decimal)
{
    return FormatMHz(hz, decimal);
}

uint32_t ParseOffset(std::string_view text)
{
    return ParseMHz(text);
}

// Expects a step that is not negative, as the number is formatted as unsigned: 12500 gives
// "12.500".
std::string UserStepText(int32_t hz, char decimal)
{
    return FormatFixed(static_cast<uint32_t>(hz), HzPerKHz, KHzDecimals, decimal);
}

int32_t ParseUserStep(std::string_view text)
{
    return static_cast<int32_t>(ParseScaled(text, KHzDecimals));
}

std::string DuplexText(int32_t duplex)
{
    return std::string(ValueToName(duplex, DuplexNames));
}

int32_t ParseDuplex(std::string_view text)
{
    return NameToValue(text, DuplexNames);
}

std::string ModeText(int32_t mode)
{
    return std::string(ValueToName(mode, ModeNames));
}

int32_t ParseMode(std::string_view text)
{
    return NameToValue(text, ModeNames);
}

// "2.8k" becomes "2,8k" for a ',' locale. NotFoundName holds no '.', so it passes through
// unchanged.
std::string FilterText(int32_t filter, char decimal)
{
    return WithDecimal(ValueToName(filter, FilterNames), '.', decimal);
}

// "2,8k" is looked up as "2.8k" and gives 0.
int32_t ParseFilter(std::string_view text)
{
    return NameToValue(WithDecimal(text, ',', '.'), FilterNames);
}

std::string OnOffText(int32_t on)
{
    return std::string(ValueToName(on, OnOffNames));
}

int32_t ParseOnOff(std::string_view text)
{
    return NameToValue(text, OnOffNames);
}

std::string TuningStepText(int32_t step, char decimal)
{
    return WithDecimal(ValueToName(step, TuningStepNames), '.', decimal);
}

int32_t ParseTuningStep(std::string_view text)
{
    return NameToValue(WithDecimal(text, ',', '.'), TuningStepNames);
}

std::string SkipText(int32_t skip)
{
    return std::string(ValueToName(skip, SkipNames));
}

int32_t ParseSkip(std::string_view text)
{
    return NameToValue(text, SkipNames);
}

std::string ToneTypeText(int32_t toneType)
{
    return std::string(ValueToName(toneType, ToneTypeNames));
}

int32_t ParseToneType(std::string_view text, bool cancellerAllowed, bool fileHasCanceller)
{
    const int32_t value = NameToValue(text, ToneTypeNames);
    // "MSK" gives 7 only if cancellerAllowed is true and fileHasCanceller is false. An unknown
    // text is above the limit too and stays NotFound on either path.
    if (value > LastToneType && (fileHasCanceller || !cancellerAllowed))
        return NotFound;
    return value;
}

std::string CtcssText(int32_t tone, char decimal)
{
    return WithDecimal(ValueToName(tone, CtcssNames), '.', decimal);
}

int32_t ParseCtcss(std::string_view text)
{
    // Kept in a variable because the number taken from it below is a view into this string.
    const std::string pointed = WithDecimal(text, ',', '.');
    // An exact name comes first, so that a standard tone is returned without the mark: "88,5Hz"
    // gives 10.
    const int32_t named = NameToValue(pointed, CtcssNames);
    if (named != NotFound)
        return named;
    const auto number = WithoutHz(pointed);
    if (!number)
        return NotFound;
    const double frequency = core::ParseFloatSep(*number, '.', 0);
    // This also turns away 0 and negative numbers, which would otherwise be pulled to the lowest
    // tone.
    if (frequency < LowestToneNumber || frequency > HighestToneNumber)
        return NotFound;
    // The mark is one above the highest tone code, so marked values run from 53 to 103 and cannot
    // be mistaken for plain ones. "88.6Hz" is nearest to 88.5Hz, code 10, and gives 62.
    return NearestTone(frequency) + NearestToneMark;
}

std::string DtcsText(int32_t code)
{
    return std::string(ValueToName(code, DtcsNames));
}

int32_t ParseDtcs(std::string_view text)
{
    const std::string_view code = core::TrimmedBlanks(text);
    // A single zero is added: "23" finds "023" and gives 1, while "5" becomes "05", which names
    // nothing.
    if (code.size() < DtcsDigits)
        return NameToValue("0" + std::string(code), DtcsNames);
    return NameToValue(code, DtcsNames);
}

std::string PolarityText(int32_t polarity)
{
    return std::string(ValueToName(polarity, PolarityNames));
}

int32_t ParsePolarity(std::string_view text)
{
    return NameToValue(text, PolarityNames);
}

uint8_t ParseTwoStateByte(std::string_view text, int32_t (*parse)(std::string_view))
{
    // Has to come before the parse, which would report an empty text as unknown.
    if (core::TrimmedBlanks(text).empty())
        return 1;
    const int32_t value = parse(text);
    // Anything but 0 and 1 is replaced and not narrowed to a byte, so a third value such as 2
    // cannot slip into a two-state field.
    return value == 0 || value == 1 ? static_cast<uint8_t>(value) : UnreadableTwoState;
}

std::string CancellerText(int32_t canceller)
{
    return std::string(ValueToName(canceller, CancellerNames));
}

int32_t ParseCanceller(std::string_view text)
{
    return NameToValue(text, CancellerNames);
}

std::string CancellerFreqText(int32_t hz)
{
    return std::to_string(hz) + "Hz";
}

// The unit is required and the number must be whole: "1600Hz" gives 1600, while "1600" and
// "1600.5Hz" give 0.
int32_t ParseCancellerFreq(std::string_view text)
{
    const auto number = WithoutHz(text);
    return number ? ParseDecimalOr(*number, 0) : 0;
}

std::string ProgScanAttText(int32_t att)
{
    return std::string(ValueToName(att, ProgScanAttNames));
}

int32_t ParseProgScanAtt(std::string_view text)
{
    return NameToValue(text, ProgScanAttNames);
}

std::string DvSqlText(int32_t dvSql)
{
    return std::string(ValueToName(dvSql, DvSqlNames));
}

int32_t ParseDvSql(std::string_view text)
{
    return NameToValue(text, DvSqlNames);
}

std::string CallSignText(std::string_view callSign)
{
    return WithoutTrailingBlanks(callSign.substr(0, memory::CallSignLength));
}

std::string ParseCallSign(std::string_view text)
{
    // The cut and the padding together give a text of exactly the fixed length; an empty text
    // becomes all blanks. Leading blanks are kept.
    std::string callSign(text.substr(0, memory::CallSignLength));
    callSign.resize(memory::CallSignLength, ' ');
    return callSign;
}

std::string CsqlCodeText(int32_t code)
{
    return std::to_string(code);
}

int32_t ParseCsqlCode(std::string_view text)
{
    return ParseDecimalOr(text, NotFound);
}

std::string P25SqlText(int32_t p25Sql)
{
    return std::string(ValueToName(p25Sql, P25SqlNames));
}

int32_t ParseP25Sql(std::string_view text)
{
    return NameToValue(text, P25SqlNames);
}

std::string NacText(int32_t nac)
{
    char text[16];
    // The cast is needed because %X takes an unsigned argument; 659 is written "293".
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(nac));
    return text;
}

int32_t ParseNac(std::string_view text)
{
    // Digits of either case are read, but a "0x" prefix is not and gives NotFound, unlike in
    // ParseId.
    const auto value = ReadInteger<uint32_t>(core::TrimmedBlanks(text), 16);
    return value ? static_cast<int32_t>(*value) : NotFound;
}

std::string TgidText(int32_t tgid)
{
    return std::to_string(tgid);
}

// Fails with -1 instead of NotFound, which is 65535 and would be the same as an id of that number.
int32_t ParseTgid(std::string_view text)
{
    return ParseId(text);
}

std::string UnitIdText(int32_t id)
{
    return std::to_string(id);
}

int32_t ParseUnitId(std::string_view text)
{
    return ParseId(text);
}

void SubNameFromText(std::string_view text, std::array<char, memory::SubNameLength>& field)
{
    // Blanks go in first, so that a short text leaves no bytes of the former name behind it.
    field.fill(' ');
    std::copy_n(text.begin(), std::min(text.size(), field.size()), field.begin());
}

std::string TrimmedFixedText(const std::array<char, memory::SubNameLength>& field)
{
    // The array has no terminating zero, so the length must be passed along with the pointer.
    return WithoutTrailingBlanks(std::string_view(field.data(), field.size()));
}

} // namespace memorylists
