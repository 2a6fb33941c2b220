#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sim {

// One command as the receiver took it from the line.
struct ReceivedCommand {
    std::string text;            // as received, without its line end
    std::string prefix;          // the command's prefix; empty when unparsed
    std::vector<int64_t> fields; // the field values, in order

    bool Parsed() const { return !prefix.empty(); }
    bool operator==(const ReceivedCommand&) const = default;
};

// Cuts the host's text into commands. With line ends every command ends with
// a line feed; without, commands follow each other directly and each is
// known by its prefix and cut at its length from the command table. Text that
// is no command comes out unparsed: a line that is no complete command, or,
// without line ends, the text up to the next character that can begin a
// command, so the next command is taken whole. Unparsed text comes out once
// that character has arrived, or once it has grown longer than any command.
class CommandSplitter {
public:
    // The line-end rule takes effect with the next command.
    void SetLineEnds(bool on) { lineEnds_ = on; }
    bool LineEnds() const { return lineEnds_; }

    void Append(char c) { pending_.push_back(c); }
    // The next complete command, nullopt until more text arrives.
    std::optional<ReceivedCommand> Next();

private:
    std::optional<ReceivedCommand> NextLine();
    std::optional<ReceivedCommand> NextByLength();
    // Takes the first length characters of the pending text.
    std::string Take(size_t length);

    std::string pending_;
    bool lineEnds_ = true;
};

} // namespace sim
