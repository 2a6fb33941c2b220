#pragma once

#include "app/audio/TVoicePlayCore.h"

#include <array>
#include <filesystem>
#include <memory>

namespace audio {

// Two WAV players, so that a file can start while the previous play still
// finishes.
class TVoicePlay {
public:
    static constexpr int kCore0Busy = 16;
    static constexpr int kCore1Busy = 1;

    explicit TVoicePlay(WaveDevices& devices);

    // Asks the chosen cores to play the file; the busy bits of those that
    // were playing already (their play goes on).
    int Play(const std::filesystem::path& file, bool useCore0, int device0, bool useCore1, int device1);
    void Stop();
    TVoicePlayCore& Core(int index) const { return *cores_[static_cast<size_t>(index)]; }

private:
    std::array<std::unique_ptr<TVoicePlayCore>, 2> cores_;
};

} // namespace audio
