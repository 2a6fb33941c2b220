#pragma once

#include <cstdint>
#include <memory>

namespace core {

// A growable byte buffer, also used as a byte queue: PopFront takes bytes
// from the front by moving the data pointer, and the consumed front is
// dropped only after 4096 bytes, so a stream through the queue stays linear.
// A growth allocates a quarter of the old length beyond what is asked for.
// The buffer always owns a block of at least one byte.
class cmcBuff {
public:
    cmcBuff();
    cmcBuff(const cmcBuff& other);
    cmcBuff& operator=(const cmcBuff& other);
    ~cmcBuff();

    // Growing fills the new bytes with 0; shrinking shortens the content.
    void SetSize(int n);
    int GetSize() const { return length_; }
    // Bytes from the data pointer to the end of the block.
    int GetCapacity() const { return capacity_; }
    uint8_t* GetData() { return Data(); }
    const uint8_t* GetData() const { return Data(); }

    void Assign(const cmcBuff& other);
    void Append(const cmcBuff& other);
    void AppendByte(uint8_t b);
    void SetBytes(const void* p, int n);
    void AppendBytes(const void* p, int n);
    void AppendFill(uint8_t value, int n);

    // The address of byte n; n outside the content is an internal fault.
    uint8_t* At(int n);

    void Clear();
    // Reallocates to exactly the content (at least one byte).
    void Compact();
    // The first byte (0 to 255), removed; -1 when empty.
    int PopFront();

private:
    uint8_t* Data() const { return block_.get() + offset_; }
    void Reallocate(int blockSize);

    std::unique_ptr<uint8_t[]> block_;
    int offset_ = 0;
    int length_ = 0;
    int capacity_ = 0;
};

} // namespace core
