#include "app/rxlogic/OperationSound.h"

#include "app/core/Setting.h"
#include "app/rxlogic/SoundUtility.h"

#include <iterator>

namespace rxlogic {
namespace {

// The sound kind of each result; NoSound for none. Results 7 to 10 sound as
// 1 to 4, also while key beeps are off.
constexpr int NoSound = 255;
constexpr int OperationSoundTable[] = {
    NoSound, SoundOk, SoundErr, SoundWc, SoundExit, NoSound, NoSound,
    SoundOk, SoundErr, SoundWc, SoundExit, NoSound, NoSound,
};
constexpr uint8_t LastResultNeedingBeeps = 6;

} // namespace

void PlayOperationSound(uint8_t result)
{
    if (result >= std::size(OperationSoundTable))
        return;
    const int kind = OperationSoundTable[result];
    if (kind != NoSound && (core::Setting.BeepEnable || result > LastResultNeedingBeeps))
        Sounds().Play(kind, 0);
}

} // namespace rxlogic
