/*
 * Checks how audio settings travel between the dialog's values, the shared receiver state, the
 * link and the registry. Apply changes the state, CommandFlush brings the resulting commands to
 * the recorded link calls, and Read collects the values again. Further tests cover the text fields
 * for the beep file and repeat count, the enabling of controls, and the arithmetic that closes
 * gaps in the window.
 */
#include "app/mode/AudioSettings.h"

#include "app/core/Common.h"
#include "app/core/RegistryHelper.h"
#include "app/core/Setting.h"
#include "app/core/SettingsStore.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/program/CommandFlush.h"
#include "app/rxlogic/ControlBarState.h"
#include "support/ReceiverLogicFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using core::RxMain;
using core::RxSub;
using core::Sys;
using mode::AudioSettings;

class AudioSettingsTest : public testing_support::ReceiverLogicTest {
protected:
    AudioSettingsTest()
    {
        rxlogic::ControlBar.LinkPowered = 1;
        rxlogic::ControlBar.PowerOnComplete = 1;
        core::Setting.PocketBeepFile = "pocket.wav";
        std::ofstream(folder / "chime.wav") << "RIFF";
    }

    // Must stay declared before settings, whose initializer takes the folder's path.
    testing_support::TempFolder folder;
    AudioSettings settings{folder.Path()};
};

TEST_F(AudioSettingsTest, AppliedValuesReachTheReceiverAndAreStoredAndRestored)
{
    AudioSettings::Values values = settings.Read();
    values.receiverGain[RxSub] = 77;
    values.receiverMute[RxMain] = true;
    values.pcGain[RxMain] = 300;
    values.pcMute[RxSub] = true;
    values.beep = false;
    values.mix = true;
    settings.Apply(values);
    program::CommandFlush();
    EXPECT_EQ(link.CallsTo("RsSetAfmute").back().at(0), 1);
    EXPECT_EQ(link.CallsTo("RsSetAfgain_Sub").back().at(0), 77);
    // The 300 asked for is held to the top of the range, 255. Reading the values back afterwards
    // puts the limited gain, not the 300, into the later comparison.
    EXPECT_EQ(Sys[RxMain].AfGainP, 255);

    const AudioSettings::Values applied = settings.Read();
    platform::Registry store(folder / "registry");
    const core::RegistryHelper registry(store);
    core::SaveAllSettings(registry);
    // Wipes the state so that the restored values can only come from the registry. The model is
    // set again before loading, as the reset clears the way for a fresh start.
    testing_support::ResetReceiverLogicState();
    core::Common.mtype = core::ModelDual;
    core::LoadAllSettings(registry);
    AudioSettings::Values restored = settings.Read();
    restored.pcAudio = applied.pcAudio;   // the control bar keeps the speaker choice itself
    EXPECT_EQ(restored, applied);
}

TEST_F(AudioSettingsTest, ChoosingTheSpeakerStopsTheEventBeep)
{
    sounds.playing = true;
    settings.ChooseSpeaker(true);
    EXPECT_EQ(sounds.stops, 1);
    EXPECT_EQ(rxlogic::ControlBar.PcAudio, 1);
    settings.ChooseSpeaker(false);
    EXPECT_EQ(rxlogic::ControlBar.PcAudio, 0);
}

TEST_F(AudioSettingsTest, ThePocketBeepFileIsTakenOnlyWhenItExists)
{
    // The cases build on one another, since the stored name carries over. "chim" names no file and
    // leaves "pocket.wav"; "missing.wav" leaves the full path stored just before it; blank or
    // empty text puts "pocket.wav" back instead of keeping that path.
    const struct {
        std::string typed;
        std::string stored;
    } cases[] = {
        {"chim", "pocket.wav"},
        {"chime.wav", "chime.wav"},
        {(folder / "chime.wav").string(), (folder / "chime.wav").string()},
        {"missing.wav", (folder / "chime.wav").string()},
        {"   ", "pocket.wav"},
        {"", "pocket.wav"},
    };
    for (const auto& c : cases) {
        settings.SetPocketBeepFile(c.typed);
        EXPECT_EQ(core::Setting.PocketBeepFile, c.stored) << c.typed;
    }
}

TEST_F(AudioSettingsTest, TheRepeatCountIsLimitedAndKeptWhenNotANumber)
{
    core::Setting.PocketBeepRepeat = 30;
    // Reading limits a number to 1 to 60 and falls back on the stored count for other text. Typing
    // stores only a number already in range, so "99" leaves 30 at first, and leaving the field
    // then stores the limited 60.
    const struct {
        const char* text;
        int32_t read;
        int32_t afterTyping;
    } cases[] = {{"7", 7, 7}, {"0", 1, 30}, {"99", 60, 30}, {"60", 60, 60}, {"", 30, 30}, {"1x", 30, 30}};
    for (const auto& c : cases) {
        core::Setting.PocketBeepRepeat = 30;
        EXPECT_EQ(settings.ReadRepeat(c.text), c.read) << c.text;
        settings.RepeatTyped(c.text);
        EXPECT_EQ(core::Setting.PocketBeepRepeat, c.afterTyping) << c.text;
        settings.RepeatLeft(c.text);
        EXPECT_EQ(core::Setting.PocketBeepRepeat, c.read) << c.text;
    }
}

TEST_F(AudioSettingsTest, ControlsFollowThePcOutputAndDualWatch)
{
    // The receiver's SUB controls depend on dual watch alone, while the PC's SUB controls need
    // both the PC output and dual watch.
    const struct {
        bool pc;
        uint8_t dual;
        bool pcEnabled, pcSub, receiverSub;
    } cases[] = {{false, 1, false, false, true}, {true, 0, true, false, false}, {true, 1, true, true, true}};
    for (const auto& c : cases) {
        settings.SetPcAvailable(c.pc);
        core::Common.Dual = c.dual;
        const AudioSettings::Enables enables = settings.EnablesNow();
        EXPECT_EQ(enables.pc, c.pcEnabled);
        EXPECT_EQ(enables.pcSub, c.pcSub);
        EXPECT_EQ(enables.receiverSub, c.receiverSub);
    }
}

TEST(CloseGapsTest, ControlsBelowAClosedGapMoveUpByItsHeight)
{
    // Each pair is a top and a height. Closing rows 1 and 3 removes 20 + 10 = 30, so row 2 moves
    // from 50 to 20, row 4 from 80 to 50, and the window shrinks from 120 to 90. The closed rows
    // keep their own tops.
    const std::vector<mode::LaidOutRow> rows = {{10, 20}, {30, 20}, {50, 20}, {30, 10}, {80, 20}};
    const mode::CompactedLayout layout = mode::CloseGaps(rows, 120, {1, 3});
    EXPECT_EQ(layout.tops, (std::vector<int32_t>{10, 30, 20, 30, 50}));
    EXPECT_EQ(layout.windowHeight, 90);
}

} // namespace
