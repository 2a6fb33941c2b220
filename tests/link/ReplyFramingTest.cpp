/*
 * Feeds raw receiver bytes through the port's receive path and checks how they are cut into
 * replies, what each reply stores in RxState and which link events it raises. The bytes go in on
 * the test's own thread, so state and events can be read as soon as Receive() returns. A table
 * covers single replies, replies split across reads and garbage; separate tests cover the
 * hexadecimal fields they are built from, the event message itself and the order of event and
 * status.
 */
#include "link/HexField.h"
#include "link/RxNotify.h"

#include "DrivenRxPort.h"
#include "support/NamedCase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace link_testing {
namespace {

using rigcore::Request;
using rigcore::Rx;
using rigcore::RxState;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using testing_support::CaseName;
using testing_support::PrintTo;

TEST(HexField, ReadsItsDigitsMostSignificantFirstAndCountsAnythingElseAsZero)
{
    EXPECT_EQ(rigcore::HexField2("FF"), 0xFFu);
    EXPECT_EQ(rigcore::HexField4("12AB"), 0x12ABu);
    EXPECT_EQ(rigcore::HexField6("ABCDEF"), 0xABCDEFu);
    EXPECT_EQ(rigcore::HexField7("1234567"), 0x1234567u);
    EXPECT_EQ(rigcore::HexField2("1234"), 0x12u) << "only its own digits";
    EXPECT_EQ(rigcore::HexField2("ff"), 0u) << "lower case is no digit";
    // A bad character still takes up its place: 1, G, 2 and - count as 1, 0, 2 and 0.
    EXPECT_EQ(rigcore::HexField4("1G2-"), 0x1020u);
    // Missing digits take up no place, so the result is 0xAB and not 0xAB00.
    EXPECT_EQ(rigcore::HexField4("AB"), 0xABu) << "a field cut short";
}

// Text as pairs of hexadecimal digits, as the receiver sends bytes.
std::string HexOf(std::string_view bytes)
{
    std::string hex;
    for (const char byte : bytes) {
        char pair[3];
        // Without the cast, a byte such as 0xF0 could be sign-extended to FFFFFFF0 where char is
        // signed, and cut to FF by the buffer of two digits and a terminator.
        std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned char>(byte));
        hex += pair;
    }
    return hex;
}

// Text cut or padded with blanks to size.
std::string Padded(std::string text, size_t size)
{
    text.resize(size, ' ');
    return text;
}

// 16 band-scope samples: 0x00, 0x10, ... 0xF0.
const std::string kScopeSamples =
    HexOf(std::string("\x00\x10\x20\x30\x40\x50\x60\x70\x80\x90\xA0\xB0\xC0\xD0\xE0\xF0", 16));

// The status bits of a receiver as the receiver reported them.
int32_t StatusBits(const RxState& state, Rx rx)
{
    // Puts the separate flags back at their places in the reply's byte; bits 4 and 6 are left out.
    // For 0xAA, bits 1, 3, 5 and 7 are set: afOpen, sqlOpen, toneDetected and rxError.
    const rigcore::ReceiverStatus& status = state.Status(rx);
    return status.busy | status.afOpen << 1 | status.vscBusy << 2 | status.sqlOpen << 3 | status.toneDetected << 5 |
           status.rxError << 7;
}

int32_t P25Talkgroup(RxState& state)
{
    uint8_t callStatus = 0;
    int32_t talkgroup = 0;
    int32_t unit = 0;
    // The talkgroup comes back through its reference argument, while the return value is the unit,
    // which P25Unit uses.
    state.Digital().CopyP25RxId(callStatus, talkgroup, unit);
    return talkgroup;
}

int32_t P25Unit(RxState& state)
{
    uint8_t callStatus = 0;
    int32_t talkgroup = 0;
    int32_t unit = 0;
    return state.Digital().CopyP25RxId(callStatus, talkgroup, unit);
}

int32_t CallSignByte(RxState& state, size_t index)
{
    std::array<uint8_t, rigcore::DigitalRxData::kHeaderBytes> header{};
    std::array<uint8_t, rigcore::DigitalRxData::kCallSignBytes> callSign{};
    state.Digital().CopyCallSign(header, callSign);
    // One index runs over both parts, header first: with a header of 3 bytes, index 3 + 5 is the
    // sixth character of the call sign, the Z of JA1XYZ.
    return index < header.size() ? header[index] : callSign[index - header.size()];
}

