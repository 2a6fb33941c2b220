/*
 * Checks the automatic frequency correction against simulated time. A test sets the centre meter,
 * switches the correction on, advances the fake timers and compares the tuned frequency with the
 * centre the engine holds. Corrections of 100 Hz move the frequency, while the centre stays until
 * a whole tuning step is covered or the dial is turned.
 */
#include "EnginesFixture.h"

#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/Tuning.h"

#include <gtest/gtest.h>

namespace engines_testing {
namespace {

using core::RxMain;
using core::RxSub;

constexpr uint32_t Centre = 145000000;

class AfcTest : public EnginesTest {
public:
    AfcTest() { PlaceInFm(RxMain, Centre, Step5k); }

    engines::clsAfc& Afc(int rx = RxMain) { return set.Afc(rx); }
    static void Meter(int32_t value, int rx = RxMain) { core::Ram.rx[rx].CentreMeter = value; }
    static uint32_t Freq(int rx = RxMain) { return core::Sys[rx].Freq; }
};

TEST_F(AfcTest, CorrectsEvery50MsAfterTheSettleTimeTowardsTheMeter)
{
    struct Case {
        const char* what;
        int32_t meter;
        int64_t step;
    };
    const Case cases[] = {
        {"below the middle: down", 120, -100},
        {"above the middle: up", 140, 100},
        {"on frequency: nothing", core::CentreMeterMiddle, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceInFm(RxMain, Centre, Step5k);
        Meter(c.meter);
        Afc().SetEnable(true);
        // The first correction falls at 500 ms, so at 450 ms the frequency must still be
        // untouched; another follows 50 ms later.
        timers.Advance(450);
        EXPECT_EQ(Freq(), Centre);
        timers.Advance(50);
        EXPECT_EQ(Freq(), Centre + c.step);
        timers.Advance(50);
        EXPECT_EQ(Freq(), Centre + 2 * c.step);
        EXPECT_EQ(Afc().GetCentre(), Centre);
        Meter(core::CentreMeterMiddle);
        Afc().SetEnable(false);
        EXPECT_EQ(Freq(), Centre);
    }
}

TEST_F(AfcTest, TheCentreMovesAWholeStepWhenTheFrequencyReachesIt)
{
    Meter(120);
    Afc().SetEnable(true);
    // The correction at 500 ms plus 48 more make 49, so 4900 Hz; the next one completes the 5 kHz
    // step.
    timers.Advance(500 + 48 * 50);
    EXPECT_EQ(Freq(), Centre - 4900);
    EXPECT_EQ(Afc().GetCentre(), Centre);
    timers.Advance(50);
    EXPECT_EQ(Freq(), Centre - 5000);
    EXPECT_EQ(Afc().GetCentre(), Centre - 5000);
}

TEST_F(AfcTest, NoCorrectionOutOfRangeAndNoNewCentreWithoutTheRetune)
{
    constexpr int Step100 = 4;
    struct Case {
        const char* what;
        int rx;
        uint32_t start;
        int step;
        int32_t meter;
        int region;
    };
    const Case cases[] = {
        // SUB's range starts at 50 MHz.
        {"below the receiver's range", RxSub, 50000000, Step5k, 120, 8},
        // Region 1 refuses everything below 144 MHz down to 136 MHz, within
        // the band; a whole 100-Hz step would have made the refused
        // frequency the centre.
        {"into an excluded range", RxMain, 144000000, Step100, 120, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::Ram.Region = c.region;
        PlaceInFm(c.rx, c.start, c.step);
        if (c.region == 1) {
            // Confirms that the frequency 100 Hz down shares the band, so the refusal comes from
            // the region and not from a band edge.
            ASSERT_EQ(rxlogic::GetBandIndex(c.start - 100, c.rx), rxlogic::GetBandIndex(c.start, c.rx));
        }
        Meter(c.meter, c.rx);
        Afc(c.rx).SetEnable(true);
        timers.Advance(2000);
        EXPECT_EQ(Freq(c.rx), c.start);
        EXPECT_EQ(Afc(c.rx).GetCentre(), c.start);
        Afc(c.rx).SetEnable(false);
    }
}

TEST_F(AfcTest, ADialStepStartsFromTheCentreAndBecomesTheNewCentre)
{
    Meter(120);
    Afc().SetEnable(true);
    // Corrections at 500, 550, 600, 650 and 700 ms leave the frequency 500 Hz low, yet the dial
    // step must land on centre plus 5000, not plus 4500.
    timers.Advance(700);
    ASSERT_LT(Freq(), Centre);
    rxlogic::StepFrequency(RxMain, true);
    EXPECT_EQ(Freq(), Centre + 5000);
    EXPECT_EQ(Afc().GetCentre(), Centre + 5000);
    // The dial step starts the settle time anew, so the meter still reading 120 changes nothing
    // for 450 ms.
    timers.Advance(450);
    EXPECT_EQ(Freq(), Centre + 5000);
}

TEST_F(AfcTest, RunsItsTaskOnlyWhileOn)
{
    Meter(120);
    timers.Advance(2000);
    EXPECT_EQ(Freq(), Centre);
    // No time passes between on and off; a task left running would shift the frequency during the
    // next 2 s.
    Afc().SetEnable(true);
    Afc().SetEnable(false);
    timers.Advance(2000);
    EXPECT_EQ(Freq(), Centre);
}

} // namespace
} // namespace engines_testing
