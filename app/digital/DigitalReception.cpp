/*
 * Moves digital-call data from the MAIN receiver's link to the store, the event queue and the call
 * indications. OnLinkEvent looks the code up in a table and runs one handler, which fetches its
 * data itself, since the event brings only a code. For D-STAR headers and P25 calls the
 * indications are asked first and can take the event over, and then nothing is added to the store.
 * Otherwise the record is stored before it is shown. P25 events also leave their values in the
 * shared receiver RAM, taken over or not.
 */
#include "app/digital/DigitalReception.h"

#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/digital/DigitalCallIndications.h"
#include "app/digital/DigitalText.h"
#include "app/digital/indMessage.h"
#include "app/digital/indVRig.h"
#include "app/rxlogic/indRxFunc.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"
#include "link/RxNotify.h"

#include <algorithm>
#include <array>
#include <string>

namespace digital {
namespace {

using rxlogic::RxSlot;

// The D-STAR header's flag byte.
constexpr uint8_t kRepeaterBits = 0x07;
// 1 and 2 are values of the low three bits read as a number, not bits to test one by one.
constexpr uint8_t kRepeaterUnknown = 1;
constexpr uint8_t kUrUnknown = 2;
constexpr uint8_t kEmergencyBit = 0x08;
constexpr uint8_t kBreakInBit = 0x20;
constexpr uint8_t kRepeaterUpBit = 0x40;
constexpr uint8_t kDataBit = 0x80;

// The P25 call's flag byte.
constexpr uint8_t kP25EmergencyBit = 0x01;
constexpr uint8_t kP25GroupBit = 0x02;
constexpr uint8_t kP25IndividualBit = 0x04;
constexpr int32_t kTalkgroupMask = 0xFFFF;
constexpr int32_t kUnitMask = 0xFFFFFF;

// Call kinds of the call indications.
constexpr int kKindNone = 0;
constexpr int kKindEmergency = 1;
constexpr int kKindBreakIn = 2;

// The slow-data chunk as read (the link fills at most 5 bytes).
constexpr int kLargestChunk = 5;

// A field of the call-sign record: offset and length.
struct Field {
    std::size_t offset;
    std::size_t length;
};

// The five call-sign fields fill the 36-byte record without gaps; the message record shares the
// first two and has its text in bytes 12 to 31.
constexpr Field kCaller{0, 8};
constexpr Field kSuffix{8, 4};
constexpr Field kCalled{12, 8};
constexpr Field kRpt1{20, 8};
constexpr Field kRpt2{28, 8};
constexpr Field kMessageText{12, 20};

template <std::size_t N>
std::string Text(const std::array<uint8_t, N>& bytes, Field field)
{
    return FieldText(bytes.data() + field.offset, field.length);
}

std::string Star(bool set)
{
    return set ? "*" : "";
}

// The low bits win over the up bit: 0x41 gives RPT?, 0x40 gives RPT UP.
std::string RepeaterText(uint8_t flags)
{
    if ((flags & kRepeaterBits) == kRepeaterUnknown)
        return "RPT?";
    if ((flags & kRepeaterBits) == kUrUnknown)
        return "UR?";
    return (flags & kRepeaterUpBit) ? "RPT UP" : "";
}

// Emergency wins when both bits are set: 0x28 gives 1, 0x20 gives 2.
int CallKind(uint8_t flags)
{
    if (flags & kEmergencyBit)
        return kKindEmergency;
    return (flags & kBreakInBit) ? kKindBreakIn : kKindNone;
}

bool AllBlank(const dst_VRig_ReceiveCallSign& call)
{
    for (const std::string* field : {&call.Called, &call.Caller, &call.CallerSuffix, &call.RxRpt1, &call.RxRpt2}) {
        if (!TrimTrailing(*field).empty())
            return false;
    }
    return true;
}

struct Handler {
    uint32_t code;
    void (DigitalReception::*run)();
};

constexpr Handler kHandlers[] = {
    {rigcore::RxNotifyCallSign, &DigitalReception::OnDvCallSign},
    {rigcore::RxNotifyTalkEnd, &DigitalReception::OnDvTalkEnd},
    {rigcore::RxNotifyMessage, &DigitalReception::OnDvMessage},
    {rigcore::RxNotifySlowData, &DigitalReception::OnDvSlowData},
    {rigcore::RxNotifyP25RxID, &DigitalReception::OnP25RxId},
    {rigcore::RxNotifyP25Mute, &DigitalReception::OnP25Mute},
    {rigcore::RxNotifyP25StConnect, &DigitalReception::OnP25StationConnect},
};

} // namespace

DigitalReception::DigitalReception(indVRig& store, DigitalCallIndications& indications)
    : store_(store), indications_(indications)
{
}

bool DigitalReception::OnLinkEvent(uint32_t code)
{
    for (const Handler& handler : kHandlers) {
        if (handler.code == code) {
            (this->*handler.run)();
            return true;
        }
    }
    return false;
}

void DigitalReception::OnDvCallSign()
{
    std::array<uint8_t, 3> header{};
    std::array<uint8_t, 36> callSign{};
    rxlogic::CallRx<RxSlot::RsGetRxCallSign>(core::RxMain, header.data(), callSign.data());
    // One unfit byte drops the whole header, before the indications or the store see any of it.
    if (!std::all_of(callSign.begin(), callSign.end(), IsCallSignByte))
        return;
    const uint8_t flags = header[0];
    dst_VRig_ReceiveCallSign call;
    call.Called = Text(callSign, kCalled);
    call.Caller = Text(callSign, kCaller);
    call.CallerSuffix = Text(callSign, kSuffix);
    call.RxRpt1 = Text(callSign, kRpt1);
    call.RxRpt2 = Text(callSign, kRpt2);
    if (indications_.TakeDvHeader(AllBlank(call)))
        return;
    call.Mode = (flags & kDataBit) ? "" : "DV";
    call.Bk = Star(flags & kBreakInBit);
    call.Emr = Star(flags & kEmergencyBit);
    call.Status = RepeaterText(flags);
    store_.AddReceiveCallSign(call);
    indications_.ShowDvCallSign(call.Caller, call.CallerSuffix, {});
    indications_.SetDvCallKind(CallKind(flags));
}

void DigitalReception::OnDvTalkEnd()
{
    indications_.OnTalkEvent(rxlogic::CallRx<RxSlot::RsGetTalkEnd>(core::RxMain) != 0);
}

void DigitalReception::OnDvMessage()
{
    std::array<uint8_t, 32> received{};
    rxlogic::CallRx<RxSlot::RsGetRxMessage>(core::RxMain, received.data());
    const std::string caller = PrintableText(Text(received, kCaller));
    const std::string suffix = PrintableText(Text(received, kSuffix));
    const std::string message = PrintableText(Text(received, kMessageText));
    indMessage history(store_.GetMessageData());
    // Message and caller go in at the same index, because MessageGridRow reads both with one entry
    // number.
    history.InsertMessage(0, message);
    history.InsertCaller(0, caller, suffix);
    // Set before the post, so a handler of the event finds the new entry in the store.
    store_.SetMessageData(history.Data());
    sheet::EvMan().Post(sheet::EvDvMessageReceived);
    indications_.ShowDvCallSign(caller, suffix, message);
}

void DigitalReception::OnDvSlowData()
{
    // Runs until the link returns 0, so one event can drain several chunks. A count outside 1 to 5
    // is skipped without ending the loop and is not used as a length.
    for (;;) {
        std::array<uint8_t, 8> chunk{};
        const int32_t count = rxlogic::CallRx<RxSlot::RsGetSlowData>(core::RxMain, chunk.data());
        if (count == 0)
            return;
        if (count >= 1 && count <= kLargestChunk)
            sheet::EvMan().PostData(sheet::EvSlowData, chunk.data(), static_cast<std::size_t>(count));
    }
}

void DigitalReception::OnP25RxId()
{
    uint8_t flags = 0;
    int32_t talkgroup = 0;
    int32_t unit = 0;
    rxlogic::CallRx<RxSlot::RsGetP25RxID>(core::RxMain, &flags, &talkgroup, &unit);
    core::ram_rx_s& ram = core::Ram.rx[core::RxMain];
    // Cleared first and set again only for a group or individual call, so an event with neither
    // bit leaves the call inactive but still records its flags and IDs.
    ram.P25CallActive = 0;
    ram.P25CallFlags = flags;
    ram.P25CallTgid = talkgroup;
    ram.P25CallUnitId = unit;
    if (!(flags & (kP25GroupBit | kP25IndividualBit)))
        return;
    ram.P25CallActive = 1;
    if (indications_.TakeP25Call(flags, talkgroup, unit))
        return;
    // Group wins when both bits are set: flags 0x06 make a group call.
    const bool group = flags & kP25GroupBit;
    dst_VRig_ReceiveCallSign_P25 call;
    call.CallType = group ? "Group" : "Individual";
    // The mask keeps 24 bits, so 0x1000001 is stored as 1; the RAM and the indications get the
    // value unmasked.
    call.UnitId = std::to_string(unit & kUnitMask);
    // Empty rather than 0 for an individual call, because the grid shows 0 as a talkgroup.
    call.Tgid = group ? std::to_string(talkgroup & kTalkgroupMask) : "";
    call.Emr = Star(flags & kP25EmergencyBit);
    store_.AddReceiveCallSignP25(call);
    indications_.ShowP25Ids(flags, talkgroup, unit);
    indications_.SetP25Emergency(flags & kP25EmergencyBit);
}

void DigitalReception::OnP25Mute()
{
    // Only bit 0 counts: 2 ends the display, 3 leaves it.
    if (!(rxlogic::CallRx<RxSlot::RsGetP25Mute>(core::RxMain) & 1))
        indications_.EndP25Display();
}

void DigitalReception::OnP25StationConnect()
{
    indications_.StationConnectChecks();
}

} // namespace digital
