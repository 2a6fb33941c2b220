/*
 * Runs a fixed array as a circular queue, where oldest_ and size_ together give the next free slot
 * and taken entries are stepped over, not erased.
 */
#include "link/SlowDataRing.h"

#include <algorithm>

namespace rigcore {

void SlowDataRing::Push(int32_t count, Chunk bytes)
{
    if (size_ == kCapacity) {
        oldest_ = (oldest_ + 1) % kCapacity;
        --size_;
        ++lost_;
    }
    // With oldest_ 18 and size_ 5 the slot is 23 % 20 = 3.
    Entry& entry = entries_[(oldest_ + size_) % kCapacity];
    entry.count = count;
    std::copy(bytes.begin(), bytes.end(), entry.bytes.begin());
    ++size_;
}

int32_t SlowDataRing::Take(std::span<uint8_t, kChunkBytes> bytes)
{
    if (size_ == 0)
        return 0;
    const Entry& entry = entries_[oldest_];
    std::copy(entry.bytes.begin(), entry.bytes.end(), bytes.begin());
    oldest_ = (oldest_ + 1) % kCapacity;
    --size_;
    return entry.count;
}

void SlowDataRing::Clear()
{
    oldest_ = 0;
    size_ = 0;
    lost_ = 0;
}

} // namespace rigcore
