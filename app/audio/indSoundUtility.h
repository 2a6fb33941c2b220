#pragma once

#include "app/audio/TBeepPlay.h"
#include "app/audio/TVoicePlay.h"
#include "app/core/TimerService.h"
#include "app/rxlogic/SoundUtility.h"

#include <filesystem>
#include <memory>

namespace audio {

// The PC's own sounds: the key and alarm beeps synthesised by the beep
// player, and the pocket beep, the user's WAV file (PocketBeepFile),
// repeated a set number of times one file length and half a second apart,
// on the two WAV players in turn.
class indSoundUtility final : public rxlogic::SoundUtility {
public:
    static constexpr uint32_t kRepeatGapMs = 500;

    // A relative pocket-beep file lies in programFolder.
    indSoundUtility(TBeepPlay& beeps, TVoicePlay& voices, core::TimerService& timers, std::filesystem::path programFolder);
    ~indSoundUtility() override;

    void Play(int kind, int repeat) override;
    void Stop() override;
    bool IsPlaying() const override;

private:
    std::filesystem::path PocketBeepPath() const;
    void PlayPocketBeep(int repeat);
    void RepeatTick();
    void EndRepeat();

    TBeepPlay& beeps_;
    TVoicePlay& voices_;
    std::filesystem::path programFolder_;
    std::unique_ptr<core::GuiTimer> repeatTimer_;
    bool repeating_ = false;
    int count_ = 0;
    int target_ = 0;
    std::filesystem::path repeatFile_;
};

} // namespace audio
