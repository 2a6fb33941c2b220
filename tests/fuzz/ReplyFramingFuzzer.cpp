#include "link/ReplyFramer.h"
#include "link/ReplyParser.h"
#include "link/RxState.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// The receiver's text, character by character, through the reply framer and
// the parser into a state record. Every reply the framer hands on must be a
// start letter followed by upper-case hexadecimal digits.
namespace {

bool IsReplyText(std::string_view reply)
{
    if (reply.empty() || reply.size() > rigcore::ReplyFramer::kFrameBytes || reply[0] < 'G' || reply[0] > 'O')
        return false;
    for (char c : reply.substr(1)) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    rigcore::RxState state;
    rigcore::ReplyFramer framer;
    rigcore::ReplyParser parser(state);
    for (size_t i = 0; i < size; ++i) {
        const auto reply = framer.FrameReplyChar(static_cast<char>(data[i]));
        if (!reply)
            continue;
        if (!IsReplyText(*reply))
            __builtin_trap();
        parser.ParseReply(*reply, [](rigcore::RxNotify, rigcore::EventDelivery) {});
    }
    return 0;
}
