#pragma once

#include "app/core/OperatingState.h"
#include "app/engines/EngineSet.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/EventBeep.h"
#include "support/FakeClock.h"
#include "support/ManualTimerService.h"
#include "support/ReceiverLogicFixture.h"

namespace engines_testing {

// Tuning-step indices.
inline constexpr int Step1k = 6;
inline constexpr int Step5k = 8;
inline constexpr int Step12k5 = 13;
inline constexpr int Step25k = 16;
inline constexpr int Step100k = 19;

// The receiver logic with the program's engines in place of the fakes, on a
// fake clock whose timers fire as the test advances it, and a fake link.
class EnginesTest : public testing_support::ReceiverLogicTest {
protected:
    EnginesTest()
    {
        core::CreatePocketBeepRepeater(timers);
        core::InstallEngineHooks(&set);
        core::ResetRunState();
    }

    ~EnginesTest() override
    {
        core::InstallEngineHooks(&engines);
        core::DestroyPocketBeepRepeater();
    }

    // The receiver in FM at f on its band with the step.
    static void Place(int rx, uint32_t f, int step)
    {
        core::Sys[rx].Freq = f;
        core::Sys[rx].Mode = 5;
        core::Sys[rx].Filter = 2;
        core::Sys[rx].Band = core::GetBandIndex(f, rx);
        core::Sys[rx].Ts = step;
        core::BandMem[rx][core::Sys[rx].Band].Ts = step;
    }

    size_t CallCount(const char* name) const { return link.CallsTo(name).size(); }

    testing_support::FakeClock clock{1000};
    testing_support::ManualTimerService timers{clock};
    engines::EngineSet set{timers};
};

} // namespace engines_testing
