/*
 * Takes rendered beeps apart into tones and gaps and compares them with the sequence expected for
 * each sound index. Segments splits the samples at long runs of zeros and has Frequency measure
 * each tone, so the checks speak of milliseconds and hertz instead of raw samples. Two more tests
 * compare one tone sample by sample with its sine and play a beep into a file, whose bytes must
 * equal the rendering.
 */
#include "app/audio/TBeepPlay.h"
#include "AudioTestData.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace audio_testing {
namespace {

using audio::TBeepPlay;

constexpr int kSamplesPerMs = 48;
// Fewer zeros than this in a row are a tone's zero crossing, not a gap.
constexpr size_t kGapSamples = kSamplesPerMs;

struct Segment {
    bool tone;
    int ms;
    int frequency; // 0 for silence
    bool operator==(const Segment&) const = default;
};

// Lets a failed comparison print the segments in readable form.
std::ostream& operator<<(std::ostream& out, const Segment& s)
{
    return out << (s.tone ? "tone " : "gap ") << s.ms << " ms " << s.frequency << " Hz";
}

// Cycles per second between the first and the last rising zero crossing,
// to the nearest 20 Hz.
int Frequency(const std::vector<int16_t>& samples, size_t begin, size_t end)
{
    std::vector<size_t> rising;
    for (size_t i = begin + 1; i < end; ++i) {
        // A tone that starts at zero has no crossing on its first sample, so counting begins one
        // cycle later.
        if (samples[i - 1] < 0 && samples[i] >= 0)
            rising.push_back(i);
    }
    // One crossing bounds no cycle, and the time between would be zero in the division below.
    if (rising.size() < 2)
        return 0;
    // n crossings enclose n - 1 cycles: a 36 ms tone of 1000 Hz has 35 of them, 34 cycles in 1632
    // samples or 0.034 s.
    const double seconds = static_cast<double>(rising.back() - rising.front()) / TBeepPlay::kRate;
    return static_cast<int>(std::lround(static_cast<double>(rising.size() - 1) / seconds / 20) * 20);
}

// The tones and gaps of rendered samples, the trailing silence of the last
// block left out.
std::vector<Segment> Segments(const std::vector<int16_t>& samples)
{
    std::vector<Segment> segments;
    size_t start = 0;
    size_t i = 0;
    // Ends the segment that began at start. An empty one is not added, so samples that begin with
    // silence get no tone before it. The length is rounded because a tone's opening zero counts to
    // the gap before it: 2881 samples are still 60 ms.
    const auto close = [&](size_t end, bool tone) {
        if (end > start)
            segments.push_back({tone, static_cast<int>(std::lround(static_cast<double>(end - start) / kSamplesPerMs)),
                                tone ? Frequency(samples, start, end) : 0});
        start = end;
    };
    while (i < samples.size()) {
        size_t zeros = 0;
        while (i + zeros < samples.size() && samples[i + zeros] == 0)
            ++zeros;
        // A long run closes the tone before it first and then itself as a gap.
        if (zeros >= kGapSamples) {
            close(i, true);
            close(i + zeros, false);
        }
        // Steps over the whole run, so that its rest is not measured again, and by at least one
        // sample where there is no zero.
        i += std::max<size_t>(zeros, 1);
    }
    close(samples.size(), true);
    if (!segments.empty() && !segments.back().tone)
        segments.pop_back();
    return segments;
}

struct BeepCase {
    const char* name;
    int index;
    size_t blocks;
    std::vector<Segment> segments;
};

// 27 pairs of silence and tone, 1620 ms in all, beginning with silence: 14 tones of 1000 Hz and 13
// of 760 Hz.
std::vector<Segment> Alarm()
{
    std::vector<Segment> alarm;
    for (int i = 0; i < 27; ++i) {
        alarm.push_back({false, 30, 0});
        alarm.push_back({true, 30, i % 2 == 0 ? 1000 : 760});
    }
    return alarm;
}

class BeepSequenceTest : public testing::TestWithParam<BeepCase> {};

TEST_P(BeepSequenceTest, RendersItsTonesAndGaps)
{
    const std::vector<int16_t> samples = TBeepPlay::Render(GetParam().index);
    EXPECT_EQ(samples.size(), GetParam().blocks * TBeepPlay::kBlockSamples);
    EXPECT_EQ(Segments(samples), GetParam().segments);
}

// An index without a sound, or outside the range, renders no samples at all.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BeepSequenceTest,
    testing::Values(BeepCase{"TwoBeeps", 0, 3, {{true, 36, 1000}, {false, 60, 0}, {true, 36, 1000}}},
                    BeepCase{"Alarm", 2, 33, Alarm()}, BeepCase{"Error", 3, 2, {{true, 100, 500}}},
                    BeepCase{"Short", 5, 1, {{true, 36, 1000}}}, BeepCase{"Long", 6, 2, {{true, 100, 1000}}},
                    BeepCase{"None1", 1, 0, {}}, BeepCase{"None4", 4, 0, {}}, BeepCase{"None7", 7, 0, {}},
                    BeepCase{"Outside", 8, 0, {}}, BeepCase{"Negative", -1, 0, {}}),
    [](const auto& c) { return std::string(c.param.name); });

// A tone that crosses a block border goes on without a phase jump: every
// sample is the sine table stepped evenly from the tone's start.
TEST(BeepSequenceTest, ATonePassesTheBlockBorderWithoutAPhaseJump)
{
    const std::vector<int16_t> samples = TBeepPlay::Render(6);
    for (size_t i = 0; i < 100 * kSamplesPerMs; ++i) {
        // Steps of 100 through 4800 entries make a cycle of 48 samples, which is 1 ms.
        const size_t index = (i * 100) % 4800;
        // Both casts cut towards zero and must stay separate to match: at i = 12 the entry is
        // 32766 and the sample 9957.
        const auto table = static_cast<int16_t>(32767.0 * std::sin(6.283 * static_cast<double>(index) / 4800));
        ASSERT_EQ(samples[i], static_cast<int16_t>(static_cast<float>(table) * 0.3039f)) << "sample " << i;
    }
}

TEST(BeepPlayTest, PlaysTheRenderedSamplesOnTheOutput)
{
    testing_support::TempFolder folder;
    // ALSA's file plugin writes what is played to beep.raw and passes it on to the null device, so
    // no sound card is needed.
    audio::AlsaWaveDevices devices("pcm.waveout { type file slave.pcm { type null } file \"" +
                                   (folder / "beep.raw").string() + "\" format \"raw\" }\n");
    TBeepPlay beeps(devices);
    ASSERT_TRUE(beeps.Open()) << beeps.ErrorText();
    beeps.Start();
    beeps.Play(3);
    // Index 4 has no sound, so it must add nothing to the file.
    beeps.Play(4);
    // The file is read after Close, which must not drop the beep still queued.
    beeps.Close();
    EXPECT_EQ(ReadFile(folder / "beep.raw"), Bytes(TBeepPlay::Render(3)));
}

} // namespace
} // namespace audio_testing
