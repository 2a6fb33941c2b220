#pragma once

#include "app/image/cmcEeprom.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace cloning {

// The clone version this editor writes: into clone files and, as four BCD
// bytes, into the header of every image it normalises.
inline constexpr std::string_view CloneVersion = "2.20-000";

// "d.dd-ddd" as BCD: the first digit, the two after the point, the first
// after the dash, the last two.
constexpr std::array<uint8_t, 4> VersionStampOf(std::string_view version)
{
    auto digit = [&](std::size_t i) { return static_cast<uint8_t>(version[i] - '0'); };
    return {digit(0), static_cast<uint8_t>(digit(2) << 4 | digit(3)), digit(5), static_cast<uint8_t>(digit(6) << 4 | digit(7))};
}

// An image the editor can take for the model: format version below 2, the
// model's flag and, when asked, the format identifier.
bool CheckImageHeader(const image::cmcEeprom& image, int model, bool withIdentifier);

// The header of a normalised image: the defaults' identifier, format version
// 1, the model's flag and the version stamp.
void StampImageHeader(image::cmcEeprom& image, const image::cmcEeprom& defaults, int model);

} // namespace cloning
