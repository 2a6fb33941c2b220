#include "ScopeFixture.h"

#include "app/core/Ram.h"
#include "app/core/ScopeSet.h"
#include "app/program/CommandFlush.h"
#include "support/Eventually.h"
#include "support/LinkedReceiver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace scope_testing {
namespace {

using testing_support::Eventually;
using testing_support::LinkedReceiver;

// The scope through the link library against the simulated receiver that
// sweeps on its own, as the program runs it: the command flush sends the
// requests and reads the sweeps, the step timer collects them.
class ScopeEndToEndTest : public ScopeTest {
protected:
    ScopeEndToEndTest() { linked.Receiver().SetLiveSpectrum(true); }

    // One pass of the program's 10-ms work.
    void Pass()
    {
        program::CommandFlush();
        clock.Advance(10);
        scope::ScopeStep();
    }

    static bool FrameShowsASweep(int points)
    {
        const auto& frame = scope::ScopePanelState.frame;
        const int half = points / 2;
        return std::all_of(frame.begin() + 128 - half, frame.begin() + 128 + half + 1,
                           [](uint8_t level) { return level != 0; });
    }

    LinkedReceiver linked{sim::ReceiverIdentity::Dual()};
};

TEST_F(ScopeEndToEndTest, SweepsOfTheReceiverReachThePanelsFrame)
{
    core::ScopeSet.Span = 3;
    scope::StartScope();
    ASSERT_EQ(core::Ram.ScopePoints, 80);
    Pass();
    ASSERT_TRUE(linked.Receiver().WaitForCommand("ME0000150050100005000", 5000));
    EXPECT_TRUE(Eventually([&] {
        Pass();
        return FrameShowsASweep(80);
    }));
    // Levels outside the window are never read.
    EXPECT_EQ(core::Ram.ScopeLevels[128 - 41], 0);
    EXPECT_EQ(core::Ram.ScopeLevels[128 + 41], 0);

    // Stopping has the receiver stop sweeping.
    scope::StopScope();
    linked.Receiver().ClearRecords();
    Pass();
    EXPECT_TRUE(linked.Receiver().WaitForCommand("ME0000150050000005000", 5000));
}

} // namespace
} // namespace scope_testing
