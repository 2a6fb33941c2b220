/*
 * Plays event sounds: a pocket beep is a WAV file for the voice players, any other kind goes to
 * the beep player. Play ends a running repeat before starting a sound; PlayPocketBeep plays the
 * file once and, for more plays, starts a timer whose RepeatTick does the rest until count_
 * reaches target_.
 */
#include "app/audio/indSoundUtility.h"

#include "app/core/Setting.h"
#include "app/rxlogic/EventBeep.h"

namespace audio {
namespace {

// Compared as written: a file named "*.WAV" does not play.
constexpr const char* kWavExtension = ".wav";
constexpr int kFirstRepeatingCount = 2;

} // namespace

indSoundUtility::indSoundUtility(TBeepPlay& beeps, TVoicePlay& voices, core::TimerService& timers,
                                 std::filesystem::path programFolder)
    : beeps_(beeps), voices_(voices), programFolder_(std::move(programFolder)),
      repeatTimer_(timers.CreateTimer([this] { RepeatTick(); }))
{
}

indSoundUtility::~indSoundUtility()
{
    // Only a running repeat is silenced; a single play is left to finish.
    if (repeating_) {
        EndRepeat();
        voices_.Stop();
    }
}

std::filesystem::path indSoundUtility::PocketBeepPath() const
{
    const std::filesystem::path file(core::Setting.PocketBeepFile);
    // A relative name is resolved against the program folder, not the working directory.
    return file.is_relative() ? programFolder_ / file : file;
}

void indSoundUtility::Play(int kind, int repeat)
{
    rxlogic::PlayEventBeep(0, 0);
    EndRepeat();
    if (kind == rxlogic::SoundPocketBeep)
        PlayPocketBeep(repeat);
    else
        beeps_.Play(kind);
}

void indSoundUtility::PlayPocketBeep(int repeat)
{
    const std::filesystem::path file = PocketBeepPath();
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored) || file.extension() != kWavExtension)
        return;
    voices_.Play(file, true, -1, false, -1);
    if (repeat < kFirstRepeatingCount)
        return;
    repeatFile_ = file;
    // The play just started counts: with repeat 3, two ticks follow, the first on the second
    // player, the next on the first.
    count_ = 1;
    target_ = repeat;
    repeating_ = true;
    repeatTimer_->Start(WavLengthMs(file) + kRepeatGapMs);
}

// Every other play goes to the second player, so that each may finish on
// its own.
void indSoundUtility::RepeatTick()
{
    std::error_code ignored;
    // Deleting the file ends the repeat.
    if (!std::filesystem::exists(repeatFile_, ignored)) {
        EndRepeat();
        return;
    }
    const bool odd = count_ % 2 == 1;
    voices_.Play(repeatFile_, !odd, -1, odd, -1);
    if (++count_ >= target_)
        EndRepeat();
}

void indSoundUtility::EndRepeat()
{
    repeatTimer_->Stop();
    repeating_ = false;
}

void indSoundUtility::Stop()
{
    rxlogic::PlayEventBeep(0, 0);
    EndRepeat();
    voices_.Stop();
    beeps_.Restart();
}

bool indSoundUtility::IsPlaying() const
{
    // The gaps between repeats count as playing too.
    return repeating_ || voices_.Core(0).Playing() || voices_.Core(1).Playing();
}

} // namespace audio
