/*
 * Keeps the image in a single vector whose length is also the record of the image's size, so the
 * bounds tests follow a resize without further bookkeeping. Single-byte access tests its address
 * first, and the block copies test address and length together. Comparing two images compares
 * their sizes as well as their bytes.
 */
#include "app/image/cmcEeprom.h"

#include "app/core/InternalFault.h"

#include <algorithm>

namespace image {

cmcEeprom::cmcEeprom(int size)
{
    SetSize(size);
}

void cmcEeprom::SetSize(int size)
{
    // A negative size is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned count.
    bytes_.assign(static_cast<std::size_t>(std::max(size, 0)), 0);
}

int cmcEeprom::GetSize() const
{
    return static_cast<int>(bytes_.size());
}

bool cmcEeprom::IsValidAddress(int address) const
{
    return address >= 0 && address < GetSize();
}

void cmcEeprom::SetByte(int address, uint8_t value)
{
    if (!IsValidAddress(address))
        core::RaiseInternalFault("Out of EEPROM image address (SetByte).");
    bytes_[static_cast<std::size_t>(address)] = value;
}

uint8_t cmcEeprom::GetByte(int address) const
{
    if (!IsValidAddress(address))
        core::RaiseInternalFault("Out of EEPROM image address (GetByte).");
    return bytes_[static_cast<std::size_t>(address)];
}

void cmcEeprom::Fill(uint8_t value)
{
    std::fill(bytes_.begin(), bytes_.end(), value);
}

bool cmcEeprom::IsValidSpan(int address, std::size_t count) const
{
    // Compares count with the bytes left instead of adding it to the address, so a huge count
    // cannot wrap around. The address test must come first, as it keeps the subtraction from going
    // below zero. In a 16-byte image, address 12 leaves room for 4.
    return count > 0 && IsValidAddress(address) && count <= bytes_.size() - static_cast<std::size_t>(address);
}

void cmcEeprom::WriteBytes(int address, std::span<const uint8_t> source)
{
    if (IsValidSpan(address, source.size()))
        std::copy(source.begin(), source.end(), bytes_.begin() + address);
}

void cmcEeprom::ReadBytes(int address, std::span<uint8_t> destination) const
{
    if (IsValidSpan(address, destination.size()))
        std::copy_n(bytes_.begin() + address, destination.size(), destination.begin());
}

void cmcEeprom::Assign(const cmcEeprom& other)
{
    bytes_ = other.bytes_;
}

bool cmcEeprom::IsEqual(const cmcEeprom& other) const
{
    return bytes_ == other.bytes_;
}

bool cmcEeprom::IsDifferent(const cmcEeprom& other) const
{
    return !IsEqual(other);
}

} // namespace image
