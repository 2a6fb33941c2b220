/*
 * Feeds link events to DigitalReception and checks what the store records, which events go out on
 * the bus and what is asked of the call indications. A test first loads the scripted link with a
 * record, flags or counts, then calls OnLinkEvent or OnDvMessage, which fetches them. Bus events
 * wait until TakeEvents steps the clock, so several can be collected and compared at once.
 * RecordingIndications notes requests as short texts, which lets a test compare their content and
 * order.
 */
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/digital/DigitalCallIndications.h"
#include "app/digital/DigitalReception.h"
#include "app/sheet/EventNumbers.h"
#include "link/RxNotify.h"

#include "DigitalFixture.h"
#include "ScriptedDigitalLink.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using digital_testing::ScriptedDigitalLink;

// Records what the handlers ask of the call indications; its D-STAR
// machine is in its restore second while the test says so.
class RecordingIndications final : public digital::DigitalCallIndications {
public:
    // Answers true only for an all-blank header in the restore second. Any header, blank or not,
    // ends that second, so the flag is read before it is cleared; a second blank header would then
    // count as a call.
    bool TakeDvHeader(bool allBlank) override
    {
        const bool restore = restoreSecond && allBlank;
        restoreSecond = false;
        if (restore)
            calls.push_back("restore kind");
        return restore;
    }
    void ShowDvCallSign(const std::string& caller, const std::string& suffix, const std::string& message) override
    {
        calls.push_back("show " + caller + "/" + suffix + ":" + message);
    }
    void SetDvCallKind(int kind) override { calls.push_back("kind " + std::to_string(kind)); }
    void OnTalkEvent(bool ended) override { calls.push_back(ended ? "talk ended" : "talk started"); }
    // Answers false and notes nothing, so it is not among the two entries the P25 test counts.
    bool TakeP25Call(uint8_t, int32_t, int32_t) override { return false; }
    void ShowP25Ids(uint8_t flags, int32_t talkgroup, int32_t unit) override
    {
        calls.push_back("ids " + std::to_string(flags) + " " + std::to_string(talkgroup) + " " + std::to_string(unit));
    }
    void SetP25Emergency(bool on) override { calls.push_back(on ? "p25 emergency" : "p25 normal"); }
    void EndP25Display() override { calls.push_back("end p25"); }
    void StationConnectChecks() override { calls.push_back("station checks"); }

    bool restoreSecond = false;
    std::vector<std::string> calls;
};

class DigitalReceptionTest : public digital_testing::DigitalFixture {
protected:
    ScriptedDigitalLink link;
    RecordingIndications indications;
    // Built with the base's store and the indications above, so it must stay declared after them.
    digital::DigitalReception reception{store, indications};
};

// The call-sign record: caller (8), suffix (4), called (8), repeater 1 (8),
// repeater 2 (8).
const std::string kCallRecord = "JA1XYZ  ID51CQCQCQ  JP1YIU AJP1YIU G";

struct CallSignCase {
    const char* name;
    uint8_t flags;
    std::string record;
    bool restoreSecond;
    // nullopt: nothing recorded.
    std::optional<std::vector<std::string>> recorded; // caller, called, repeater 2, mode, bk, emr, status
    // The requests expected, in order; empty when the record is refused.
    std::vector<std::string> indications;
};

class DigitalReceptionCallSignTest : public DigitalReceptionTest,
                                     public ::testing::WithParamInterface<CallSignCase> {};

TEST_P(DigitalReceptionCallSignTest, RecordsTheCallAndShowsIt)
{
    const CallSignCase& c = GetParam();
    store.AddReceiveCallSign({}); // a blank top, as after a start
    // Drops whatever the blank record posted, so that the later checks see only the events of the
    // call under test.
    TakeEvents();
    link.SetCallSign(c.flags, c.record);
    indications.restoreSecond = c.restoreSecond;
    // True means that the event belongs to this class, not that a call was recorded: the refused
    // and swallowed headers return it too.
    EXPECT_TRUE(reception.OnLinkEvent(rigcore::RxNotifyCallSign));
    EXPECT_EQ(indications.calls, c.indications);
    if (!c.recorded) {
        EXPECT_TRUE(store.DvCalls()[0].IsBlank());
        EXPECT_TRUE(TakeEvents().empty());
        return;
    }
    const digital::dst_VRig_ReceiveCallSign& top = store.DvCalls()[0];
    // The store has the fields without their padding, JA1XYZ for example, while the show request
    // still carries all eight characters.
    EXPECT_EQ((std::vector<std::string>{top.Caller, top.Called, top.RxRpt2, top.Mode, top.Bk, top.Emr, top.Status}),
              *c.recorded);
    EXPECT_EQ(TakeEvents(), std::vector<uint32_t>{sheet::EvDvCallAdded});
}

