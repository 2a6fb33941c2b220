#include "app/program/ControlBarHooks.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Sys.h"
#include "support/LcdFixture.h"
#include "support/RecordingLcdPainter.h"

#include <gtest/gtest.h>

namespace {

using testing_support::RecordingLcdPainter;

// The control bar's LCD hooks as the program has them without hooks of its
// own: they run the display engine.
class ControlBarLcdTest : public testing_support::LcdTest {
protected:
    ControlBarLcdTest() { core::Sys[0].Freq = 145000000; }

    RecordingLcdPainter painter;
};

TEST_F(ControlBarLcdTest, TheFirstShowingDrawsEverythingAndTheTickOnlyChanges)
{
    program::BarHooks().ForceLcdUpdate();
    EXPECT_EQ(painter.Count("relayout"), 1u);
    EXPECT_EQ(painter.Count("digit 0 "), 10u);
    EXPECT_EQ(painter.Count("digit 1 "), 10u);

    painter.Clear();
    core::Sys[0].Freq = 145000010;
    program::BarHooks().UpdateLcd(core::RefreshFlagBit);
    EXPECT_EQ(painter.Calls(), (std::vector<std::string>{"digit 0 1", "windows"}));

    painter.Clear();
    core::Sys[0].Freq = 146000000;
    program::BarHooks().UpdateLcd(0);
    EXPECT_TRUE(painter.calls.empty());
}

} // namespace
