/*
 * Computes where the marker of a knob or of the tuning dial is drawn, and how the dial's angle
 * moves. Knob positions are traced once from a few anchors into tables indexed by the knob's
 * value; dial positions are worked out from the angle on each call.
 */
#include "app/panels/KnobMarkers.h"

#include <cmath>
#include <numbers>

namespace panels {
namespace {

struct MarkerAnchor {
    int value;
    MarkerPlace place;
};

// The places the arcs pass through; the values between them lie on the
// straight run from one to the next, rounded to whole pixels.
constexpr MarkerAnchor SmallMarkerAnchors[] = {
    {0, {16, 8}}, {10, {14, 6}}, {25, {10, 6}}, {50, {7, 10}}, {75, {10, 15}}, {90, {14, 15}}, {100, {16, 13}},
};
constexpr MarkerAnchor LargeMarkerAnchors[] = {
    {0, {24, 15}}, {10, {22, 13}}, {25, {17, 12}}, {50, {12, 19}}, {75, {17, 25}}, {90, {22, 24}}, {100, {24, 22}},
};

// From 10 to 7 in 25 steps, step 5 gives twice = -30 / 25 = -1, then -2 / 2 = -1, so 9.
constexpr int32_t Between(int32_t from, int32_t to, int step, int steps)
{
    // Rounded to the nearest pixel, halves away from the run's start.
    const int32_t twice = 2 * (to - from) * step / steps;
    return from + (twice + (twice >= 0 ? 1 : -1)) / 2;
}

// Anchor values must rise strictly, or steps becomes 0 and Between divides by it. Inner anchors
// are written by both neighbouring runs, with the same result.
template <size_t N>
constexpr std::array<MarkerPlace, KnobValueCount> TraceArc(const MarkerAnchor (&anchors)[N])
{
    std::array<MarkerPlace, KnobValueCount> places{};
    for (size_t i = 0; i + 1 < N; ++i) {
        const MarkerAnchor& from = anchors[i];
        const MarkerAnchor& to = anchors[i + 1];
        const int steps = to.value - from.value;
        for (int step = 0; step <= steps; ++step) {
            places[size_t(from.value + step)] = {Between(from.place.top, to.place.top, step, steps),
                                                 Between(from.place.left, to.place.left, step, steps)};
        }
    }
    return places;
}

constexpr int DialFaceCentre = DialFaceSide / 2;
constexpr double DialMarkerRadius = 40.0;
constexpr int32_t FullTurn = 360;
constexpr int32_t HalfTurn = 180;

} // namespace

const std::array<MarkerPlace, KnobValueCount> SmallMarkerTable = TraceArc(SmallMarkerAnchors);
const std::array<MarkerPlace, KnobValueCount> LargeMarkerTable = TraceArc(LargeMarkerAnchors);

int32_t RoundHalfAway(double x)
{
    // The cast cuts toward zero, so the half is added away from it: 2.5 gives 3 and -2.5 gives -3.
    if (x > 0)
        return int32_t((10 * x + 5) / 10);
    if (x < 0)
        return int32_t((10 * x - 5) / 10);
    return 0;
}

DialPoint DialMarkerCorner(int32_t angle)
{
    const double theta = angle * std::numbers::pi / HalfTurn;
    // Moves from the marker's centre to its corner.
    constexpr int toCorner = DialFaceCentre - DialMarkerSide / 2;
    return {RoundHalfAway(DialMarkerRadius * std::sin(theta)) + toCorner,
            RoundHalfAway(-DialMarkerRadius * std::cos(theta)) + toCorner};
}

int CompactDialFrame(int32_t angle)
{
    // The remainder keeps the sign of the angle: -30 becomes 330.
    int32_t turned = angle % FullTurn;
    if (turned < 0)
        turned += FullTurn;
    return turned / DialDegreesPerStep;
}

int32_t TurnDialAngle(int32_t angle, bool up)
{
    // 180 and -180 are the same position, so the angle changes sign there before stepping on. The
    // test is for equality, so steps must land exactly on the half turn.
    if (up)
        return (angle == HalfTurn ? -HalfTurn : angle) + DialDegreesPerStep;
    return (angle == -HalfTurn ? HalfTurn : angle) - DialDegreesPerStep;
}

} // namespace panels
