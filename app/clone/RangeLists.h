#pragma once

#include "app/image/cmcEeprom.h"

#include <cstdint>
#include <span>

namespace cloning {

// A stretch of image addresses, both ends included.
struct AddressRange {
    int32_t first;
    int32_t last;
};

// The address ranges a transfer or a file covers, in order. A list ends at
// its first range whose last address lies below its first (every built-in
// list closes with {1, 0}).
using RangeList = std::span<const AddressRange>;

// The whole receiver part: what a clone read requests and checks.
RangeList FullImageRanges(int model);
// The order of a clone write: the format identifier goes last, after
// everything else.
RangeList WriteOrderRanges(int model);
// What a clone file holds and must cover.
RangeList FileRanges(int model);

// The ranges of the list before the first one that ends it or does not lie
// within the image.
RangeList LeadingRangesWithin(RangeList list, const image::cmcEeprom& image);

} // namespace cloning
