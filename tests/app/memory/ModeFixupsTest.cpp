/*
 * Checks the functions that replace a mode or filter that cannot be used. The mode fix-ups take no
 * availability argument: they ask the one that is installed, and creating a FakeModeAvailability
 * installs it. A hook left unset in the fake leaves the mode usable. The filter fix-up works from
 * mode and filter alone.
 */
#include "app/memory/ModeFixups.h"

#include "app/core/DefaultTableCodes.h"
#include "support/FakeModeAvailability.h"
#include "support/InternalFaultTrap.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using testing_support::FakeModeAvailability;

using namespace core::table_codes;
constexpr int Mode4 = 4;
constexpr uint32_t AnyFrequency = 145000000;

TEST(ModeFixups, UnusableModesFallBackToAmOrFmAndOthersStay)
{
    FakeModeAvailability modes;
    // This hook drives the frequency fix-up and the next one the receiver fix-up, so both must
    // refuse for one expected row to serve the two calls.
    modes.blockedAbove1300 = [](uint32_t, int) { return true; };
    modes.unavailableOn = [](uint32_t, int, int) { return true; };
    // Indexed by mode code: the first four give AM and the last two FM, while mode 4 and WFM stay
    // although they are refused.
    const int expected[] = {AM, AM, AM, AM, Mode4, FM, WFM, FM, FM};
    for (int mode = LSB; mode <= P25; ++mode) {
        EXPECT_EQ(memory::FixModeForFrequency(AnyFrequency, mode), expected[mode]) << mode;
        EXPECT_EQ(memory::FixModeForReceiver(AnyFrequency, mode, 1), expected[mode]) << mode;
    }
}

TEST(ModeFixups, UsableModesStay)
{
    FakeModeAvailability modes;
    for (int mode = LSB; mode <= P25; ++mode) {
        EXPECT_EQ(memory::FixModeForFrequency(AnyFrequency, mode), mode);
        EXPECT_EQ(memory::FixModeForReceiver(AnyFrequency, mode, 0), mode);
    }
}

TEST(ModeFixups, EachFrequencyCheckAloneMakesTheModeUnusable)
{
    struct Case {
        FakeModeAvailability::Check FakeModeAvailability::*check;
        int mode;
        int expected;
    };
    const Case cases[] = {
        {&FakeModeAvailability::blockedAbove1300, USB, AM},
        {&FakeModeAvailability::dvUnavailable, DV, FM},
        {&FakeModeAvailability::p25Unavailable, P25, FM},
    };
    for (const Case& test : cases) {
        FakeModeAvailability modes;
        uint32_t askedFrequency = 0;
        // Sets the one hook that the case selects. It refuses only test.mode, and it records the
        // frequency to show that it arrives unchanged.
        modes.*test.check = [&](uint32_t frequency, int mode) {
            askedFrequency = frequency;
            return mode == test.mode;
        };
        EXPECT_EQ(memory::FixModeForFrequency(1300000001, test.mode), test.expected);
        EXPECT_EQ(askedFrequency, 1300000001u);
    }
}

TEST(ModeFixups, ReceiverFixUpAsksForThatReceiver)
{
    FakeModeAvailability modes;
    modes.unavailableOn = [](uint32_t, int mode, int rx) { return rx == 1 && mode == LSB; };
    EXPECT_EQ(memory::FixModeForReceiver(AnyFrequency, LSB, 1), AM);
    EXPECT_EQ(memory::FixModeForReceiver(AnyFrequency, LSB, 0), LSB);
}

TEST(ModeFixups, ModeFixUpWithoutAvailabilityIsAnInternalFault)
{
    // No fake is created here, so the test also relies on the fakes of earlier tests no longer
    // being installed.
    EXPECT_EQ(testing_support::FaultMessageOf([] { memory::FixModeForFrequency(AnyFrequency, FM); }),
              "No mode availability is installed.");
}

TEST(FixFilterForMode, GivesTheFilterTheModeAllows)
{
    struct Case {
        int mode;
        int filter;
        int expected;
    };
    // FM raises 0 to 1 and lowers 4 to 3, while WFM turns 0 into 3 but keeps 4. CW lowers 4 to 1,
    // yet LSB keeps 5.
    const Case cases[] = {
        {LSB, 0, 0}, {USB, 2, 1}, {CW, 4, 1}, {LSB, 5, 5},
        {AM, 2, 2}, {AM, 4, 3},
        {Mode4, 4, 4},
        {FM, 0, 1}, {FM, 3, 3}, {FM, 4, 3},
        {WFM, 0, 3}, {WFM, 4, 4},
        {DV, 3, 2}, {P25, 0, 1},
        // Outside the table the filter stays.
        {9, 4, 4}, {FM, 6, 6}, {-1, 2, 2},
    };
    for (const Case& test : cases)
        EXPECT_EQ(memory::FixFilterForMode(test.mode, test.filter), test.expected) << test.mode << "/" << test.filter;
}

} // namespace
