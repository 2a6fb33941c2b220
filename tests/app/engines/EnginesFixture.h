#pragma once

#include "app/core/Ram.h"
#include "app/display/LevelMaps.h"
#include "app/engines/EngineSet.h"
#include "app/memory/LiveTables.h"
#include "app/rxlogic/DialogHooks.h"
#include "app/rxlogic/EventBeep.h"
#include "support/FakeClock.h"
#include "support/ManualTimerService.h"
#include "support/ReceiverLogicFixture.h"

namespace engines_testing {

using testing_support::PlaceInFm;

// Tuning-step indices.
inline constexpr int Step1k = 6;
inline constexpr int Step5k = 8;
inline constexpr int Step12k5 = 13;
inline constexpr int Step25k = 16;
inline constexpr int Step100k = 19;

// Counts the updates of the scan settings dialog's watch buttons while it
// lives.
struct WatchButtons final : rxlogic::DialogHooks {
    WatchButtons() { rxlogic::InstallDialogHooks(this); }
    ~WatchButtons() override { rxlogic::InstallDialogHooks(nullptr); }
    void UpdateWatchButtons() override { ++updates; }
    int updates = 0;
};

// The receiver logic with the program's engines in place of the fakes, on a
// fake clock whose timers fire as the test advances it, and a fake link.
class EnginesTest : public testing_support::ReceiverLogicTest {
protected:
    EnginesTest()
    {
        rxlogic::CreatePocketBeepRepeater(timers);
        rxlogic::InstallEngineHooks(&set);
        core::ResetRunState();
    }

    ~EnginesTest() override
    {
        rxlogic::InstallEngineHooks(&engines);
        rxlogic::DestroyPocketBeepRepeater();
    }

    // Memory channel (bank, ch) in use at f, FM 15 kHz.
    static void SetChannel(int bank, int ch, uint32_t f, void (*adjust)(memory::memchtable&) = nullptr)
    {
        memory::memchtable& channel = memory::LiveTables.Bank[static_cast<size_t>(bank)].Ch[static_cast<size_t>(ch)];
        channel = {};
        channel.Used = 1;
        channel.Freq = f;
        channel.Mode = 5;
        channel.Filter = 2;
        channel.Ts = Step25k;
        if (adjust)
            adjust(channel);
    }

    size_t CallCount(const char* name) const { return link.CallsTo(name).size(); }

    // Advances the clock 50 ms at a time until done holds, at most limit
    // ms; the time taken, or -1.
    template <typename Done>
    int AdvanceUntil(Done done, int limit = 60000)
    {
        for (int elapsed = 0; elapsed <= limit; elapsed += 50) {
            if (done())
                return elapsed;
            timers.Advance(50);
        }
        return -1;
    }

    testing_support::FakeClock clock{1000};
    testing_support::ManualTimerService timers{clock};
    engines::EngineSet set{engines::MeterScale{display::LevelToMeterSegments, display::MeterSegmentsToSignalClass,
                                               display::MeterSegmentsToBarLength},
                           timers};
};

} // namespace engines_testing
