#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace sim {

// How the digits of a command field are written.
enum class FieldRadix {
    Decimal,  // decimal digits, a leading '-' allowed
    UpperHex, // hexadecimal digits 0-9, A-F
    LowerHex, // hexadecimal digits 0-9, a-f
};

struct CommandField {
    FieldRadix radix;
    int width; // 0: no field
};

// One command the host sends: its fixed leading text and the fields that
// follow it without separators. Fixed commands and queries have no fields.
struct CommandSpec {
    std::string_view prefix;
    std::array<CommandField, 4> fields;

    // Total length in characters, prefix included.
    size_t Length() const;
};

// Every command the host sends.
std::span<const CommandSpec> CommandTable();

// Whether c can begin a command; it never occurs inside one.
bool IsCommandStart(char c);

// What the beginning of text is, measured against the table.
struct CommandMatch {
    enum class Kind {
        Found,    // spec's prefix begins text (its fields may still be missing)
        NeedMore, // text is the beginning of at least one prefix
        Unknown,  // no command begins this way
    };
    Kind kind;
    const CommandSpec* spec = nullptr; // set when Found
};
CommandMatch MatchCommand(std::string_view text);

// The field values of a complete command, text being exactly spec's length;
// nullopt when a field holds a character its radix does not allow.
std::optional<std::vector<int64_t>> ParseFields(const CommandSpec& spec, std::string_view text);

} // namespace sim
