/*
 * Tests sound playback on a scripted wave device, with a hand-driven clock for the repeats. Beeps
 * are checked by the samples the device received, file plays by the number of outputs opened,
 * because each play of a file opens one. The repeat timer moves only with timers_.Advance, so a
 * test lets the voices go idle through FilePlays before it advances the clock.
 */
#include "app/audio/indSoundUtility.h"
#include "AudioTestData.h"
#include "ScriptedWaveDevices.h"
#include "app/core/Setting.h"
#include "support/Eventually.h"
#include "support/FakeClock.h"
#include "support/ManualTimerService.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace audio_testing {
namespace {

using audio::indSoundUtility;

// One second of 8000-Hz 16-bit mono.
std::string OneSecondWav()
{
    // 8000 samples of 2 bytes make the 16000 data bytes; at 8000 Hz that lasts exactly 1000 ms,
    // the length the timer steps below rely on.
    return audio::WavFile::Header({1, 8000, 16}, 16000) + std::string(16000, '\x02');
}

class SoundUtilityTest : public testing::Test {
protected:
    SoundUtilityTest()
    {
        core::Setting = {};
        // EXPECT, since gtest's ASSERT macros cannot be used in a constructor. This open is the
        // one output that FilePlays subtracts.
        EXPECT_TRUE(beeps_.Open());
    }
    ~SoundUtilityTest() override { core::Setting = {}; }

    void WriteBeepFile(const std::string& name)
    {
        std::ofstream(folder_ / name, std::ios::binary) << OneSecondWav();
        core::Setting.PocketBeepFile = name;
    }

    // Plays of the pocket-beep file so far (the beep player's output is one
    // more output opened).
    int FilePlays()
    {
        // A requested voice is not playing yet, so both conditions are needed; otherwise a play
        // about to open its output would be missed in the count.
        EXPECT_TRUE(testing_support::Eventually([&] {
            return !voices_.Core(0).Playing() && !voices_.Core(1).Playing() &&
                   voices_.Core(0).Status() != audio::VoiceRequested && voices_.Core(1).Status() != audio::VoiceRequested;
        }));
        return devices_.OpenedOutputs() - 1;
    }

    // The order matters: later members are built from earlier ones, and sounds_, which uses
    // several of them, is destroyed first.
    testing_support::TempFolder folder_;
    testing_support::FakeClock clock_;
    testing_support::ManualTimerService timers_{clock_};
    ScriptedWaveDevices devices_;
    audio::TBeepPlay beeps_{devices_};
    audio::TVoicePlay voices_{devices_};
    indSoundUtility sounds_{beeps_, voices_, timers_, folder_.Path()};
};

TEST_F(SoundUtilityTest, KindsPlayTheirBeepSequence)
{
    for (const int kind : {0, 2, 3, 4, 5, 6, 7, 9}) {
        const size_t before = devices_.Played().size();
        sounds_.Play(kind, 0);
        const std::vector<int16_t> played = devices_.Played();
        EXPECT_EQ(std::vector<int16_t>(played.begin() + static_cast<long>(before), played.end()), audio::TBeepPlay::Render(kind))
            << "kind " << kind;
    }
}

struct RepeatCase {
    const char* name;
    const char* file;
    int repeat;
    int plays;
};

class PocketBeepTest : public SoundUtilityTest, public testing::WithParamInterface<RepeatCase> {};

// The pocket beep sounds repeat times, one file length and 500 ms apart; a
// file whose extension is not ".wav" as written does not play.
TEST_P(PocketBeepTest, PlaysTheFileTheSetNumberOfTimes)
{
    WriteBeepFile(GetParam().file);
    sounds_.Play(rxlogic::SoundPocketBeep, GetParam().repeat);
    // Six periods outlast the largest count of 3, so a surplus play would show.
    for (int period = 0; period < 6; ++period) {
        FilePlays();
        timers_.Advance(1000 + indSoundUtility::kRepeatGapMs);
    }
    EXPECT_EQ(FilePlays(), GetParam().plays);
    EXPECT_FALSE(sounds_.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Repeats, PocketBeepTest,
                         testing::Values(RepeatCase{"Three", "pocket.wav", 3, 3},
                                         RepeatCase{"Once", "pocket.wav", 1, 1}, RepeatCase{"Zero", "pocket.wav", 0, 1},
                                         RepeatCase{"CapitalExtension", "pocket.WAV", 3, 0}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(SoundUtilityTest, ADeletedFileOrANewPlayEndsTheRepeat)
{
    WriteBeepFile("pocket.wav");
    sounds_.Play(rxlogic::SoundPocketBeep, 5);
    EXPECT_EQ(FilePlays(), 1);
    timers_.Advance(1500);
    EXPECT_EQ(FilePlays(), 2);
    std::filesystem::remove(folder_ / "pocket.wav");
    timers_.Advance(1500);
    EXPECT_FALSE(sounds_.IsPlaying());
    EXPECT_EQ(FilePlays(), 2);

    WriteBeepFile("pocket.wav");
    sounds_.Play(rxlogic::SoundPocketBeep, 5);
    EXPECT_EQ(FilePlays(), 3);
    // The beep goes to the output already open, so the count stays at 3 while two more periods of
    // 1500 ms pass.
    sounds_.Play(rxlogic::SoundOk, 0);
    timers_.Advance(3000);
    EXPECT_EQ(FilePlays(), 3);
}

} // namespace
} // namespace audio_testing
