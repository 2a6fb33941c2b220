/*
 * Checks how receiver, memory, scan, scope and panel state is turned into the LcdCurrent record
 * that the display draws from. The fixture puts the two receivers into a known state, a case
 * changes a few globals or the fake engines and sources, Build forces an update, and the test
 * compares fields of LcdCurrent. Expected values are therefore to be read as differences from the
 * fixture's state. A change takes effect only at the next Build, so a test that changes something
 * halfway has to build again.
 */
#include "app/display/LcdBuilders.h"

#include "app/core/Common.h"
#include "app/core/DspSet.h"
#include "app/core/Dtmf.h"
#include "app/core/Ram.h"
#include "app/core/ScanSet.h"
#include "app/core/ScopeSet.h"
#include "app/core/Sys.h"
#include "app/display/LcdEngine.h"
#include "app/memory/LiveTables.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/ReasonManagers.h"
#include "app/rxlogic/TenKeyState.h"
#include "support/LcdFixture.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace display;
using testing_support::PrintTo;

// The ten digits as the LCD reads them, 1 GHz first, '-' for a blank one.
std::string Digits(const lcdIF_tuner_ms_tag& tuner)
{
    // The array starts with the 1 Hz digit, so it is walked backwards to give text in reading
    // order. A value above 9 that is not the blank mark becomes some character other than a digit,
    // which makes the comparison fail.
    std::string text;
    for (auto digit = tuner.digit.rbegin(); digit != tuner.digit.rend(); ++digit)
        text += *digit == LcdBlankDigit ? '-' : static_cast<char>('0' + *digit);
    return text;
}

// MAIN on 145.000 MHz FM in channel 5 of bank 2 (named), SUB on 433.5 MHz
// AM, 10-kHz steps; built as the update cycle does.
class LcdBuildersTest : public testing_support::LcdTest {
protected:
    LcdBuildersTest()
    {
        Tune(0, 145000000, 5);
        Tune(1, 433500000, 2);
        core::Sys[0].Bank = 2;
        core::Sys[0].Ch = 5;
        memory::LiveTables.Bank[2].Name = "Air";
        memory::LiveTables.Bank[2].Ch[5] = {.Used = 1, .Name = "Tower"};
        // Needed for the centre reading of the meter: with the link unpowered it is 0, as one of
        // the meter cases checks.
        rxlogic::ControlBar.LinkPowered = 1;
    }

    // Step index 12 is the 10k step and filter index 1 is the 6k filter in FM. Mode 5 is FM and
    // mode 2 is AM, and many expectations below rest on these starting values.
    static void Tune(int rx, uint32_t hz, int32_t mode)
    {
        core::Sys[rx].Freq = hz;
        core::Sys[rx].Mode = mode;
        core::Sys[rx].Filter = 1;
        core::Sys[rx].Ts = 12;
    }

    static void Build() { ForceLcdUpdate(); }
};

// The part shared by all case tables. The change runs after the fixture's constructor and before
// Build, and may touch the globals as well as the two fakes it is handed.
struct Setup {
    const char* name;
    std::function<void(testing_support::FakeEngines&, testing_support::FakeLcdSources&)> apply;
};

// One grey value is enough for a case, because the digits, the tuner and its duplex mark are
// expected to turn grey together.
struct DigitCase : Setup {
    int rx;
    const char* digits;
    uint8_t lowDot;
    uint8_t highDot;
    uint8_t grey;
};

class TunerDigits : public LcdBuildersTest, public testing::WithParamInterface<DigitCase> {};

// Frequencies are filled with zeros up to the 1 MHz digit, and places above that are blank unless
// used: 500 Hz reads 0000500 after three blanks. A frequency of 0 blanks all ten places, yet both
// dots stay on.
TEST_P(TunerDigits, ShowWhatTheReceiverStandsOn)
{
    const DigitCase& c = GetParam();
    c.apply(engines, sources);
    Build();
    const lcdIF_tuner_ms_tag& tuner = LcdCurrent.tuner.ms[c.rx];
    EXPECT_EQ(Digits(tuner), c.digits);
    EXPECT_EQ(tuner.lowDot, c.lowDot);
    EXPECT_EQ(tuner.highDot, c.highDot);
    EXPECT_EQ(tuner.digitsGrey, c.grey);
    EXPECT_EQ(tuner.grey, c.grey);
    EXPECT_EQ(tuner.dupGrey, c.grey);
}

