#pragma once

#include "app/image/cmcEeprom.h"

namespace cloning {

// The built-in default images: one per model and region variant (0..14),
// made in code rather than stored. Each has the format header of its model
// with a zero version stamp, a blank comment, every channel empty (records,
// bitmaps, bank assignment and call signs all 0xFF), empty auto-mode and
// skip tables, and band records holding the region's band defaults for
// both receivers. The images of one model differ only in their band
// records: regions 3, 4, 5, 7, 9, 10, 11 and 12 share region 0's, region 14
// shares region 6's. Settings blocks start at zero.

// The region whose image a region variant uses; region 0's for a value
// outside 0..14.
int DefaultImageRegion(int region);

// The receiver part of the model's default image for the region variant.
image::cmcEeprom BuildDefaultImage(int model, int region);

// Makes image a full editor image (ImageSize bytes) holding the default
// image's receiver part and an empty bank-slot index. Returns the region
// variant it stands for: the one asked for, 0 for a value outside 0..14.
int LoadDefaultImage(int model, int region, image::cmcEeprom& image);

} // namespace cloning
