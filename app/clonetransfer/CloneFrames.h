#pragma once

#include "app/core/cmcBuff.h"
#include "app/image/cmcEeprom.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace clonetransfer {

// The frames of the receiver's clone protocol. The host sends
// FE FE EE EF cmd payload FD; the receiver answers with one or more FE,
// EF EE, cmd, payload, FD. Data lines travel as upper-case ASCII hex.
namespace frame {

inline constexpr uint8_t Start = 0xFE;
inline constexpr uint8_t End = 0xFD;
inline constexpr uint8_t ReceiverAddress = 0xEE;
inline constexpr uint8_t HostAddress = 0xEF;

inline constexpr uint8_t Identify = 0xE0;
inline constexpr uint8_t Identity = 0xE1;
inline constexpr uint8_t Read = 0xE2;
inline constexpr uint8_t Write = 0xE3;
inline constexpr uint8_t DataLine = 0xE4;
inline constexpr uint8_t EndOfData = 0xE5;
inline constexpr uint8_t WriteAccepted = 0xE6;

// A received frame as the driver keeps it: FE EF EE cmd payload (no FD).
inline constexpr int CommandAt = 3;
inline constexpr int PayloadAt = 4;

// The maker identification the end frames carry, the same both ways.
inline constexpr std::array<uint8_t, 9> MakerId = {'Z', 'A', 'R', 'N', 'C', 'L', 'O', 'N', 'E'};

} // namespace frame

// E0, E2 or E3 with the two model codes.
core::cmcBuff RequestFrame(uint8_t command, int32_t code1, int32_t code2);

// Appends the E4 frame of count image bytes from address.
void AppendDataLineFrame(core::cmcBuff& out, const image::cmcEeprom& image, int address, int count);

// E5: the maker identification and the line count modulo 256.
core::cmcBuff EndFrame(int lineCount);

// The text "%02X" of the line count modulo 256.
std::array<uint8_t, 2> LineCountText(int lineCount);

// The byte that makes the sum of the bytes and itself 0 modulo 256.
uint8_t LineChecksum(std::span<const uint8_t> bytes);

// The bytes that pairs of upper-case hex digits spell; nothing for an odd
// length or any other character.
std::optional<std::vector<uint8_t>> UpperHexBytes(std::span<const uint8_t> text);

} // namespace clonetransfer
