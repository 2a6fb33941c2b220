#pragma once

#include "app/image/cmcEeprom.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace image {

// Typed access to the fields of a memory image (ImageLayout.h). Addresses
// outside the image are internal faults, as for single bytes.

uint16_t ReadU16(const cmcEeprom& image, int address);
void WriteU16(cmcEeprom& image, int address, uint16_t value);
uint32_t ReadU32(const cmcEeprom& image, int address);
void WriteU32(cmcEeprom& image, int address, uint32_t value);
// width bytes, most significant first.
uint32_t ReadBigEndian(const cmcEeprom& image, int address, int width);
void WriteBigEndian(cmcEeprom& image, int address, int width, uint32_t value);

// Copies count bytes unchanged.
std::string ReadChars(const cmcEeprom& image, int address, int count);
// The text's first count bytes, padded with pad when it is shorter.
void WriteChars(cmcEeprom& image, int address, int count, std::string_view text, char pad);

// The row's bit in one of the three channel bitmaps.
bool GetRowBit(const cmcEeprom& image, int bitmap, int row);
void SetRowBit(cmcEeprom& image, int bitmap, int row, bool on);
bool IsRowInUse(const cmcEeprom& image, int row);

// Where the bank assignment places a channel row.
struct BankPlace {
    int group;      // 0..20, or above 20 for none
    int channel;    // 0..99; 0 when there is no bank
    bool operator==(const BankPlace&) const = default;
};

// The bank group as stored, its channel only for a group of 20 or less. A
// channel number above 99 cannot lie in a bank (an image from a file or a
// receiver may hold one): the row then has no bank.
BankPlace ReadBankPlace(const cmcEeprom& image, int row);
// A group above 20 stores channel 0.
void WriteBankPlace(cmcEeprom& image, int row, BankPlace place);

} // namespace image
