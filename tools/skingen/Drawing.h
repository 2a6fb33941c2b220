#pragma once

#include "tools/skingen/KeyFace.h"

#include <QRect>

#include <span>
#include <string>
#include <variant>
#include <vector>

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

// How an LCD sprite is lit: for the operated receiver, the other receiver,
// a receiver shown grey, an alert of the operated or the other receiver, or
// an unlit segment.
enum class LcdLook { Operated, Other, Grey, AlertOperated, AlertOther, Unlit };

// A caption or indicator on the LCD, centred.
struct LcdCaption {
    std::string text;
    LcdLook look;
};
// A seven-segment digit ('0' to '9'), or the decimal point ('.').
struct LcdDigit {
    char glyph;
    LcdLook look;
};
// A solid bar across the bitmap's middle: the step mark, the squelch
// marker, an S-meter segment.
struct LcdBar {
    LcdLook look;
};
// A cell of the centre meter: 1 the left arrow, 2 the centre bar, 3 the
// right arrow.
struct CentreMeterCell {
    int cell;
    LcdLook look;
};
// A flank of the passband graph (left or right), drawn as a slope.
struct PassbandFlank {
    bool right;
    LcdLook look;
};
// The scale under the passband and IF-shift graphs.
struct PassbandBase {
    LcdLook look;
};
// A knob's face: the marker is copied onto its flat middle.
struct KnobFace {};
// A tuning dial's face without its marker.
struct DialFace {};
// A panel's background: the face with its unfocused title strip and its
// LCD windows, with an optional engraved caption at the bottom left. The
// title strip's plate holds the window's about image (41 px on the panels,
// 71 on the control bar).
struct PanelBase {
    std::vector<QRect> lcdWindows;
    std::string caption;
    int titlePlateWidth = 41;
};
// A small engraved label on the panel face.
struct PanelLabel {
    std::string text;
};

// The splash picture with the program's name.
struct OpeningPicture {
    std::string title;
};

using Drawing = std::variant<KeySheet, MenuIconSheet, MenuBarSheet, TitleBarSheet, KnobMarkerFrames, DialFrames,
                             DialMarker, LcdCaption, LcdDigit, LcdBar, CentreMeterCell, PassbandFlank, PassbandBase,
                             KnobFace, DialFace, PanelBase, PanelLabel, OpeningPicture>;

} // namespace skingen
