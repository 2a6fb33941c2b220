/*
 * Stores what a complete receiver reply says in the receiver state record and tells the host about
 * the kinds it must react to. A frame is matched by its first characters against the
 * identification table, whose rows store one number each, and then against the action table, whose
 * rows name a member function and a receiver. The action decodes the hexadecimal digits after the
 * prefix, stores them, marks the power-on as answered where the reply counts as an answer, and
 * raises its event if it has one. Values are stored before the event, so a host reading on the
 * event finds them.
 */
#include "link/ReplyParser.h"

#include "link/HexField.h"

#include <array>
#include <cstdint>
#include <span>

namespace rigcore {
namespace {

// The identification answers: each stores one value.
struct IdentReply {
    std::string_view prefix;
    std::atomic<int32_t> Identification::*value;
    // The width fits the length at which the framer completes the reply: "GA1" has 10 characters,
    // 3 of prefix and 7 of digits, hence HexField7.
    uint32_t (*field)(std::string_view text);
};

constexpr IdentReply kIdentReplies[] = {
    {"G0", &Identification::commandStatus, HexField2},
    {"G2", &Identification::sciVersion, HexField2},
    {"G4", &Identification::cpuVersion, HexField2},
    {"GA0", &Identification::firmType, HexField2},
    {"GA1", &Identification::publicFirmVersion, HexField7},
    {"GA2", &Identification::privateFirmVersion, HexField7},
    {"GD", &Identification::unitOption, HexField2},
    {"GE", &Identification::matrixVersion, HexField2},
    {"GF", &Identification::matrix, HexField4},
};

// Status bits of the "I0"/"I4" replies.
constexpr uint32_t kBusyBit = 0x01;
constexpr uint32_t kAfOpenBit = 0x02;
constexpr uint32_t kVscBusyBit = 0x04;
constexpr uint32_t kSqlOpenBit = 0x08;
// Bits 0x10 and 0x40 have no constant here, and StatusBits drops them.
constexpr uint32_t kToneDetectedBit = 0x20;
constexpr uint32_t kRxErrorBit = 0x80;

// Slow-data chunks carry 1 to 5 bytes.
constexpr uint32_t kMostSlowDataBytes = 5;

// A band-scope reply carries 16 samples from its base point on.
constexpr int kScopeSamplesPerReply = 16;

// The text from position pos on; empty past its end.
std::string_view FieldAt(std::string_view text, size_t pos)
{
    // substr throws std::out_of_range for a position beyond the end, so a reply shorter than its
    // layout must be caught before the call.
    return pos < text.size() ? text.substr(pos) : std::string_view();
}

int32_t Value(std::string_view fields)
{
    return static_cast<int32_t>(HexField2(fields));
}

int32_t Flag(uint32_t bits, uint32_t bit)
{
    return (bits & bit) != 0 ? 1 : 0;
}

// Stores a value; whether it differs from the one it replaced.
bool Store(std::atomic<int32_t>& field, int32_t value)
{
    // The exchange swaps and hands back the old value in one atomic step, so no write from another
    // thread can slip between the comparison and the store.
    return field.exchange(value) != value;
}

EventDelivery Delivery(bool changed)
{
    return changed ? EventDelivery::Wait : EventDelivery::Join;
}

// Bytes written as pairs of hexadecimal digits.
void HexBytes(std::string_view text, std::span<uint8_t> bytes)
{
    // The size of bytes sets how much is decoded, not the length of text: bytes[3] comes from the
    // digits at positions 6 and 7, and past the end HexField2 is given empty text.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(HexField2(FieldAt(text, 2 * i)));
}

} // namespace

// One row of the action table. The receiver is part of the row, so "I0" and "I4" share StatusBits;
// replies that concern no single receiver carry Rx::Main, which their actions ignore.
struct ReplyParser::ReplyAction {
    std::string_view prefix;
    Action action;
    Rx rx;
};

// Every reply the link uses, apart from the identification answers.
const ReplyParser::ReplyAction ReplyParser::kReplyActions[] = {
    {"H1", &ReplyParser::PowerState, Rx::Main},
    {"H9", &ReplyParser::ScanStatus, Rx::Main},
    {"HD", &ReplyParser::ScanStatus, Rx::Sub},
    {"HB", &ReplyParser::WxAlertStatus, Rx::Main},
    {"HF", &ReplyParser::WxAlertStatus, Rx::Sub},
    {"I0", &ReplyParser::StatusBits, Rx::Main},
    {"I4", &ReplyParser::StatusBits, Rx::Sub},
    {"I1", &ReplyParser::SMeter, Rx::Main},
    {"I5", &ReplyParser::SMeter, Rx::Sub},
    {"I2", &ReplyParser::CentreMeter, Rx::Main},
    {"I6", &ReplyParser::CentreMeter, Rx::Sub},
    {"I3", &ReplyParser::Dtmf, Rx::Main},
    {"I7", &ReplyParser::Dtmf, Rx::Sub},
    {"J01", &ReplyParser::DiversityStatus, Rx::Main},
    {"JB6", &ReplyParser::P25RxId, Rx::Main},
    {"JB7", &ReplyParser::P25Mute, Rx::Main},
    {"JB8", &ReplyParser::P25StConnect, Rx::Main},
    {"JC6", &ReplyParser::CallSign, Rx::Main},
    {"JC7", &ReplyParser::TalkEnd, Rx::Main},
    {"JC8", &ReplyParser::Message, Rx::Main},
    {"JC9", &ReplyParser::SlowData, Rx::Main},
    {"NE1", &ReplyParser::ScopeSamples, Rx::Main},
};

ReplyParser::ReplyParser(RxState& state)
    : state_(state)
{
}

// The first matching row ends the search. No prefix in the two tables is the beginning of another,
// so the order of the rows does not change the result; a new prefix must keep to that or stand
// before the shorter one.
void ReplyParser::ParseReply(std::string_view frame, const RaiseEvent& raise)
{
    if (ParseIdentification(frame))
        return;
    for (const ReplyAction& reply : kReplyActions) {
        if (frame.starts_with(reply.prefix)) {
            (this->*reply.action)(reply.rx, frame.substr(reply.prefix.size()), raise);
            return;
        }
    }
}

// True ends the parsing of the frame. An identification answer therefore neither marks the
// power-on as answered nor raises an event.
bool ReplyParser::ParseIdentification(std::string_view frame)
{
    for (const IdentReply& reply : kIdentReplies) {
        if (frame.starts_with(reply.prefix)) {
            (state_.Ident().*reply.value) = static_cast<int32_t>(reply.field(frame.substr(reply.prefix.size())));
            return true;
        }
    }
    return false;
}

void ReplyParser::MarkAnswered()
{
    state_.Ident().powerOnStatus.MarkAnswered();
}

// The value 1 alone counts as an answer: "H101" marks the power-on as answered, "H100" leaves it
// as it was.
void ReplyParser::PowerState(Rx, std::string_view fields, const RaiseEvent&)
{
    if (Value(fields) == 1)
        MarkAnswered();
}

void ReplyParser::ScanStatus(Rx rx, std::string_view fields, const RaiseEvent& raise)
{
    AnswerRequest(Request::Scan, rx, fields, raise);
}

void ReplyParser::WxAlertStatus(Rx rx, std::string_view fields, const RaiseEvent& raise)
{
    AnswerRequest(Request::WxAlert, rx, fields, raise);
}

void ReplyParser::AnswerRequest(Request request, Rx rx, std::string_view fields, const RaiseEvent& raise)
{
    // The status is read through the record before and after the report, because the event depends
    // on what the host would read, not on the digits of the reply.
    const int32_t before = state_.RequestStatus(request, rx);
    state_.ReportRequestStatus(request, rx, Value(fields));
    raise(RxNotifyStatus, Delivery(state_.RequestStatus(request, rx) != before));
    MarkAnswered();
}

void ReplyParser::StatusBits(Rx rx, std::string_view fields, const RaiseEvent& raise)
{
    const uint32_t bits = HexField2(fields);
    ReceiverStatus& status = state_.Status(rx);
    // Every bit is stored, whichever changed.
    bool changed = Store(status.busy, Flag(bits, kBusyBit));
    // The |= evaluates its right side even when changed is already true; a || would skip the
    // remaining stores. The digits "21", for example, give busy 1 and toneDetected 1, and the
    // other four flags 0.
    changed |= Store(status.afOpen, Flag(bits, kAfOpenBit));
    changed |= Store(status.vscBusy, Flag(bits, kVscBusyBit));
    changed |= Store(status.sqlOpen, Flag(bits, kSqlOpenBit));
    changed |= Store(status.toneDetected, Flag(bits, kToneDetectedBit));
    changed |= Store(status.rxError, Flag(bits, kRxErrorBit));
    MarkAnswered();
    raise(RxNotifyStatus, Delivery(changed));
}

void ReplyParser::SMeter(Rx rx, std::string_view fields, const RaiseEvent&)
{
    state_.Status(rx).smeter = Value(fields);
    MarkAnswered();
}

void ReplyParser::CentreMeter(Rx rx, std::string_view fields, const RaiseEvent&)
{
    state_.Status(rx).cmeter = Value(fields);
    MarkAnswered();
}

void ReplyParser::Dtmf(Rx rx, std::string_view fields, const RaiseEvent&)
{
    state_.Status(rx).dtmf = Value(fields);
    MarkAnswered();
}

// Unlike the other status answers, this one does not mark the power-on as answered.
void ReplyParser::DiversityStatus(Rx, std::string_view fields, const RaiseEvent&)
{
    state_.Digital().diversityStatus = static_cast<uint8_t>(HexField2(fields));
}

void ReplyParser::P25RxId(Rx, std::string_view fields, const RaiseEvent& raise)
{
    // After the prefix come 2, 4 and 6 digits: "0100640003E8" gives 1, 100 and 1000. They are
    // stored in one call because they belong to one reply.
    state_.Digital().StoreP25RxId(static_cast<uint8_t>(HexField2(fields)),
                                  static_cast<int32_t>(HexField4(FieldAt(fields, 2))),
                                  static_cast<int32_t>(HexField6(FieldAt(fields, 6))));
    MarkAnswered();
    raise(RxNotifyP25RxID, EventDelivery::Wait);
}

void ReplyParser::P25Mute(Rx, std::string_view fields, const RaiseEvent& raise)
{
    state_.Digital().p25Mute = static_cast<uint8_t>(HexField2(fields));
    MarkAnswered();
    raise(RxNotifyP25Mute, EventDelivery::Wait);
}

void ReplyParser::P25StConnect(Rx, std::string_view fields, const RaiseEvent& raise)
{
    state_.Digital().p25StConnect = static_cast<uint8_t>(HexField2(fields));
    MarkAnswered();
    raise(RxNotifyP25StConnect, EventDelivery::Wait);
}

void ReplyParser::CallSign(Rx, std::string_view fields, const RaiseEvent& raise)
{
    std::array<uint8_t, DigitalRxData::kHeaderBytes> header;
    std::array<uint8_t, DigitalRxData::kCallSignBytes> callSign;
    HexBytes(fields, header);
    // The call sign begins where the header's digits end, two digits for each header byte. Both
    // arrays start uninitialised, and HexBytes writes each of their elements.
    HexBytes(FieldAt(fields, 2 * header.size()), callSign);
    state_.Digital().StoreCallSign(header, callSign);
    MarkAnswered();
    raise(RxNotifyCallSign, EventDelivery::Wait);
}

void ReplyParser::TalkEnd(Rx, std::string_view fields, const RaiseEvent& raise)
{
    state_.Digital().talkEnd = static_cast<uint8_t>(HexField2(fields));
    MarkAnswered();
    raise(RxNotifyTalkEnd, EventDelivery::Wait);
}

void ReplyParser::Message(Rx, std::string_view fields, const RaiseEvent& raise)
{
    std::array<uint8_t, DigitalRxData::kMessageBytes> message;
    HexBytes(fields, message);
    state_.Digital().StoreMessage(message);
    MarkAnswered();
    raise(RxNotifyMessage, EventDelivery::Wait);
}

void ReplyParser::SlowData(Rx, std::string_view fields, const RaiseEvent& raise)
{
    const uint32_t count = HexField2(fields);
    // A count outside 1 to 5 drops the reply before it has any effect: nothing is pushed, marked
    // or raised.
    if (count == 0 || count > kMostSlowDataBytes)
        return;
    std::array<uint8_t, SlowDataRing::kChunkBytes> bytes;
    // The whole chunk is decoded whatever the count says; the count is handed to the ring beside
    // it to tell how many bytes matter.
    HexBytes(FieldAt(fields, 2), bytes);
    state_.Digital().PushSlowData(static_cast<int32_t>(count), bytes);
    MarkAnswered();
    raise(RxNotifySlowData, EventDelivery::Wait);
}

void ReplyParser::ScopeSamples(Rx, std::string_view fields, const RaiseEvent&)
{
    const int32_t base = static_cast<int32_t>(HexField2(fields));
    std::array<uint8_t, kScopeSamplesPerReply> samples;
    HexBytes(FieldAt(fields, 2), samples);
    // The index is wider than the two-digit base, so it does not wrap at 256. Base "20" puts the
    // samples at 32 to 47.
    int32_t index = base;
    for (const uint8_t sample : samples)
        state_.SetScopeSample(index++, sample);
    MarkAnswered();
}

} // namespace rigcore