int32_t MessageByte(RxState& state, size_t index)
{
    std::array<uint8_t, rigcore::DigitalRxData::kMessageBytes> message{};
    state.Digital().CopyMessage(message);
    return message[index];
}

int32_t SlowDataCount(RxState& state)
{
    std::array<uint8_t, rigcore::SlowDataRing::kChunkBytes> chunk{};
    // The number of bytes handed over, 0 when no slow data was stored.
    return state.Digital().TakeSlowData(chunk);
}

// What the reader receives, read by read, the link events it raises and one
// value of the state record it gives.
struct FramingCase {
    const char* name;
    std::vector<std::string> reads;
    // The codes in the order they are raised; an empty list demands that no event comes.
    std::vector<platform::WParam> events;
    // Reads back the one value that matters to the case; a lambda without captures or one of the
    // helpers above.
    int32_t (*field)(RxState& state);
    int32_t value;
};

// JB602123456789A splits into the prefix JB6, a status of 02, talkgroup 1234 and unit 56789A.
// Scope samples start at the base given after NE1: from 0xF8, which is 248, the first eight fill
// points 248 to 255, so the last point holds 0x70 and the other eight samples are dropped. The
// seven firmware digits 1234567 are hexadecimal, which makes 19088743. In the garbage cases a
// reply is abandoned at a line feed, a lower-case digit or a new start letter, and the state keeps
// its earlier value.
const FramingCase kFramingCases[] = {
    // Each reply, what it stores and the event it raises.
    {"StatusCompletesAtItsFourthCharacter", {"I001"}, {1}, [](RxState& s) { return StatusBits(s, Rx::Main); }, 0x01},
    {"StatusMarksTheReceiverAnswered", {"I001"}, {1}, [](RxState& s) { return s.Ident().powerOnStatus.Value(); }, 1},
    {"StatusBitsOfSub", {"I4AA"}, {1}, [](RxState& s) { return StatusBits(s, Rx::Sub); }, 0xAA},
    {"ScanStatusOfMain", {"H903"}, {1}, [](RxState& s) { return s.RequestStatus(Request::Scan, Rx::Main); }, 3},
    {"ScanStatusOfSub", {"HD01"}, {1}, [](RxState& s) { return s.RequestStatus(Request::Scan, Rx::Sub); }, 1},
    {"WeatherAlertOfMain", {"HB02"}, {1}, [](RxState& s) { return s.RequestStatus(Request::WxAlert, Rx::Main); }, 2},
    {"WeatherAlertOfSub", {"HF01"}, {1}, [](RxState& s) { return s.RequestStatus(Request::WxAlert, Rx::Sub); }, 1},
    {"PowerAnswerOn", {"H101"}, {}, [](RxState& s) { return s.Ident().powerOnStatus.Value(); }, 1},
    {"PowerAnswerOff", {"H100"}, {}, [](RxState& s) { return s.Ident().powerOnStatus.Value(); }, 0},
    {"SMeterOfSub", {"I5C0"}, {}, [](RxState& s) { return s.Status(Rx::Sub).smeter.load(); }, 0xC0},
    {"CentreMeterOfMain", {"I240"}, {}, [](RxState& s) { return s.Status(Rx::Main).cmeter.load(); }, 0x40},
    {"DtmfOfSub", {"I70A"}, {}, [](RxState& s) { return s.Status(Rx::Sub).dtmf.load(); }, 0x0A},
    {"CommandStatus", {"G005"}, {}, [](RxState& s) { return s.Ident().commandStatus.load(); }, 5},
    {"SciVersion", {"G201"}, {}, [](RxState& s) { return s.Ident().sciVersion.load(); }, 1},
    {"CpuVersion", {"G422"}, {}, [](RxState& s) { return s.Ident().cpuVersion.load(); }, 0x22},
    {"UnitOption", {"GD0F"}, {}, [](RxState& s) { return s.Ident().unitOption.load(); }, 0x0F},
    {"MatrixVersion", {"GE09"}, {}, [](RxState& s) { return s.Ident().matrixVersion.load(); }, 9},
    {"Matrix", {"GF0030"}, {}, [](RxState& s) { return s.Ident().matrix.load(); }, 0x30},
    {"FirmwareType", {"GA001"}, {}, [](RxState& s) { return s.Ident().firmType.load(); }, 1},
    {"PublicFirmwareHasSevenDigits", {"GA11234567"}, {}, [](RxState& s) { return s.Ident().publicFirmVersion.load(); },
     19088743},
    {"DiversityStatus", {"J0101"}, {}, [](RxState& s) { return int32_t{s.Digital().diversityStatus}; }, 1},
    {"P25UnitId", {"JB602123456789A"}, {7}, P25Unit, 0x56789A},
    {"P25TalkgroupId", {"JB602123456789A"}, {7}, P25Talkgroup, 0x1234},
    {"P25Mute", {"JB701"}, {8}, [](RxState& s) { return int32_t{s.Digital().p25Mute}; }, 1},
    {"P25StationConnect", {"JB801"}, {9}, [](RxState& s) { return int32_t{s.Digital().p25StConnect}; }, 1},
    {"CallSignHeader", {"JC6" + HexOf("\x48\x01\x02") + HexOf(Padded("JA1XYZ", 36))}, {3},
     [](RxState& s) { return CallSignByte(s, 0); }, 0x48},
    {"CallSign", {"JC6" + HexOf("\x48\x01\x02") + HexOf(Padded("JA1XYZ", 36))}, {3},
     [](RxState& s) { return CallSignByte(s, 3 + 5); }, 'Z'},
    {"TalkEnd", {"JC700"}, {4}, [](RxState& s) { return int32_t{s.Digital().talkEnd}; }, 0},
    {"Message", {"JC8" + HexOf(Padded("JA1XYZ  HELLO", 32))}, {5}, [](RxState& s) { return MessageByte(s, 8); }, 'H'},
    {"SlowData", {"JC903" + HexOf(std::string("abc\0\0", 5))}, {6}, SlowDataCount, 3},
    {"SlowDataOfNoBytesIsIgnored", {"JC900" + HexOf("abcde")}, {}, SlowDataCount, 0},
    {"SlowDataOfSixBytesIsIgnored", {"JC906" + HexOf("abcde")}, {}, SlowDataCount, 0},
    {"ScopeSamplesFromTheirBase", {"NE1F0" + kScopeSamples}, {}, [](RxState& s) { return s.ScopeSample(255); }, 0xF0},
    {"ScopeSamplesPastTheLastPointAreDropped", {"NE1F8" + kScopeSamples}, {},
     [](RxState& s) { return s.ScopeSample(255); }, 0x70},
    {"ScopeSamplesAnswerThePowerOn", {"NE100" + kScopeSamples}, {},
     [](RxState& s) { return s.Ident().powerOnStatus.Value(); }, 1},

    // Replies split across reads.
    {"ReplySplitAcrossReads", {"G", "A2", "000", "0123"}, {},
     [](RxState& s) { return s.Ident().privateFirmVersion.load(); }, 0x123},
    {"EventReplySplitAcrossReads", {"JB602", "1234", "56789A"}, {7}, P25Unit, 0x56789A},

    // Garbage, cut replies and lower-case hexadecimal digits.
    {"LineFeedCancelsAReply", {"G0\n05"}, {}, [](RxState& s) { return s.Ident().commandStatus.load(); }, 0},
    {"LowerCaseHexCancelsAReply", {"I00a"}, {}, [](RxState& s) { return s.Ident().powerOnStatus.Value(); }, 0},
    {"LowerCaseHexInALongReply", {"GA1123abcd"}, {}, [](RxState& s) { return s.Ident().publicFirmVersion.load(); },
     -1},
    {"GarbageAroundReplies", {"\x01zz\r\n", "I23F", "xyz~"}, {},
     [](RxState& s) { return s.Status(Rx::Main).cmeter.load(); }, 0x3F},
    {"CutReplyGivesWayToTheNextStartLetter", {"JB70", "I001"}, {1},
     [](RxState& s) { return int32_t{s.Digital().p25Mute}; }, 0},
    {"StartLetterInsideAReplyBeginsANewOne", {"G0G422"}, {},
     [](RxState& s) { return s.Ident().cpuVersion.load(); }, 0x22},
    {"DigitsAfterACompleteReplyCompleteNothing", {"I001", "0101"}, {1},
     [](RxState& s) { return StatusBits(s, Rx::Main); }, 0x01},
    {"UnknownPrefixCompletesAtItsDefaultLength", {"J40C8I101"}, {},
     [](RxState& s) { return s.Status(Rx::Main).smeter.load(); }, 1},
    {"FrequencyReplyIsSwallowed", {"K00433920000050200I101"}, {},
     [](RxState& s) { return s.Status(Rx::Main).smeter.load(); }, 1},
};

