/*
 * Checks ImmediateSenders by the exact command strings that reach the fake port, the values and
 * flags it leaves in RxState, and what the scheduler still sends afterwards. Sent() takes the
 * writes since the last look, so an expectation covers just the calls made after the previous one.
 * CycleSent() then runs nine scheduler passes, which shows whether a value already sent at once
 * would go out a second time. Most tests are driven by tables whose rows hold a small function to
 * call and the commands expected from it.
 */
#include "LinkFixture.h"
#include "support/NamedCase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace link_testing {
namespace {

using rigcore::ImmediateSenders;
using rigcore::kModeAm;
using rigcore::kModeDv;
using rigcore::kModeFm;
using rigcore::kModeP25;
using rigcore::kModeWfm;
using rigcore::Pending;
using rigcore::Request;
using rigcore::Rx;
using rigcore::RxState;
using rigcore::ScanRxData;
using rigcore::ScanRxDataVora;
using rigcore::Setting;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using testing_support::CaseName;
using testing_support::PrintTo;

// Eight bytes, with the Z's lying across the middle: the expected JC2 command spells the fourth
// byte 5A but the fifth and sixth 5a, so the case of the digits changes after four bytes.
const uint8_t kCallSign[8] = {'A', 'B', '1', 'Z', 'Z', 'Z', ' ', ' '};

ScanRxData Channel(int32_t mode)
{
    // Distinct values make each field recognisable in the output: with these, a retune to Main is
    // followed by J4710 for the 0x10 and J5109 for the 9. The 5000 appears in no command.
    return {433920000, mode, 1, 0x10, 9, 5000};
}

ScanRxDataVora VoraChannel(int32_t mode)
{
    // Values that differ point to the field a command came from: 9 gives J5109, 0x23 gives
    // J520023, 0x293 gives JB20293, 2 gives JB30002 and 3 gives JB4000003. The fields that are 1
    // cannot be told apart this way.
    return {433920000, mode, 1, 0, 9, 0x23, 1, 1, 0x293, 2, 3, 1, kCallSign, 1, 1, 5000};
}

// Everything the senders could change in the state record.
struct Snapshot {
    std::vector<uint32_t> settings;
    std::vector<bool> pending;
    std::vector<int32_t> requests;

