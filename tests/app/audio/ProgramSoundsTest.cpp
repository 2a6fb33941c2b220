#include "app/audio/ProgramSounds.h"

#include "ScriptedWaveDevices.h"
#include "app/audio/TBeepPlay.h"
#include "app/core/Setting.h"
#include "app/rxlogic/OperationSound.h"
#include "app/rxlogic/SoundUtility.h"
#include "support/FakeClock.h"
#include "support/ManualTimerService.h"

#include <gtest/gtest.h>

namespace {

using audio_testing::ScriptedWaveDevices;

// The key sounds of the receiver logic are heard on the PC while the
// program's sounds live, and fall silent after.
TEST(ProgramSoundsTest, KeySoundsPlayOnThePcWhileTheSoundsLive)
{
    testing_support::FakeClock clock;
    testing_support::ManualTimerService timers{clock};
    core::Setting.BeepEnable = 1;
    auto owned = std::make_unique<ScriptedWaveDevices>();
    ScriptedWaveDevices& devices = *owned;
    {
        audio::ProgramSounds sounds(timers, ".", std::move(owned));
        EXPECT_EQ(&rxlogic::Sounds(), &sounds.Sounds());
        EXPECT_EQ(devices.OpenedOutputs(), 1);
        rxlogic::PlayOperationSound(rxlogic::ResultAccepted);
        EXPECT_EQ(devices.Played(), audio::TBeepPlay::Render(rxlogic::SoundOk));
    }
    EXPECT_EQ(dynamic_cast<audio::indSoundUtility*>(&rxlogic::Sounds()), nullptr);
    core::Setting = {};
}

} // namespace