class ReplyFraming : public DrivenRxPortTest, public ::testing::WithParamInterface<FramingCase> {};

TEST_P(ReplyFraming, GivesItsStateFieldAndEvents)
{
    const FramingCase& c = GetParam();
    // Each string is a receive call of its own, so a reply cut between two of them passes only if
    // the port keeps its partial text from one call to the next.
    for (const std::string& read : c.reads)
        Receive(read);
    // Checks number and order too, so a reply that raised its event twice would fail.
    EXPECT_THAT(EventCodes(), ElementsAreArray(c.events));
    EXPECT_EQ(c.field(state_), c.value);
}

INSTANTIATE_TEST_SUITE_P(All, ReplyFraming, ::testing::ValuesIn(kFramingCases), CaseName());

using LinkEvents = DrivenRxPortTest;

TEST_F(LinkEvents, CarryTheRegisteredMessageAndLParam10)
{
    Receive("I001JC700");
    // Two replies in one read raise two events. The count stops the test here, since the loop
    // below would pass on an empty list.
    ASSERT_EQ(events_.size(), 2u);
    for (const Event& event : events_) {
        // Registering the same string again gives the same message number, so sender and listener
        // need to share only the name.
        EXPECT_EQ(event.message, platform::RegisterWindowMessage("WM_ORBAXKestRX"));
        EXPECT_EQ(event.lParam, 10);
    }
}

