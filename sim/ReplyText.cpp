/*
 * Builds the reply lines the simulator sends to the host. Each public function puts a fixed
 * prefix, chosen by receiver where main and sub differ, before its values and passes them through
 * Hex, which does all number formatting. Text and sample blocks go byte by byte through the two
 * Append helpers. Nothing is stored between calls, so the functions can be called in any order.
 */
#include "sim/ReplyText.h"

#include <algorithm>
#include <cstdio>

namespace sim::reply {
namespace {

constexpr size_t kCallSignBytes = 36;
constexpr size_t kMessageBytes = 32;
constexpr size_t kSlowDataBytes = 5;

std::string_view ByReceiver(Receiver receiver, std::string_view main, std::string_view sub)
{
    return receiver == Receiver::Main ? main : sub;
}

// Appends every byte as two hexadecimal digits.
void AppendHexBytes(std::string& reply, std::span<const uint8_t> bytes)
{
    // An empty prefix makes Hex return the digits alone, so the bytes 0x0A and 0xFF append "0AFF".
    for (const uint8_t byte : bytes)
        reply += Hex("", byte, 2);
}

// Appends the bytes of text, cut or padded with fill to size, as two
// hexadecimal digits each.
void AppendHexText(std::string& reply, std::string_view text, size_t size, char fill)
{
    // Cut before padding, so that the field has exactly size bytes for shorter, longer and empty
    // text alike.
    std::string bytes(text.substr(0, size));
    bytes.resize(size, fill);
    // The cast to uint8_t keeps a byte above 0x7F at two digits; sign extension of a negative char
    // would give eight.
    for (const char byte : bytes)
        reply += Hex("", static_cast<uint8_t>(byte), 2);
}

} // namespace

std::string Hex(std::string_view prefix, uint32_t value, int digits)
{
    char field[16];
    // The digits are a minimum width: 5 in two digits gives "05", while 0x123 gives "123".
    std::snprintf(field, sizeof field, "%0*X", digits, static_cast<unsigned>(value));
    return std::string(prefix) + field;
}

std::string Status(Receiver receiver, uint8_t bits)
{
    return Hex(ByReceiver(receiver, "I0", "I4"), bits, 2);
}

std::string SMeter(Receiver receiver, uint8_t level)
{
    return Hex(ByReceiver(receiver, "I1", "I5"), level, 2);
}

std::string CentreMeter(Receiver receiver, uint8_t level)
{
    return Hex(ByReceiver(receiver, "I2", "I6"), level, 2);
}

std::string Dtmf(Receiver receiver, uint8_t code)
{
    return Hex(ByReceiver(receiver, "I3", "I7"), code, 2);
}

std::string ScanStatus(Receiver receiver, uint8_t status)
{
    return Hex(ByReceiver(receiver, "H9", "HD"), status, 2);
}

std::string WeatherAlertStatus(Receiver receiver, uint8_t status)
{
    return Hex(ByReceiver(receiver, "HB", "HF"), status, 2);
}

std::string DiversityStatus(uint8_t status)
{
    return Hex("J01", status, 2);
}

std::string ScopeSamples(uint8_t base, std::span<const uint8_t, 16> samples)
{
    std::string reply = Hex("NE1", base, 2);
    AppendHexBytes(reply, samples);
    return reply;
}

std::string CallSign(std::span<const uint8_t, 3> header, std::string_view callSign)
{
    std::string reply = "JC6";
    AppendHexBytes(reply, header);
    AppendHexText(reply, callSign, kCallSignBytes, ' ');
    return reply;
}

std::string TalkEnd(uint8_t value)
{
    return Hex("JC7", value, 2);
}

std::string Message(std::string_view text)
{
    std::string reply = "JC8";
    AppendHexText(reply, text, kMessageBytes, ' ');
    return reply;
}

std::string SlowData(std::string_view data)
{
    const size_t count = std::min(data.size(), kSlowDataBytes);
    std::string reply = Hex("JC9", static_cast<uint32_t>(count), 2);
    // The count tells padding from data: "abc" gives "JC9", "03", then "6162630000".
    AppendHexText(reply, data, kSlowDataBytes, '\0');
    return reply;
}

std::string P25RxId(uint8_t callStatus, uint16_t talkgroupId, uint32_t unitId)
{
    // The mask keeps the unit ID within its six digits: 0x01ABCDEF is sent as "ABCDEF".
    return Hex("JB6", callStatus, 2) + Hex("", talkgroupId, 4) + Hex("", unitId & 0xFFFFFFu, 6);
}

std::string P25Mute(uint8_t value)
{
    return Hex("JB7", value, 2);
}

std::string P25StationConnect(uint8_t value)
{
    return Hex("JB8", value, 2);
}

} // namespace sim::reply
