#pragma once

#include <cstdint>

namespace memory {

// What the memory lists, the channel data record and the clone image ask of
// the receiver's band plan. The receiver logic implements it; the program
// installs it at start-up and nullptr removes it. Asking with none installed
// is an internal fault.
class BandPlanLookup {
public:
    virtual ~BandPlanLookup() = default;

    // The band 0..11 of the receiver that holds the frequency; 12 or 13 when
    // none of the twelve bands of the band memory does.
    virtual int GetBandIndex(uint32_t frequency, int rx) const = 0;
    // Non-zero when the receiver (0 MAIN, 1 SUB) cannot receive the frequency.
    virtual int IsOutOfRange(uint32_t frequency, int rx) const = 0;
};

void InstallBandPlanLookup(const BandPlanLookup* lookup);

// The installed band plan's answers.
int BandIndexOf(uint32_t frequency, int rx);
bool IsOutOfReceiverRange(uint32_t frequency, int rx);

} // namespace memory