    explicit Snapshot(const RxState& state)
    {
        // Walks the enumerators by number, so a setting added below kSettingCount is compared
        // without a change here. The same holds for the pending flags and kPendingCount.
        for (int i = 0; i < rigcore::kSettingCount; ++i)
            settings.push_back(state.Get(static_cast<Setting>(i)));
        for (int i = 0; i < rigcore::kPendingCount; ++i)
            pending.push_back(state.IsPending(static_cast<Pending>(i)));
        // Requests are listed by hand, so a new kind of request has to be added here to be
        // compared.
        for (Request request : {Request::Scan, Request::WxAlert})
            for (Rx rx : {Rx::Main, Rx::Sub})
                requests.push_back(state.RequestStatus(request, rx));
    }
    bool operator==(const Snapshot&) const = default;
};

// An export that must do nothing at all: in clone mode, or for SUB on the
// single-receiver model.
struct RefusedCase {
    const char* name;
    bool cloneMode;
    // A plain function pointer, so the lambdas in the table must not capture anything; what they
    // need comes in through the argument.
    void (*send)(ImmediateSenders&);
};

// The clone-mode rows use Main on the dual model, and the SUB rows leave clone mode off, so each
// row has one reason to be refused. SendFreq has no clone-mode row because it is sent even then,
// which a test of its own covers.
const RefusedCase kRefusedCases[] = {
    {"MuteInCloneMode", true, [](ImmediateSenders& s) { s.SendMute(Rx::Main, 1); }},
    {"BeepInCloneMode", true, [](ImmediateSenders& s) { s.SendBeep(Rx::Main, 1, 2); }},
    {"CtcssInCloneMode", true, [](ImmediateSenders& s) { s.SendCtcss(Rx::Main, 9); }},
    {"DtcsInCloneMode", true, [](ImmediateSenders& s) { s.SendDtcs(Rx::Main, 9); }},
    {"ScanInCloneMode", true, [](ImmediateSenders& s) { s.SendScan(Rx::Main, 1); }},
    {"ToneScanInCloneMode", true, [](ImmediateSenders& s) { s.SendToneScan(Rx::Main, 1); }},
    {"WeatherAlertInCloneMode", true, [](ImmediateSenders& s) { s.SendWXAlert(Rx::Main, 1); }},
    {"ScopeInCloneMode", true, [](ImmediateSenders& s) { s.SendScope(1, 2, 3, 4); }},
    {"OneShotAfMuteInCloneMode", true, [](ImmediateSenders& s) { s.SendOneShotAfMute(Rx::Main, 100); }},
    {"ScanRxDataInCloneMode", true, [](ImmediateSenders& s) { s.SetScanRxData(Rx::Main, Channel(kModeFm)); }},
    {"ScanRxDataVoraInCloneMode", true,
     [](ImmediateSenders& s) { s.SetScanRxDataVora(Rx::Main, VoraChannel(kModeFm), 1); }},
    {"FreqSubOnSingleModel", false, [](ImmediateSenders& s) { s.SendFreq(Rx::Sub); }},
    {"MuteSubOnSingleModel", false, [](ImmediateSenders& s) { s.SendMute(Rx::Sub, 1); }},
    {"BeepSubOnSingleModel", false, [](ImmediateSenders& s) { s.SendBeep(Rx::Sub, 1, 2); }},
    {"CtcssSubOnSingleModel", false, [](ImmediateSenders& s) { s.SendCtcss(Rx::Sub, 9); }},
    {"DtcsSubOnSingleModel", false, [](ImmediateSenders& s) { s.SendDtcs(Rx::Sub, 9); }},
    {"ScanSubOnSingleModel", false, [](ImmediateSenders& s) { s.SendScan(Rx::Sub, 1); }},
    {"ToneScanSubOnSingleModel", false, [](ImmediateSenders& s) { s.SendToneScan(Rx::Sub, 1); }},
    {"WeatherAlertSubOnSingleModel", false, [](ImmediateSenders& s) { s.SendWXAlert(Rx::Sub, 1); }},
    {"OneShotAfMuteSubOnSingleModel", false, [](ImmediateSenders& s) { s.SendOneShotAfMute(Rx::Sub, 100); }},
    {"ScanRxDataSubOnSingleModel", false, [](ImmediateSenders& s) { s.SetScanRxData(Rx::Sub, Channel(kModeFm)); }},
    {"ScanRxDataVoraSubOnSingleModel", false,
     [](ImmediateSenders& s) { s.SetScanRxDataVora(Rx::Sub, VoraChannel(kModeFm), 0); }},
};

class RefusedSend : public LinkTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedSend, SendsNothingAndChangesNothing)
{
    const RefusedCase& c = GetParam();
    if (c.cloneMode) {
        // Rules out the single-receiver model as a cause of the refusal.
        UseDualModel();
        link_->SetCloneMode(true);
    }
    // Taken after the setup, so the comparison measures the send alone.
    const Snapshot before(state_);
    c.send(*senders_);

    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_TRUE(Snapshot(state_) == before) << "the state record is untouched";
    // Switched off before the cycle, so that clone mode plays no part in the silence expected from
    // the scheduler.
    link_->SetCloneMode(false);
    EXPECT_THAT(CycleSent(), IsEmpty()) << "and no one-shot mute was armed";
}

INSTANTIATE_TEST_SUITE_P(All, RefusedSend, ::testing::ValuesIn(kRefusedCases),
                         CaseName());

using ImmediateSendersTest = LinkTest;

