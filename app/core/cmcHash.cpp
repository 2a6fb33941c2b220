#include "app/core/cmcHash.h"

namespace core {

// Each byte (taken as signed) is added to twice the running sum together
// with a shift value, which halves after a byte that is followed by an odd
// one and starts over at half the bucket count when it reaches 0.
uint32_t cmcHashBucket(std::string_view key, uint32_t count)
{
    const int32_t half = static_cast<int32_t>(count / 2);
    int32_t shift = half;
    uint32_t sum = 0;
    for (size_t i = 0; i < key.size(); ++i) {
        const int32_t byte = static_cast<signed char>(key[i]);
        sum = 2 * sum + static_cast<uint32_t>(shift) + static_cast<uint32_t>(byte);
        const bool nextIsOdd = i + 1 < key.size() && (static_cast<unsigned char>(key[i + 1]) & 1);
        if (nextIsOdd) {
            shift >>= 1;
            if (shift == 0)
                shift = half;
        }
    }
    return sum % count;
}

} // namespace core
