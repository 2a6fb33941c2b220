/*
 * Adds each accepted hand-over behind the bytes already queued.
 */
#include "link/CloneSendBuffer.h"

#include <algorithm>

namespace rigcore {

bool CloneSendBuffer::Append(std::span<const uint8_t> bytes)
{
    // Compares with the room left, as a sum of the two sizes could wrap.
    if (bytes.size() > kCapacity - count_)
        return false;
    std::copy(bytes.begin(), bytes.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(count_));
    count_ += bytes.size();
    return true;
}

} // namespace rigcore
