/*
 * Builds the text of the receiver's commands, without sending it or adding a line end. Settings
 * are table-driven: ForPending finds the row of a pending flag, reads the value and its gate from
 * the receiver state at the moment of the call, and formats them as the row's wire form says. A
 * flag without a command of its own gives an empty string. The builders that take their values
 * from the caller alone give no command when a value does not fit its field.
 */
#include "link/CommandSet.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace rigcore {
namespace {

// How a setting goes on the wire.
enum class Wire : uint8_t {
    None,           // no command of its own
    FreqModeFilter, // "K0"/"K1"
    Hex,            // the value in hexadecimal digits
    ZeroWhileGated, // 0 while the gate setting is on, else the value
    Squelch,        // as ZeroWhileGated, and a level of 0 goes out as 1
    Fixed,          // the prefix alone, whatever the value
    CallSign,       // the two words of the call sign set
};

// IsDual reports the DualOnly rows; ForPending builds their commands all the same, so the model
// has to be checked by the caller.
enum class Model : uint8_t { Both, DualOnly };

// One row of the table. Setting::Count as value or gate means that the row has none. digits counts
// only for Wire::Hex: the gated forms write two digits and the call sign eight per word, whatever
// stands here.
struct SettingCommand {
    Pending pending;
    Wire wire;
    const char* prefix;
    Setting value;
    int digits;
    Model model;
    Setting gate;
};

constexpr SettingCommand NoCommand(Pending pending)
{
    return {pending, Wire::None, "", Setting::Count, 0, Model::Both, Setting::Count};
}

// The row names no value, because FreqModeFilter reads frequency, mode and filter from the state
// itself.
constexpr SettingCommand Retune(Pending pending, Model model)
{
    return {pending, Wire::FreqModeFilter, "", Setting::Count, 0, model, Setting::Count};
}

constexpr SettingCommand Hex(Pending pending, const char* prefix, Setting value, int digits = 2, Model model = Model::Both)
{
    return {pending, Wire::Hex, prefix, value, digits, model, Setting::Count};
}

constexpr SettingCommand HexDual(Pending pending, const char* prefix, Setting value, int digits = 2)
{
    return Hex(pending, prefix, value, digits, Model::DualOnly);
}

constexpr SettingCommand Gated(Pending pending, Wire wire, const char* prefix, Setting value, Setting gate, Model model)
{
    return {pending, wire, prefix, value, 2, model, gate};
}

// A row's position is the numeric value of its flag, so a new flag needs its row at the same place
// as in Pending. Mode and filter have no command here because their values travel in "K0"/"K1";
// the moni settings act as the gates of the squelch rows.
constexpr SettingCommand kSettingCommands[] = {
    Retune(Pending::FreqMain, Model::Both),
    Retune(Pending::FreqSub, Model::DualOnly),
    NoCommand(Pending::PllRefMain),
    NoCommand(Pending::PllRefSub),
    NoCommand(Pending::ModeMain),
    NoCommand(Pending::ModeSub),
    NoCommand(Pending::FilterMain),
    NoCommand(Pending::FilterSub),
    Gated(Pending::AfMain, Wire::ZeroWhileGated, "J40", Setting::AfGainMain, Setting::AfMuteMain, Model::Both),
    Gated(Pending::AfSub, Wire::ZeroWhileGated, "J60", Setting::AfGainSub, Setting::AfMuteSub, Model::DualOnly),
    Gated(Pending::SqlMain, Wire::Squelch, "J41", Setting::SqlMain, Setting::MoniMain, Model::Both),
    Hex(Pending::SqlDly, "J42", Setting::SqlDly),
    Gated(Pending::SqlSub, Wire::Squelch, "J61", Setting::SqlSub, Setting::MoniSub, Model::DualOnly),
    NoCommand(Pending::MoniMain),
    NoCommand(Pending::MoniSub),
    Hex(Pending::IfShift, "J43", Setting::IfShift),
    Hex(Pending::AgcMain, "J45", Setting::AgcMain),
    HexDual(Pending::AgcSub, "J65", Setting::AgcSub),
    Hex(Pending::NbMain, "J46", Setting::NbMain),
    HexDual(Pending::NbSub, "J66", Setting::NbSub),
    NoCommand(Pending::AfcMain),
    NoCommand(Pending::AfcSub),
    Hex(Pending::AttMain, "J47", Setting::AttMain),
    HexDual(Pending::AttSub, "J67", Setting::AttSub),
    Hex(Pending::VscMain, "J50", Setting::VscMain),
    HexDual(Pending::VscSub, "J70", Setting::VscSub),
    Hex(Pending::CtcssMain, "J51", Setting::CtcssMain),
    HexDual(Pending::CtcssSub, "J71", Setting::CtcssSub),
    Hex(Pending::DtcsMain, "J52", Setting::DtcsMain, 4),
    HexDual(Pending::DtcsSub, "J72", Setting::DtcsSub, 4),
    HexDual(Pending::Diversity, "J00", Setting::Diversity),
    Hex(Pending::ToneCancelerMain, "J53", Setting::ToneCancelerMain, 4),
    HexDual(Pending::ToneCancelerSub, "J73", Setting::ToneCancelerSub, 4),
    HexDual(Pending::P25Power, "JB0", Setting::P25Power),
    HexDual(Pending::P25Mode, "JB1", Setting::P25Mode),
    HexDual(Pending::P25Nac, "JB2", Setting::P25Nac, 4),
    HexDual(Pending::P25Tgid, "JB3", Setting::P25Tgid, 4),
    HexDual(Pending::P25UnitId, "JB4", Setting::P25UnitId, 6),
    HexDual(Pending::DsPower, "JC0", Setting::DsPower),
    HexDual(Pending::DsMode, "JC1", Setting::DsMode),
    {Pending::DsCallSignSet, Wire::CallSign, "JC2", Setting::Count, 8, Model::DualOnly, Setting::Count},
    HexDual(Pending::DsDsql, "JC3", Setting::DsDsql),
    HexDual(Pending::DsBaud, "JC5", Setting::DsBaud),
    HexDual(Pending::MoniType, "JC4", Setting::MoniType),
    Hex(Pending::Speaker, "JA2", Setting::Speaker),
    {Pending::DspUnit, Wire::Fixed, "J8001", Setting::DspUnit, 0, Model::Both, Setting::Count},
    Hex(Pending::DspOn, "J81", Setting::DspOn),
    Hex(Pending::DspNr, "J82", Setting::DspNr),
    Hex(Pending::DspAn, "J83", Setting::DspAn),
};

// Compares each row's flag with a running count, so that a swapped, doubled or missing row stops
// the build. Without it CommandOf, which indexes directly, could return the row of another
// setting.
constexpr bool CommandsFollowThePendingFlags()
{
    int i = 0;
    for (const SettingCommand& command : kSettingCommands)
        if (static_cast<int>(command.pending) != i++)
            return false;
    return i == kPendingCount;
}
static_assert(CommandsFollowThePendingFlags(), "one row per pending flag, in the order of Pending");

const SettingCommand& CommandOf(Pending pending)
{
    return kSettingCommands[static_cast<size_t>(pending)];
}

constexpr uint32_t kByte = 0xFF;
// The largest pitch that still takes eight decimal digits; one more would lengthen the scope
// command.
constexpr uint32_t kEightDigits = 99999999;
// The K0 field that carries twice the scan flag holds two digits.
constexpr uint32_t kWidestScanFlag = 49;
// Longer than any command, as the link's command buffer is.
constexpr size_t kCommandBytes = 64;

template <typename... Args>
std::string Format(const char* format, Args... args)
{
    char text[kCommandBytes];
    // Cuts whatever goes past 63 characters, keeping room for the terminator. The scope command,
    // with 21 characters, stays well below that.
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// The prefix and the value in capital hex digits, at least `digits` of
// them with leading zeros, as "%s%0*X" writes it. The commands a scan
// sends on every step are of this form, so it does without the format
// parser.
std::string HexCommand(std::string_view prefix, uint32_t value, int digits)
{
    constexpr char kDigits[] = "0123456789ABCDEF";
    // Eight digits hold any 32-bit value. They are collected lowest first and read back from the
    // end.
    char reversed[8];
    int count = 0;
    // Runs at least once, so that 0 still gives a digit. For "J52", 0x1A3 and 4 digits it collects
    // 3, A, 1; one zero is padded and the text is "J5201A3".
    do {
        reversed[count++] = kDigits[value & 0xF];
        value >>= 4;
    } while (value != 0);
    std::string text(prefix);
    // A value with more digits than asked for makes the difference negative; max turns that into
    // no padding instead of a huge unsigned length, and the value is written whole.
    text.append(static_cast<size_t>(std::max(digits - count, 0)), '0');
    while (count > 0)
        text += reversed[--count];
    return text;
}

bool Fits(int32_t value, uint32_t widest)
{
    return value >= 0 && static_cast<uint32_t>(value) <= widest;
}

// Refuses instead of clipping: 255 goes out as FF, while 256 or -1 gives no command.
std::optional<std::string> ByteCommand(const char* prefix, int32_t value)
{
    if (!Fits(value, kByte))
        return std::nullopt;
    return HexCommand(prefix, static_cast<uint32_t>(value), 2);
}

const char* ForReceiver(Rx rx, const char* main, const char* sub)
{
    return rx == Rx::Main ? main : sub;
}

} // namespace

CommandSet::CommandSet(const RxState& state)
    : state_(state)
{
}

std::string CommandSet::ForPending(Pending pending) const
{
    const SettingCommand& command = CommandOf(pending);
    // Setting::Count is no setting, so the state is asked only when the row names one; the same
    // holds for the gate, where any value but 0 counts as on.
    const uint32_t value = command.value == Setting::Count ? 0 : state_.Get(command.value);
    const bool gated = command.gate != Setting::Count && state_.Get(command.gate) != 0;
    switch (command.wire) {
    case Wire::None:
        return {};
    case Wire::FreqModeFilter:
        // Only the two frequency rows have this form, so a flag other than FreqMain means the sub
        // receiver. The scan flag is 0 here; a caller that has one uses FreqModeFilter directly.
        return FreqModeFilter(pending == Pending::FreqMain ? Rx::Main : Rx::Sub, 0);
    case Wire::Hex:
        return HexCommand(command.prefix, value, command.digits);
    case Wire::ZeroWhileGated:
        return HexCommand(command.prefix, gated ? 0 : value, 2);
    case Wire::Squelch:
        // A level of 00 is kept for the gate: on the main receiver level 7 gives "J4107" and level
        // 0 gives "J4101", but both give "J4100" while MoniMain is on.
        return HexCommand(command.prefix, gated ? 0 : std::max(value, 1u), 2);
    case Wire::Fixed:
        return command.prefix;
    case Wire::CallSign: {
        const auto words = state_.DsCallSignWords();
        return Format("%s%08X%08x", command.prefix, words[0], words[1]);
    }
    }
    return {};
}

std::string CommandSet::FreqModeFilter(Rx rx, uint32_t scanFlag) const
{
    const ReceiverSettings& settings = SettingsOf(rx);
    // Decimal fields padded with zeros: main receiver, frequency 145000000, mode 5, filter 2 and
    // scan flag 1 give "K00145000000050202". A scan flag above 49 goes out as 98, since twice 50
    // would need a third digit.
    return Format("K%zu%010u%02u%02u%02u", Index(rx), state_.Get(settings.freq), state_.Get(settings.mode),
                  state_.Get(settings.filter), 2 * std::min(scanFlag, kWidestScanFlag));
}

// Carries neither mode nor filter: 145000000 on the main receiver gives "K208A48640".
std::string CommandSet::FreqHex(Rx rx) const
{
    return HexCommand(ForReceiver(rx, "K2", "K3"), state_.Get(SettingsOf(rx).freq), 8);
}

bool CommandSet::IsDual(Pending pending)
{
    return CommandOf(pending).model == Model::DualOnly;
}

std::optional<std::string> CommandSet::Mute(Rx rx, int32_t value)
{
    return ByteCommand(ForReceiver(rx, "J48", "J68"), value);
}

std::optional<std::string> CommandSet::Beep(Rx rx, int32_t high, int32_t low)
{
    // One value out of range drops the whole command, since a third digit in high would shift low
    // out of its place.
    if (!Fits(high, kByte) || !Fits(low, kByte))
        return std::nullopt;
    return Format("%s%02X%02X", ForReceiver(rx, "J54", "J74"), high, low);
}

std::optional<std::string> CommandSet::Scan(Rx rx, int32_t value)
{
    return ByteCommand(ForReceiver(rx, "H8", "HC"), value);
}

std::optional<std::string> CommandSet::ToneScan(Rx rx, int32_t value)
{
    return ByteCommand(ForReceiver(rx, "H6", "H7"), value);
}

std::optional<std::string> CommandSet::WxAlert(Rx rx, int32_t value)
{
    return ByteCommand(ForReceiver(rx, "HA", "HE"), value);
}

std::optional<std::string> CommandSet::Scope(int32_t state, int32_t points, int32_t dwell, int32_t pitch)
{
    if (!Fits(state, kByte) || !Fits(points, kByte) || !Fits(dwell, kByte) || !Fits(pitch, kEightDigits))
        return std::nullopt;
    // The order differs from the parameters: points, dwell and state in hex, then pitch in
    // decimal. State 1, points 16, dwell 10 and pitch 12500 give "ME00001100A0100012500".
    return Format("ME00001%02X%02X%02X%08d", points, dwell, state, pitch);
}

// The same text as the AF row gives for a gain of 0, but without reading or changing the state, so
// the AF setting is still there to be restored.
std::string CommandSet::AfOff(Rx rx)
{
    return ForReceiver(rx, "J4000", "J6000");
}

} // namespace rigcore
