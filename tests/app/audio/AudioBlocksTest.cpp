/*
 * Checks the audio block helpers on small inputs with known results: upsampling to 44.1 kHz, block
 * sizes, level changes, channel mixing, decimation and the diversity doubling. The upsampling
 * cases pass a generated sine through the filter block by block and measure what comes out, since
 * its samples cannot be predicted exactly. The other tests compare exact values, so a change in
 * rounding or clipping shows as a failure.
 */
#include "app/audio/BlockLevels.h"
#include "app/audio/DiversityLevel.h"
#include "app/audio/InterpolationFilter.h"
#include "app/audio/WaveFormat.h"
#include "AudioTestData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace audio_testing {
namespace {

using audio::BlockBytes;

struct Measured {
    double frequency;
    double rms;
};

// Frequency from the rising zero crossings, and the RMS level.
Measured Measure(const std::vector<int16_t>& samples, int rate)
{
    double sum = 0;
    int crossings = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
        // A sample of exactly 0 ends the negative side, so a crossing that lands on it is counted
        // once.
        if (i > 0 && samples[i - 1] < 0 && samples[i] >= 0)
            ++crossings;
    }
    const double seconds = static_cast<double>(samples.size()) / rate;
    return {crossings / seconds, std::sqrt(sum / static_cast<double>(samples.size()))};
}

// A sine captured at rate, brought to 44.1 kHz block by block as the engine
// does; the first blocks, while the filter settles, are left out.
std::vector<int16_t> Upsampled(double frequency, int rate, double amplitude)
{
    constexpr int kBlocks = 16;
    constexpr int kSettling = 4;
    // Whole-number division: the capture rate must divide 44100, as 22050 (factor 2) and 11025
    // (factor 4) do.
    const int factor = 44100 / rate;
    const size_t captured = BlockBytes(1, rate) / 2;
    const std::vector<int16_t> sine = Sine(frequency, rate, captured * kBlocks, amplitude);
    // One filter serves the whole run; a fresh one per block would have to settle again each time.
    audio::InterpolationFilter filter;
    // Sized for the upsampled result. The captured samples fill only its front (552 of 2208 at
    // 11025 Hz), and the rest still holds the previous block's output when UpsampleBlock is
    // called.
    std::vector<int16_t> block(BlockBytes(1, 44100) / 2);
    std::vector<int16_t> aside(block.size());
    std::vector<int16_t> out;
    for (size_t b = 0; b < kBlocks; ++b) {
        std::copy_n(sine.begin() + static_cast<long>(b * captured), captured, block.begin());
        audio::UpsampleBlock(block, captured, 1, factor, filter, aside);
        if (b >= kSettling)
            out.insert(out.end(), block.begin(), block.begin() + static_cast<long>(captured) * factor);
    }
    return out;
}

struct SineCase {
    int rate;
    double frequency;
};

class UpsamplingTest : public testing::TestWithParam<SineCase> {};

// Frequency within 0.5 %, level within 1.5 dB of the captured sine (the hold
// and the filter lose a little toward the top of the band).
TEST_P(UpsamplingTest, KeepsTheFrequencyAndLevelOfASine)
{
    constexpr double kAmplitude = 10000;
    const Measured measured = Measure(Upsampled(GetParam().frequency, GetParam().rate, kAmplitude), 44100);
    // The 12 blocks kept last about 0.6 s, so one crossing more or less shifts the result by about
    // 1.7 Hz. That still fits the tightest tolerance, 2 Hz at 400 Hz; keeping fewer blocks could
    // break it.
    EXPECT_NEAR(measured.frequency, GetParam().frequency, GetParam().frequency * 0.005);
    // A sine's RMS is its amplitude over the square root of 2, here about 7071, so 1.5 dB allows
    // roughly 5950 to 8404.
    const double levelDb = 20 * std::log10(measured.rms / (kAmplitude / std::sqrt(2.0)));
    EXPECT_NEAR(levelDb, 0.0, 1.5);
}

INSTANTIATE_TEST_SUITE_P(CaptureRates, UpsamplingTest,
                         testing::Values(SineCase{22050, 400}, SineCase{22050, 1000}, SineCase{22050, 3000},
                                         SineCase{11025, 400}, SineCase{11025, 1000}, SineCase{11025, 2000}));

TEST(UpsamplingTest, LeavesA44100HzBlockAlone)
{
    std::vector<int16_t> block = Ramp(BlockBytes(1, 44100) / 2, 5);
    const std::vector<int16_t> before = block;
    audio::InterpolationFilter filter;
    std::vector<int16_t> aside(block.size());
    audio::UpsampleBlock(block, block.size(), 1, 1, filter, aside);
    EXPECT_EQ(block, before);
}

