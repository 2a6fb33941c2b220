/*
 * Passes one file to either or both of two independent players and collects a bit for each that
 * was still busy, so 0 means that no chosen player refused it.
 */
#include "app/audio/TVoicePlay.h"

namespace audio {

TVoicePlay::TVoicePlay(WaveDevices& devices)
    : cores_{std::make_unique<TVoicePlayCore>(devices), std::make_unique<TVoicePlayCore>(devices)}
{
}

int TVoicePlay::Play(const std::filesystem::path& file, bool useCore0, int device0, bool useCore1, int device1)
{
    int busy = 0;
    if (useCore0 && cores_[0]->Request(file, device0))
        busy |= kCore0Busy;
    if (useCore1 && cores_[1]->Request(file, device1))
        busy |= kCore1Busy;
    return busy;
}

void TVoicePlay::Stop()
{
    for (const auto& core : cores_)
        core->Stop();
}

} // namespace audio