// clang-format off
const DigitCase digitCases[] = {
    {{"Frequency", [](auto&, auto&) {}}, 0, "-145000000", 1, 1, 0},
    {{"Sub", [](auto&, auto&) {}}, 1, "-433500000", 1, 1, 0},
    {{"JustBelowOneMHz", [](auto&, auto&) { core::Sys[0].Freq = 999999; }}, 0, "---0999999", 1, 1, 0},
    {{"LowShowsItsZeros", [](auto&, auto&) { core::Sys[0].Freq = 500; }}, 0, "---0000500", 1, 1, 0},
    {{"OneMHz", [](auto&, auto&) { core::Sys[0].Freq = 1000000; }}, 0, "---1000000", 1, 1, 0},
    {{"TopOfTheRange", [](auto&, auto&) { core::Sys[0].Freq = 3299999999u; }}, 0, "3299999999", 1, 1, 0},
    {{"Off", [](auto&, auto&) { core::Sys[0].Freq = 0; }}, 0, "----------", 1, 1, 0},
    {{"DuplexFrequency",
      [](auto&, auto&) {
          // While the duplex frequency is in use it replaces the tuned one, so 145.6 MHz is shown
          // although the receiver's own setting remains 145 MHz.
          core::Ram.rx[0].DuplexFreqInUse = 1;
          core::Ram.rx[0].DuplexFreq = 145600000;
      }},
     0, "-145600000", 1, 1, 0},
    {{"CtcssToneScan",
      [](auto& e, auto& s) {
          // A tone is written in tenths of a hertz with its last digit in the hundreds place. Tone
          // 88.5 thus becomes 885 followed by two blanks, and only the low dot is lit.
          e.scanKind[0] = rxlogic::ScanTone;
          s.toneStep[0] = {false, 10};    // 88.5Hz
      }},
     0, "-----885--", 1, 0, 0},
    {{"HighCtcssToneScan",
      [](auto& e, auto& s) {
          e.scanKind[0] = rxlogic::ScanTone;
          s.toneStep[0] = {false, 51};    // 254.1Hz
      }},
     0, "----2541--", 1, 0, 0},
    {{"DtcsCodeScan",
      [](auto& e, auto& s) {
          // A code has no fraction, so both dots are off. Its leading zero is kept, unlike that of
          // a frequency, and it ends one place further left than a tone does.
          e.scanKind[0] = rxlogic::ScanTone;
          s.toneStep[0] = {true, 1};      // 023
      }},
     0, "----023---", 0, 0, 0},
    {{"ToneScanBeyondTheTable",
      [](auto& e, auto& s) {
          // Index 52 is outside the tone table: the digits go blank, but the low dot stays on
          // because it follows the kind of scan and not the result of the lookup.
          e.scanKind[0] = rxlogic::ScanTone;
          s.toneStep[0] = {false, 52};
      }},
     0, "----------", 1, 0, 0},
    {{"CodeScanBeyondTheTable",
      [](auto& e, auto& s) {
          // A negative index must be caught as well as one that is too large. Both dots stay off,
          // as for any code scan.
          e.scanKind[0] = rxlogic::ScanTone;
          s.toneStep[0] = {true, -1};
      }},
     0, "----------", 0, 0, 0},
    {{"TenKeyEntry",
      [](auto&, auto&) {
          // The typed digits are stored from 1 GHz down, with 0xF for a place not yet typed. The
          // two leading zeros are shown blank, the zero between 5 and 2 is kept, and the three
          // open places stay blank.
          rxlogic::TenKey = {.digits = {0, 0, 1, 4, 5, 0, 2, 0xF, 0xF, 0xF}, .flags = rxlogic::TenKeyMode | rxlogic::TenKeyOpen};
      }},
     0, "--14502---", 1, 1, 0},
    {{"TenKeyEntryKeepsInnerZeros",
      [](auto&, auto&) {
          // Only zeros in front of the first other digit are blanked, so the eight behind the 1
          // remain.
          rxlogic::TenKey = {.digits = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, .flags = rxlogic::TenKeyMode | rxlogic::TenKeyOpen};
      }},
     0, "-100000000", 1, 1, 0},
    {{"TenKeyEntryLeavesTheOtherReceiver",
      [](auto&, auto&) { rxlogic::TenKey = {.digits = {1}, .flags = rxlogic::TenKeyMode | rxlogic::TenKeyOpen}; }},
     1, "-433500000", 1, 1, 0},
    {{"SubBlockedShowsItsParkedFrequencyGrey",
      [](auto&, auto&) {
          // With a parked frequency a receiver at 0 Hz is not blank as in the plain off case: it
          // shows the parked 25 MHz, and everything is grey.
          core::Sys[1].Freq = 0;
          core::Ram.rx[1].ParkedFreq = 25000000;    // below SUB's range, inside MAIN's
      }},
     1, "--25000000", 1, 1, 1},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Cases, TunerDigits, testing::ValuesIn(digitCases), testing_support::CaseName());

// The mark counts decimal places from 1 at the 1 Hz digit, so the 10k step has mark 5 and the 10M
// step mark 8. A mark of 0 means none, as for the user step. Each text record ends with a short
// tag such as Call or TGID, which is empty for plain channel and bank names.
struct CaptionCase : Setup {
    int rx;
    const char* tsText;
    uint8_t tsMark;
    lcdIF_tuner_text_tag memo;
    lcdIF_tuner_text_tag bank;
};

class TunerCaptions : public LcdBuildersTest, public testing::WithParamInterface<CaptionCase> {};

// Channel and bank numbers have at least two digits, so channel 5 reads 05 while 100 keeps its
// three. A channel that is unused or out of range keeps its number and reads BLANK. A bank out of
// range keeps its number with an empty name, and the channel then reads BLANK too.
TEST_P(TunerCaptions, NameTheStepChannelAndBank)
{
    const CaptionCase& c = GetParam();
    c.apply(engines, sources);
    Build();
    const lcdIF_tuner_ms_tag& tuner = LcdCurrent.tuner.ms[c.rx];
    // The step field stays shown in every case, even where its text is empty because the receiver
    // is off or on a weather channel.
    EXPECT_EQ(tuner.tsShown, 1);
    EXPECT_EQ(tuner.tsText, c.tsText);
    EXPECT_EQ(tuner.tsMark, c.tsMark);
    EXPECT_EQ(tuner.memo, c.memo);
    EXPECT_EQ(tuner.bank, c.bank);
}

// clang-format off
const CaptionCase captionCases[] = {
    {{"NamedChannel", [](auto&, auto&) {}}, 0, "10k", 5, {1, "05: Tower", ""}, {1, "02: Air", ""}},
    {{"ChannelNotInUse", [](auto&, auto&) { memory::LiveTables.Bank[2].Ch[5].Used = 0; }},
     0, "10k", 5, {1, "05: -- BLANK --", ""}, {1, "02: Air", ""}},
    {{"ChannelBeyondTheBank", [](auto&, auto&) { core::Sys[0].Ch = 100; }},
     0, "10k", 5, {1, "100: -- BLANK --", ""}, {1, "02: Air", ""}},
    {{"BankBeyondTheTable", [](auto&, auto&) { core::Sys[0].Bank = 26; }},
     0, "10k", 5, {1, "05: -- BLANK --", ""}, {1, "26: ", ""}},
    {{"OneHertzStep", [](auto&, auto&) { core::Sys[0].Ts = 0; }}, 0, "1", 1, {1, "05: Tower", ""}, {1, "02: Air", ""}},
    {{"TenMegahertzStep", [](auto&, auto&) { core::Sys[0].Ts = 25; }},
     0, "10M", 8, {1, "05: Tower", ""}, {1, "02: Air", ""}},
    {{"UserStep", [](auto&, auto&) { core::Sys[0].Ts = rxlogic::UserStepIndex; }},
     0, "USER", 0, {1, "05: Tower", ""}, {1, "02: Air", ""}},
    {{"StepBeyondTheTable", [](auto&, auto&) { core::Sys[0].Ts = 27; }},
     0, "", 0, {1, "05: Tower", ""}, {1, "02: Air", ""}},
    {{"ToneScanHidesTheMark", [](auto& e, auto&) { e.scanKind[0] = rxlogic::ScanTone; }},
     0, "10k", 0, {1, "05: Tower", ""}, {1, "02: Air", ""}},
    {{"Off", [](auto&, auto&) { core::Sys[0].Freq = 0; }}, 0, "", 0, {1, "05: Tower", ""}, {1, "02: Air", ""}},
    {{"WeatherChannel",
      [](auto& e, auto& s) {
          // A weather channel takes over the memory line and empties the bank and step texts,
          // although the receiver still has its channel, bank and step set.
          e.wxBusy[0] = true;
          s.wxChannel[0] = 3;
      }},
     0, "", 0, {1, "WX-03", ""}, {1, "", ""}},
    {{"WeatherAlertOnTheCompactPanel",
      [](auto& e, auto& s) {
          // On the compact panel the alert is appended to the channel text in the memory line.
          e.wxBusy[0] = true;
          e.wxState[0] = rxlogic::WxAlertActive;
          s.wxChannel[0] = 3;
          s.scanBlink[0] = true;
          rxlogic::ControlBar.PanelMode = rxlogic::PanelCompact;
      }},
     0, "", 0, {1, "WX-03  WX Alert", ""}, {1, "", ""}},
    {{"CallSignWithMessage",
      [](auto&, auto&) {
          // The call sign takes the place of the channel name and the message that of the bank
          // name, each with its own tag. The step keeps its text and mark.
          core::Ram.rx[0].CallSignShown = 1;
          core::Ram.rx[0].MessageShown = 1;
          core::Ram.rx[0].CallSignText[0] = " JA1ABC";
          core::Ram.rx[0].CallSignText[1] = " hello";
      }},
     0, "10k", 5, {1, " JA1ABC", "Call"}, {1, " hello", "Msg"}},
    {{"CallSignWithoutMessage",
      [](auto&, auto&) {
          // With no message the second line still belongs to the call sign display: its tag is a
          // single space, and the bank name does not come back.
          core::Ram.rx[0].CallSignShown = 1;
          core::Ram.rx[0].CallSignText[0] = " JA1ABC";
          core::Ram.rx[0].CallSignText[1] = " ";
      }},
     0, "10k", 5, {1, " JA1ABC", "Call"}, {1, " ", " "}},
    {{"P25Ids",
      [](auto&, auto&) {
          core::Ram.rx[0].P25IdShown = 1;
          core::Ram.rx[0].P25IdText[0] = "1234";
          core::Ram.rx[0].P25IdText[1] = "77";
      }},
     0, "10k", 5, {1, "1234", "ID"}, {1, "77", "TGID"}},
    {{"P25IdsWithoutTalkgroup",
      [](auto&, auto&) {
          // The talkgroup text holds only spaces, and its tag becomes a space instead of TGID. The
          // ID line is the same as in the case before.
          core::Ram.rx[0].P25IdShown = 1;
          core::Ram.rx[0].P25IdText[0] = "1234";
          core::Ram.rx[0].P25IdText[1] = "  ";
      }},
     0, "10k", 5, {1, "1234", "ID"}, {1, "  ", " "}},
    {{"SubInBankZero", [](auto&, auto&) {}}, 1, "10k", 5, {1, "00: -- BLANK --", ""}, {1, "00: ", ""}},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Cases, TunerCaptions, testing::ValuesIn(captionCases), testing_support::CaseName());

