/*
 * Keeps the bytes in a fixed ring by a write index and a count, from which the read position is
 * derived.
 */
#include "link/CloneReceiveRing.h"

#include <algorithm>

namespace rigcore {

bool CloneReceiveRing::Put(uint8_t byte)
{
    if (count_ == kCapacity)
        return false;
    ring_[writeIndex_] = byte;
    writeIndex_ = (writeIndex_ + 1) % kCapacity;
    ++count_;
    return true;
}

size_t CloneReceiveRing::Take(std::span<uint8_t> bytes)
{
    const size_t taken = std::min(bytes.size(), count_);
    // kCapacity is added before the subtraction, as an unsigned result must not go below zero:
    // writeIndex_ 2 with count_ 5 gives 196605.
    const size_t oldest = (writeIndex_ + kCapacity - count_) % kCapacity;
    // In two pieces when the bytes wrap around the end of the ring.
    const size_t first = std::min(taken, kCapacity - oldest);
    std::copy_n(ring_.begin() + static_cast<std::ptrdiff_t>(oldest), first, bytes.begin());
    std::copy_n(ring_.begin(), taken - first, bytes.begin() + static_cast<std::ptrdiff_t>(first));
    count_ -= taken;
    return taken;
}

void CloneReceiveRing::Clear()
{
    writeIndex_ = 0;
    count_ = 0;
}

} // namespace rigcore
