/*
 * Checks the conversions between the raw values of a channel and the texts in a list's columns.
 * One table runs values to text and back under both decimal marks; a second table reads single
 * texts, including other spellings, limits and unreadable input. Two plain tests then fix the
 * exact texts written and the width of call signs and sub names. The failure value depends on the
 * column: NotFound for many, 0 for frequencies, -1 for TGID and unit ID.
 */
#include "app/memorylists/ColumnVocabularies.h"

#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace memorylists_testing {
namespace {

using namespace memory;
using namespace memorylists;
using testing_support::PrintTo;

// Gives first to last in steps and adds last when the steps miss it, so the upper limit is
// covered: Range(1, 9999999, 997) reaches 9999911 and then appends 9999999. first must not exceed
// last, as back() needs a value.
std::vector<int32_t> Range(int32_t first, int32_t last, int32_t step = 1)
{
    std::vector<int32_t> values;
    // A 64-bit counter cannot overflow when a step goes past a limit near the top of int32_t.
    for (int64_t v = first; v <= last; v += step)
        values.push_back(static_cast<int32_t>(v));
    if (values.back() != last)
        values.push_back(last);
    return values;
}

// A column's two conversions over every value it holds.
struct ColumnCase {
    const char* name;
    std::vector<int32_t> values;
    // The char is the decimal mark to write. The parser gets none, because it has to accept a
    // point and a comma alike.
    std::function<std::string(int32_t, char)> text;
    std::function<int32_t(const std::string&)> parse;
};

class ColumnRoundTrip : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnRoundTrip, ValueToTextToValueIsTheIdentityUnderBothDecimalMarks)
{
    const ColumnCase& column = GetParam();
    for (char decimal : {'.', ','})
        for (int32_t value : column.values)
            ASSERT_EQ(column.parse(column.text(value, decimal)), value) << column.text(value, decimal);
}

// Fits a text function that has no decimal mark to the two-argument form of ColumnCase by ignoring
// the mark.
template <typename Text>
std::function<std::string(int32_t, char)> Plain(Text text)
{
    return [text](int32_t v, char) { return text(v); };
}

// Values are stored as int32_t, so frequencies above 2147483647 Hz appear negative: 3299999999 is
// given less 2^32, and -1 stands for 4294967295 Hz; the cast to uint32_t restores them. Codes
// without a name are left out, such as mode 4 and tone type 3, because their text NOT_FOUND does
// not lead back to the value.
const ColumnCase ColumnCases[] = {
    {"Frequency", {0, 1, 10000, 145000000, 1234567, 3299999999u - 0x100000000ll, -1},
     [](int32_t v, char d) { return FormatMHz(static_cast<uint32_t>(v), d); },
     [](const std::string& t) { return static_cast<int32_t>(ParseMHz(t)); }},
    {"Offset", Range(0, 1000000000, 999983),
     [](int32_t v, char d) { return OffsetText(static_cast<uint32_t>(v), d); },
     [](const std::string& t) { return static_cast<int32_t>(ParseOffset(t)); }},
    {"UserStep", Range(1, 9999999, 9973), UserStepText, ParseUserStep},
    {"Duplex", Range(0, 2), Plain(DuplexText), ParseDuplex},
    {"Mode", {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11}, Plain(ModeText), ParseMode},
    {"Filter", Range(0, 4), FilterText, ParseFilter},
    {"OnOff", Range(0, 1), Plain(OnOffText), ParseOnOff},
    {"TuningStep", Range(0, 26), TuningStepText, ParseTuningStep},
    {"Skip", Range(0, 2), Plain(SkipText), ParseSkip},
    {"ToneType", {0, 1, 2, 5, 6, 7, 8}, Plain(ToneTypeText),
     [](const std::string& t) { return ParseToneType(t, true, false); }},
    {"Ctcss", Range(1, 51), CtcssText, ParseCtcss},
    {"Dtcs", Range(1, 104), Plain(DtcsText), ParseDtcs},
    {"Polarity", Range(0, 1), Plain(PolarityText), ParsePolarity},
    {"Canceller", Range(0, 2), Plain(CancellerText), ParseCanceller},
    {"CancellerFreq", Range(300, 3000, 10), Plain(CancellerFreqText), ParseCancellerFreq},
    {"ProgScanAtt", Range(0, 2), Plain(ProgScanAttText), ParseProgScanAtt},
    {"DvSql", Range(0, 2), Plain(DvSqlText), ParseDvSql},
    {"CsqlCode", Range(0, 99), Plain(CsqlCodeText), ParseCsqlCode},
    {"P25Sql", Range(0, 2), Plain(P25SqlText), ParseP25Sql},
    {"Nac", Range(0, 0xFFF), Plain(NacText), ParseNac},
    {"Tgid", Range(0, 65535), Plain(TgidText), ParseTgid},
    {"UnitId", Range(1, 9999999, 997), Plain(UnitIdText), ParseUnitId},
};
INSTANTIATE_TEST_SUITE_P(Columns, ColumnRoundTrip, ::testing::ValuesIn(ColumnCases), testing_support::CaseName());

