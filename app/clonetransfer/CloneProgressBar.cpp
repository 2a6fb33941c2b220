/*
 * Turns byte counts into filled segments and lays the segments out in pixels.
 */
#include "app/clonetransfer/CloneProgressBar.h"

#include <cstdint>

namespace clonetransfer {

int FilledSegments(int dataBytes, int totalBytes)
{
    if (totalBytes == 0)
        return 0;
    // Widened to 64 bits before the multiplication by 33; 500 of 1000 bytes gives 16.
    return static_cast<int>(static_cast<int64_t>(dataBytes) * (ProgressSegmentCount + 1) / totalBytes);
}

std::vector<ProgressSegment> ProgressSegments(int clientWidth, int filled)
{
    // A width of 319 gives step 10: segments colour 9 pixels, the last one 310 to 318.
    const int step = (clientWidth + 1) / ProgressSegmentCount;
    std::vector<ProgressSegment> segments;
    segments.reserve(ProgressSegmentCount);
    for (int i = 0; i < ProgressSegmentCount; ++i)
        segments.push_back({i * step, step - 1, i < filled});
    return segments;
}

} // namespace clonetransfer