// SendFreq takes mode and filter along in its command but does not count them as delivered: the
// mode's pending flag survives, so the scheduler still has it to send.
TEST_F(ImmediateSendersTest, TheFrequencyGoesOutEvenInCloneModeAndLeavesItsFlagsAlone)
{
    UseDualModel();
    state_.Set(Setting::ModeMain, kModeFm);
    link_->SetCloneMode(true);
    senders_->SendFreq(Rx::Main);
    senders_->SendFreq(Rx::Sub);

    // The digit after K is 0 for Main and 1 for Sub. Ten digits of frequency follow, then two each
    // for mode, filter and a last field: 0145000000, 05, 00, 00 for Main in FM.
    EXPECT_THAT(Sent(), ElementsAre("K00145000000050000", "K10145000000000000"));
    EXPECT_TRUE(state_.IsPending(Pending::ModeMain));
}

// The tone squelch senders: send a changed value at once, in any mode.
struct ToneCase {
    const char* name;
    Rx rx;
    void (*send)(ImmediateSenders&, Rx, int32_t);
    Setting setting;
    const char* expected;
};

// The value 9 is written with two digits for CTCSS and with four for DTCS. Main uses the J5
// commands and Sub the J7 ones.
const ToneCase kToneCases[] = {
    {"Ctcss", Rx::Main, [](ImmediateSenders& s, Rx rx, int32_t v) { s.SendCtcss(rx, v); }, Setting::CtcssMain, "J5109"},
    {"CtcssSub", Rx::Sub, [](ImmediateSenders& s, Rx rx, int32_t v) { s.SendCtcss(rx, v); }, Setting::CtcssSub, "J7109"},
    {"Dtcs", Rx::Main, [](ImmediateSenders& s, Rx rx, int32_t v) { s.SendDtcs(rx, v); }, Setting::DtcsMain, "J520009"},
    {"DtcsSub", Rx::Sub, [](ImmediateSenders& s, Rx rx, int32_t v) { s.SendDtcs(rx, v); }, Setting::DtcsSub, "J720009"},
};

class ToneSend : public LinkTest, public ::testing::WithParamInterface<ToneCase> {};

TEST_P(ToneSend, AChangedValueGoesOutAtOnceWhateverTheMode)
{
    const ToneCase& c = GetParam();
    UseDualModel();
    state_.Set(rigcore::SettingsOf(c.rx).mode, kModeAm);
    // Flushes the mode change and whatever else is pending, so that the next Sent() holds the tone
    // command alone.
    CycleSent();

    c.send(*senders_, c.rx, 9);
    EXPECT_THAT(Sent(), ElementsAre(c.expected));
    EXPECT_EQ(state_.Get(c.setting), 9u);
    c.send(*senders_, c.rx, 9);
    EXPECT_THAT(Sent(), IsEmpty()) << "an equal value sends nothing";
    // FM is the mode in which tone commands are in use, so a flag left pending would show up here.
    // The mode change itself may be sent, hence the check for one missing command and not for an
    // empty cycle.
    state_.Set(rigcore::SettingsOf(c.rx).mode, kModeFm);
    EXPECT_THAT(CycleSent(), ::testing::Not(::testing::Contains(c.expected))) << "nor does the scheduler again";
}

INSTANTIATE_TEST_SUITE_P(All, ToneSend, ::testing::ValuesIn(kToneCases),
                         CaseName());

// A request and what the status getter answers until the receiver does.
struct RequestCase {
    const char* name;
    void (*send)(ImmediateSenders&);
    Request request;
    Rx rx;
    const char* expected;
    // 2 after a request to switch on, 0 after one to switch off.
    int32_t statusWhileAsked;
};