// What a text reads as, in any locale.
struct ReadCase {
    const char* name;
    std::function<int32_t(const std::string&)> parse;
    const char* text;
    // Either the raw value or what the column returns on failure; -1 can be both, depending on the
    // parser.
    int32_t expected;
};

class ColumnRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ColumnRead, GivesTheRawValueOrTheFailureValue)
{
    EXPECT_EQ(GetParam().parse(GetParam().text), GetParam().expected);
}

// The cast turns the largest frequency, 4294.967295 MHz, into -1. That is a valid reading here;
// failure is 0, as for 4294.967296.
int32_t Mhz(const std::string& t)
{
    return static_cast<int32_t>(ParseMHz(t));
}

// Together with the two functions below it covers the flags of ParseToneType: MSK reads as 7 here,
// but as NotFound once a Canceller column is present, and TRAIN1 is NotFound where cancellers are
// not allowed.
int32_t ToneTypeNoCancellerColumn(const std::string& t)
{
    return ParseToneType(t, true, false);
}

int32_t ToneTypeWithCancellerColumn(const std::string& t)
{
    return ParseToneType(t, true, true);
}

int32_t ToneTypeCancellerNotAllowed(const std::string& t)
{
    return ParseToneType(t, false, false);
}

// A CTCSS text that is a tone's exact name gives its index, with either decimal mark: 88.5Hz is
// 10. Another number goes to the nearest tone and returns an index 52 higher, so 88.6Hz and even
// 88.50Hz give 62. 68.15Hz lies midway between 67.0 and 69.3 and takes the lower one, 1 + 52 = 53.
const ReadCase ReadCases[] = {
    {"MhzWithPoint", Mhz, "0.500000", 500000},
    {"MhzWithComma", Mhz, "0,500000", 500000},
    {"MhzWhole", Mhz, " 145 ", 145000000},
    {"MhzRoundsToTheHz", Mhz, "145.0000004", 145000000},
    {"MhzLargest", Mhz, "4294.967295", -1},
    {"MhzTooLarge", Mhz, "4294.967296", 0},
    {"MhzTwoMarks", Mhz, "1.234,5", 0},
    {"MhzSign", Mhz, "-5", 0},
    {"MhzExponent", Mhz, "1e3", 0},
    {"MhzEmpty", Mhz, "", 0},
    {"OffsetComma", [](const std::string& t) { return static_cast<int32_t>(ParseOffset(t)); }, "0,600000", 600000},
    {"UserStepPoint", ParseUserStep, "12.500", 12500},
    {"UserStepComma", ParseUserStep, "12,5", 12500},
    {"ModeLowerCase", ParseMode, "fm", 5},
    {"ModeBlanks", ParseMode, "  FM  ", 5},
    {"ModeMixedCase", ParseMode, "Fm", 5},
    {"ModeOlderCode", ParseMode, "FM-N", 9},
    {"ModeUnknown", ParseMode, "SSB", NotFound},
    {"ModeNotFoundName", ParseMode, "NOT_FOUND", NotFound},
    {"FilterPoint", ParseFilter, "2.8k", 0},
    {"FilterComma", ParseFilter, "2,8k", 0},
    {"FilterUnknown", ParseFilter, "7k", NotFound},
    {"StepComma", ParseTuningStep, "6,25kHz", 9},
    {"OnOffLowerCase", ParseOnOff, "on", 1},
    {"OnOffEmpty", ParseOnOff, "", NotFound},
    {"ProgScanAttDash", ParseProgScanAtt, "-", 2},
    {"ToneTypeBlankForm", ToneTypeNoCancellerColumn, "TSQL R", 5},
    {"ToneTypeOlderMsk", ToneTypeNoCancellerColumn, "MSK", 7},
    {"ToneTypeMskBesideCancellerColumn", ToneTypeWithCancellerColumn, "MSK", NotFound},
    {"ToneTypeMskWithoutCanceller", ToneTypeCancellerNotAllowed, "TRAIN1", NotFound},
    {"CtcssName", ParseCtcss, "88.5Hz", 10},
    {"CtcssNameWithComma", ParseCtcss, "88,5Hz", 10},
    {"CtcssTwoDecimals", ParseCtcss, "88.50Hz", 62},
    {"CtcssNearest", ParseCtcss, "88.6Hz", 62},
    {"CtcssHalfwayTakesTheLower", ParseCtcss, "68.15Hz", 53},
    {"CtcssAboveTheRange", ParseCtcss, "400Hz", NotFound},
    {"CtcssWithoutHz", ParseCtcss, "88.5", NotFound},
    {"CtcssOnlyHz", ParseCtcss, "Hz", NotFound},
    {"DtcsTwoDigits", ParseDtcs, "23", 1},
    {"DtcsOneDigit", ParseDtcs, "5", NotFound},
    {"DtcsNoCode", ParseDtcs, "024", NotFound},
    {"NacHex", ParseNac, "1aF", 0x1AF},
    {"NacBeyondF", ParseNac, "G12", NotFound},
    {"NacEmpty", ParseNac, "", NotFound},
    {"TgidHexPrefix", ParseTgid, "0x10", 16},
    {"TgidLetters", ParseTgid, "abc", -1},
    {"UnitIdEmpty", ParseUnitId, " ", -1},
    {"CancellerFreqNoHz", ParseCancellerFreq, "2280", 0},
    {"CancellerFreqNoNumber", ParseCancellerFreq, "xHz", 0},
    {"CsqlUnreadable", ParseCsqlCode, "x", NotFound},
};
INSTANTIATE_TEST_SUITE_P(Texts, ColumnRead, ::testing::ValuesIn(ReadCases), testing_support::CaseName());

