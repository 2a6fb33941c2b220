#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace rigcore {

// The chunks of D-STAR slow data that arrived and the host has not taken
// yet, oldest first. When the ring is full, a new chunk pushes out the oldest
// one, and the loss is counted. Not thread-safe: its owner locks it.
class SlowDataRing {
public:
    static constexpr size_t kCapacity = 20;
    static constexpr size_t kChunkBytes = 5;
    using Chunk = std::span<const uint8_t, kChunkBytes>;

    // count is how many of the chunk's bytes are data (1 to 5).
    void Push(int32_t count, Chunk bytes);
    // Copies the oldest chunk's bytes and returns its count; 0 when the ring
    // is empty (the bytes are then left alone).
    int32_t Take(std::span<uint8_t, kChunkBytes> bytes);
    // Empties the ring and forgets the losses.
    void Clear();
    // Chunks pushed out unread since the last Clear.
    uint32_t Lost() const { return lost_; }

private:
    struct Entry {
        int32_t count;
        std::array<uint8_t, kChunkBytes> bytes;
    };

    std::array<Entry, kCapacity> entries_{};
    size_t oldest_ = 0;
    size_t size_ = 0;
    uint32_t lost_ = 0;
};

} // namespace rigcore
