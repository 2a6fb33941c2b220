#pragma once

#include <cstdint>

namespace core {

// What the settings store uses of the tuning and the receiver setters at
// power-on; the receiver logic implements it.
class ReceiverTuningServices {
public:
    virtual ~ReceiverTuningServices() = default;

    // 0 when the receiver can be tuned to the frequency, 1 outside its range
    // or band plan, 2 inside an excluded range.
    virtual int IsOutOfRange(uint32_t frequency, int rx) const = 0;
    // SUB is off and its parked frequency is out of its range (while in
    // MAIN's) or its mode is unusable there.
    virtual bool IsSubRangeBlocked(int rx) const = 0;
    // Sets mode, filter and attenuator as the band memory and memory recall do.
    virtual void ApplyModeAndFilter(int rx, int mode, int filter, uint8_t att) = 0;
};

} // namespace core
