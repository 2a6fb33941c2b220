#pragma once

#include "app/memory/BandPlanLookup.h"

#include <cstdint>
#include <functional>

namespace testing_support {

// The band plan as a test sets it: every frequency in band 0 and receivable
// unless the test says otherwise. While it lives it is the band plan the
// memory lists, channel records and clone images ask.
class FakeBandPlan final : public memory::BandPlanLookup {
public:
    using Answer = std::function<int(uint32_t frequency, int rx)>;

    FakeBandPlan() { memory::InstallBandPlanLookup(this); }
    ~FakeBandPlan() override { memory::InstallBandPlanLookup(nullptr); }
    FakeBandPlan(const FakeBandPlan&) = delete;
    FakeBandPlan& operator=(const FakeBandPlan&) = delete;

    int GetBandIndex(uint32_t frequency, int rx) const override { return bandOf(frequency, rx); }
    int IsOutOfRange(uint32_t frequency, int rx) const override { return outOfRange(frequency, rx); }

    Answer bandOf = [](uint32_t, int) { return 0; };
    Answer outOfRange = [](uint32_t, int) { return 0; };
};

} // namespace testing_support
