#pragma once

namespace rxlogic {

// Sound kinds of the sound utility.
inline constexpr int SoundWc = 0;         // "BEEP_WC"
inline constexpr int SoundPocketBeep = 1; // the user's pocket-beep WAV file
inline constexpr int SoundWx = 2;         // "BEEP_WX"
inline constexpr int SoundErr = 3;        // "BEEP_ERR"
inline constexpr int SoundOk = 5;         // "BEEP_OK"
inline constexpr int SoundExit = 6;       // "BEEP_EXIT"

// The PC sounds: key sounds, alarms and the pocket beep. The audio settings
// window owns the one the program uses and installs it; without one nothing
// sounds.
class SoundUtility {
public:
    virtual ~SoundUtility() = default;
    // Plays a kind; the pocket beep is repeated repeat times in all.
    virtual void Play(int /*kind*/, int /*repeat*/) {}
    // Stops every sound and the pocket beep's repeat.
    virtual void Stop() {}
    virtual bool IsPlaying() const { return false; }
};

SoundUtility& Sounds();

// nullptr restores silence.
void InstallSoundUtility(SoundUtility* sounds);

} // namespace rxlogic