// With Main at 0 the other receiver is the operated one, which the tuner reports as selSub. The
// duplex setting reaches both the tuner and the panel.
TEST_F(LcdBuildersTest, TheTunerTakesTheDuplexOperatedReceiverAndBlinks)
{
    core::Sys[1].Dup = 2;
    core::Common.Main = 0;
    sources.blinkB = true;
    Build();
    EXPECT_EQ(LcdCurrent.tuner.ms[1].dup, 2);
    EXPECT_EQ(LcdCurrent.tuner.selSub, 1);
    EXPECT_EQ(LcdCurrent.tuner.blinkA, 0);
    EXPECT_EQ(LcdCurrent.tuner.blinkB, 1);
    EXPECT_EQ(LcdCurrent.panel.dupOn[1], 2);
    // The setting itself is still 2 here. Both places must drop to 0 because a receiver that is
    // off shows no duplex.
    core::Sys[1].Freq = 0;
    Build();
    EXPECT_EQ(LcdCurrent.tuner.ms[1].dup, 0);
    EXPECT_EQ(LcdCurrent.panel.dupOn[1], 0);
}

struct ModeCase : Setup {
    int rx;
    lcdIF_mode_ms_tag expected;
};

class ModeRecords : public LcdBuildersTest, public testing::WithParamInterface<ModeCase> {};

// The fields are compared one at a time, so a failure names the field that is wrong. A field
// missing from this list is not checked, whatever a case expects of it.
TEST_P(ModeRecords, HoldTheModeFilterAndFunctions)
{
    const ModeCase& c = GetParam();
    c.apply(engines, sources);
    Build();
    const lcdIF_mode_ms_tag& got = LcdCurrent.mode.ms[c.rx];
    const lcdIF_mode_ms_tag& want = c.expected;
    EXPECT_EQ(got.mode, want.mode);
    EXPECT_EQ(got.filter, want.filter);
    EXPECT_EQ(got.moni, want.moni);
    EXPECT_EQ(got.mute, want.mute);
    EXPECT_EQ(got.afc, want.afc);
    EXPECT_EQ(got.agc, want.agc);
    EXPECT_EQ(got.nb, want.nb);
    EXPECT_EQ(got.att, want.att);
    EXPECT_EQ(got.toneKind, want.toneKind);
    EXPECT_EQ(got.canceller, want.canceller);
    EXPECT_EQ(got.pocketBeep, want.pocketBeep);
    EXPECT_EQ(got.grey, want.grey);
    EXPECT_EQ(got.filterIndex, want.filterIndex);
    EXPECT_EQ(got.ifShift, want.ifShift);
    EXPECT_EQ(got.ifShown, want.ifShown);
}

// The mode record of a receiver that runs, ungreyed, with the IF shift
// hidden, overridden field by field by each case.
lcdIF_mode_ms_tag Fm(auto change)
{
    // The first member of the mode and filter texts is their grey flag. The IF shift is filled in
    // even while it is hidden, so 128 appears here with ifShown left at 0.
    lcdIF_mode_ms_tag ms{.mode = {0, 1, "FM"}, .filter = {0, 1, "6k"}, .filterIndex = 1, .ifShift = 128};
    change(ms);
    return ms;
}

