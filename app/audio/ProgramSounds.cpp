#include "app/audio/ProgramSounds.h"

namespace audio {

ProgramSounds::ProgramSounds(core::TimerService& timers, std::filesystem::path programFolder,
                             std::unique_ptr<WaveDevices> devices)
    : devices_(std::move(devices)), beeps_(*devices_), voices_(*devices_),
      sounds_(beeps_, voices_, timers, std::move(programFolder))
{
    // Without an output the beeps stay silent; the program runs on.
    if (beeps_.Open())
        beeps_.Start();
    rxlogic::InstallSoundUtility(&sounds_);
}

ProgramSounds::~ProgramSounds()
{
    rxlogic::InstallSoundUtility(nullptr);
}

} // namespace audio
