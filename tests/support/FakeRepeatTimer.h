#pragma once

#include "app/panels/KeyRepeatTimer.h"

#include <cstdint>
#include <vector>

namespace testing_support {

// The key layer's one repeat timer, on a fake clock: the test runs it for a
// while and every period that ends calls the tick. Installed while it lives.
class FakeRepeatTimer final : public panels::KeyRepeatTimer {
public:
    FakeRepeatTimer() { panels::InstallKeyRepeatTimer(this); }
    ~FakeRepeatTimer() override { panels::InstallKeyRepeatTimer(nullptr); }

    bool Start(uint32_t periodMs) override
    {
        period = periodMs;
        starts.push_back(periodMs);
        return true;
    }
    void Stop() override { period = 0; }

    uint32_t period = 0;
    std::vector<uint32_t> starts;
};

} // namespace testing_support
