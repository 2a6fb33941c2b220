#include "sim/CommandTable.h"

#include <algorithm>
#include <charconv>

namespace sim {
namespace {

constexpr CommandField D2{FieldRadix::Decimal, 2};
constexpr CommandField D8{FieldRadix::Decimal, 8};
constexpr CommandField D10{FieldRadix::Decimal, 10};
constexpr CommandField H2{FieldRadix::UpperHex, 2};
constexpr CommandField H4{FieldRadix::UpperHex, 4};
constexpr CommandField H6{FieldRadix::UpperHex, 6};
constexpr CommandField H8{FieldRadix::UpperHex, 8};
constexpr CommandField L8{FieldRadix::LowerHex, 8};

// MAIN and SUB twins sit side by side. No prefix begins another, so a
// command is known as soon as its prefix is complete.
constexpr CommandSpec kCommands[] = {
    // Frequency with mode, filter and the scan-data flag; frequency alone.
    {"K0", {D10, D2, D2, D2}}, {"K1", {D10, D2, D2, D2}},
    {"K2", {H8}}, {"K3", {H8}},
    // Per-receiver settings and requests.
    {"J40", {H2}}, {"J60", {H2}}, // AF gain
    {"J41", {H2}}, {"J61", {H2}}, // squelch
    {"J45", {H2}}, {"J65", {H2}}, // AGC
    {"J46", {H2}}, {"J66", {H2}}, // noise blanker
    {"J47", {H2}}, {"J67", {H2}}, // attenuator
    {"J48", {H2}}, {"J68", {H2}}, // receiver mute
    {"J50", {H2}}, {"J70", {H2}}, // VSC
    {"J51", {H2}}, {"J71", {H2}}, // CTCSS
    {"J52", {H4}}, {"J72", {H4}}, // DTCS
    {"J53", {H4}}, {"J73", {H4}}, // tone canceller
    {"J54", {H4}}, {"J74", {H4}}, // beep
    {"H8", {H2}}, {"HC", {H2}},   // scan
    {"H6", {H2}}, {"H7", {H2}},   // tone scan
    {"HA", {H2}}, {"HE", {H2}},   // weather alert
    // Settings of the whole receiver.
    {"J42", {H2}}, // squelch delay
    {"J43", {H2}}, // IF shift
    {"J00", {H2}}, // diversity
    {"JA2", {H2}}, // speaker
    {"J80", {H2}}, {"J81", {H2}}, {"J82", {H2}}, {"J83", {H2}}, // DSP unit, DSP, noise reduction, notch
    {"JB0", {H2}}, {"JB1", {H2}}, {"JB2", {H4}}, {"JB3", {H4}}, {"JB4", {H6}}, // P25 unit
    {"JC0", {H2}}, {"JC1", {H2}}, {"JC2", {H8, L8}},                          // D-STAR unit
    {"JC3", {H2}}, {"JC4", {H2}}, {"JC5", {H2}},
    // Band-scope sweep: point count, dwell, state, pitch.
    {"ME00001", {H2, H2, H2, D8}},
    // Power, identification queries and the end of the power-on sequence.
    {"H101"}, {"H100"}, {"H1?"}, {"G105"},
    {"G2?"}, {"G4?"}, {"GE?"}, {"GD?"}, {"GA0?"}, {"GA1?"}, {"GA2?"}, {"GF?"},
    {"G301"},
};

bool IsDigitOf(FieldRadix radix, char c)
{
    const bool decimal = c >= '0' && c <= '9';
    switch (radix) {
    case FieldRadix::Decimal:
        return decimal;
    case FieldRadix::UpperHex:
        return decimal || (c >= 'A' && c <= 'F');
    case FieldRadix::LowerHex:
        return decimal || (c >= 'a' && c <= 'f');
    }
    return false;
}

std::optional<int64_t> ParseField(CommandField field, std::string_view digits)
{
    const bool negative = field.radix == FieldRadix::Decimal && digits.starts_with('-');
    const std::string_view magnitude = digits.substr(negative ? 1 : 0);
    if (magnitude.empty() ||
        !std::all_of(magnitude.begin(), magnitude.end(), [field](char c) { return IsDigitOf(field.radix, c); }))
        return std::nullopt;
    int64_t value = 0;
    const int base = field.radix == FieldRadix::Decimal ? 10 : 16;
    const auto [end, error] = std::from_chars(magnitude.data(), magnitude.data() + magnitude.size(), value, base);
    if (error != std::errc() || end != magnitude.data() + magnitude.size())
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace

size_t CommandSpec::Length() const
{
    size_t length = prefix.size();
    for (const CommandField& field : fields)
        length += static_cast<size_t>(field.width);
    return length;
}

std::span<const CommandSpec> CommandTable()
{
    return kCommands;
}

bool IsCommandStart(char c)
{
    return std::any_of(std::begin(kCommands), std::end(kCommands),
                       [c](const CommandSpec& spec) { return spec.prefix.front() == c; });
}

CommandMatch MatchCommand(std::string_view text)
{
    bool longerPossible = false;
    const CommandSpec* found = nullptr;
    for (const CommandSpec& spec : kCommands) {
        const size_t common = std::min(spec.prefix.size(), text.size());
        if (spec.prefix.substr(0, common) != text.substr(0, common))
            continue;
        if (spec.prefix.size() > text.size())
            longerPossible = true;
        else
            found = &spec;
    }
    if (longerPossible)
        return {CommandMatch::Kind::NeedMore};
    if (found != nullptr)
        return {CommandMatch::Kind::Found, found};
    return {CommandMatch::Kind::Unknown};
}

std::optional<std::vector<int64_t>> ParseFields(const CommandSpec& spec, std::string_view text)
{
    std::vector<int64_t> values;
    size_t position = spec.prefix.size();
    for (const CommandField& field : spec.fields) {
        if (field.width == 0)
            break;
        const auto value = ParseField(field, text.substr(position, static_cast<size_t>(field.width)));
        if (!value)
            return std::nullopt;
        values.push_back(*value);
        position += static_cast<size_t>(field.width);
    }
    return values;
}

} // namespace sim
