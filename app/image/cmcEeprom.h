#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace image {

// A memory image: the receiver's programmable memory as one byte array that
// owns its bytes. Copies are deep. Addresses are checked: a single byte
// outside the image is an internal fault (callers check addresses that come
// from outside before they use them), a span that is not wholly inside the
// image is ignored.
class cmcEeprom {
public:
    cmcEeprom() = default;
    explicit cmcEeprom(int size);

    // The image becomes size bytes (none for size <= 0), all zero, whether
    // or not the size changes.
    void SetSize(int size);
    int GetSize() const;
    bool IsValidAddress(int address) const;

    void SetByte(int address, uint8_t value);
    uint8_t GetByte(int address) const;
    void Fill(uint8_t value);

    // Copy the bytes in or out; nothing happens unless the span is not empty
    // and lies wholly inside the image.
    void WriteBytes(int address, std::span<const uint8_t> source);
    void ReadBytes(int address, std::span<uint8_t> destination) const;

    // Takes the other's size and bytes.
    void Assign(const cmcEeprom& other);
    bool IsEqual(const cmcEeprom& other) const;
    bool IsDifferent(const cmcEeprom& other) const;

private:
    bool IsValidSpan(int address, std::size_t count) const;

    std::vector<uint8_t> bytes_;
};

} // namespace image
