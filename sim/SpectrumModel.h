#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

// A band to show on a scope when no test scripts one: a few carriers over
// noise, around whatever frequency the receiver is tuned to. The carriers
// sit at offsets from the centre that wander slowly with time, so repeated
// sweeps look alive.
class SpectrumModel {
public:
    // The level (0 to 255) at hz, at timeMs since the receiver started.
    uint8_t Level(int64_t hz, uint32_t centreHz, uint32_t pitchHz, uint32_t timeMs);

    // One sweep of the points around the centre point 128 as band-scope
    // replies of 16 samples each, covering the points 128 - points / 2 up to
    // 128 + points / 2.
    std::vector<std::string> Sweep(uint32_t centreHz, uint32_t pitchHz, int points, uint32_t timeMs);

private:
    uint32_t noise_ = 0x2545F491;
};

} // namespace sim
