/*
 * Builds multi-byte values, text, row bits and bank places out of the image's single-byte reads
 * and writes, on which all the other functions rest. The bank functions also keep a channel number
 * from being returned or stored without a valid group.
 */
#include "app/image/ImageFields.h"

#include "app/image/ImageLayout.h"

namespace image {

uint16_t ReadU16(const cmcEeprom& image, int address)
{
    // The shift binds tighter than the OR: bytes 0x34, 0x12 give 0x1234.
    return static_cast<uint16_t>(image.GetByte(address) | image.GetByte(address + 1) << 8);
}

void WriteU16(cmcEeprom& image, int address, uint16_t value)
{
    image.SetByte(address, static_cast<uint8_t>(value));
    image.SetByte(address + 1, static_cast<uint8_t>(value >> 8));
}

uint32_t ReadU32(const cmcEeprom& image, int address)
{
    return ReadU16(image, address) | static_cast<uint32_t>(ReadU16(image, address + 2)) << 16;
}

void WriteU32(cmcEeprom& image, int address, uint32_t value)
{
    WriteU16(image, address, static_cast<uint16_t>(value));
    WriteU16(image, address + 2, static_cast<uint16_t>(value >> 16));
}

uint32_t ReadBigEndian(const cmcEeprom& image, int address, int width)
{
    uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value = value << 8 | image.GetByte(address + i);
    return value;
}

void WriteBigEndian(cmcEeprom& image, int address, int width, uint32_t value)
{
    // Filled from the last byte backwards, so bits beyond the width are dropped: 0x012345 in two
    // bytes is stored as 0x23, 0x45.
    for (int i = width - 1; i >= 0; --i, value >>= 8)
        image.SetByte(address + i, static_cast<uint8_t>(value));
}

std::string ReadChars(const cmcEeprom& image, int address, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += static_cast<char>(image.GetByte(address + i));
    return text;
}

// Longer text is cut at count and no terminator is written.
void WriteChars(cmcEeprom& image, int address, int count, std::string_view text, char pad)
{
    for (int i = 0; i < count; ++i) {
        const char c = static_cast<std::size_t>(i) < text.size() ? text[static_cast<std::size_t>(i)] : pad;
        image.SetByte(address + i, static_cast<uint8_t>(c));
    }
}

bool GetRowBit(const cmcEeprom& image, int bitmap, int row)
{
    // Row 13 is bit 5 of the bitmap's byte 1.
    return (image.GetByte(bitmap + row / 8) >> (row % 8) & 1) != 0;
}

void SetRowBit(cmcEeprom& image, int bitmap, int row, bool on)
{
    const int address = bitmap + row / 8;
    const uint8_t mask = static_cast<uint8_t>(1 << (row % 8));
    const uint8_t old = image.GetByte(address);
    // The byte is shared by eight rows, so the old value is merged to keep the other seven.
    image.SetByte(address, on ? old | mask : old & ~mask);
}

bool IsRowInUse(const cmcEeprom& image, int row)
{
    // The bitmap marks empty rows, hence the negation.
    return !GetRowBit(image, layout::EmptyBitmap, row);
}

BankPlace ReadBankPlace(const cmcEeprom& image, int row)
{
    const int address = layout::BankAssignment + 2 * row;
    const int group = image.GetByte(address);
    // The stored number is passed on unchanged, so callers must test for BankGroupCount or more,
    // not just for NoBankGroup.
    if (group >= layout::BankGroupCount)
        return {group, 0};
    const int channel = image.GetByte(address + 1);
    if (channel >= layout::ChannelsPerBankGroup)
        return {layout::NoBankGroup, 0};
    return {group, channel};
}

void WriteBankPlace(cmcEeprom& image, int row, BankPlace place)
{
    const int address = layout::BankAssignment + 2 * row;
    image.SetByte(address, static_cast<uint8_t>(place.group));
    image.SetByte(address + 1, static_cast<uint8_t>(place.group >= layout::BankGroupCount ? 0 : place.channel));
}

} // namespace image
