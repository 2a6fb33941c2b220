/*
 * Builds the frames the host sends and decodes the hex text the receiver sends back. Requests are
 * formatted as text and then converted to bytes, while data and end frames are appended piece by
 * piece behind a common header.
 */
#include "app/clonetransfer/CloneFrames.h"

#include "app/core/TextHelpers.h"

#include <cstdio>
#include <numeric>

namespace clonetransfer {
namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

// Hex digits lie between 0x30 and 0x46, so none can be taken for the FE or FD that delimit a
// frame.
void AppendHexByte(core::cmcBuff& out, uint8_t value)
{
    out.AppendByte(static_cast<uint8_t>(HexDigits[value >> 4]));
    out.AppendByte(static_cast<uint8_t>(HexDigits[value & 0x0F]));
}

std::optional<int> UpperHexDigit(uint8_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

void AppendHostHeader(core::cmcBuff& out, uint8_t command)
{
    const uint8_t header[] = {frame::Start, frame::Start, frame::ReceiverAddress, frame::HostAddress, command};
    out.AppendBytes(header, sizeof header);
}

} // namespace

core::cmcBuff RequestFrame(uint8_t command, int32_t code1, int32_t code2)
{
    char text[48];
    // The masks hold each code to four digits; a negative value would otherwise print eight and
    // lengthen the frame.
    std::snprintf(text, sizeof text, "FEFE EE EF %02X %04X %04X FD", static_cast<unsigned>(command),
                  static_cast<unsigned>(code1 & 0xFFFF), static_cast<unsigned>(code2 & 0xFFFF));
    return core::HexTextToBuff(text);
}

void AppendDataLineFrame(core::cmcBuff& out, const image::cmcEeprom& image, int address, int count)
{
    AppendHostHeader(out, frame::DataLine);
    // The line has room for a 16-bit address and an 8-bit count. Bytes 10 20 at 0x0120 make the
    // sum 0x53, so the checksum is AD and the text 0120021020AD.
    std::vector<uint8_t> line = {static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address & 0xFF),
                                 static_cast<uint8_t>(count)};
    for (int i = 0; i < count; ++i)
        line.push_back(image.GetByte(address + i));
    line.push_back(LineChecksum(line));
    for (const uint8_t byte : line)
        AppendHexByte(out, byte);
    out.AppendByte(frame::End);
}

core::cmcBuff EndFrame(int lineCount)
{
    core::cmcBuff out;
    AppendHostHeader(out, frame::EndOfData);
    out.AppendBytes(frame::MakerId.data(), static_cast<int>(frame::MakerId.size()));
    const auto count = LineCountText(lineCount);
    out.AppendBytes(count.data(), static_cast<int>(count.size()));
    out.AppendByte(frame::End);
    return out;
}

std::array<uint8_t, 2> LineCountText(int lineCount)
{
    // 300 lines wrap to 44, which is sent as "2C".
    const auto count = static_cast<uint8_t>(lineCount & 0xFF);
    return {static_cast<uint8_t>(HexDigits[count >> 4]), static_cast<uint8_t>(HexDigits[count & 0x0F])};
}

uint8_t LineChecksum(std::span<const uint8_t> bytes)
{
    const unsigned sum = std::accumulate(bytes.begin(), bytes.end(), 0u);
    // The outer mask turns 0x100 into 0 when the sum is already a multiple of 256.
    return static_cast<uint8_t>((0x100 - (sum & 0xFF)) & 0xFF);
}

// Empty text yields an empty vector, not nullopt; one bad digit discards the whole result.
std::optional<std::vector<uint8_t>> UpperHexBytes(std::span<const uint8_t> text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        const auto high = UpperHexDigit(text[i]);
        const auto low = UpperHexDigit(text[i + 1]);
        if (!high || !low)
            return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(*high << 4 | *low));
    }
    return bytes;
}

} // namespace clonetransfer
