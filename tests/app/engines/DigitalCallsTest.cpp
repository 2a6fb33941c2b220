/*
 * Exercises the digital-call indications of the MAIN receiver: call kind, emergency gain and lamp,
 * standby beep, digital checks and on-screen texts. A talk opens with OnTalkEvent(false) and ends
 * with OnTalkEvent(true); the tests then read the outcome from the receiver's RAM record, the fake
 * link, the recorded sounds and the window calls. Time moves only when a test advances the timers,
 * so blinking, the second after a check and text expiry are measured on the fake clock. The cases
 * of a table share one fixture, so each loop rewrites or resets the state that the next case
 * starts from.
 */
#include "EnginesFixture.h"

#include "app/core/Ram.h"
#include "app/core/Setting.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/engines/DigitalCalls.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/SoundUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engines_testing {
namespace {

using core::RxMain;

class DigitalCallsTest : public EnginesTest {
protected:
    core::ram_rx_s& Main() { return core::Ram.rx[RxMain]; }
};

TEST_F(DigitalCallsTest, EmergencyCallRaisesTheAfGainAndLowersTheSquelch)
{
    struct Case {
        const char* what;
        bool pcAudio;
        int32_t gain;
        int32_t squelch;
        int32_t gainAfter;
        int32_t squelchAfter;
    };
    const Case cases[] = {
        {"quiet and tight", false, 60, 100, 128, 48},
        {"already loud and open", false, 200, 20, 200, 20},
        {"the PC's level when the audio goes there", true, 60, 100, 128, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rxlogic::ControlBar.PcAudio = c.pcAudio;
        core::sys_s& sys = core::Sys[RxMain];
        // PcAudio picks which of the two gains the emergency acts on. Binding a reference once
        // means that the value set up here and the value checked later are the same field.
        int32_t& gain = c.pcAudio ? sys.AfGainP : sys.AfGainR;
        gain = c.gain;
        sys.Sql = c.squelch;
        // An emergency enforces a gain floor of 128 and a squelch ceiling of 48. A gain of 60
        // rises to 128 and a squelch of 100 falls to 48, while 200 and 20 are already past the
        // limits and stay as they are.
        engines::SetDvCallKind(engines::DvCallEmergency);
        EXPECT_EQ(gain, c.gainAfter);
        EXPECT_EQ(sys.Sql, c.squelchAfter);
        EXPECT_TRUE(windows.Has("ApplyAfGain(0)"));
        // Going back to no call makes the next case enter the emergency afresh.
        engines::SetDvCallKind(engines::DvCallNone);
    }
}

TEST_F(DigitalCallsTest, EmergencyIndicatorBlinksWhileTheCallLasts)
{
    engines::SetDvCallKind(engines::DvCallEmergency);
    int onSamples = 0;
    // 200 samples, 10 ms apart, cover two blink periods. Lit for 600 ms of each 1000, the lamp
    // gives 60 samples a period and so 120 in all; the tolerance of 10 samples allows 100 ms of
    // phase shift.
    for (int ms = 0; ms < 2000; ms += 10) {
        timers.Advance(10);
        onSamples += engines::IsDigitalBlinkA();
        EXPECT_FALSE(engines::IsDigitalBlinkB());
    }
    EXPECT_NEAR(onSamples, 120, 10);   // 600 ms of every 1000
    engines::OnTalkEvent(true);
    timers.Advance(1000);
    EXPECT_FALSE(engines::IsDigitalBlinkA());
}

TEST_F(DigitalCallsTest, StandbyBeepOnlyAtTheEndOfACountedCall)
{
    struct Case {
        const char* what;
        int32_t dvSql;
        int toneDetected;
        bool pcAudio;
        // Both lists hold every expected beep or sound with its arguments, so an empty list means
        // that there must be none.
        std::vector<std::vector<int64_t>> receiverBeeps;
        std::vector<std::pair<int, int>> pcSounds;
    };
    const Case cases[] = {
        {"no squelch: counted, beep on the receiver", 0, 0, false, {{1, 50}}, {}},
        {"squelch matched: counted, beep on the PC", 1, 1, true, {}, {{rxlogic::SoundOk, 0}}},
        {"squelch not matched: no call, no beep", 1, 0, false, {}, {}},
    };
    core::Setting.dv.Standby = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        link.Clear();
        sounds.plays.clear();
        // The latch goes back to 0 together with the recorded calls and sounds, so that a beep in
        // one case cannot influence the next.
        core::Ram.BeepLatch = 0;
        rxlogic::ControlBar.PcAudio = c.pcAudio;
        core::Sys[RxMain].dstar.DvSql = c.dvSql;
        // The tone result matters only when DvSql is 1: the first case counts as a call with a
        // result of 0 because its DvSql is 0.
        link.SetResult("RsGetToneDet", c.toneDetected);
        // The talk opens, is polled once while open, and then ends. The beep is looked for only
        // after the end event.
        engines::OnTalkEvent(false);
        engines::PollCallIndications();
        engines::OnTalkEvent(true);
        EXPECT_EQ(link.CallsTo("RsSendBeep"), c.receiverBeeps);
        EXPECT_EQ(sounds.plays, c.pcSounds);
        // The state reads ended in all three cases, including the one whose squelch did not match
        // and which never beeped.
        EXPECT_EQ(Main().DvCallState, engines::DvCallEnded);
        EXPECT_EQ(Main().DvSignal, 0);
    }
}

TEST_F(DigitalCallsTest, CallKindIsKeptAcrossAShortCheck)
{
    struct Case {
        const char* what;
        uint32_t afterCheckMs;
        bool allBlank;
        int kindAfter;
    };
    const Case cases[] = {
        {"the call goes on within the second", 900, true, engines::DvCallBreakIn},
        {"too late", 1100, true, engines::DvCallNone},
        {"another call", 900, false, engines::DvCallNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engines::OnTalkEvent(false);
        engines::SetDvCallKind(engines::DvCallBreakIn);
        // The check puts the call kind aside. Setting the kind to none while it runs must not show
        // through GetDvCallKind.
        engines::BeginDigitalCheck();
        engines::SetDvCallKind(engines::DvCallNone);   // the check retunes MAIN
        EXPECT_EQ(engines::GetDvCallKind(), engines::DvCallBreakIn);
        engines::EndDigitalCheck();
        // The time allowed for the call to come back counts from EndDigitalCheck and is one
        // second: 900 ms is inside it, 1100 ms is past it.
        timers.Advance(c.afterCheckMs);
        engines::PollCallIndications();
        EXPECT_EQ(engines::TakeDvHeader(c.allBlank), c.kindAfter != engines::DvCallNone);
        EXPECT_EQ(engines::GetDvCallKind(), c.kindAfter);
        // In the first and third cases 100 ms of the second are still left, so it is the earlier
        // TakeDvHeader, accepted or not, that used up the kept call.
        EXPECT_FALSE(engines::TakeDvHeader(true)); // the second is over
        engines::ResetCallIndications(RxMain);
    }
}

TEST_F(DigitalCallsTest, P25EmergencyComesBackOnlyForTheSameCall)
{
    struct Case {
        const char* what;
        int32_t unitId;
        int32_t talkgroup;
        bool emergencyAfter;
    };
    const Case cases[] = {
        {"the same call", 1234, 5, true},
        {"another unit", 1235, 5, false},
        {"another talkgroup", 1234, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Main().P25CallActive = 1;
        Main().P25CallUnitId = 1234;
        Main().P25CallTgid = 5;
        Main().P25CallFlags = 2;
        engines::SetP25Emergency(true);
        engines::BeginDigitalCheck();
        // The display of the call ends while the check is running, yet the emergency flag has to
        // survive it.
        engines::EndP25Display();
        // The kept flag blinks on through the check.
        bool blinked = false;
        // The samples span a whole 1000 ms blink period, so a lit phase is met wherever the
        // blinking happens to stand.
        for (int ms = 0; ms < 1000; ms += 10) {
            timers.Advance(10);
            blinked = blinked || engines::IsDigitalBlinkA();
        }
        EXPECT_TRUE(blinked);
        engines::EndDigitalCheck();
        // The arguments run flags, talkgroup, unit, the reverse of the order in the case table.
        // Both IDs must match: unit 1235 on talkgroup 5 is refused, and so is unit 1234 on
        // talkgroup 6.
        EXPECT_EQ(engines::TakeP25Call(2, c.talkgroup, c.unitId), c.emergencyAfter);
        EXPECT_EQ(Main().P25Emergency != 0, c.emergencyAfter);
        EXPECT_FALSE(engines::TakeP25Call(2, 5, 1234)); // the second is over
        engines::ResetCallIndications(RxMain);
    }
}

// Power-on starts with no call: a P25 call open when the link went down is
// not kept aside by the next watch check, and its emergency does not return.
TEST_F(DigitalCallsTest, ResettingTheIndicationsEndsTheOpenCalls)
{
    engines::OnTalkEvent(false);
    engines::SetDvCallKind(engines::DvCallBreakIn);
    Main().P25CallActive = 1;
    Main().P25CallUnitId = 1234;
    Main().P25CallTgid = 5;
    Main().P25CallFlags = 2;
    engines::SetP25Emergency(true);

    engines::ResetCallIndications(RxMain);
    EXPECT_EQ(Main().P25CallActive, 0);
    EXPECT_EQ(Main().P25Emergency, 0);
    EXPECT_EQ(engines::GetDvCallKind(), engines::DvCallNone);

    // No time passes between this check and the question below, so a refusal comes from the reset
    // and not from the second running out.
    engines::BeginDigitalCheck();
    engines::EndDigitalCheck();
    EXPECT_FALSE(engines::TakeP25Call(2, 5, 1234)) << "the old call was kept aside";
    EXPECT_EQ(Main().P25Emergency, 0);
}

TEST_F(DigitalCallsTest, P25IdsShowNamesOrNumbersForTwoSeconds)
{
    struct Case {
        const char* what;
        uint8_t hex;
        int32_t flags;
        std::string unitText;
        std::string talkgroupText;
    };
    // 1234 is 4D2 in hexadecimal and is padded to six digits; 77 is 4D and is padded to four.
    // Without flag 2 the talkgroup line is a single blank, and each text starts with a blank.
    const Case cases[] = {
        {"hexadecimal unit ID", 1, 0, " 0004D2", " "},
        {"decimal with the talkgroup", 0, 2, " 1234", " 77"},
        {"hexadecimal talkgroup", 1, 2, " 0004D2", " 004D"},
    };
    core::Setting.p25.PopIDp = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::Setting.p25.PopIDhex = c.hex;
        engines::ShowP25Ids(c.flags, 77, 1234);
        EXPECT_EQ(Main().P25IdText[0], c.unitText);
        EXPECT_EQ(Main().P25IdText[1], c.talkgroupText);
        EXPECT_EQ(Main().P25IdShown, 1);
        // 1990 ms is just short of the two seconds and the further 20 ms make 2010, just past
        // them. ExpireCallTexts is called after each advance because it does the expiry under
        // test.
        timers.Advance(1990);
        engines::ExpireCallTexts();
        EXPECT_EQ(Main().P25IdShown, 1);
        timers.Advance(20);
        engines::ExpireCallTexts();
        EXPECT_EQ(Main().P25IdShown, 0);
    }
}

TEST_F(DigitalCallsTest, CallSignTextWithSuffixAndMessage)
{
    core::Setting.dv.PopCallp = 1;
    // The padding blanks of the call sign are dropped before the suffix is joined with a slash.
    engines::ShowDvCallSign("JA1XYZ  ", "ABCD", std::string("hello"));
    EXPECT_EQ(Main().CallSignText[0], " JA1XYZ/ABCD");
    EXPECT_EQ(Main().CallSignText[1], " hello");
    EXPECT_EQ(Main().MessageShown, 1);
    engines::EndDvCallDisplay();
    EXPECT_EQ(Main().CallSignShown, 0);
    // The display was just ended, so a blank call sign with no message would be caught if it
    // raised the shown flag again.
    engines::ShowDvCallSign("        ", "    ", std::nullopt);
    EXPECT_EQ(Main().CallSignShown, 0);
}

} // namespace
} // namespace engines_testing
