#pragma once

#include <cstdint>

namespace core {

// The region variant of the band plan (Ram.Region: the variant the receiver
// identified as, or the stored one), 0 to 14.
int32_t RegionVariant();

// Variant 0 has the tone cancellers (their keys, channel columns and clone
// views).
bool IsCancellerRegion();

// Variants 6 and 14, the two of one band plan: the panels' wide-region
// layout and the sheets' "Only_USA" parts.
bool IsWideRegion();

} // namespace core
