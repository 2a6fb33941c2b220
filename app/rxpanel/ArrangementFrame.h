#pragma once

#include "app/display/ReceiverLook.h"
#include "app/tuner/TunerLook.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace rxpanel {

// The title strips of a layout: the focused one, and the unfocused one
// (negative: the plain base bitmap).
struct TitleStrips {
    int focused;
    int unfocused = -1;
};

// The band of a bare window over the receivers' displays: from top to
// bottom, MAIN's from mainLeft up to subLeft, SUB's from subLeft to
// subRight.
struct DisplayBands {
    int top;
    int bottom;
    int mainLeft;
    int subLeft;
    int subRight;
};

// The receiver whose display band holds the point; -1 for none.
int ReceiverAt(const DisplayBands& bands, int x, int y);

// What the windows of the receiver panel and of the compact panel do alike,
// told by their own values: the base bitmaps and title strips of their
// layouts, the title strip that moves the window, the press on the bare
// window over a receiver's display, the wheel over the dials and knobs, the
// frequency digits, the decimal points and the digital blink lamps.
struct ArrangementFrame {
    // Below the settings root: where the place is kept.
    const char* placementKey;
    const char* twoRxBase;
    const char* oneRxBase;
    TitleStrips twoRx;
    // One receiver shown, on the dual-receiver and on the single-receiver
    // model.
    TitleStrips dualOneRx;
    TitleStrips singleOneRx;
    // A press above this moves the window; only while it has the focus
    // when movesOnlyFocused.
    int titleStripHeight;
    bool movesOnlyFocused;
    // The receiver whose display holds a point of the bare window, and its
    // selection by a left press there.
    int (*receiverAt)(int x, int y);
    void (*selectReceiver)(int rx);
    int controlCount;
    // The receiver of a control whose press selects it.
    int (*receiverOf)(int control);
    // The wheel steps the first dial or knob under the cursor: the dials by
    // receiver, then the knobs in order, each by wheelKnob; wheelDone runs
    // after every turn, when set.
    std::array<int, 2> dials;
    std::span<const int> wheelKnobs;
    void (*wheelKnob)(int control, bool up);
    void (*wheelDone)();
    // By receiver: the box of its frequency's 1-GHz digit, the first of
    // digitBoxes in a row; and the sprite of a digit in a look.
    std::array<int, 2> firstDigits;
    int digitBoxes;
    std::string (*digitSprite)(int32_t digit, display::Look look);
    // By receiver: the decimal points and their sprite in a look.
    std::array<int, 2> highDots;
    std::array<int, 2> lowDots;
    std::string (*pointSprite)(display::Look look);
    int emrLamp;
    int bkLamp;
};

// The title strips of the layout shown.
const TitleStrips& TitleStripsOf(const ArrangementFrame& frame, bool twoRx, bool dualModel);

} // namespace rxpanel