TEST(BlockSizesTest, FollowTheRateAndChannelsRoundedToSixteen)
{
    // The sizes agree with 50 ms of 16-bit samples rounded up to a multiple of 16 bytes: 2205
    // samples are 4410 bytes, which become 4416.
    EXPECT_EQ(BlockBytes(1, 44100), 4416u);
    EXPECT_EQ(BlockBytes(2, 44100), 8832u);
    EXPECT_EQ(BlockBytes(1, 22050), 2208u);
    EXPECT_EQ(BlockBytes(2, 11025), 2208u);
    // An 11025-Hz block of 552 samples fills the 4416 bytes of a 44.1-kHz one.
    EXPECT_EQ(BlockBytes(1, 11025), 1104u);
    EXPECT_EQ(BlockBytes(1, 11025) * 4, BlockBytes(1, 44100));
}

TEST(BlockLevelsTest, DoublingAndGainsClipNeverWrap)
{
    std::vector<int16_t> block = {32767, -32768, 20000, -20000, 100, -3};
    audio::DoubleLevel(block);
    // Doubling 20000 gives 40000, which must stop at 32767; wrapped to 16 bits it would turn
    // negative.
    EXPECT_EQ(block, (std::vector<int16_t>{32767, -32768, 32767, -32768, 200, -6}));

    std::vector<int16_t> stereo = {32767, 32767, -32768, 1001, 7, -7};
    // The samples alternate left and right: the left ones keep their value at gain 1, the right
    // ones double, and 65534 is clipped to 32767.
    audio::ApplyGains(stereo, 2, 1.0f, 2.0f);
    EXPECT_EQ(stereo, (std::vector<int16_t>{32767, 32767, -32768, 2002, 7, -14}));
    std::vector<int16_t> mono = {1001, -1001, 32767};
    // With one channel only the first gain counts, so the 9.0 must leave no trace. Halves are cut
    // toward zero: 500.5 becomes 500 and -500.5 becomes -500.
    audio::ApplyGains(mono, 1, 0.5f, 9.0f);
    EXPECT_EQ(mono, (std::vector<int16_t>{500, -500, 16383}));
}

TEST(BlockLevelsTest, MixAndDecimateAverageTowardZero)
{
    std::vector<int16_t> stereo = {100, 301, -100, -301};
    audio::MixChannels(stereo);
    // Both channels receive the mean of their pair: 401 / 2 gives 200, and -401 / 2 gives -200.
    EXPECT_EQ(stereo, (std::vector<int16_t>{200, 200, -200, -200}));

    const std::vector<int16_t> frames = {1, 10, 2, 20, 4, 40, -5, -51};
    std::vector<int16_t> out(frames.size());
    // Two channels by a factor of 2: each channel is averaged on its own, and the count returned
    // is in samples, not frames. The second left pair, 4 and -5, averages -0.5 and becomes 0; the
    // right pair, 40 and -51, averages -5.5 and becomes -5.
    ASSERT_EQ(audio::Decimate(frames, 2, 2, out), 4u);
    EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + 4), (std::vector<int16_t>{1, 15, 0, -5}));
    // The same samples as one channel by a factor of 4: 33 / 4 gives 8 and -12 / 4 gives -3.
    ASSERT_EQ(audio::Decimate(frames, 1, 4, out), 2u);
    EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + 2), (std::vector<int16_t>{8, -3}));
}

TEST(DiversityLevelTest, DoublesFromTheFourthReportAndStopsAtOnce)
{
    // Reports per block and, after each, whether doubling and seen hold.
    struct Step {
        bool report;
        bool doubling;
        bool seen;
    };
    // Doubling starts with the fourth report and ends at the first block without one. Seen
    // outlasts three such blocks and drops at the fourth. The last step shows that a single report
    // brings seen back at once, while the count toward doubling has begun again.
    const std::vector<Step> steps = {
        {true, false, true}, {true, false, true}, {true, false, true}, {true, true, true},
        {true, true, true},  {false, false, true}, {false, false, true}, {false, false, true},
        {false, false, false}, {false, false, false}, {true, false, true},
    };
    audio::DiversityLevel level;
    for (size_t i = 0; i < steps.size(); ++i) {
        level.Update(steps[i].report);
        EXPECT_EQ(level.Doubling(), steps[i].doubling) << "block " << i;
        EXPECT_EQ(level.Seen(), steps[i].seen) << "block " << i;
    }
}

} // namespace
} // namespace audio_testing
