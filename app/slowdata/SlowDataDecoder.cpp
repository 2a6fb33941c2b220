/*
 * Decode makes one pass over an event's bytes: it removes the escape coding, keeps each result for
 * the log and hands the same byte to Show, which builds the characters to display. No escape state
 * survives a call, but a waiting lead byte stays in LeadPending and LeadByte, so events must be
 * decoded in the order they arrive.
 */
#include "app/slowdata/SlowDataDecoder.h"

namespace slowdata {
namespace {

constexpr uint8_t kEscape = 0xFF;
constexpr uint8_t kCarriageReturn = 0x0D;
constexpr uint8_t kLineFeed = 0x0A;
constexpr uint8_t kBackspace = 0x08;

uint8_t Unescaped(uint8_t byte)
{
    switch (byte) {
    case 0x0D:
        return 0xFD;
    case 0x0E:
        return 0xFE;
    case 0x0F:
        return 0xFF;
    default:
        return 0x00;
    }
}

bool CompletesCharacter(uint8_t byte)
{
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

} // namespace

bool SlowDataDecoder::IsLeadByte(uint8_t byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xEF);
}

DecodedSlowData SlowDataDecoder::Decode(const uint8_t* bytes, std::size_t count)
{
    DecodedSlowData decoded;
    for (std::size_t i = 0; i < count; ++i) {
        uint8_t byte = bytes[i];
        if (byte == kEscape) {
            // Steps onto the escaped byte and checks the end before reading it: FF 0D 41 gives FD
            // 41, while a final FF adds nothing.
            if (++i == count)
                break;
            byte = Unescaped(bytes[i]);
        }
        decoded.bytes.push_back(byte);
        Show(byte, decoded.characters);
    }
    return decoded;
}

void SlowDataDecoder::Show(uint8_t byte, std::vector<std::string>& characters)
{
    if (doubleByte_) {
        if (LeadPending && CompletesCharacter(byte)) {
            LeadPending = false;
            characters.push_back({static_cast<char>(LeadByte), static_cast<char>(byte)});
            return;
        }
        // A byte that cannot complete the waiting character is taken on its
        // own, and the waiting byte is forgotten.
        LeadPending = false;
        // The byte may itself open a new character; otherwise it goes through the single-byte
        // rules below. After 0x82, a 0x20 cannot complete the character, so only the blank is
        // shown.
        if (IsLeadByte(byte)) {
            LeadPending = true;
            LeadByte = byte;
            return;
        }
    }
    if (IsPrintable(byte) || byte == kLineFeed || byte == kBackspace) {
        characters.emplace_back(1, static_cast<char>(byte));
    } else if (byte == kCarriageReturn) {
        characters.emplace_back(1, static_cast<char>(byte));
        if (lineEndCrLf_)
            characters.emplace_back(1, static_cast<char>(kLineFeed));
    }
}

bool SlowDataDecoder::IsPrintable(uint8_t byte) const
{
    if (doubleByte_)
        return (byte >= 0x20 && byte <= 0x7E) || (byte >= 0xA1 && byte <= 0xDF);
    return byte >= 0x20 && byte != 0x7F;
}

} // namespace slowdata
