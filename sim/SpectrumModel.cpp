/*
 * Builds artificial band-scope sweeps: the level at a point is noise plus four bell-shaped
 * carriers, and 16 neighbouring levels become one reply text. A sweep asks for its levels point by
 * point, and each request advances the model's noise state, so equal texts need an equal sequence
 * of calls from the start.
 */
#include "sim/SpectrumModel.h"

#include "sim/ReplyText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sim {

namespace {

constexpr int kCentrePoint = 128;
constexpr int kSamplesPerReply = 16;
constexpr int kLastBase = 256 - kSamplesPerReply;

struct Carrier {
    double offsetPitches;   // from the centre, in points
    double driftPitches;    // how far it wanders
    double periodMs;        // how slowly
    double peak;            // level above the noise
    double widthPitches;
};

constexpr Carrier kCarriers[] = {
    {-31.0, 2.0, 47000.0, 170.0, 1.2},
    {-9.0, 0.8, 23000.0, 110.0, 0.8},
    {14.0, 1.5, 61000.0, 200.0, 1.5},
    {37.0, 3.0, 89000.0, 80.0, 2.5},
};

constexpr double kNoiseFloor = 18.0;
constexpr double kNoiseSpread = 22.0;
constexpr double kTwoPi = 6.283185307179586;

} // namespace

uint8_t SpectrumModel::Level(int64_t hz, uint32_t centreHz, uint32_t pitchHz, uint32_t timeMs)
{
    // xorshift noise: cheap and the same on every run.
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    double level = kNoiseFloor + kNoiseSpread * static_cast<double>(noise_ % 1000) / 1000.0;
    // A pitch of 0 would divide by zero below.
    const double pitch = std::max<uint32_t>(pitchHz, 1);
    const double at = static_cast<double>(hz - static_cast<int64_t>(centreHz)) / pitch;
    for (const Carrier& c : kCarriers) {
        // At 11750 ms, a quarter of its period, the first carrier stands at -31 + 2 = -29, which
        // is point 99.
        const double where = c.offsetPitches + c.driftPitches * std::sin(kTwoPi * timeMs / c.periodMs);
        const double distance = (at - where) / c.widthPitches;
        level += c.peak * std::exp(-distance * distance);
    }
    return static_cast<uint8_t>(std::clamp(level, 0.0, 255.0));
}

std::vector<std::string> SpectrumModel::Sweep(uint32_t centreHz, uint32_t pitchHz, int points, uint32_t timeMs)
{
    const int half = std::max(points / 2, 1);
    std::vector<std::string> replies;
    for (int base = kCentrePoint - half; base <= kCentrePoint + half; base += kSamplesPerReply) {
        // Keeps the 16 samples within points 0 to 255. With 256 points the bases run from 0 to
        // 256, and the last is pulled back to 240, so that reply's range is sent twice.
        const int first = std::clamp(base, 0, kLastBase);
        std::array<uint8_t, kSamplesPerReply> samples{};
        for (int i = 0; i < kSamplesPerReply; ++i) {
            // Signed 64-bit, because offsets below the centre are negative and would wrap in
            // 32-bit unsigned arithmetic.
            const int64_t hz = static_cast<int64_t>(centreHz) + static_cast<int64_t>(first + i - kCentrePoint) * pitchHz;
            samples[static_cast<size_t>(i)] = Level(hz, centreHz, pitchHz, timeMs);
        }
        replies.push_back(reply::ScopeSamples(static_cast<uint8_t>(first), samples));
    }
    return replies;
}

} // namespace sim
