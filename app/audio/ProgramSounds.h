#pragma once

#include "app/audio/TBeepPlay.h"
#include "app/audio/TVoicePlay.h"
#include "app/audio/WaveDevices.h"
#include "app/audio/indSoundUtility.h"
#include "app/core/TimerService.h"

#include <filesystem>
#include <memory>

namespace audio {

// The program's PC sounds: the beep player with its output opened and
// started, the two WAV players and the sound utility over them, installed
// as the receiver logic's sound utility while it lives, so that key sounds,
// alarms and the pocket beep are heard.
class ProgramSounds {
public:
    // A relative pocket-beep file lies in programFolder.
    ProgramSounds(core::TimerService& timers, std::filesystem::path programFolder,
                  std::unique_ptr<WaveDevices> devices = std::make_unique<AlsaWaveDevices>());
    ~ProgramSounds();
    ProgramSounds(const ProgramSounds&) = delete;
    ProgramSounds& operator=(const ProgramSounds&) = delete;

    indSoundUtility& Sounds() { return sounds_; }
    // The WAV players, which the DTMF remote actions play their sounds on.
    TVoicePlay& Voices() { return voices_; }

private:
    std::unique_ptr<WaveDevices> devices_;
    TBeepPlay beeps_;
    TVoicePlay voices_;
    indSoundUtility sounds_;
};

} // namespace audio
