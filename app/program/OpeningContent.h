#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace program {

// What the splash and about window shows over its picture: the program's
// version always, and two receiver lines while a powered receiver answers.
// The receiver lines stay until the about box's OK clears them.
class OpeningContent {
public:
    static constexpr const char* VersionText = "Version 2.20";

    // What the control bar knows of the receiver at a paint.
    struct Receiver {
        bool on = false;          // powered and the link reports power-on
        bool manualPort = false;  // the manual port choice is in force
        std::string name;         // the stored receiver name
        int32_t firmware = 0;     // the public firmware version word
    };

    // A paint: draws the receiver lines when the receiver is on and they are
    // not drawn yet or the receiver's name has changed since.
    void Paint(const Receiver& receiver);
    // The about box's OK: the receiver lines go.
    void ClearReceiverLines();

    bool ReceiverLinesShown() const { return shown_; }
    const std::string& Line1() const { return line1_; }
    const std::string& Line2() const { return line2_; }

    // "1.23" from a version word 0x0123xxxx.
    static std::string FirmwareDigits(int32_t version);

private:
    bool shown_ = false;
    std::string lastName_;
    std::string line1_;
    std::string line2_;
};

// One row's run of pixels that are not of the key colour.
struct PixelRun {
    int left = 0;
    int top = 0;
    int width = 0;
};

// The runs, row by row from the top and left to right, that make up the
// shape of a picture: every pixel not of the colour of its bottom-left
// pixel. pixel(x, y) gives the colour as 0xRRGGBB.
std::vector<PixelRun> ShapeRuns(int width, int height, const std::function<uint32_t(int, int)>& pixel);

} // namespace program
