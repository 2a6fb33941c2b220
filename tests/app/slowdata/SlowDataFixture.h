#pragma once

#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"
#include "support/FakeClock.h"
#include "support/FakePrompts.h"
#include "support/ManualTimerService.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace slowdata_testing {

// An event bus on a fake clock, installed as the program's, message boxes that record, and a port map
// of the test's own where pseudo-terminals get COM numbers.
class SlowDataFixture : public ::testing::Test {
protected:
    SlowDataFixture() { sheet::InstallEvMan(&bus_); }
    ~SlowDataFixture() override { sheet::InstallEvMan(nullptr); }

    // Posts one slow-data event and lets the bus deliver it.
    void PostSlowData(const std::vector<uint8_t>& bytes)
    {
        bus_.PostData(sheet::EvSlowData, bytes.data(), bytes.size());
        timers_.Advance(sheet::cmcEvMan::TickIntervalMs);
    }

    testing_support::TempFolder folder_;
    testing_support::ScopedEnvironment portMapFile_{"DYX_PORTMAP_FILE", (folder_ / "portmap").string()};
    testing_support::FakeClock clock_;
    testing_support::ManualTimerService timers_{clock_};
    sheet::cmcEvMan bus_{timers_};
    testing_support::FakePrompts prompts_;
};

} // namespace slowdata_testing
