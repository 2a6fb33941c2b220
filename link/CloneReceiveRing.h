#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace rigcore {

// The clone frame bytes that arrived and the host has not read yet, oldest
// first. It never grows: a byte that finds the ring full is refused. Not
// thread-safe: its owner locks it.
class CloneReceiveRing {
public:
    static constexpr size_t kCapacity = 196608;

    // Stores one byte; false (nothing stored) when the ring is full.
    bool Put(uint8_t byte);
    // Moves up to bytes.size() of the oldest bytes out; how many it moved.
    size_t Take(std::span<uint8_t> bytes);
    void Clear();
    size_t Count() const { return count_; }

private:
    std::array<uint8_t, kCapacity> ring_{};
    size_t writeIndex_ = 0;
    size_t count_ = 0;
};

} // namespace rigcore