// The flag byte decides mode, marks, status and call kind: 0x48 gives DV with emergency and RPT
// UP, 0x21 gives break-in and RPT?, and 0x82 gives no mode and UR?. A blank header is swallowed
// during the restore second but recorded as an empty DV call after it, whereas a real header is
// recorded either way. The record with CQ-CQ leaves neither a call nor a request.
INSTANTIATE_TEST_SUITE_P(
    Cases, DigitalReceptionCallSignTest,
    ::testing::Values(CallSignCase{"EmergencyViaRepeater",
                                   0x48,
                                   kCallRecord,
                                   false,
                                   std::vector<std::string>{"JA1XYZ", "CQCQCQ", "JP1YIU G", "DV", "", "*", "RPT UP"},
                                   {"show JA1XYZ  /ID51:", "kind 1"}},
                      CallSignCase{"BreakInRepeaterUnknown",
                                   0x21,
                                   kCallRecord,
                                   false,
                                   std::vector<std::string>{"JA1XYZ", "CQCQCQ", "JP1YIU G", "DV", "*", "", "RPT?"},
                                   {"show JA1XYZ  /ID51:", "kind 2"}},
                      CallSignCase{"DataUrUnknown",
                                   0x82,
                                   kCallRecord,
                                   false,
                                   std::vector<std::string>{"JA1XYZ", "CQCQCQ", "JP1YIU G", "", "", "", "UR?"},
                                   {"show JA1XYZ  /ID51:", "kind 0"}},
                      CallSignCase{"BlankHeaderInTheRestoreSecond", 0x00, "", true, std::nullopt, {"restore kind"}},
                      CallSignCase{"BlankHeaderAfterTheRestoreSecond",
                                   0x00,
                                   "",
                                   false,
                                   std::vector<std::string>{"", "", "", "DV", "", "", ""},
                                   {"show         /    :", "kind 0"}},
                      CallSignCase{"RealHeaderEndsTheRestoreSecond",
                                   0x48,
                                   kCallRecord,
                                   true,
                                   std::vector<std::string>{"JA1XYZ", "CQCQCQ", "JP1YIU G", "DV", "", "*", "RPT UP"},
                                   {"show JA1XYZ  /ID51:", "kind 1"}},
                      CallSignCase{"CorruptCharacterIgnored", 0x48, "JA1XYZ  ID51CQ-CQ", false, std::nullopt, {}}),
    [](const auto& c) { return std::string(c.param.name); });

struct P25Case {
    const char* name;
    uint8_t flags;
    int32_t talkgroup;
    int32_t unit;
    // nullopt: nothing recorded.
    std::optional<std::vector<std::string>> recorded; // type, unit, tgid, emr
};

class DigitalReceptionP25Test : public DigitalReceptionTest, public ::testing::WithParamInterface<P25Case> {};

TEST_P(DigitalReceptionP25Test, RecordsTheIdsOfAGroupOrIndividualCall)
{
    const P25Case& c = GetParam();
    link.p25Flags = c.flags;
    link.p25Talkgroup = c.talkgroup;
    link.p25Unit = c.unit;
    reception.OnLinkEvent(rigcore::RxNotifyP25RxID);
    // The run-time state takes the values just as the link gave them, even when no call is
    // recorded; P25CallActive tells the two cases apart.
    const core::ram_rx_s& ram = core::Ram.rx[core::RxMain];
    EXPECT_EQ(ram.P25CallFlags, c.flags);
    EXPECT_EQ(ram.P25CallTgid, c.talkgroup);
    EXPECT_EQ(ram.P25CallUnitId, c.unit);
    EXPECT_EQ(ram.P25CallActive, c.recorded ? 1 : 0);
    if (!c.recorded) {
        EXPECT_TRUE(store.P25Calls()[0].IsBlank());
        EXPECT_TRUE(indications.calls.empty());
        return;
    }
    const digital::dst_VRig_ReceiveCallSign_P25& top = store.P25Calls()[0];
    EXPECT_EQ((std::vector<std::string>{top.CallType, top.UnitId, top.Tgid, top.Emr}), *c.recorded);
    EXPECT_EQ(indications.calls.size(), 2u);
    // Bit 0 of the flags is the emergency mark, and its state is passed on after the IDs, also
    // when it is off.
    EXPECT_EQ(indications.calls.back(), c.flags & 1 ? "p25 emergency" : "p25 normal");
}

