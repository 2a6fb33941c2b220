#pragma once

#include <array>
#include <cstdint>

namespace panels {

// Where the knob and dial renderer puts the markers of the rotating parts.

// A marker's top-left corner on its knob, in pixels.
struct MarkerPlace {
    int32_t top;
    int32_t left;

    friend bool operator==(const MarkerPlace&, const MarkerPlace&) = default;
};

inline constexpr int KnobValueCount = 101;          // knob values 0 to 100
inline constexpr int SmallKnobSide = 32;
inline constexpr int SmallMarkerSide = 10;
inline constexpr int LargeKnobSide = 51;
inline constexpr int LargeMarkerSide = 15;

// By knob value: the marker of the 32-px knobs (10 x 10) and of the 51-px
// knob (15 x 15). The places trace an arc of about 300 degrees around the
// knob's centre, value 0 at the lower left, 50 at the top, 100 at the lower
// right, moving at most one pixel each way from one value to the next.
extern const std::array<MarkerPlace, KnobValueCount> SmallMarkerTable;
extern const std::array<MarkerPlace, KnobValueCount> LargeMarkerTable;

// x rounded to the nearest integer, halves away from zero.
int32_t RoundHalfAway(double x);

// The tuning dials. The faces are rendered at four times their shown size;
// the 32 x 32 dial marker goes with its centre on a circle of radius 40
// around the face's centre, angle 0 at the top and positive angles clockwise.
inline constexpr int DialSide = 59;
inline constexpr int CompactDialSide = 103;
inline constexpr int DialFaceSide = 236;
inline constexpr int DialMarkerSide = 32;
inline constexpr int DialDegreesPerStep = 5;
inline constexpr int CompactDialFrameCount = 72;

// The top-left corner {x, y} of the dial marker on the 236-px face.
struct DialPoint {
    int32_t x;
    int32_t y;

    friend bool operator==(const DialPoint&, const DialPoint&) = default;
};
DialPoint DialMarkerCorner(int32_t angle);

// The compact panel's pre-rendered frame for an angle: one per 5 degrees,
// angles taken modulo 360.
int CompactDialFrame(int32_t angle);

// One dial step from `angle` (-180 to 180): down turns 5 degrees
// counter-clockwise, up 5 clockwise, passing from one end of the range to
// the other at 180 degrees.
int32_t TurnDialAngle(int32_t angle, bool up);

} // namespace panels
