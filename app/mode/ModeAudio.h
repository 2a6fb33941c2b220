#pragma once

#include <cstdint>

namespace mode {

// The AF gain and mute bookkeeping of the mode panel, in force whatever
// arrangement is shown: the AF knobs show the gain of the output in use
// (AfGainP while the audio goes to the PC, else AfGainR), and the PC
// playback of each receiver follows its PC gain through the AF-gain table
// unless it is muted. On the single-receiver model the second playback
// channel follows MAIN. GUI thread only.

// What sets the PC playback level of a channel (0 MAIN, 1 SUB): the audio
// engine's pass-through.
class PlaybackVolume {
public:
    virtual ~PlaybackVolume() = default;
    virtual void SetVolume(int channel, float gain) = 0;
};

// nullptr: no playback to set.
void InstallPlaybackVolume(PlaybackVolume* volume);

enum class MuteKind : uint8_t { Receiver = 0, Pc = 1 };

// The gains of the output in use are applied: the audio dialog refreshed,
// both playback channels set, send and refresh flags set.
void ApplyAfGain();
// The knobs take the gains of the output now in use, then ApplyAfGain;
// with the receiver's speaker the receiver hears them at once.
void LoadAfGain();
// Stores a receiver (MuteR) or PC (MuteP) mute of rx and applies it: a PC
// mute silences the playback channel and keeps the stored PC gain, the
// receiver mute updates the speaker state.
void ApplyMute(MuteKind kind, int rx, bool on);
// The control bar's speaker choice: the receiver's audio to the PC (on) or
// to the receiver's own speaker; a change reloads the AF knobs.
void SetPcAudio(bool on);

} // namespace mode