// Scan and tone scan share Request::Scan, so either one sets the same status. The high bit does
// not count as on: 0x80 reads as 0, while 0x81 reads as 2. For the tone scan, 2 is on and 4 is
// off, so a value other than zero is not enough.
const RequestCase kRequestCases[] = {
    {"ScanOn", [](ImmediateSenders& s) { s.SendScan(Rx::Main, 1); }, Request::Scan, Rx::Main, "H801", 2},
    {"ScanOffByTheHighBitAlone", [](ImmediateSenders& s) { s.SendScan(Rx::Main, 0x80); }, Request::Scan, Rx::Main,
     "H880", 0},
    {"ScanSubOn", [](ImmediateSenders& s) { s.SendScan(Rx::Sub, 0x81); }, Request::Scan, Rx::Sub, "HC81", 2},
    {"ToneScanOn", [](ImmediateSenders& s) { s.SendToneScan(Rx::Main, 2); }, Request::Scan, Rx::Main, "H602", 2},
    {"ToneScanOff", [](ImmediateSenders& s) { s.SendToneScan(Rx::Sub, 4); }, Request::Scan, Rx::Sub, "H704", 0},
    {"WeatherAlertOn", [](ImmediateSenders& s) { s.SendWXAlert(Rx::Main, 1); }, Request::WxAlert, Rx::Main, "HA01",
     2},
    {"WeatherAlertSubOff", [](ImmediateSenders& s) { s.SendWXAlert(Rx::Sub, 0); }, Request::WxAlert, Rx::Sub, "HE00",
     0},
};

class RequestSend : public LinkTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(RequestSend, TheStatusAnswersTheRequestUntilTheReceiverDoes)
{
    const RequestCase& c = GetParam();
    UseDualModel();
    // An earlier report of 7, which no request produces, so a 0 or 2 read later must come from the
    // request.
    state_.ReportRequestStatus(c.request, c.rx, 7);

    c.send(*senders_);
    EXPECT_THAT(Sent(), ElementsAre(c.expected));
    EXPECT_EQ(state_.RequestStatus(c.request, c.rx), c.statusWhileAsked);

    // A report ends the wait: its own value is returned from then on.
    state_.ReportRequestStatus(c.request, c.rx, 5);
    EXPECT_EQ(state_.RequestStatus(c.request, c.rx), 5);
}

INSTANTIATE_TEST_SUITE_P(All, RequestSend, ::testing::ValuesIn(kRequestCases),
                         CaseName());

// The status may change only once the command is out. Otherwise the getter would answer for a
// request the receiver never got.
TEST_F(ImmediateSendersTest, ARequestThatIsNotSentClaimsNothing)
{
    UseDualModel();
    state_.ReportRequestStatus(Request::Scan, Rx::Main, 7);

    // The field has two hexadecimal digits, so 0xFF is the largest value that fits.
    senders_->SendScan(Rx::Main, 0x100); // too wide for its field
    EXPECT_EQ(state_.RequestStatus(Request::Scan, Rx::Main), 7);

    // Enough failing writes for the send to give up: nothing goes out, the link error becomes 1
    // and the reported 7 stays.
    device_->FailWrites(3);
    senders_->SendScan(Rx::Main, 1);
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_EQ(state_.RequestStatus(Request::Scan, Rx::Main), 7);
    EXPECT_EQ(state_.LinkError().Value(), 1);
}

// The first request is out and answers 2. The second would answer 0 if it were recorded in spite
// of its failure, so reading 2 shows that the waiting one was kept.
TEST_F(ImmediateSendersTest, AFailedRequestKeepsAnEarlierOneThatWaitsForItsAnswer)
{
    senders_->SendWXAlert(Rx::Main, 1);
    device_->FailWrites(3);
    senders_->SendWXAlert(Rx::Main, 0);
    EXPECT_EQ(state_.RequestStatus(Request::WxAlert, Rx::Main), 2);
}

TEST_F(ImmediateSendersTest, ScanRxDataRetunesWithTheFrequencyAloneWhenModeAndFilterStay)
{
    senders_->SetScanRxData(Rx::Main, {145000000, 0, 0, 0, 0, 5000});
    // The short retune carries the frequency in hexadecimal: 0x08A48640 is 145000000.
    EXPECT_THAT(Sent(), ElementsAre("K208A48640"));
}

