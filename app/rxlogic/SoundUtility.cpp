/*
 * Holds the one installed sound utility and answers with a silent default object while none is
 * installed.
 */
#include "app/rxlogic/SoundUtility.h"

#include "app/core/Installed.h"

namespace rxlogic {
namespace {

SoundUtility silence;
core::Installed<SoundUtility> installedSounds;

} // namespace

SoundUtility& Sounds()
{
    return installedSounds.Or(silence);
}

void InstallSoundUtility(SoundUtility* sounds)
{
    installedSounds.Install(sounds);
}

} // namespace rxlogic
