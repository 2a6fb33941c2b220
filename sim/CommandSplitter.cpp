#include "sim/CommandSplitter.h"

#include "sim/CommandTable.h"

#include <algorithm>

namespace sim {
namespace {

// Text longer than any command is cut here, so a host that never ends its
// lines, or never sends a command again, cannot make the receiver hold its
// text for ever.
constexpr size_t kLongestLine = 256;

ReceivedCommand Unparsed(std::string text)
{
    return {std::move(text), {}, {}};
}

// The command that text is, or text unparsed when it is none.
ReceivedCommand Decode(std::string text)
{
    const CommandMatch match = MatchCommand(text);
    if (match.kind != CommandMatch::Kind::Found || match.spec->Length() != text.size())
        return Unparsed(std::move(text));
    auto fields = ParseFields(*match.spec, text);
    if (!fields)
        return Unparsed(std::move(text));
    return {std::move(text), std::string(match.spec->prefix), std::move(*fields)};
}

} // namespace

std::optional<ReceivedCommand> CommandSplitter::Next()
{
    return lineEnds_ ? NextLine() : NextByLength();
}

std::optional<ReceivedCommand> CommandSplitter::NextLine()
{
    for (;;) {
        const size_t end = pending_.find('\n');
        if (end == std::string::npos) {
            if (pending_.size() < kLongestLine)
                return std::nullopt;
            return Unparsed(Take(pending_.size()));
        }
        std::string line = Take(end + 1);
        line.pop_back();
        if (!line.empty())
            return Decode(std::move(line));
    }
}

std::optional<ReceivedCommand> CommandSplitter::NextByLength()
{
    if (pending_.empty())
        return std::nullopt;
    // A command never holds a character that can begin one: where such a
    // character comes, the text before it ends.
    const auto start = std::find_if(pending_.begin() + 1, pending_.end(), IsCommandStart);
    const size_t available = static_cast<size_t>(start - pending_.begin());
    const bool ended = start != pending_.end() || available >= kLongestLine;
    const CommandMatch match = MatchCommand(pending_.substr(0, available));
    if (match.kind == CommandMatch::Kind::Found && available >= match.spec->Length())
        return Decode(Take(match.spec->Length()));
    if (ended)
        return Unparsed(Take(available));
    return std::nullopt;
}

std::string CommandSplitter::Take(size_t length)
{
    std::string taken = pending_.substr(0, length);
    pending_.erase(0, length);
    return taken;
}

} // namespace sim
