/*
 * Synthesises the PC beeps and hands them to a wave output. Each sound is a constant list of tones
 * and silences closed by a record of duration 0. Play renders the list into a fresh buffer of
 * whole blocks, with BeepRenderer reading a shared sine table, and writes the buffer in one call.
 * Open must have succeeded before anything is heard; without an output Play does nothing.
 */
#include "app/audio/TBeepPlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace audio {
namespace {

constexpr int kSamplesPerMs = 48;
constexpr size_t kSineSamples = 4800;
// The table holds one cycle in 4800 steps, which at 48000 samples a second is 10 Hz for a step of
// 1, hence 0.1 per Hz. A 1000-Hz tone advances 100 steps a sample and repeats after 48 samples.
constexpr double kPhaseStep = 0.1; // table steps per Hz and sample
constexpr float kBeepVolume = 0.3039f;
constexpr float kErrorVolume = 0.609205f;
// The duration of 0 is what ends a sequence, so every list needs this record last and no tone or
// silence before it may last 0 ms.
constexpr BeepTone kEnd = {0, 500, 0, 0.0f};

constexpr BeepTone Tone(uint16_t frequency, uint16_t ms, float volume)
{
    return {1, frequency, ms, volume};
}

constexpr BeepTone Silence(uint16_t ms)
{
    return {0, 500, ms, 0.0f};
}

constexpr std::array<BeepTone, 4> kTwoBeeps = {Tone(1000, 36, kBeepVolume), Silence(60), Tone(1000, 36, kBeepVolume), kEnd};
constexpr std::array<BeepTone, 2> kErrorBeep = {Tone(500, 100, kErrorVolume), kEnd};
constexpr std::array<BeepTone, 2> kShortBeep = {Tone(1000, 36, kBeepVolume), kEnd};
constexpr std::array<BeepTone, 2> kLongBeep = {Tone(1000, 100, kBeepVolume), kEnd};

// The weather alarm: 27 times 30 ms of silence and a 30-ms tone, the tones
// alternating 1000 Hz and 760 Hz from 1000 Hz.
constexpr int kAlarmTones = 27;
// The two records per tone and the end record make 2 x 27 + 1 = 55 entries, lasting 27 x 60 = 1620
// ms.
constexpr std::array<BeepTone, 2 * kAlarmTones + 1> MakeAlarm()
{
    std::array<BeepTone, 2 * kAlarmTones + 1> alarm{};
    for (int i = 0; i < kAlarmTones; ++i) {
        alarm[static_cast<size_t>(2 * i)] = Silence(30);
        alarm[static_cast<size_t>(2 * i + 1)] = Tone(i % 2 == 0 ? 1000 : 760, 30, kBeepVolume);
    }
    alarm.back() = kEnd;
    return alarm;
}
constexpr auto kAlarm = MakeAlarm();

// By sound kind; the empty ones play nothing.
constexpr std::array<std::span<const BeepTone>, TBeepPlay::kSequences> kBeepSequences = {
    kTwoBeeps, {}, kAlarm, kErrorBeep, {}, kShortBeep, kLongBeep, {},
};

// 32767 x sin(6.283 x i / 4800), truncated (6.283 as the sounds always had it).
const std::array<int16_t, kSineSamples>& SineTable()
{
    // Computed once, at the first call, and shared by all later renderings.
    static const std::array<int16_t, kSineSamples> table = [] {
        std::array<int16_t, kSineSamples> sine{};
        for (size_t i = 0; i < kSineSamples; ++i)
            sine[i] = static_cast<int16_t>(32767.0 * std::sin(6.283 * static_cast<double>(i) / kSineSamples));
        return sine;
    }();
    return table;
}

// Fills blocks with the records of one sequence, a tone that a block end
// cuts going on in the next block without a phase jump.
class BeepRenderer {
public:
    // Keeps a reference and writes by index, so the vector must outlive the renderer and already
    // hold kBlocks x kBlockSamples samples.
    explicit BeepRenderer(std::vector<int16_t>& samples) : samples_(samples) {}

