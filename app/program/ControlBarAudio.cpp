/*
 * Runs one wave engine on the caller's devices, or on a system set it creates itself when given
 * none, and stands as the PC playback volume while it lives. The audio settings' mix flag goes to
 * the engine before the monitor starts and again after a gain change.
 */
#include "app/program/ControlBarAudio.h"

#include "app/core/Setting.h"

namespace program {
namespace {

std::string ErrorOf(bool opened, const audio::TWavePlayRec& engine)
{
    // The text is read after the open attempt, whose result arrives as an argument.
    return opened ? std::string() : engine.ErrorText();
}

} // namespace

ControlBarAudio::ControlBarAudio(audio::WaveDevices* devices)
    : ownDevices_(devices ? nullptr : std::make_unique<audio::AlsaWaveDevices>())
    , devices_(devices ? *devices : *ownDevices_)
    , engine_(devices_)
{
    mode::InstallPlaybackVolume(this);
}

ControlBarAudio::~ControlBarAudio()
{
    // Uninstalled before the engine closes, so that no gain change reaches it meanwhile.
    mode::InstallPlaybackVolume(nullptr);
    Close();
}

int ControlBarAudio::WaveOutDeviceCount() const
{
    return devices_.OutputDeviceCount();
}

std::string ControlBarAudio::OpenInput(int device, int rate, int channels)
{
    return ErrorOf(engine_.OpenInput(device, channels, kBits, rate), engine_);
}

std::string ControlBarAudio::OpenOutput(int rate, int channels)
{
    return ErrorOf(engine_.OpenOutput(channels, kBits, rate), engine_);
}

void ControlBarAudio::StartMonitor()
{
    FollowMix();
    engine_.StartMonitor();
}

void ControlBarAudio::Close()
{
    engine_.StopMonitor();
    engine_.CloseInput();
    engine_.CloseOutput();
}

void ControlBarAudio::FollowMix()
{
    engine_.SetAudioMix(core::Setting.AudMix != 0);
}

void ControlBarAudio::SetVolume(int channel, float gain)
{
    engine_.SetVolume(channel, gain);
    FollowMix();
}

} // namespace program
