#pragma once

#include "app/digital/indVRig.h"
#include "app/sheet/cmcEvMan.h"
#include "support/FakeClock.h"
#include "support/ManualTimerService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace digital_testing {

// The bus is the program's while it lives.
struct InstalledBus {
    explicit InstalledBus(sheet::cmcEvMan& bus) { sheet::InstallEvMan(&bus); }
    ~InstalledBus() { sheet::InstallEvMan(nullptr); }
    InstalledBus(const InstalledBus&) = delete;
    InstalledBus& operator=(const InstalledBus&) = delete;
};

// Every call is stamped with this time.
inline const std::string kStamp = "12/17/26 09:30:00";

// MAIN, the run-time state, the settings and the live tables at their
// defaults, with the separators of the CSV files set.
void ResetDigitalState();

// The store on a bus stepped by a manual clock, with the operating state,
// the P25 ID lists and the settings at their defaults; records the events
// the bus delivers.
class DigitalFixture : public ::testing::Test {
protected:
    DigitalFixture()
    {
        ResetDigitalState();
        bus.AddListener(Record, this);
        digital::InstallVRig(&store);
    }
    ~DigitalFixture() override
    {
        digital::InstallVRig(nullptr);
        bus.RemoveListener(Record, this);
    }

    // Delivers what is posted.
    void Step() { timers.Advance(sheet::cmcEvMan::TickIntervalMs); }
    std::vector<uint32_t> TakeEvents()
    {
        Step();
        return std::exchange(events, {});
    }

    testing_support::FakeClock clock;
    testing_support::ManualTimerService timers{clock};
    sheet::cmcEvMan bus;
    InstalledBus installed{bus};
    std::vector<uint32_t> events;
    std::vector<std::vector<uint8_t>> eventData;
    digital::indVRig store{[] { return kStamp; }};

private:
    static void Record(void* user, const sheet::cmcEvent& event)
    {
        auto* self = static_cast<DigitalFixture*>(user);
        self->events.push_back(event.number);
        if (!event.data.empty())
            self->eventData.push_back(event.data);
    }
};

} // namespace digital_testing