    // Generates on/off for ms from the current position; false when the
    // block filled first (the rest is kept pending).
    bool Generate(const BeepTone& tone, bool on, uint32_t ms)
    {
        uint32_t n = ms * kSamplesPerMs;
        while (n > 0 && position_ < blockEnd_) {
            samples_[position_++] = on ? Sample(tone) : 0;
            --n;
        }
        if (n > 0) {
            pending_ = true;
            pendingOn_ = on;
            // The rest is kept in whole milliseconds, which is exact as long as a block holds a
            // whole number of them. The phase is left alone on this path, so the tone continues
            // smoothly.
            pendingMs_ = n / kSamplesPerMs;
            return false;
        }
        // Only a finished record resets the phase, so the next tone starts at the sine's zero
        // crossing.
        phase_ = 0;
        pending_ = false;
        return true;
    }

    // Renders the sequence; the number of blocks used.
    size_t Render(std::span<const BeepTone> sequence)
    {
        size_t record = 0;
        // d is the duration of the current record while it has not been started, and 0 afterwards.
        uint32_t d = sequence[0].duration;
        for (size_t block = 0; block < TBeepPlay::kBlocks; ++block) {
            position_ = block * TBeepPlay::kBlockSamples;
            blockEnd_ = position_ + TBeepPlay::kBlockSamples;
            while (sequence[record].duration != 0) {
                const BeepTone& tone = sequence[record];
                // Finishes the part cut by the previous block's end before anything new is
                // started; if it fills this block too, the remainder waits for the next.
                if (pending_ && !Generate(tone, pendingOn_, pendingMs_))
                    break;
                if (d != 0) {
                    const uint32_t ms = d;
                    // Cleared before generating, so a record cut by the block end is resumed
                    // through the pending fields and not played again from its start.
                    d = 0;
                    if (!Generate(tone, tone.on != 0, ms))
                        break;
                }
                d = sequence[++record].duration;
            }
            // The sequence ended inside this block, whose unused samples keep the zeros they were
            // created with.
            if (sequence[record].duration == 0)
                return block + 1;
        }
        // A sequence longer than all the blocks is cut off here.
        return TBeepPlay::kBlocks;
    }

private:
    int16_t Sample(const BeepTone& tone)
    {
        const int16_t value = SineTable()[static_cast<size_t>(phase_)];
        const auto scaled = static_cast<int32_t>(static_cast<float>(value) * tone.volume);
        phase_ += tone.frequency * kPhaseStep;
        // One subtraction brings the phase back into the table as long as a step is shorter than
        // the table, which holds for tones below 48000 Hz.
        if (phase_ >= kSineSamples)
            phase_ -= kSineSamples;
        return static_cast<int16_t>(std::clamp<int32_t>(scaled, INT16_MIN, INT16_MAX));
    }

    std::vector<int16_t>& samples_;
    size_t position_ = 0;
    size_t blockEnd_ = 0;
    double phase_ = 0;
    bool pending_ = false;
    bool pendingOn_ = false;
    uint32_t pendingMs_ = 0;
};

} // namespace

TBeepPlay::TBeepPlay(WaveDevices& devices) : devices_(devices) {}

std::vector<int16_t> TBeepPlay::Render(int index)
{
    if (index < 0 || index >= kSequences || kBeepSequences[static_cast<size_t>(index)].empty())
        return {};
    std::vector<int16_t> samples(kBlocks * kBlockSamples, 0);
    const size_t blocks = BeepRenderer(samples).Render(kBeepSequences[static_cast<size_t>(index)]);
    // Cut to the blocks used, so the output gets whole blocks and no trailing silent ones.
    samples.resize(blocks * kBlockSamples);
    return samples;
}

bool TBeepPlay::Open()
{
    // An output that is already open is kept, and the call reports false.
    if (output_)
        return false;
    output_ = devices_.OpenOutput({1, kRate, static_cast<int>(kBlockSamples), kBlocks}, errorText_);
    return output_ != nullptr;
}

void TBeepPlay::Start()
{
    if (started_ || !output_)
        return;
    output_->Reset(errorText_);
    started_ = true;
}

void TBeepPlay::Stop()
{
    started_ = false;
    if (output_)
        output_->Reset(errorText_);
}

void TBeepPlay::Restart()
{
    Stop();
    Start();
}

void TBeepPlay::Close()
{
    // The output is reset while it still exists, then released; Open can create a new one
    // afterwards.
    Stop();
    output_.reset();
}

void TBeepPlay::Play(int index)
{
    const std::vector<int16_t> samples = Render(index);
    if (samples.empty() || !output_)
        return;
    output_->Write(samples.data(), static_cast<long>(samples.size()));
}

} // namespace audio
