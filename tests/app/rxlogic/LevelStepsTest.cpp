/*
 * Checks the stepping of IF shift, squelch and AF gain, and the two setters that send something
 * just when a value changes. The tests write the shared receiver state directly, call one function
 * and read the state back. SendFlags shows whether a change was queued for the receiver, so it is
 * cleared before a call that should send nothing.
 */
#include "app/rxlogic/LevelSteps.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/rxlogic/ControlBarState.h"
#include "support/ReceiverLogicFixture.h"

#include <gtest/gtest.h>

namespace {

using core::Common;
using core::RxMain;
using core::RxSub;
using core::Sys;
using rxlogic::ControlBar;

class LevelStepsTest : public testing_support::ReceiverLogicTest {};

TEST_F(LevelStepsTest, TheIfShiftMovesOnAGridThroughTheCentre)
{
    struct Case {
        int32_t from;
        bool up;
        bool big;
        int32_t expected;
    };
    // The grid is 128 plus or minus multiples of 3, or 9 for a big step. A value off the grid goes
    // to the next grid point in its direction, so 130 becomes 128 or 131. From 254 the next point
    // would be 257, which is held at 255.
    const Case cases[] = {
        {128, true, false, 131}, {131, true, false, 134}, {128, false, false, 125},
        {128, true, true, 137},  {128, false, true, 119}, {130, false, false, 128},
        {130, true, false, 131}, {254, true, false, 255}, {1, false, false, 0},
        {0, false, true, 0},
    };
    for (const Case& c : cases) {
        Common.IfShift = c.from;
        rxlogic::StepIfShift(c.up, c.big);
        EXPECT_EQ(Common.IfShift, c.expected) << c.from << " " << c.up << " " << c.big;
    }
}

TEST_F(LevelStepsTest, LevelsStepByThreeOrNineWithinTheirRange)
{
    Sys[RxMain].Sql = 2;
    rxlogic::StepSquelch(RxMain, false, false);
    EXPECT_EQ(Sys[RxMain].Sql, 0);
    EXPECT_TRUE(core::SendFlags & core::SendFlagBit);
    Sys[RxSub].AfGainR = 250;
    // A big step would give 250 + 9 = 259, so the gain stops at 255.
    rxlogic::StepAfGain(RxSub, true, true);
    EXPECT_EQ(Sys[RxSub].AfGainR, 255);
    // With PC audio on, the step acts on AfGainP and leaves the receiver's own AfGainR at 255.
    ControlBar.PcAudio = 1;
    rxlogic::StepAfGain(RxSub, false, false);
    EXPECT_EQ(Sys[RxSub].AfGainP, 0);
    EXPECT_EQ(Sys[RxSub].AfGainR, 255);
    EXPECT_TRUE(windows.Has("ApplyAfGain(1)"));
}

TEST_F(LevelStepsTest, TheSpeakerStaysOnUnlessEveryReceiverRoutedToThePcIsMuted)
{
    struct Case {
        bool powered;
        bool pcAudio;
        int model;
        uint8_t muteMain;
        uint8_t muteSub;
        int32_t speaker;
    };
    // Mutes count just while PC audio is on. The last row is model 0, where an unmuted SUB does
    // not keep the speaker on.
    const Case cases[] = {
        {false, false, 1, 0, 0, 0}, {true, false, 1, 1, 1, 1}, {true, true, 1, 0, 1, 1},
        {true, true, 1, 1, 0, 1},   {true, true, 1, 1, 1, 0},  {true, true, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        ControlBar.LinkPowered = c.powered;
        ControlBar.PcAudio = c.pcAudio;
        Common.mtype = c.model;
        Sys[RxMain].MuteR = c.muteMain;
        Sys[RxSub].MuteR = c.muteSub;
        // 255 is neither of the expected results, so a call that wrote nothing would fail the
        // check.
        core::Ram.SpeakerOn = 255;
        rxlogic::UpdateSpeakerState();
        EXPECT_EQ(core::Ram.SpeakerOn, c.speaker) << c.powered << c.pcAudio << c.model << int(c.muteMain) << int(c.muteSub);
    }
    // The inputs are still those of the last row, so the state is already right and nothing may be
    // sent.
    core::SendFlags = 0;
    rxlogic::UpdateSpeakerState();
    EXPECT_EQ(core::SendFlags, 0);
}

TEST_F(LevelStepsTest, AgcChangesOnlyWhenDifferent)
{
    rxlogic::SetAgc(RxSub, true);
    EXPECT_EQ(Sys[RxSub].Agc, 1);
    core::SendFlags = 0;
    rxlogic::SetAgc(RxSub, true);
    EXPECT_EQ(core::SendFlags, 0);
}

} // namespace
