/*
 * Checks single knob steps and the repeat of a held click. Each table case sets a value, runs one
 * step and compares the new value and the key sound, with clicks sounding and wheel steps silent.
 * The held-click test drives the repeat by hand through OnKeyRepeatTick, with a fake timer in
 * place of a real one.
 */
#include "app/mode/ModeKnobs.h"

#include "../panels/KeyLayerTest.h"
#include "app/core/Common.h"
#include "app/core/DspSet.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/panels/KeyRepeat.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/SoundUtility.h"
#include "support/FakeRepeatTimer.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using core::RxMain;
using core::RxSub;
using core::Sys;
using mode::KnobSource;
using testing_support::CaseName;

// One knob step: the value before it, the value after it and the key sound.
struct KnobCase {
    const char* name;
    std::function<void()> step;
    // Returns a reference, so the test can both set the starting value and read the result through
    // it.
    std::function<int32_t&()> value;
    int32_t before;
    int32_t after;
    // Empty when the step must make no sound.
    std::optional<int> sound;
};
using testing_support::PrintTo;

int32_t& MainAf() { return Sys[RxMain].AfGainR; }
int32_t& SubAfOnThePc() { return Sys[RxSub].AfGainP; }
int32_t& MainSql() { return Sys[RxMain].Sql; }
int32_t& IfShift() { return core::Common.IfShift; }
int32_t& NrLevel() { return core::DspSet.NrLevel; }

constexpr int Ok = rxlogic::SoundOk;
constexpr std::nullopt_t Silent = std::nullopt;

// clang-format off
const KnobCase KnobCases[] = {
    {"AfClickUp", [] { mode::StepAfGain(RxMain, true, KnobSource::Click, false); }, MainAf, 100, 103, Ok},
    {"AfWheelOnThePcMovesThePcGain", [] { rxlogic::ControlBar.PcAudio = 1; mode::StepAfGain(RxSub, false, KnobSource::Wheel, false); },
     SubAfOnThePc, 100, 91, Silent},
    {"SqlClickDown", [] { mode::StepSql(RxMain, false, KnobSource::Click, false); }, MainSql, 100, 97, Ok},
    {"IfShiftClickLeft", [] { mode::StepIfShift(false, KnobSource::Click, false); }, IfShift, 128, 125, Ok},
    {"IfShiftWheelRight", [] { mode::StepIfShift(true, KnobSource::Wheel, false); }, IfShift, 128, 137, Silent},
    {"NrClickUp", [] { mode::StepNrLevel(true, KnobSource::Click, false); }, NrLevel, 5, 6, Ok},
    {"NrWheelDown", [] { mode::StepNrLevel(false, KnobSource::Wheel, false); }, NrLevel, 5, 4, Silent},
};
// clang-format on

class ModeKnobsTest : public panels_test::KeyLayerTest, public ::testing::WithParamInterface<KnobCase> {
protected:
    ModeKnobsTest()
    {
        // The NR steps are run with the DSP unit present and both DSP and NR switched on.
        rxlogic::ControlBar.LinkPowered = 1;
        rxlogic::ControlBar.Units.Dsp = 1;
        core::DspSet.Dsp = 1;
        core::DspSet.Nr = 1;
    }
    // Stops a repeat that a test left armed while the fake timer still exists, since members are
    // destroyed after this body has run.
    ~ModeKnobsTest() override { panels::StopKeyRepeat(); }

    testing_support::FakeRepeatTimer timer;
};

TEST_P(ModeKnobsTest, AStepMovesItsValueWithItsSound)
{
    const KnobCase& c = GetParam();
    c.value() = c.before;
    c.step();
    EXPECT_EQ(c.value(), c.after);
    EXPECT_EQ(Sounds(), c.sound ? std::vector<int>{*c.sound} : std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(Knobs, ModeKnobsTest, ::testing::ValuesIn(KnobCases), CaseName());

// Runs outside the parameter table, so GetParam must not be called here.
TEST_F(ModeKnobsTest, AHeldClickArmsTheKnobsRepeatAndTheEndStopsIt)
{
    // The click takes 249 to 252 and the first tick takes it to 255, the top. The repeat is still
    // armed then; only the next tick, which can move nothing, stops it and sets the period to 0.
    MainSql() = 249;
    mode::StepSql(RxMain, true, KnobSource::Click, true);
    EXPECT_EQ(panels::KeyRepeat.knobKind, panels::KnobMainSql);
    EXPECT_EQ(panels::KeyRepeat.knobDirection, 1);
    EXPECT_EQ(timer.period, 200u);
    panels::OnKeyRepeatTick();
    EXPECT_EQ(MainSql(), 255);
    EXPECT_EQ(panels::KeyRepeat.knobKind, panels::KnobMainSql);
    panels::OnKeyRepeatTick();
    EXPECT_EQ(panels::KeyRepeat.knobDirection, 0);
    EXPECT_EQ(timer.period, 0u);
}

} // namespace
