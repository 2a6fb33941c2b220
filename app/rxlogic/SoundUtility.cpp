#include "app/rxlogic/SoundUtility.h"

namespace core {
namespace {

SoundUtility silence;
SoundUtility* installedSounds = nullptr;

} // namespace

SoundUtility& Sounds()
{
    return installedSounds ? *installedSounds : silence;
}

void InstallSoundUtility(SoundUtility* sounds)
{
    installedSounds = sounds;
}

} // namespace core
