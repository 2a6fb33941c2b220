#pragma once

#include "app/core/ModeAvailabilityServices.h"
#include "app/memory/ModeFixups.h"

#include <cstdint>
#include <functional>

namespace testing_support {

// The receiver logic's mode checks as a test sets them: every mode usable
// unless a check says otherwise. While it lives it is the checks the memory
// fix-ups consult.
class FakeModeAvailability final : public core::ModeAvailabilityServices {
public:
    using Check = std::function<bool(uint32_t frequency, int mode)>;

    FakeModeAvailability() { memory::InstallModeAvailability(this); }
    ~FakeModeAvailability() override { memory::InstallModeAvailability(nullptr); }
    FakeModeAvailability(const FakeModeAvailability&) = delete;
    FakeModeAvailability& operator=(const FakeModeAvailability&) = delete;

    bool IsModeBlockedAbove1300(uint32_t frequency, int mode) const override { return blockedAbove1300(frequency, mode); }
    bool IsDvUnavailableOption(uint32_t frequency, int mode) const override { return dvUnavailable(frequency, mode); }
    bool IsP25UnavailableRange(uint32_t frequency, int mode) const override { return p25Unavailable(frequency, mode); }
    bool IsModeUnavailable(uint32_t frequency, int mode, int rx) const override { return unavailableOn(frequency, mode, rx); }

    Check blockedAbove1300 = Never;
    Check dvUnavailable = Never;
    Check p25Unavailable = Never;
    std::function<bool(uint32_t, int, int)> unavailableOn = [](uint32_t, int, int) { return false; };

private:
    static bool Never(uint32_t, int) { return false; }
};

} // namespace testing_support
