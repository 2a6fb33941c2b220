#pragma once

#include "link/RxNotify.h"
#include "link/RxSettings.h"
#include "link/RxState.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace rigcore {

// How a link event is to reach the host.
enum class EventDelivery : uint8_t {
    // The host is to see the state of this reply before the next reply
    // changes it: the reader waits until the host took the event.
    Wait,
    // The reply changed no value the host reads: its event may join one
    // still waiting for the host, and the reader goes on.
    Join,
};

// Turns each complete reply of the receiver into what it reports: the
// values go into the receiver state record, and a reply the host must react
// to raises a link event. Runs on the port's reader thread only.
class ReplyParser {
public:
    using RaiseEvent = std::function<void(RxNotify, EventDelivery)>;

    explicit ReplyParser(RxState& state);

    // Parses one complete reply (letter included); replies the link does not
    // use are ignored. Events are raised through raise, in their order
    // against the power-on status: for the scan and weather-alert answers
    // before it is set, for the others after.
    void ParseReply(std::string_view frame, const RaiseEvent& raise);

private:
    // The fields of a reply follow its prefix.
    using Action = void (ReplyParser::*)(Rx rx, std::string_view fields, const RaiseEvent& raise);
    struct ReplyAction;
    static const ReplyAction kReplyActions[];

    bool ParseIdentification(std::string_view frame);
    // The receiver has answered since the power-on.
    void MarkAnswered();
    // The status that settles a scan or weather-alert request; its event
    // waits for the host when the status the host reads changed.
    void AnswerRequest(Request request, Rx rx, std::string_view fields, const RaiseEvent& raise);

    void PowerState(Rx rx, std::string_view fields, const RaiseEvent& raise);
    void ScanStatus(Rx rx, std::string_view fields, const RaiseEvent& raise);
    void WxAlertStatus(Rx rx, std::string_view fields, const RaiseEvent& raise);
    void StatusBits(Rx rx, std::string_view fields, const RaiseEvent& raise);
    void SMeter(Rx rx, std::string_view fields, const RaiseEvent& raise);
    void CentreMeter(Rx rx, std::string_view fields, const RaiseEvent& raise);
    void Dtmf(Rx rx, std::string_view fields, const RaiseEvent& raise);
    void DiversityStatus(Rx rx, std::string_view fields, const RaiseEvent& raise);
    void P25RxId(Rx rx, std::string_view fields, const RaiseEvent& raise);
    void P25Mute(Rx rx, std::string_view fields, const RaiseEvent& raise);
    void P25StConnect(Rx rx, std::string_view fields, const RaiseEvent& raise);
    void CallSign(Rx rx, std::string_view fields, const RaiseEvent& raise);
    void TalkEnd(Rx rx, std::string_view fields, const RaiseEvent& raise);
    void Message(Rx rx, std::string_view fields, const RaiseEvent& raise);
    void SlowData(Rx rx, std::string_view fields, const RaiseEvent& raise);
    void ScopeSamples(Rx rx, std::string_view fields, const RaiseEvent& raise);

    RxState& state_;
};

} // namespace rigcore