TEST_F(LinkEvents, WithoutAWindowOrWhileSuppressedRepliesAreStoredButRaiseNone)
{
    port_->SetNotifyWindow(0);
    Receive("JC700");
    EXPECT_EQ(state_.Digital().talkEnd, 0);

    port_->SetNotifyWindow(window_);
    port_->SuppressNotifications(true);
    Receive("JB701");
    EXPECT_EQ(state_.Digital().p25Mute, 1);
    // Neither reply left an event behind: the first had no window to go to, the second was
    // suppressed.
    EXPECT_THAT(events_, IsEmpty());

    port_->SuppressNotifications(false);
    Receive("JB700");
    // Just the new reply's event arrives; the one held back earlier is dropped, not delivered
    // late.
    EXPECT_THAT(EventCodes(), ElementsAre(rigcore::RxNotifyP25Mute));
}

// The order differs by reply: HB01 raises its event while the power-on status is still 0, whereas
// I001 has already set it to 1 when its event arrives.
TEST_F(LinkEvents, ScanAndWeatherAnswersRaiseTheirEventBeforeThePowerOnStatus)
{
    std::vector<int32_t> statusAtEvent;
    const platform::WindowHandle window =
        platform::CreateMessageWindow([&](uint32_t, platform::WParam, platform::LParam) {
            // Reads the status inside the callback, at the moment of the event. After Receive()
            // returns, the order could no longer be seen.
            statusAtEvent.push_back(state_.Ident().powerOnStatus.Value());
            return platform::MessageResult{0};
        });
    port_->SetNotifyWindow(window);

    Receive("HB01");
    // Opened anew so that the 1 seen at the second event comes from I001 and is not left over from
    // HB01.
    state_.Ident().powerOnStatus.Open();
    Receive("I001");
    EXPECT_THAT(statusAtEvent, ElementsAre(0, 1));
    // The fixture destroys only its own window, so this one has to be destroyed here, before the
    // vector its callback writes to goes away.
    platform::DestroyMessageWindow(window);
}

} // namespace
} // namespace link_testing