// Recorded IDs keep the low 16 bits of the talkgroup and the low 24 of the unit: 0x12345 becomes
// 0x2345, or 9029, and 0x1234567 becomes 0x234567, or 2311527. The individual call leaves out
// talkgroup 300, though the link reported it. Flags 0x01 carry the emergency mark but no call
// kind, so nothing is recorded.
INSTANTIATE_TEST_SUITE_P(Cases, DigitalReceptionP25Test,
                         ::testing::Values(P25Case{"GroupWithinTheLowBits", 0x03, 0x12345, 0x1234567,
                                                   std::vector<std::string>{"Group", "2311527", "9029", "*"}},
                                           P25Case{"Individual", 0x04, 300, 16777215,
                                                   std::vector<std::string>{"Individual", "16777215", "", ""}},
                                           P25Case{"NeitherGroupNorIndividual", 0x01, 300, 4660, std::nullopt}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(DigitalReceptionTest, The101stMessagePushesTheOldestOut)
{
    // Sends 102 messages, numbered 0 to 101. With the newest at index 0, message 1 ends up at
    // index 100 and message 0 has been pushed out.
    for (int i = 0; i <= 101; ++i) {
        // Fills the caller up to eight characters, since the record is cut by position: JA101 has
        // five and gets three spaces.
        link.SetMessage("JA" + std::to_string(i) + std::string(8 - 2 - std::to_string(i).size(), ' ') + "ID51" +
                        "Message " + std::to_string(i));
        reception.OnDvMessage();
    }
    const digital::dst_VRig_MessageData messages = store.GetMessageData();
    EXPECT_EQ(messages.Message[0], "Message 101         ");
    EXPECT_EQ(messages.Caller[0], "JA101   ");
    EXPECT_EQ(messages.CallerSuffix[0], "ID51");
    EXPECT_EQ(messages.Message[100], "Message 1           ");
    EXPECT_EQ(indications.calls.back(), "show JA101   /ID51:Message 101         ");
    // Each message posts its own event; the 102 are not merged, although one step delivers them.
    const std::vector<uint32_t> posted = TakeEvents();
    EXPECT_EQ(posted, std::vector<uint32_t>(102, sheet::EvDvMessageReceived));
}

TEST_F(DigitalReceptionTest, MessageTextIsMadePrintable)
{
    // Of the 20 characters, 12 are caller and suffix and 8 are text. The three unprintable ones
    // become a space each, the printable rest of the escape sequence stays, and 12 spaces fill the
    // text up to 20.
    link.SetMessage(std::string("JA1XYZ  ID51Hi\x01\x1b[2J\xff", 20));
    reception.OnDvMessage();
    EXPECT_EQ(store.GetMessageData().Message[0], std::string("Hi  [2J ") + std::string(12, ' '));
}

TEST_F(DigitalReceptionTest, SlowDataChunksArePostedAndBadCountsSkipped)
{
    // One event reads the queue to its end. Counts 7 and -1 post nothing, but they must not stop
    // the reading, or the chunks behind them would be lost.
    link.slowData = {{3, "abc"}, {7, "garbage"}, {5, "12345"}, {-1, ""}, {1, "z"}};
    reception.OnLinkEvent(rigcore::RxNotifySlowData);
    EXPECT_TRUE(link.slowData.empty());
    EXPECT_EQ(TakeEvents(), std::vector<uint32_t>(3, sheet::EvSlowData));
    // Each event carries just the bytes its count names.
    EXPECT_EQ(eventData, (std::vector<std::vector<uint8_t>>{{'a', 'b', 'c'}, {'1', '2', '3', '4', '5'}, {'z'}}));
}

TEST_F(DigitalReceptionTest, TalkMuteAndStationConnectGoToTheIndications)
{
    link.talkEnd = 0;
    reception.OnLinkEvent(rigcore::RxNotifyTalkEnd);
    link.talkEnd = 1;
    reception.OnLinkEvent(rigcore::RxNotifyTalkEnd);
    // The two mute events, with values 1 and 2, leave a single "end p25" in the list, so only one
    // of these values ends the display.
    link.p25Mute = 1;
    reception.OnLinkEvent(rigcore::RxNotifyP25Mute);
    link.p25Mute = 2;
    reception.OnLinkEvent(rigcore::RxNotifyP25Mute);
    reception.OnLinkEvent(rigcore::RxNotifyP25StConnect);
    // A status event is not one this class handles: it returns false and adds no request.
    EXPECT_FALSE(reception.OnLinkEvent(rigcore::RxNotifyStatus));
    EXPECT_EQ(indications.calls,
              (std::vector<std::string>{"talk started", "talk ended", "end p25", "station checks"}));
}

} // namespace
