#pragma once

#include <cstdint>

namespace audio {

// Whether the received audio is doubled for diversity: doubling starts when
// the receiver reported diversity in 4 blocks in a row and ends at the first
// block without it; diversity counts as seen from the first report until 4
// blocks in a row without it.
class DiversityLevel {
public:
    void Clear() { *this = DiversityLevel(); }
    // The report of one block.
    void Update(bool diversityOn);

    bool Doubling() const { return doubling_; }
    bool Seen() const { return seen_; }

private:
    static constexpr uint32_t kBlocksToSwitch = 3;

    bool doubling_ = false;
    uint32_t onCount_ = 0;
    bool seen_ = false;
    uint32_t offCount_ = 0;
};

} // namespace audio