// clang-format off
const ModeCase modeCases[] = {
    {{"PlainFm", [](auto&, auto&) {}}, 0, Fm([](auto&) {})},
    {{"AutoMode", [](auto&, auto&) { core::Sys[0].Auto = 1; }}, 0, Fm([](auto& m) { m.mode.text = "FM (Auto)"; })},
    {{"ToneSquelch", [](auto&, auto&) { core::Sys[0].Tone = 1; }}, 0, Fm([](auto& m) { m.toneKind = 1; })},
    {{"ToneSquelchReverseArmed",
      [](auto&, auto&) {
          // Bit 4 of the tone setting means reverse and raises the kind by one: tone squelch goes
          // from 1 to 2, and DTCS from 3 to 4. Arming the pocket beep shows its mark at once,
          // without a hit.
          core::Sys[0].Tone = 1 | 4;
          core::Ram.rx[0].PocketBeepArm[0] = 1;
      }},
     0, Fm([](auto& m) { m.toneKind = 2, m.pocketBeep = 1; })},
    {{"DtcsHitBlinking",
      [](auto&, auto& s) {
          // A hit shows the mark too, here in the lit phase of the blink and with nothing armed.
          core::Sys[0].Tone = 2;
          core::Ram.rx[0].PocketBeepHit = 1;
          s.pocketBlink = true;
      }},
     0, Fm([](auto& m) { m.toneKind = 3, m.pocketBeep = 1; })},
    {{"DtcsReverse", [](auto&, auto&) { core::Sys[0].Tone = 2 | 4; }}, 0, Fm([](auto& m) { m.toneKind = 4; })},
    {{"DvCsql",
      [](auto&, auto&) {
          // In DV the kind comes from the D-STAR squelch setting and not from the tone bits, and
          // the beep is armed through slot 2 instead of slot 0.
          core::Sys[0].Mode = 7;
          core::Sys[0].dstar.DvSql = 2;
          core::Ram.rx[0].PocketBeepArm[2] = 1;
      }},
     0, Fm([](auto& m) { m.mode.text = "DV", m.toneKind = 6, m.pocketBeep = 1; })},
    {{"P25Nac",
      [](auto&, auto&) {
          core::Sys[0].Mode = 8;
          core::Sys[0].P25Sql = 1;
      }},
     0, Fm([](auto& m) { m.mode.text = "P25", m.toneKind = 7; })},
    {{"ToneBitsOutsideFm",
      [](auto&, auto&) {
          // The tone bits are left over from FM in effect: outside that mode they must not show a
          // tone kind.
          core::Sys[0].Mode = 2;
          core::Sys[0].Tone = 1;
      }},
     0, Fm([](auto& m) { m.mode.text = "AM"; })},
    {{"MskCanceller", [](auto&, auto&) { core::Sys[0].Msk = 1; }}, 0, Fm([](auto& m) { m.canceller = 1; })},
    {{"TrainCanceller", [](auto&, auto&) { core::Sys[0].Train = 1; }}, 0, Fm([](auto& m) { m.canceller = 2; })},
    {{"Vsc", [](auto&, auto&) { core::Sys[0].Vsc = 1; }}, 0, Fm([](auto& m) { m.canceller = 3; })},
    {{"UsbShowsTheIfShift",
      [](auto&, auto&) {
          // The shift is a common setting, but it is shown only where the mode uses it, so USB
          // turns ifShown on while the FM and AM cases leave it off.
          core::Sys[0].Mode = 1;
          core::Common.IfShift = 140;
      }},
     0, Fm([](auto& m) { m.mode.text = "USB", m.ifShift = 140, m.ifShown = 1; })},
    {{"AmWithFunctions",
      [](auto&, auto&) {
          core::Sys[0].Mode = 2;
          core::Sys[0].Att = 1;
          // The noise blanker counts in AM. The same flag set in FM is left out of the record, as
          // the next case checks.
          core::Sys[0].Nb = 1;
          core::Sys[0].Agc = 1;
          core::Ram.rx[0].MonitorOn = 1;
      }},
     0, Fm([](auto& m) { m.mode.text = "AM", m.att = 1, m.nb = 1, m.agc = 1, m.moni = 1; })},
    {{"NbNotInFm", [](auto&, auto&) { core::Sys[0].Nb = 1; }}, 0, Fm([](auto&) {})},
    {{"Afc", [](auto&, auto&) { core::Sys[0].Afc = 1; }}, 0, Fm([](auto& m) { m.afc = 1; })},
    {{"MuteOfThePcRoute",
      [](auto&, auto&) {
          // Which mute flag counts depends on the audio route: with PC audio on it is MuteP, and
          // otherwise MuteR.
          rxlogic::ControlBar.PcAudio = 1;
          core::Sys[0].MuteP = 1;
      }},
     0, Fm([](auto& m) { m.mute = 1; })},
    {{"MuteOfTheReceiverRoute",
      [](auto&, auto&) {
          // PC audio is off here, so the MuteP flag is ignored and the receiver counts as not
          // muted.
          core::Sys[0].MuteP = 1;
          core::Sys[0].MuteR = 0;
      }},
     0, Fm([](auto&) {})},
    {{"FilterBeyondTheTable", [](auto&, auto&) { core::Sys[0].Filter = 7; }},
     0, Fm([](auto& m) { m.filter.text = "", m.filterIndex = 2; })},
    {{"Off",
      [](auto&, auto&) {
          // An off receiver keeps its settings, but none of them may show: the texts are empty and
          // the tone and attenuator are 0. The filter index is 2, the same value as for a filter
          // outside the table.
          core::Sys[0].Freq = 0;
          core::Sys[0].Tone = 1;
          core::Sys[0].Att = 1;
      }},
     0, Fm([](auto& m) { m = {.mode = {0, 1, ""}, .filter = {0, 1, ""}, .filterIndex = 2, .ifShift = 128}; })},
    {{"SubBlocked",
      [](auto&, auto&) {
          // A blocked receiver differs from one that is off: its mode, filter and attenuator stay
          // in the record, and the grey flags are set.
          core::Sys[1].Freq = 0;
          core::Sys[1].Att = 1;
          core::Ram.rx[1].ParkedFreq = 25000000;
      }},
     1, Fm([](auto& m) {
         m.mode = {1, 1, "AM"}, m.filter.grey = 1, m.att = 1, m.grey = {1, 1, 1, 1};
     })},
    {{"SubSwitchedOff", [](auto&, auto&) { core::Common.Dual = 0; }}, 1, lcdIF_mode_ms_tag{}},
    {{"SingleModel", [](auto&, auto&) { core::Common.mtype = core::ModelSingle; }}, 1, lcdIF_mode_ms_tag{}},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Cases, ModeRecords, testing::ValuesIn(modeCases), testing_support::CaseName());

struct MeterCase : Setup {
    int rx;
    lcdIF_meter_ms_tag expected;
};

class MeterRecords : public LcdBuildersTest, public testing::WithParamInterface<MeterCase> {};

// The condition text is empty at rest and the scan icon is separate from it, so a case can expect
// an icon with no text beside it.
TEST_P(MeterRecords, HoldTheConditionScanAndMeters)
{
    const MeterCase& c = GetParam();
    c.apply(engines, sources);
    Build();
    const lcdIF_meter_ms_tag& got = LcdCurrent.meter.ms[c.rx];
    const lcdIF_meter_ms_tag& want = c.expected;
    EXPECT_EQ(got.busy, want.busy);
    EXPECT_EQ(got.cond, want.cond);
    EXPECT_EQ(got.scanIcon, want.scanIcon);
    EXPECT_EQ(got.wxOn, want.wxOn);
    EXPECT_EQ(got.smeter, want.smeter);
    // A squelch level of 200 gives mark 22, while 100 counts as open and gives no mark.
    EXPECT_EQ(got.sqlMark, want.sqlMark);
    EXPECT_EQ(got.centre, want.centre);
}

