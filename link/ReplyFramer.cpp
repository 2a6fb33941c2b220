#include "link/ReplyFramer.h"

#include <algorithm>
#include <iterator>

namespace rigcore {
namespace {

// The length of a reply by its start letter, letter included: G to O.
constexpr char kFirstStartLetter = 'G';
constexpr size_t kStartLetterLengths[] = {
    3,  // G, refined by the length table
    4,  // H
    4,  // I
    3,  // J, refined by the length table
    18, // K
    7,  // L
    21, // M
    37, // N
    53, // O
};
constexpr char kLastStartLetter = kFirstStartLetter + static_cast<char>(std::size(kStartLetterLengths)) - 1;

struct ReplyLength {
    std::string_view prefix;
    size_t length;
};

// The lengths of the "G" and "J" replies by their first characters. Where
// several prefixes agree with the characters so far, the last one wins:
// "GA" already expects the length of "GA2".
constexpr ReplyLength kReplyLengthTable[] = {
    {"G0", 4},   {"G1", 2},   {"G2", 4},   {"G3", 2},   {"G4", 4},   {"GA0", 5},  {"GA1", 10},
    {"GA2", 10}, {"GB0", 3},  {"GC", 2},   {"GD", 4},   {"GE", 4},   {"GF", 6},   {"J01", 5},
    {"JB6", 15}, {"JB7", 5},  {"JB8", 5},  {"JC6", 81}, {"JC7", 5},  {"JC8", 67}, {"JC9", 15},
};

constexpr size_t LongestReply()
{
    size_t longest = 0;
    for (size_t length : kStartLetterLengths)
        longest = std::max(longest, length);
    for (const ReplyLength& entry : kReplyLengthTable)
        longest = std::max(longest, entry.length);
    return longest;
}
// A reply in progress never holds more than it expects.
static_assert(LongestReply() <= ReplyFramer::kFrameBytes);

bool IsStartLetter(char c)
{
    return c >= kFirstStartLetter && c <= kLastStartLetter;
}

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

bool RefinesLength(char letter)
{
    return letter == 'G' || letter == 'J';
}

} // namespace

std::optional<std::string_view> ReplyFramer::FrameReplyChar(char c)
{
    if (IsStartLetter(c)) {
        StartReply(c);
        return std::nullopt;
    }
    if (!IsHexDigit(c)) {
        expected_ = 0;
        return std::nullopt;
    }
    // No reply in progress (none started, or the last one completed or was
    // cancelled): digits complete nothing until the next start letter.
    if (expected_ == 0)
        return std::nullopt;
    frame_[count_++] = c;
    if (RefinesLength(frame_[0]))
        RefineLength();
    if (count_ != expected_)
        return std::nullopt;
    expected_ = 0;
    return std::string_view(frame_.data(), count_);
}

void ReplyFramer::Cancel()
{
    count_ = 0;
    expected_ = 0;
}

void ReplyFramer::StartReply(char letter)
{
    frame_[0] = letter;
    count_ = 1;
    expected_ = kStartLetterLengths[letter - kFirstStartLetter];
}

void ReplyFramer::RefineLength()
{
    // Only while the reply so far is a prefix or the beginning of one: once
    // past its prefix a reply keeps what it expects.
    const std::string_view frame(frame_.data(), count_);
    for (const ReplyLength& entry : kReplyLengthTable) {
        if (entry.prefix.starts_with(frame))
            expected_ = entry.length;
    }
}

} // namespace rigcore
