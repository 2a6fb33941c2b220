#pragma once

#include <array>
#include <cstdint>

namespace tuner {

// Where a dial step comes from; each sends its own key code, which differ
// only in the sound of their result.
enum class DialSource : int32_t {
    Press = 0,      // a press on the dial
    Repeat = 1,     // the held dial's auto-repeat
    Wheel = 2,      // the mouse wheel
    Shortcut = 3,   // a keyboard shortcut
};

// The tuning dials of both receivers: their angles, which every
// arrangement's dial painter draws, and the step that a press, the repeat,
// the wheel or a shortcut makes. GUI thread only.
class TunerDial {
public:
    // Both dials at 0 degrees.
    TunerDial() = default;

    // -180 to 180 in 5-degree steps.
    int32_t Angle(int rx) const { return angle_[Index(rx)]; }

    // One step of the receiver's dial, up or down: the step's key code goes
    // to the key layer and the dial turns. A press also holds the dial, so
    // that its auto-repeat starts. A source that is not one sends nothing.
    void Step(int rx, bool up, bool press, int32_t source);

    // Turns the dial 5 degrees clockwise (up) or counter-clockwise, passing
    // over the ends of its range, and asks for a redraw.
    void Turn(int rx, bool up);

private:
    static std::size_t Index(int rx) { return rx == 0 ? 0 : 1; }

    std::array<int32_t, 2> angle_{};
};

} // namespace tuner
