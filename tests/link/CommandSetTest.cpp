/*
 * Checks the exact text of the commands that CLumCtrl sends. Most of the work is in a table whose
 * rows store settings in the state, call one sender and name the text expected on the line.
 * CommandTest plays a row in that order, after switching to the dual model where the row asks for
 * it. TxSetting takes its values from the stored state, while the other senders get some or all of
 * theirs as arguments. A separate test covers a command that cannot be sent.
 */
#include "LinkFixture.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <string>

namespace link_testing {
namespace {

using rigcore::CLumCtrl;
using rigcore::Pending;
using rigcore::Rx;
using rigcore::RxState;
using rigcore::Setting;
using testing_support::CaseName;
using testing_support::PrintTo;

// The fixture starts as the single model, and rows marked Dual switch it over. On the single model
// the senders for the sub receiver's frequency, AF gain and mute, and those for diversity and P25
// power, are expected to send nothing.
enum class Model { Single, Dual };

// The settings stored before the sender runs, the sender, and the exact text
// that must go out ("" for nothing at all).
struct CommandCase {
    // Goes into the name of the generated test, so it must be unique within the table and consist
    // of letters, digits and underscores.
    const char* name;
    Model model;
    // A plain function pointer, as is the sender below, so the lambdas in the table cannot capture
    // anything; whatever a row needs has to be written into its body.
    void (*setup)(RxState&);
    // One pending item can cover several settings: FreqMain sends frequency, mode and filter in a
    // single command, and AfMain looks at gain and mute together. For the J commands that exist
    // for both receivers, the sub receiver's first digit is higher by 2, as in J40 and J60 for the
    // AF gain or J50 and J70 for VSC. Other letters follow their own pairs: K0 and K1 for the
    // frequency, H8 and HC for scan, H6 and H7 for tone scan.
    void (*send)(CLumCtrl&);
    // Byte values go out as hexadecimal digits with leading zeros: a gain of 200 ends in C8, and
    // the three-byte P25 unit id 1234567 becomes 12D687. K0 and K1 carry the frequency as ten
    // decimal digits, then two digits each for mode, filter and scan flag: 433920000, 5 and 2
    // without a scan give 0433920000, 05, 02, 00. K2 and K3 carry the frequency alone in eight
    // hexadecimal digits, so 145000000 becomes 08A48640.
    const char* expected;
};

// For rows that rely on the state's initial values or on arguments alone. The expected texts show
// some of these values: a main frequency of 145000000 and an IF shift of 0x80, the centre.
void Defaults(RxState&) {}

// The edge cases among the rows need care. The scan flag is doubled, so 1 gives 02, but 200 would
// need three digits and is held at 98. A squelch level of 0 goes out as 01, which leaves 00 to the
// monitor. An argument too large for its field sends nothing instead of being cut: 0x100 for a
// mute or a beep, or a scope pitch of 100000000, whose nine digits exceed the eight of the field.
// A one-shot mute of length 0 sends the stored gain at once.
const CommandCase kCommandCases[] = {
    // Frequency, mode and filter.
    {"FreqModeFilterMain", Model::Dual,
     [](RxState& s) { s.Set(Setting::FreqMain, 433920000); s.Set(Setting::ModeMain, 5); s.Set(Setting::FilterMain, 2); },
     [](CLumCtrl& l) { l.TxSetting(Pending::FreqMain); }, "K00433920000050200"},
    {"FreqModeFilterSub", Model::Dual,
     [](RxState& s) { s.Set(Setting::FreqSub, 433920000); s.Set(Setting::ModeSub, 5); s.Set(Setting::FilterSub, 2); },
     [](CLumCtrl& l) { l.TxSetting(Pending::FreqSub); }, "K10433920000050200"},
    {"FreqModeFilterSubOnSingleModel", Model::Single,
     [](RxState& s) { s.Set(Setting::FreqSub, 433920000); },
     [](CLumCtrl& l) { l.TxSetting(Pending::FreqSub); }, ""},
    {"ScanFlagDoubledInTheFourthField", Model::Dual, Defaults,
     [](CLumCtrl& l) { l.TxFreq(Rx::Main, 1); }, "K00145000000000002"},
    {"ScanFlagBeyondTheFieldIsLimited", Model::Dual, Defaults,
     [](CLumCtrl& l) { l.TxFreq(Rx::Main, 200); }, "K00145000000000098"},
    {"WidestMainFrequency", Model::Dual,
     [](RxState& s) { s.Set(Setting::FreqMain, 3299999999u); },
     [](CLumCtrl& l) { l.TxSetting(Pending::FreqMain); }, "K03299999999000000"},
    {"FreqHexMain", Model::Dual, Defaults, [](CLumCtrl& l) { l.TxFreqHex(Rx::Main); }, "K208A48640"},
    {"FreqHexSub", Model::Dual,
     [](RxState& s) { s.Set(Setting::FreqSub, 1300000000); },
     [](CLumCtrl& l) { l.TxFreqHex(Rx::Sub); }, "K34D7C6D00"},
    {"FreqHexSubOnSingleModel", Model::Single, Defaults, [](CLumCtrl& l) { l.TxFreqHex(Rx::Sub); }, ""},

    // AF gain and mute, squelch and monitor.
    {"AfGain", Model::Dual, [](RxState& s) { s.Set(Setting::AfGainMain, 200); },
     [](CLumCtrl& l) { l.TxSetting(Pending::AfMain); }, "J40C8"},
    {"AfMuted", Model::Dual, [](RxState& s) { s.Set(Setting::AfGainMain, 200); s.Set(Setting::AfMuteMain, 1); },
     [](CLumCtrl& l) { l.TxSetting(Pending::AfMain); }, "J4000"},
    {"AfGainSub", Model::Dual, [](RxState& s) { s.Set(Setting::AfGainSub, 200); },
     [](CLumCtrl& l) { l.TxSetting(Pending::AfSub); }, "J60C8"},
    {"AfGainSubOnSingleModel", Model::Single, [](RxState& s) { s.Set(Setting::AfGainSub, 200); },
     [](CLumCtrl& l) { l.TxSetting(Pending::AfSub); }, ""},
    {"SquelchLevelZeroGoesOutAsOne", Model::Dual, Defaults,
     [](CLumCtrl& l) { l.TxSetting(Pending::SqlMain); }, "J4101"},
    {"SquelchLevel", Model::Dual, [](RxState& s) { s.Set(Setting::SqlMain, 0x80); },
     [](CLumCtrl& l) { l.TxSetting(Pending::SqlMain); }, "J4180"},
    {"SquelchWithMonitorOn", Model::Dual, [](RxState& s) { s.Set(Setting::SqlMain, 0x80); s.Set(Setting::MoniMain, 1); },
     [](CLumCtrl& l) { l.TxSetting(Pending::SqlMain); }, "J4100"},
    {"SquelchSub", Model::Dual, [](RxState& s) { s.Set(Setting::SqlSub, 0x22); },
     [](CLumCtrl& l) { l.TxSetting(Pending::SqlSub); }, "J6122"},
    {"SquelchDelay", Model::Dual, [](RxState& s) { s.Set(Setting::SqlDly, 3); },
     [](CLumCtrl& l) { l.TxSetting(Pending::SqlDly); }, "J4203"},

    // One-byte and two-byte settings.
    {"IfShiftCentre", Model::Dual, Defaults, [](CLumCtrl& l) { l.TxSetting(Pending::IfShift); }, "J4380"},
    {"Agc", Model::Dual, [](RxState& s) { s.Set(Setting::AgcMain, 1); },
     [](CLumCtrl& l) { l.TxSetting(Pending::AgcMain); }, "J4501"},
    {"AgcSub", Model::Dual, [](RxState& s) { s.Set(Setting::AgcSub, 2); },
     [](CLumCtrl& l) { l.TxSetting(Pending::AgcSub); }, "J6502"},
    {"NoiseBlanker", Model::Dual, [](RxState& s) { s.Set(Setting::NbMain, 1); },
     [](CLumCtrl& l) { l.TxSetting(Pending::NbMain); }, "J4601"},
    {"NoiseBlankerSub", Model::Dual, [](RxState& s) { s.Set(Setting::NbSub, 1); },
     [](CLumCtrl& l) { l.TxSetting(Pending::NbSub); }, "J6601"},
    {"Attenuator", Model::Dual, [](RxState& s) { s.Set(Setting::AttMain, 0x10); },
     [](CLumCtrl& l) { l.TxSetting(Pending::AttMain); }, "J4710"},
    {"AttenuatorSub", Model::Dual, [](RxState& s) { s.Set(Setting::AttSub, 0x20); },
     [](CLumCtrl& l) { l.TxSetting(Pending::AttSub); }, "J6720"},
    {"Vsc", Model::Dual, [](RxState& s) { s.Set(Setting::VscMain, 1); },
     [](CLumCtrl& l) { l.TxSetting(Pending::VscMain); }, "J5001"},
    {"VscSub", Model::Dual, [](RxState& s) { s.Set(Setting::VscSub, 1); },
     [](CLumCtrl& l) { l.TxSetting(Pending::VscSub); }, "J7001"},
    {"Ctcss", Model::Dual, [](RxState& s) { s.Set(Setting::CtcssMain, 0x0C); },
     [](CLumCtrl& l) { l.TxSetting(Pending::CtcssMain); }, "J510C"},
    {"CtcssSub", Model::Dual, [](RxState& s) { s.Set(Setting::CtcssSub, 0x0C); },
     [](CLumCtrl& l) { l.TxSetting(Pending::CtcssSub); }, "J710C"},
    {"Dtcs", Model::Dual, [](RxState& s) { s.Set(Setting::DtcsMain, 0x123); },
     [](CLumCtrl& l) { l.TxSetting(Pending::DtcsMain); }, "J520123"},
    {"DtcsSub", Model::Dual, [](RxState& s) { s.Set(Setting::DtcsSub, 0xFFFF); },
     [](CLumCtrl& l) { l.TxSetting(Pending::DtcsSub); }, "J72FFFF"},
    {"ToneCanceler", Model::Dual, [](RxState& s) { s.Set(Setting::ToneCancelerMain, 0x1FF); },
     [](CLumCtrl& l) { l.TxSetting(Pending::ToneCancelerMain); }, "J5301FF"},
    {"ToneCancelerSub", Model::Dual, [](RxState& s) { s.Set(Setting::ToneCancelerSub, 0x1FF); },
     [](CLumCtrl& l) { l.TxSetting(Pending::ToneCancelerSub); }, "J7301FF"},
    {"Diversity", Model::Dual, [](RxState& s) { s.Set(Setting::Diversity, 1); },
     [](CLumCtrl& l) { l.TxSetting(Pending::Diversity); }, "J0001"},
    {"DiversityOnSingleModel", Model::Single, [](RxState& s) { s.Set(Setting::Diversity, 1); },
     [](CLumCtrl& l) { l.TxSetting(Pending::Diversity); }, ""},
    {"Speaker", Model::Single, [](RxState& s) { s.Set(Setting::Speaker, 2); },
     [](CLumCtrl& l) { l.TxSetting(Pending::Speaker); }, "JA202"},

    // DSP.
    {"DspUnitIsAFixedText", Model::Single, [](RxState& s) { s.Set(Setting::DspUnit, 7); },
     [](CLumCtrl& l) { l.TxSetting(Pending::DspUnit); }, "J8001"},
    {"DspOn", Model::Single, [](RxState& s) { s.Set(Setting::DspOn, 1); },
     [](CLumCtrl& l) { l.TxSetting(Pending::DspOn); }, "J8101"},
    {"DspNoiseReduction", Model::Single, [](RxState& s) { s.Set(Setting::DspNr, 0x0A); },
     [](CLumCtrl& l) { l.TxSetting(Pending::DspNr); }, "J820A"},
    {"DspAutoNotch", Model::Single, [](RxState& s) { s.Set(Setting::DspAn, 1); },
     [](CLumCtrl& l) { l.TxSetting(Pending::DspAn); }, "J8301"},

    // P25 and D-STAR units.
    {"P25Power", Model::Dual, [](RxState& s) { s.Set(Setting::P25Power, 1); },
     [](CLumCtrl& l) { l.TxSetting(Pending::P25Power); }, "JB001"},
    {"P25PowerOnSingleModel", Model::Single, [](RxState& s) { s.Set(Setting::P25Power, 1); },
     [](CLumCtrl& l) { l.TxSetting(Pending::P25Power); }, ""},
    {"P25Mode", Model::Dual, [](RxState& s) { s.Set(Setting::P25Mode, 2); },
     [](CLumCtrl& l) { l.TxSetting(Pending::P25Mode); }, "JB102"},
    {"P25Nac", Model::Dual, [](RxState& s) { s.Set(Setting::P25Nac, 0x293); },
     [](CLumCtrl& l) { l.TxSetting(Pending::P25Nac); }, "JB20293"},
    {"P25Talkgroup", Model::Dual, [](RxState& s) { s.Set(Setting::P25Tgid, 0xABCD); },
     [](CLumCtrl& l) { l.TxSetting(Pending::P25Tgid); }, "JB3ABCD"},
    {"P25UnitId", Model::Dual, [](RxState& s) { s.Set(Setting::P25UnitId, 1234567); },
     [](CLumCtrl& l) { l.TxSetting(Pending::P25UnitId); }, "JB412D687"},
    {"DsPower", Model::Dual, [](RxState& s) { s.Set(Setting::DsPower, 1); },
     [](CLumCtrl& l) { l.TxSetting(Pending::DsPower); }, "JC001"},
    {"DsMode", Model::Dual, [](RxState& s) { s.Set(Setting::DsMode, 1); },
     [](CLumCtrl& l) { l.TxSetting(Pending::DsMode); }, "JC101"},
    {"DsCallSignSetSecondWordInLowerCase", Model::Dual,
     [](RxState& s) {
         // Eight characters padded with spaces, sent as two words of four bytes: AB1Z becomes
         // 4142315A and the rest 5a5a2020. The letter Z, 0x5A, stands in both words, so that the
         // change from upper to lower case shows in the expected text.
         const uint8_t callSign[8] = {'A', 'B', '1', 'Z', 'Z', 'Z', ' ', ' '};
         s.SetDsCallSignSet(callSign);
     },
     [](CLumCtrl& l) { l.TxSetting(Pending::DsCallSignSet); }, "JC24142315A5a5a2020"},
    {"DsDigitalSquelch", Model::Dual, [](RxState& s) { s.Set(Setting::DsDsql, 0x17); },
     [](CLumCtrl& l) { l.TxSetting(Pending::DsDsql); }, "JC317"},
    {"MonitorType", Model::Dual, [](RxState& s) { s.Set(Setting::MoniType, 1); },
     [](CLumCtrl& l) { l.TxSetting(Pending::MoniType); }, "JC401"},
    {"DsSlowDataBaud", Model::Dual, [](RxState& s) { s.Set(Setting::DsBaud, 2); },
     [](CLumCtrl& l) { l.TxSetting(Pending::DsBaud); }, "JC502"},

    // Settings that have no command of their own.
    {"PllReferenceIsNeverSent", Model::Dual, [](RxState& s) { s.Set(Setting::PllRefMain, 6250); },
     [](CLumCtrl& l) { l.TxSetting(Pending::PllRefMain); }, ""},
    {"AfcIsNeverSent", Model::Dual, [](RxState& s) { s.Set(Setting::AfcMain, 1); },
     [](CLumCtrl& l) { l.TxSetting(Pending::AfcMain); }, ""},

    // Values of the caller's, not stored.
    {"Mute", Model::Dual, Defaults, [](CLumCtrl& l) { l.TxMute(Rx::Main, 1); }, "J4801"},
    {"MuteSub", Model::Dual, Defaults, [](CLumCtrl& l) { l.TxMute(Rx::Sub, 1); }, "J6801"},
    {"MuteSubOnSingleModel", Model::Single, Defaults, [](CLumCtrl& l) { l.TxMute(Rx::Sub, 1); }, ""},
    {"MuteTooWideForItsField", Model::Dual, Defaults, [](CLumCtrl& l) { l.TxMute(Rx::Main, 0x100); }, ""},
    {"Beep", Model::Dual, Defaults, [](CLumCtrl& l) { l.TxBeep(Rx::Main, 1, 2); }, "J540102"},
    {"BeepSub", Model::Dual, Defaults, [](CLumCtrl& l) { l.TxBeep(Rx::Sub, 0xFF, 0x10); }, "J74FF10"},
    {"BeepTooWideForItsField", Model::Dual, Defaults, [](CLumCtrl& l) { l.TxBeep(Rx::Main, 1, 0x100); }, ""},
    {"Scan", Model::Dual, Defaults, [](CLumCtrl& l) { l.TxScan(Rx::Main, 1); }, "H801"},
    {"ScanOff", Model::Dual, Defaults, [](CLumCtrl& l) { l.TxScan(Rx::Main, 0x80); }, "H880"},
    {"ScanSub", Model::Dual, Defaults, [](CLumCtrl& l) { l.TxScan(Rx::Sub, 1); }, "HC01"},
    {"ToneScan", Model::Dual, Defaults, [](CLumCtrl& l) { l.TxToneScan(Rx::Main, 3); }, "H603"},
    {"ToneScanSub", Model::Dual, Defaults, [](CLumCtrl& l) { l.TxToneScan(Rx::Sub, 3); }, "H703"},
    {"WeatherAlert", Model::Dual, Defaults, [](CLumCtrl& l) { l.TxWXAlert(Rx::Main, 1); }, "HA01"},
    {"WeatherAlertSub", Model::Dual, Defaults, [](CLumCtrl& l) { l.TxWXAlert(Rx::Sub, 1); }, "HE01"},
    {"ScopeSweep", Model::Single, Defaults, [](CLumCtrl& l) { l.TxScope(1, 0x20, 5, 12345); },
     "ME0000120050100012345"},
    {"ScopePitchTooWideForItsField", Model::Single, Defaults,
     [](CLumCtrl& l) { l.TxScope(1, 0x20, 5, 100000000); }, ""},
    {"OneShotAfMute", Model::Dual, Defaults, [](CLumCtrl& l) { l.TxOneShotAfMute(Rx::Main, 300); }, "J4000"},
    {"OneShotAfMuteSub", Model::Dual, Defaults, [](CLumCtrl& l) { l.TxOneShotAfMute(Rx::Sub, 300); }, "J6000"},
    {"OneShotAfMuteEndedAtOnce", Model::Dual, [](RxState& s) { s.Set(Setting::AfGainMain, 0x40); },
     [](CLumCtrl& l) { l.TxOneShotAfMute(Rx::Main, 0); }, "J4040"},
};

// Each row gets a fixture of its own, so settings stored for one row cannot affect the next.
class CommandTest : public LinkTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandTest, SenderSendsTheExactText)
{
    const CommandCase& c = GetParam();
    // Comes before the sender, which depends on the model to decide whether there is a command to
    // send at all.
    if (c.model == Model::Dual)
        UseDualModel();
    // The sender reads the stored settings when it is called, so they have to be in place before
    // it runs.
    c.setup(state_);
    c.send(*link_);

    // An empty text becomes an empty list, not a list with one empty command, so the row demands
    // that nothing at all is written.
    const Commands expected = *c.expected ? Commands{c.expected} : Commands{};
    // The whole list is compared: a command sent twice, or a second one beside the expected text,
    // fails the row too.
    EXPECT_EQ(Sent(), expected);
    // Holds for the silent rows as well: a setting without a command, a model without the receiver
    // and a value too wide for its field are no failures of the link.
    EXPECT_EQ(state_.LinkError().Value(), 0);
}

// Turns each row into a test of its own, so a wrong text fails under its row's name and the other
// rows still run.
INSTANTIATE_TEST_SUITE_P(All, CommandTest, ::testing::ValuesIn(kCommandCases),
                         CaseName());

TEST_F(LinkTest, ACommandThatFailsAllAttemptsSetsTheLinkError)
{
    // A command gets three attempts, so three failing writes use them all up; with two, the third
    // attempt would still deliver it.
    device_->FailWrites(3);
    link_->TxSetting(Pending::AfMain);
    // Nothing of the lost command counts as sent, and the sender returns without a result that is
    // looked at here; the link error is what reports the loss.
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(state_.LinkError().Value(), 1);
}

} // namespace
} // namespace link_testing
