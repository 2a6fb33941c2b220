/*
 * Checks the gain table and the way volume, mute and speaker choice act on the receiver and on PC
 * playback. Each receiver has one gain for the radio, AfGainR, and one for the PC, AfGainP;
 * ControlBar.PcAudio decides which of them the knobs move. Playback volumes arrive at a fake that
 * records them by channel, while receiver commands show up on the link after CommandFlush.
 */
#include "app/mode/ModeAudio.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/mode/AfGainTable.h"
#include "app/program/CommandFlush.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/LevelSteps.h"
#include "support/ReceiverLogicFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using core::RxMain;
using core::RxSub;
using core::Sys;
using mode::MuteKind;

TEST(AfGainTableTest, LevelsGiveTheirAmplitudeFactors)
{
    // The curve is flat at both 0 and 1 and again from 181 to 187, where the factor is 1.0; levels
    // above that amplify.
    const struct {
        int level;
        double factor;
    } cases[] = {{0, 0.0001}, {1, 0.0001}, {2, 0.000112202}, {20, 0.000891251}, {21, 0.001}, {64, 0.017190722},
                 {128, 0.258086154}, {181, 1.0}, {187, 1.0}, {200, 1.311133937}, {255, 3.383855153}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(mode::AfGainOf(c.level), c.factor) << c.level;
    const auto& table = mode::AfGainTable();
    // Equal neighbours are allowed because of those flat stretches.
    for (size_t level = 1; level < mode::AfGainLevels; ++level)
        EXPECT_GE(table[level], table[level - 1]) << level;
    // Levels outside 0 to 255 take the nearest end of the table.
    EXPECT_EQ(mode::AfGainOf(-5), table[0]);
    EXPECT_EQ(mode::AfGainOf(300), table[255]);
}

// The pass-through's volumes as last set, by channel.
class FakeVolume final : public mode::PlaybackVolume {
public:
    // Installs itself for its own lifetime; the destructor must take the pointer out again, or
    // later calls would reach a destroyed object.
    FakeVolume() { mode::InstallPlaybackVolume(this); }
    ~FakeVolume() override { mode::InstallPlaybackVolume(nullptr); }
    void SetVolume(int channel, float gain) override { volume[channel] = gain; }
    std::map<int, float> volume;
};

class ModeAudioTest : public testing_support::ReceiverLogicTest {
protected:
    ModeAudioTest()
    {
        rxlogic::ControlBar.LinkPowered = 1;
        rxlogic::ControlBar.PowerOnComplete = 1;
        // Four different gains, so that a result shows which receiver and which output it came
        // from.
        Sys[RxMain].AfGainR = 10;
        Sys[RxSub].AfGainR = 20;
        Sys[RxMain].AfGainP = 128;
        Sys[RxSub].AfGainP = 200;
    }

    // Narrows to float as the playback interface does, which lets the recorded volumes be compared
    // exactly.
    static float Factor(int level) { return static_cast<float>(mode::AfGainOf(level)); }

    FakeVolume volume;
};

TEST_F(ModeAudioTest, OnThePcTheKnobsMoveThePcGainsAndThePlayback)
{
    mode::SetPcAudio(true);
    EXPECT_EQ(rxlogic::AfGainInUse(RxSub), 200);
    rxlogic::StepAfGain(RxMain, true, false);
    mode::ApplyAfGain();
    EXPECT_EQ(Sys[RxMain].AfGainP, 131);
    EXPECT_EQ(Sys[RxMain].AfGainR, 10);
    // Channel 0 carries MAIN after its step from 128 to 131, and channel 1 carries SUB. Comparing
    // the whole map also catches a volume set on any other channel.
    EXPECT_EQ(volume.volume, (std::map<int, float>{{0, Factor(131)}, {1, Factor(200)}}));
    EXPECT_TRUE(windows.Has("UpdateAudioControls"));
}

TEST_F(ModeAudioTest, OnTheReceiverTheKnobsMoveTheReceiverGainsAndThePlaybackStays)
{
    EXPECT_EQ(rxlogic::AfGainInUse(RxMain), 10);
    rxlogic::StepAfGain(RxMain, true, false);
    mode::ApplyAfGain();
    program::CommandFlush();
    EXPECT_EQ(link.CallsTo("RsSetAfgain").back().at(0), 13);
    EXPECT_EQ(Sys[RxMain].AfGainP, 128);
    // The step went to the receiver gain, 10 to 13, so playback is set from the unchanged PC
    // gains.
    EXPECT_EQ(volume.volume, (std::map<int, float>{{0, Factor(128)}, {1, Factor(200)}}));
}

TEST_F(ModeAudioTest, OnTheSingleModelTheSecondChannelFollowsMain)
{
    core::Common.mtype = core::ModelSingle;
    // SUB's own mute and its gain of 200 must have no effect on this model: channel 1 takes MAIN's
    // 128.
    Sys[RxSub].MuteP = 1;
    mode::ApplyAfGain();
    EXPECT_EQ(volume.volume, (std::map<int, float>{{0, Factor(128)}, {1, Factor(128)}}));
    mode::ApplyMute(MuteKind::Pc, RxMain, true);
    EXPECT_EQ(volume.volume, (std::map<int, float>{{0, 0.0f}, {1, 0.0f}}));
    mode::ApplyMute(MuteKind::Pc, RxMain, false);
    EXPECT_EQ(volume.volume, (std::map<int, float>{{0, Factor(128)}, {1, Factor(128)}}));
}

TEST_F(ModeAudioTest, APcMuteSilencesTheChannelAndKeepsTheGain)
{
    mode::ApplyMute(MuteKind::Pc, RxSub, true);
    // Only channel 1 appears, so muting SUB does not touch MAIN's playback. The gain of 200 stays
    // stored, and unmuting below sets the volume from it.
    EXPECT_EQ(volume.volume, (std::map<int, float>{{1, 0.0f}}));
    EXPECT_EQ(Sys[RxSub].MuteP, 1);
    EXPECT_EQ(Sys[RxSub].AfGainP, 200);
    mode::ApplyMute(MuteKind::Pc, RxSub, false);
    EXPECT_EQ(volume.volume, (std::map<int, float>{{1, Factor(200)}}));
    EXPECT_EQ(Sys[RxSub].MuteR, 0);
}

TEST_F(ModeAudioTest, AReceiverMuteReachesTheReceiverAndTheSpeaker)
{
    rxlogic::ControlBar.PcAudio = 1;
    core::Ram.SpeakerOn = 1;
    mode::ApplyMute(MuteKind::Receiver, RxMain, true);
    mode::ApplyMute(MuteKind::Receiver, RxSub, true);
    program::CommandFlush();
    EXPECT_EQ(link.CallsTo("RsSetAfmute").back().at(0), 1);
    EXPECT_EQ(link.CallsTo("RsSetAfmute_Sub").back().at(0), 1);
    EXPECT_EQ(core::Ram.SpeakerOn, 0);
    // An empty map shows that a receiver mute sets no playback volume.
    EXPECT_TRUE(volume.volume.empty());
}

TEST_F(ModeAudioTest, TheSpeakerChoiceReloadsTheKnobs)
{
    mode::SetPcAudio(true);
    EXPECT_EQ(rxlogic::ControlBar.PcAudio, 1);
    EXPECT_EQ(volume.volume, (std::map<int, float>{{0, Factor(128)}, {1, Factor(200)}}));
    // Clearing the record and the flags separates the second call's effects from the first.
    // Repeating the same choice sets no volumes but still raises the send flag.
    volume.volume.clear();
    core::SendFlags = 0;
    mode::SetPcAudio(true);
    EXPECT_TRUE(volume.volume.empty());
    EXPECT_NE(core::SendFlags & core::SendFlagBit, 0);
    mode::SetPcAudio(false);
    EXPECT_EQ(rxlogic::AfGainInUse(RxMain), 10);
}

} // namespace