// The colour depends on two things: whether the receiver is the operated one, and whether the text
// is an alert. Busy Stop and WX Alert use the alert colours, while scan names and Pause use the
// normal ones.
constexpr int32_t Operated = 0xFFD5C3, OperatedAlert = 0x9A9AFF, Other = 0xF18D81, OtherAlert = 0x1906AB;

lcdIF_meter_ms_tag Meter(auto change)
{
    // Centre 2 is the middle position and belongs to MAIN in the fixture's state. A source value
    // of 100 gives 1 and 129 gives 3, while 0 means that no reading is shown, as on the wide
    // filter.
    lcdIF_meter_ms_tag ms{.cond = {1, "CONDITION:", "", Operated}, .centre = 2};
    change(ms);
    return ms;
}

// clang-format off
const MeterCase meterCases[] = {
    {{"Resting", [](auto&, auto&) {}}, 0, Meter([](auto&) {})},
    {{"BusyAndSignal",
      [](auto&, auto&) {
          core::Ram.rx[0].Busy = 1;
          core::Ram.rx[0].SmeterShown = 17;
      }},
     0, Meter([](auto& m) { m.busy = 1, m.smeter = 17; })},
    {{"BusyHidden",
      [](auto&, auto&) {
          // The receiver is still busy here. The hide reason alone keeps the mark off the display,
          // so that stepping through channels does not show it.
          core::Ram.rx[0].Busy = 1;
          rxlogic::SetBusyHideReason(rxlogic::ReasonScanStep, true, 0);
      }},
     0, Meter([](auto&) {})},
    {{"SquelchMark", [](auto&, auto&) { core::Sys[0].Sql = 200; }}, 0, Meter([](auto& m) { m.sqlMark = 22; })},
    {{"OpenSquelchMark", [](auto&, auto&) { core::Sys[0].Sql = 100; }}, 0, Meter([](auto&) {})},
    {{"MemoryScanBlinkOff", [](auto& e, auto&) { e.scanKind[0] = rxlogic::ScanMemory; }},
     0, Meter([](auto& m) { m.scanIcon = 3; })},
    {{"MemoryScanBlinkOn",
      [](auto& e, auto& s) {
          // The icon is there in both phases of the blink. Only the text comes and goes, as the
          // case before shows with the same scan and the blink off.
          e.scanKind[0] = rxlogic::ScanMemory;
          s.scanBlink[0] = true;
      }},
     0, Meter([](auto& m) { m.scanIcon = 3, m.cond.text = "MEMO Scan"; })},
    {{"ProgramScanPaused",
      [](auto& e, auto& s) {
          // Pause replaces the name of the scan in the text, but the icon still tells which kind
          // is waiting.
          e.scanKind[0] = rxlogic::ScanProgram;
          s.scanBlink[0] = s.scanPaused[0] = true;
      }},
     0, Meter([](auto& m) { m.scanIcon = 1, m.cond.text = "Pause"; })},
    {{"AutoMwScanBusyStop",
      [](auto& e, auto& s) {
          // A stop on a busy channel also replaces the scan name, and unlike Pause it changes the
          // colour to the alert one.
          e.scanKind[0] = rxlogic::ScanAutoMw;
          s.scanBlink[0] = s.busyStop[0] = true;
      }},
     0, Meter([](auto& m) { m.scanIcon = 2, m.cond.text = "Busy Stop", m.cond.colour = OperatedAlert; })},
    {{"ToneScan",
      [](auto& e, auto& s) {
          e.scanKind[0] = rxlogic::ScanTone;
          s.scanBlink[0] = true;
      }},
     0, Meter([](auto& m) { m.scanIcon = 5, m.cond.text = "TONE Scan"; })},
    {{"PriorityWatch",
      [](auto& e, auto& s) {
          // No scan kind is set: the priority watch alone is enough to show an icon and a text.
          e.prioState[0] = rxlogic::PrioChecking;
          s.scanBlink[0] = true;
      }},
     0, Meter([](auto& m) { m.scanIcon = 4, m.cond.text = "PRIO Scan"; })},
    {{"PriorityListening",
      [](auto& e, auto& s) {
          // Listening to the priority channel reads the same as a busy stop, alert colour
          // included, and keeps the priority icon.
          e.prioState[0] = rxlogic::PrioListening;
          s.scanBlink[0] = true;
      }},
     0, Meter([](auto& m) { m.scanIcon = 4, m.cond.text = "Busy Stop", m.cond.colour = OperatedAlert; })},
    {{"WeatherAlertOnSub",
      [](auto& e, auto& s) {
          // SUB is not the operated receiver here, so its alert takes the second pair of colours.
          // The wxOn mark comes from the scan setting and not from the alert.
          e.wxState[1] = rxlogic::WxAlertActive;
          s.scanBlink[1] = true;
          core::ScanSet[1].WxOn = 1;
      }},
     1, Meter([](auto& m) { m.wxOn = 1, m.cond.text = "WX Alert", m.cond.colour = OtherAlert, m.centre = 0; })},
    {{"SubQuiet", [](auto&, auto&) {}}, 1, Meter([](auto& m) { m.cond.colour = Other, m.centre = 0; })},
    {{"CentreBelow", [](auto&, auto& s) { s.centre[0] = 100; }}, 0, Meter([](auto& m) { m.centre = 1; })},
    {{"CentreAbove", [](auto&, auto& s) { s.centre[0] = 129; }}, 0, Meter([](auto& m) { m.centre = 3; })},
    {{"CentreHiddenOnTheWideFilter", [](auto&, auto&) { core::Sys[0].Filter = 3; }}, 0, Meter([](auto& m) { m.centre = 0; })},
    {{"CentreHiddenUnpowered", [](auto&, auto&) { rxlogic::ControlBar.LinkPowered = 0; }},
     0, Meter([](auto& m) { m.centre = 0; })},
    {{"SubSwitchedOff",
      [](auto&, auto&) {
          // The receiver is still marked busy, but with the second receiver switched off its whole
          // record must be empty, caption included.
          core::Common.Dual = 0;
          core::Ram.rx[1].Busy = 1;
      }},
     1, lcdIF_meter_ms_tag{}},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Cases, MeterRecords, testing::ValuesIn(meterCases), testing_support::CaseName());

struct LampCase : Setup {
    std::array<uint8_t, LcdLampCount> lamps;
};

class ModeLamps : public LcdBuildersTest, public testing::WithParamInterface<LampCase> {};