TEST_F(ImmediateSendersTest, ScanRxDataSendsWhatChangedAtOnceAndClearsItsFlags)
{
    UseDualModel();
    senders_->SetScanRxData(Rx::Main, Channel(kModeAm));
    EXPECT_THAT(Sent(), ElementsAre("K00433920000020100", "J4710", "J5109")) << "CTCSS even in AM";
    senders_->SetScanRxData(Rx::Sub, Channel(kModeFm));
    EXPECT_THAT(Sent(), ElementsAre("K10433920000050100", "J6710", "J7109"));

    // Mode, filter, 0x10 and 9 repeat the previous call, so only the short retune is sent, K3 for
    // Sub. The changed 6250 is stored without a command.
    senders_->SetScanRxData(Rx::Sub, {145000000, kModeFm, 1, 0x10, 9, 6250});
    EXPECT_THAT(Sent(), ElementsAre("K308A48640"));
    EXPECT_EQ(state_.Get(Setting::PllRefSub), 6250u);
    // Would list the commands again if the immediate sends had left their flags pending.
    EXPECT_THAT(CycleSent(), IsEmpty());
}

// Mode and filter are unchanged, which would otherwise allow the short K2 form. The flag of 1
// forces the K0 form and appears as 02 in the last two digits.
TEST_F(ImmediateSendersTest, AScanFlagForcesTheFullRetuneAndRidesInItsFourthField)
{
    senders_->SetScanRxDataVora(Rx::Main, {145000000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kCallSign, 0, 0, 5000}, 1);
    EXPECT_THAT(Sent(), ElementsAre("K00145000000000002"));
}

// The dual-receiver scan-data setter: what follows the retune depends on
// the channel's mode.
struct VoraCase {
    const char* name;
    bool dual;
    Rx rx;
    int32_t mode;
    std::vector<std::string> expected;
};

// Each list starts with the retune. FM adds both tone commands and two more, AM keeps just the
// last of these, and WFM adds nothing. The P25 and DV commands go out for Main on the dual model,
// while P25 on Sub or on the single model is left with the retune.
const VoraCase kVoraCases[] = {
    {"MainFm", true, Rx::Main, kModeFm, {"K00433920000050100", "J5109", "J520023", "J530001", "J5001"}},
    {"MainP25", true, Rx::Main, kModeP25, {"K00433920000080100", "JB101", "JB20293", "JB30002", "JB4000003"}},
    {"MainDv", true, Rx::Main, kModeDv, {"K00433920000070100", "JC101", "JC24142315A5a5a2020", "JC301"}},
    {"MainWfm", true, Rx::Main, kModeWfm, {"K00433920000060100"}},
    {"MainAm", true, Rx::Main, kModeAm, {"K00433920000020100", "J5001"}},
    {"MainP25OnSingleModel", false, Rx::Main, kModeP25, {"K00433920000080100"}},
    {"SubFm", true, Rx::Sub, kModeFm, {"K10433920000050100", "J7109", "J720023", "J730001", "J7001"}},
    {"SubP25", true, Rx::Sub, kModeP25, {"K10433920000080100"}},
    {"SubAm", true, Rx::Sub, kModeAm, {"K10433920000020100", "J7001"}},
};

class VoraSend : public LinkTest, public ::testing::WithParamInterface<VoraCase> {};

TEST_P(VoraSend, SendsWhatTheModeUsesAndLeavesTheRestToTheScheduler)
{
    const VoraCase& c = GetParam();
    if (c.dual)
        UseDualModel();
    senders_->SetScanRxDataVora(c.rx, VoraChannel(c.mode), 0);

    // Compares order as well as content, so the retune has to come before the settings of the new
    // mode.
    EXPECT_THAT(Sent(), ElementsAreArray(c.expected));
    EXPECT_THAT(CycleSent(), IsEmpty()) << "nothing sent twice, nothing the mode does not use";
}

INSTANTIATE_TEST_SUITE_P(All, VoraSend, ::testing::ValuesIn(kVoraCases),
                         CaseName());

} // namespace
} // namespace link_testing
