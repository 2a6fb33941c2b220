#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace rigcore {

// Cuts the receiver's text into replies, one character at a time. A reply
// is a start letter ("G" to "O") and upper-case hexadecimal digits, with no
// separators and no line end: its length is fixed by its letter and, for "G"
// and "J" replies, by its first characters. A start letter always begins a
// new reply; any other character that is no digit cancels the reply in
// progress, and digits that follow a complete or cancelled reply are
// ignored until the next start letter.
class ReplyFramer {
public:
    // Room for the longest reply.
    static constexpr size_t kFrameBytes = 256;

    // Takes the next character; the complete reply when this one completed
    // it. The reply stays valid until the next call.
    std::optional<std::string_view> FrameReplyChar(char c);
    // Drops the reply in progress (a clone frame came between).
    void Cancel();

private:
    void StartReply(char letter);
    // Refines the expected length by the reply's first characters.
    void RefineLength();

    std::array<char, kFrameBytes> frame_{};
    size_t expected_ = 0; // total length at which the reply is complete; 0: none can
    size_t count_ = 0;    // characters stored so far
};

} // namespace rigcore