TEST(ColumnTexts, TakeTheDecimalMarkOfTheLocaleAndNameUnnamedValuesNotFound)
{
    EXPECT_EQ(FormatMHz(145000000, '.'), "145.000000");
    EXPECT_EQ(FormatMHz(500000, ','), "0,500000");
    EXPECT_EQ(UserStepText(12500, '.'), "12.500");
    EXPECT_EQ(FilterText(0, ','), "2,8k");
    EXPECT_EQ(TuningStepText(9, ','), "6,25kHz");
    EXPECT_EQ(CtcssText(10, ','), "88,5Hz");
    EXPECT_EQ(NacText(0x1AF), "1AF");
    EXPECT_EQ(CancellerFreqText(2280), "2280Hz");
    EXPECT_EQ(ModeText(4), "NOT_FOUND");
    EXPECT_EQ(FilterText(5, '.'), "NOT_FOUND");
    EXPECT_EQ(ToneTypeText(3), "NOT_FOUND");
    // The hyphen is the written form; reading also accepts "TSQL R" with a blank, as the table
    // above shows.
    EXPECT_EQ(ToneTypeText(5), "TSQL-R");
    // The placeholder is not a mode name, so an unnamed value is lost in the file instead of
    // coming back as 4.
    EXPECT_EQ(ParseMode(ModeText(4)), NotFound);
}

TEST(ColumnTexts, CallSignsAndSubNamesKeepTheirWidth)
{
    // A call sign is cut or filled with blanks to eight characters; the blanks go again when it is
    // written.
    EXPECT_EQ(ParseCallSign("ABCDEFGHIJ"), "ABCDEFGH");
    EXPECT_EQ(ParseCallSign("AB"), "AB      ");
    EXPECT_EQ(CallSignText("AB      "), "AB");
    std::array<char, SubNameLength> field{};
    SubNameFromText("LONGSUBNAME", field);
    EXPECT_EQ(TrimmedFixedText(field), "LONGSU");
    // Writes over the longer text from before: the rest has to be filled with blanks, or the field
    // would read ABNGSU.
    SubNameFromText("AB", field);
    EXPECT_EQ(std::string(field.begin(), field.end()), "AB    ");
    EXPECT_EQ(TrimmedFixedText(field), "AB");
}

} // namespace
} // namespace memorylists_testing