// All lamps are compared as one array, so a lamp that is lit by mistake fails the test as surely
// as one that stays dark.
TEST_P(ModeLamps, LightForTheOperatedReceiver)
{
    const LampCase& c = GetParam();
    c.apply(engines, sources);
    Build();
    EXPECT_EQ(LcdCurrent.panel.lamp, c.lamps);
}

//                                        SSB CW AM WFM FM AUTO DV P25 Mmon Mmute Smon Smute AFC ATT NB AGC TSQL DTCS MSK TRAIN VSC DSQL
const LampCase lampCases[] = {
    {{"MainFm", [](auto&, auto&) {}}, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {{"MainUsbWithFunctions",
      [](auto&, auto&) {
          // The mode and function lamps follow MAIN, the operated receiver, but each receiver has
          // its own monitor and mute lamps. SUB therefore lights its two while MAIN is operated.
          core::Sys[0].Mode = 1;
          core::Sys[0].Att = core::Sys[0].Nb = core::Sys[0].Agc = core::Sys[0].Vsc = 1;
          core::Ram.rx[1].MonitorOn = 1;
          core::Sys[1].MuteR = 1;
      }},
     {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0}},
    {{"MainFmTones",
      [](auto&, auto&) {
          // Both tone bits are set, and each lights its own lamp; likewise MSK and TRAIN light
          // together.
          core::Sys[0].Tone = 3;
          core::Sys[0].Msk = core::Sys[0].Train = core::Sys[0].Auto = core::Sys[0].Afc = 1;
      }},
     {0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 0, 0}},
    {{"MainDvSquelch",
      [](auto&, auto&) {
          core::Sys[0].Mode = 7;
          core::Sys[0].dstar.DvSql = 1;
      }},
     {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    {{"SubOperatedNeverShowsSsbOrCw",
      [](auto&, auto&) {
          // The mode lamps now follow SUB, and for its mode 3 none of them is lit.
          core::Common.Main = 0;
          core::Sys[1].Mode = 3;
      }},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {{"OperatedOffGoesDark",
      [](auto&, auto&) {
          // The mode and tone lamps go out with the frequency. The AUTO lamp and MAIN's monitor
          // lamp stay lit, as they do not depend on the receiver being on.
          core::Sys[0].Freq = 0;
          core::Sys[0].Tone = 1;
          core::Sys[0].Auto = 1;
          core::Ram.rx[0].MonitorOn = 1;
      }},
     {0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};
INSTANTIATE_TEST_SUITE_P(Cases, ModeLamps, testing::ValuesIn(lampCases), testing_support::CaseName());

// Gain, squelch and IF shift are scaled from 0 to 255 into percent, so 255 gives 100 and 128 gives
// 50. The dial angle, scan speed and delay are passed on unscaled. The IF shift is common to both
// receivers and so appears on both knobs.
TEST_F(LcdBuildersTest, KnobsTakeTheirLevelsInPercent)
{
    sources.afGain[0] = 255;
    sources.dialAngle[1] = 42;
    core::Sys[1].Sql = 128;
    core::Common.IfShift = 128;
    core::ScanSet[0].Speed = 3;
    core::ScanSet[0].Delay = 7;
    Build();
    EXPECT_EQ(LcdCurrent.panel.knob[0], (lcdIF_knob_tag{.afGain = 100, .ifShift = 50, .scanSpeed = 3, .scanDelay = 7}));
    EXPECT_EQ(LcdCurrent.panel.knob[1], (lcdIF_knob_tag{.dialAngle = 42, .sql = 50, .ifShift = 50}));
}

// Each scan kind has its own position, and the priority and weather watches take the last two,
// which can be lit together without any scan running.
TEST_F(LcdBuildersTest, ScanLampsShowEachKindAndWatch)
{
    engines.scanKind[0] = rxlogic::ScanAutoMw;
    engines.prioState[1] = rxlogic::PrioWatching;
    core::ScanSet[1].WxOn = 1;
    Build();
    using Row = std::array<uint8_t, LcdScanLampCount>;
    EXPECT_EQ(LcdCurrent.panel.scanLamp[0], (Row{0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(LcdCurrent.panel.scanLamp[1], (Row{0, 0, 0, 0, 1, 1}));
    // The lamp of the earlier scan must go out when another kind starts, so the row is built anew
    // and not added to.
    engines.scanKind[0] = rxlogic::ScanTone;
    Build();
    EXPECT_EQ(LcdCurrent.panel.scanLamp[0], (Row{0, 0, 0, 1, 0, 0}));
}

TEST_F(LcdBuildersTest, DspLampsNeedTheDspUnit)
{
    core::DspSet = {.Dsp = 1, .Anf = 1, .Nr = 1, .NrLevel = 15};
    core::ScopeSet.Mode = 1;
    Build();
    // This refers to the global record itself and not to a copy, so the checks after the second
    // Build see its new values.
    const lcdIF_panel_tag& panel = LcdCurrent.panel;
    EXPECT_EQ(panel.dspOn, 1);
    EXPECT_EQ(panel.anfOn, 0);
    EXPECT_EQ(panel.nrOn, 0);
    EXPECT_EQ(panel.nrLevel, 100);
    EXPECT_EQ(panel.scopeMode, 1);
    // Fitting the unit is what lets the notch and noise reduction lamps light; the DSP lamp was
    // lit without it. The level runs from 1 to 15 and is shown as 0 to 100 percent, with or
    // without the unit.
    rxlogic::ControlBar.Units.Dsp = 1;
    core::DspSet.NrLevel = 1;
    Build();
    EXPECT_EQ(panel.anfOn, 1);
    EXPECT_EQ(panel.nrOn, 1);
    EXPECT_EQ(panel.nrLevel, 0);
}

TEST_F(LcdBuildersTest, DtmfRecordsAndLampsFollowTheDecoders)
{
    core::Dtmf[0] = {};
    core::Dtmf[0].Dtmf = core::Dtmf[0].Remote = core::Dtmf[0].DtmfDetailOpen = 1;
    core::Dtmf[0].DtmfIndex = 2;
    core::Dtmf[0].Actions[2].Action = 1;
    // Only four characters are copied and no end mark. The zero checked after them comes from
    // clearing the record at the start of the test.
    std::copy_n("12*#", 4, core::Dtmf[0].DtmfDigits);
    core::Dtmf[1].DtmfIndex = 5;              // beyond the entries: no entry lamp
    core::Dtmf[1].Remote = 1;                 // remote without the decoder stays dark
    Build();
    EXPECT_EQ(LcdCurrent.dtmf[0].detailOpen, 1);
    EXPECT_EQ(std::string(LcdCurrent.dtmf[0].digits.data(), 4), "12*#");
    EXPECT_EQ(LcdCurrent.dtmf[0].digits[4], 0);
    using Row = std::array<uint8_t, LcdDtmfLampCount>;
    // The first three lamps are the decoder's switches. Entry lamps start at position 3, so entry
    // 2 lights position 5, and action lamps start at 8, so action 1 lights position 9.
    EXPECT_EQ(LcdCurrent.panel.dtmfLamp[0], (Row{1, 1, 1, 0, 0, 1, 0, 0, 0, 1, 0}));
    EXPECT_EQ(LcdCurrent.panel.dtmfLamp[1], (Row{}));
    core::Dtmf[1].DtmfIndex = 0;
    // Entry 0 is valid and lights position 3, while action 9 would fall outside the row and must
    // light nothing.
    core::Dtmf[1].Actions[0].Action = 9;      // an action beyond the lamps
    Build();
    EXPECT_EQ(LcdCurrent.panel.dtmfLamp[1], (Row{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
}

struct LayoutCase : Setup {
    uint8_t twoRx, dualModel, digitalOpt, regionSet, regionZero, regionWide, p25Opt, dvOpt;
};

class LayoutFlags : public LcdBuildersTest, public testing::WithParamInterface<LayoutCase> {};

// Both receivers are checked against the one regionZero value, because the region belongs to the
// whole set and not to a receiver.
TEST_P(LayoutFlags, FollowTheModelRegionAndOptions)
{
    const LayoutCase& c = GetParam();
    c.apply(engines, sources);
    Build();
    const lcdIF_tag& m = LcdCurrent;
    EXPECT_EQ(m.twoRx, c.twoRx);
    EXPECT_EQ(m.dualModel, c.dualModel);
    EXPECT_EQ(m.digitalOpt, c.digitalOpt);
    EXPECT_EQ(m.panel.regionSet, c.regionSet);
    EXPECT_EQ(m.panel.regionZero[0], c.regionZero);
    EXPECT_EQ(m.panel.regionZero[1], c.regionZero);
    EXPECT_EQ(m.panel.regionWide, c.regionWide);
    EXPECT_EQ(m.panel.p25Opt, c.p25Opt);
    EXPECT_EQ(m.panel.dvOpt, c.dvOpt);
}

// Switching SUB off clears twoRx but leaves dualModel set, while the single model clears both.
// Region 0 clears regionSet and sets regionZero; regions 6 and 14 set regionWide as well as
// regionSet.
const LayoutCase layoutCases[] = {
    {{"DualWithSub", [](auto&, auto&) {}}, 1, 1, 0, 1, 0, 0, 0, 0},
    {{"DualSingleWatch", [](auto&, auto&) { core::Common.Dual = 0; }}, 0, 1, 0, 1, 0, 0, 0, 0},
    {{"SingleModel", [](auto&, auto&) { core::Common.mtype = core::ModelSingle; }}, 0, 0, 0, 1, 0, 0, 0, 0},
    {{"RegionZero", [](auto&, auto&) { core::Ram.Region = 0; }}, 1, 1, 0, 0, 1, 0, 0, 0},
    {{"RegionSix", [](auto&, auto&) { core::Ram.Region = 6; }}, 1, 1, 0, 1, 0, 1, 0, 0},
    {{"RegionFourteen", [](auto&, auto&) { core::Ram.Region = 14; }}, 1, 1, 0, 1, 0, 1, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Cases, LayoutFlags, testing::ValuesIn(layoutCases), testing_support::CaseName());

class McmBox : public LcdBuildersTest {
protected:
    McmBox()
    {
        // The bank is set in the source and must match the table filled below. Three cells are in
        // use, the first, one in the middle and the last; the others stay empty.
        sources.mcmBank = 4;
        auto& ch = memory::LiveTables.McmBank[4].Ch;
        ch[0] = {.Used = 1, .Name = "Ch16", .Freq = 156800000};
        ch[7] = {.Used = 1, .Name = "Pilot", .Freq = 156650000};
        ch[24] = {.Used = 1, .Name = "Last", .Freq = 157000000};
        sources.mcmStates[7] = 3;
        sources.mcmLevels[7] = 200;
        sources.mcmStates[24] = 9;    // beyond the colours
    }
};

TEST_F(McmBox, CellsShowTheWatchedBank)
{
    engines.mcmState = rxlogic::McmOneChannel;
    sources.mcmSelected = 7;
    Build();
    const lcdIF_mcmbox_tag& m = LcdCurrent.mcmbox;
    EXPECT_EQ(m.box[0], (mcmbox_box_tag{0x000000, 0, "Ch16", 156800000, 0, 0, 0}));
    // State 3 chooses the colour of this cell, and the selection mark is set because the engine is
    // watching one channel.
    EXPECT_EQ(m.box[7], (mcmbox_box_tag{0x0000FF, 7, "Pilot", 156650000, 200, 1, 0}));
    // A state outside the colours falls back to the colour that cell 0 has in state 0.
    EXPECT_EQ(m.box[24], (mcmbox_box_tag{0x000000, 24, "Last", 157000000, 0, 0, 0}));
    // An unused cell keeps its channel number and the empty mark, and everything else in it is 0
    // or blank.
    EXPECT_EQ(m.box[3], (mcmbox_box_tag{.channel = 3, .empty = 1}));
    EXPECT_EQ(m.info, (mcmbox_info_tag{0xFFFFFF, 7, "Pilot", 156650000, "0", 2}));
    EXPECT_EQ(m.scanning, 0);
}

TEST_F(McmBox, InfoFollowsTheEngineState)
{
    struct Case {
        int engineState;
        int32_t selected;
        mcmbox_info_tag info;
        int32_t scanning;
    };
    const Case cases[] = {
        {rxlogic::McmOff, 7, {0xFFFFFF, 0, "", 0, "", 0}, 0},
        {rxlogic::McmScanning, 7, {0xFFFFFF, 0, "", 0, "SCANNING", 1}, 1},
        {rxlogic::McmOneChannel, 3, {0xFFFFFF, 3, "", 0, "0", 2}, 0},   // not in use
        {rxlogic::McmOneChannel, 30, {0xFFFFFF, 30, "", 0, "0", 2}, 0}, // beyond the bank
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.engineState);
        // Each case starts from an empty record, so nothing left from the one before can make it
        // pass.
        display::ResetLcd();
        engines.mcmState = c.engineState;
        sources.mcmSelected = c.selected;
        Build();
        // When one channel is watched, its number is shown even if it is unused or beyond the
        // bank, with an empty name and a frequency of 0.
        EXPECT_EQ(LcdCurrent.mcmbox.info, c.info);
        EXPECT_EQ(LcdCurrent.mcmbox.scanning, c.scanning);
        // In the first two cases channel 7 is selected in the source, yet its cell is not marked:
        // the selection counts only while one channel is being watched.
        EXPECT_EQ(LcdCurrent.mcmbox.box[7].selected, 0);
    }
}

TEST_F(McmBox, ABankBeyondTheTableShowsEveryCellEmpty)
{
    sources.mcmBank = 10;
    Build();
    for (const mcmbox_box_tag& box : LcdCurrent.mcmbox.box)
        EXPECT_EQ(box.empty, 1);
}

struct ScopeCase : Setup {
    lcdIF_scope_tag expected;
};

class ScopeCaptions : public LcdBuildersTest, public testing::WithParamInterface<ScopeCase> {};

// The shown mode is the scope setting plus one, so it is known even when no sweep runs; the other
// captions then stay empty.
TEST_P(ScopeCaptions, FollowTheRunningSweep)
{
    const ScopeCase& c = GetParam();
    c.apply(engines, sources);
    Build();
    const lcdIF_scope_tag& got = LcdCurrent.scope;
    EXPECT_EQ(got.shownMode, c.expected.shownMode);
    EXPECT_EQ(got.step, c.expected.step);
    EXPECT_EQ(got.save, c.expected.save);
    EXPECT_EQ(got.paused, c.expected.paused);
    EXPECT_EQ(got.index, c.expected.index);
    EXPECT_EQ(got.kind, c.expected.kind);
    EXPECT_EQ(got.pause, c.expected.pause);
    EXPECT_EQ(got.limit, c.expected.limit);
}

// The span index counts from 0 and its caption from 1, so index 3 reads SPAN 4. The pitch is
// written in kilohertz with at least one decimal, so 100 reads 0.1k and 2550 reads 2.55k. The
// edges use the largest unit that fits: 500, 200k or 5M.
void FreqSweep(testing_support::FakeLcdSources& s, int32_t pitchHz, int32_t spanHz)
{
    s.scope.kind = 1;
    s.scope.pitchHz = pitchHz;
    s.scope.spanHz = spanHz;
    s.scope.spanIndex = 3;
}

// The second caption is half the full time, so time index 0 gives 3 min and 1.5 min. An index
// outside the scales leaves both texts empty but still shown, and the third caption is unused.
void TimeSweep(testing_support::FakeLcdSources& s, int32_t time)
{
    core::ScopeSet.Mode = 1;
    core::ScopeSet.Time = time;
    s.scope.kind = 2;
}

const ScopeCase scopeCases[] = {
    {{"Stopped", [](auto&, auto& s) { s.scope.paused = true; }}, {.shownMode = 1}},
    {{"StoppedTimeMode", [](auto&, auto&) { core::ScopeSet.Mode = 1; }}, {.shownMode = 2}},
    {{"FreqSweep", [](auto&, auto& s) { FreqSweep(s, 5000, 200000); }},
     {1, {1, "5.0k"}, {}, 0, {{{1, "-200k"}, {1, "SPAN 4"}, {1, "+200k"}}}, 1, {}}},
    {{"FreqSweepFinePitchWideSpan", [](auto&, auto& s) { FreqSweep(s, 2550, 5000000); }},
     {1, {1, "2.55k"}, {}, 0, {{{1, "-5M"}, {1, "SPAN 4"}, {1, "+5M"}}}, 1, {}}},
    {{"FreqSweepNarrowSpan", [](auto&, auto& s) { FreqSweep(s, 100, 500); }},
     {1, {1, "0.1k"}, {}, 0, {{{1, "-500"}, {1, "SPAN 4"}, {1, "+500"}}}, 1, {}}},
    {{"PausedAndLogging",
      [](auto&, auto& s) {
          FreqSweep(s, 5000, 200000);
          // A pause passes on both frequencies unchanged, next to the captions of the sweep that
          // was running.
          s.scope.paused = s.scope.logging = s.scope.pauseShown = true;
          s.scope.pauseCentreHz = 145000000;
          s.scope.pauseReceiverHz = 145050000;
      }},
     {1, {1, "5.0k"}, {1, ""}, 1, {{{1, "-200k"}, {1, "SPAN 4"}, {1, "+200k"}}}, 1, {1, 145000000, 145050000}}},
    {{"LoggingBlinkOdd",
      [](auto&, auto& s) {
          FreqSweep(s, 5000, 200000);
          s.scope.logging = true;
          // An odd blink count hides the save mark, while the count of 0 in the case before shows
          // it.
          s.scope.saveBlink = 3;
      }},
     {1, {1, "5.0k"}, {0, ""}, 0, {{{1, "-200k"}, {1, "SPAN 4"}, {1, "+200k"}}}, 1, {}}},
    {{"FreqSweepPitchLimited",
      [](auto&, auto& s) {
          FreqSweep(s, 1000, 200000);
          // The sign does not matter for the mark: -1 gives a limit of 1, and the edge texts are
          // kept.
          s.scope.limit = -1;
      }},
     {1, {1, "1.0k"}, {}, 0, {{{1, "-200k"}, {1, "SPAN 4"}, {1, "+200k"}}}, 1, {}, 1}},
    {{"FreqSweepCutToThePlotHasNoEdges",
      [](auto&, auto& s) {
          FreqSweep(s, 1000, 200000);
          // A limit of 2 means that the sweep was cut to the plot. The edge texts are then
          // emptied, since the nominal span would no longer be true, and the span name stays.
          s.scope.limit = 2;
      }},
     {1, {1, "1.0k"}, {}, 0, {{{1, ""}, {1, "SPAN 4"}, {1, ""}}}, 1, {}, 1}},
    {{"PausedShowsNoLimit",
      [](auto&, auto& s) {
          FreqSweep(s, 1000, 200000);
          // The limit is still set in the source, but while the sweep is paused the mark must be
          // 0.
          s.scope.limit = 1;
          s.scope.paused = true;
      }},
     {1, {1, "1.0k"}, {}, 1, {{{1, "-200k"}, {1, "SPAN 4"}, {1, "+200k"}}}, 1, {}, 0}},
    {{"TimeSweepThreeMinutes", [](auto&, auto& s) { TimeSweep(s, 0); }},
     {2, {0, ""}, {}, 0, {{{1, "3 min"}, {1, "1.5 min"}, {0, ""}}}, 2, {}}},
    {{"TimeSweepHundredMinutes", [](auto&, auto& s) { TimeSweep(s, 3); }},
     {2, {0, ""}, {}, 0, {{{1, "100 min"}, {1, "50 min"}, {0, ""}}}, 2, {}}},
    {{"TimeSweepBeyondTheScales", [](auto&, auto& s) { TimeSweep(s, 4); }},
     {2, {0, ""}, {}, 0, {{{1, ""}, {1, ""}, {0, ""}}}, 2, {}}},
};
INSTANTIATE_TEST_SUITE_P(Cases, ScopeCaptions, testing::ValuesIn(scopeCases), testing_support::CaseName());

} // namespace
