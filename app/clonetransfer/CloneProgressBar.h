#pragma once

#include <vector>

namespace clonetransfer {

// The clone progress bar: 32 segments across the paint box, the first
// `filled` of them in the highlight colour. All 32 are filled slightly
// before the end, as the count runs to 33.
struct ProgressSegment {
    int left;
    int width;          // the coloured part; one pixel after it stays blank
    bool highlighted;
};

inline constexpr int ProgressSegmentCount = 32;

// How many segments are filled after dataBytes of totalBytes.
int FilledSegments(int dataBytes, int totalBytes);

// The segments of a paint box clientWidth pixels wide.
std::vector<ProgressSegment> ProgressSegments(int clientWidth, int filled);

} // namespace clonetransfer
