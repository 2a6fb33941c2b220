#pragma once

#include "tools/skingen/KeyFace.h"

#include <span>
#include <variant>

namespace skingen {

// The ways the generator draws a bitmap; each names what it needs beyond the
// bitmap's name and size.

// Key sprites on the cells that SkinSheets gives for the sheet: consecutive
// sprites are the looks of one face (pressed, at rest, then both lit).
struct KeySheet {
    std::span<const KeyFace> faces;
    int looksPerFace;
};
// The control bar's menu icons, four looks per icon.
struct MenuIconSheet {};
// The control bar's title strip and its MAIN and SUB keys.
struct MenuBarSheet {};
// The panels' title strips and title buttons.
struct TitleBarSheet {};
// Square knob markers stacked top to bottom, one per knob value 0 to 100.
struct KnobMarkerFrames {};
// Square frames of a tuning dial stacked top to bottom, one per 5 degrees.
struct DialFrames {};
// The tuning dial's finger dimple, placed on a dial face by the program.
struct DialMarker {};

using Drawing = std::variant<KeySheet, MenuIconSheet, MenuBarSheet, TitleBarSheet, KnobMarkerFrames, DialFrames,
                             DialMarker>;

} // namespace skingen
