#pragma once

#include "app/audio/WaveDevices.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace audio {

// One record of a beep sequence: a tone (on 1) or silence (on 0) of a
// duration; a duration of 0 ends the sequence.
struct BeepTone {
    int16_t on;
    uint16_t frequency;
    uint16_t duration; // ms
    float volume;
};

// The confirmation, error and alarm beeps, synthesised as sine tones at
// 48 kHz from the built-in sequences (index = the sound kind) and played on
// the PC's default wave output.
class TBeepPlay {
public:
    static constexpr int kRate = 48000;
    static constexpr int kBlocks = 40;
    static constexpr size_t kBlockSamples = 2400; // 50 ms
    static constexpr int kSequences = 8;

    explicit TBeepPlay(WaveDevices& devices);

    // Opens the output; false with ErrorText() when it cannot.
    bool Open();
    void Start();
    // Cuts the sound at once.
    void Stop();
    void Restart();
    void Close();
    bool IsOpen() const { return output_ != nullptr; }
    const std::string& ErrorText() const { return errorText_; }

    // Plays sequence index; an index without a sequence plays nothing.
    void Play(int index);

    // The samples of sequence index: whole 50-ms blocks, at most 40 (2 s);
    // empty for an index without a sequence.
    static std::vector<int16_t> Render(int index);

private:
    WaveDevices& devices_;
    std::unique_ptr<WaveStream> output_;
    std::string errorText_;
    bool started_ = false;
};

} // namespace audio
