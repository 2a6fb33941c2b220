/*
 * Debounces the diversity reports of successive blocks: each report zeroes the opposite count, and
 * a count passing the threshold flips its flag and restarts both counts.
 */
#include "app/audio/DiversityLevel.h"

namespace audio {

void DiversityLevel::Update(bool diversityOn)
{
    if (diversityOn) {
        seen_ = true;
        offCount_ = 0;
        onCount_ = doubling_ ? 0 : onCount_ + 1;
    } else {
        doubling_ = false;
        onCount_ = 0;
        offCount_ = seen_ ? offCount_ + 1 : 0;
    }
    if (onCount_ > kBlocksToSwitch) {
        doubling_ = true;
        onCount_ = offCount_ = 0;
    }
    if (offCount_ > kBlocksToSwitch) {
        seen_ = false;
        onCount_ = offCount_ = 0;
    }
}

} // namespace audio
