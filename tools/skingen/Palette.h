#pragma once

#include <QColor>

// The colours of the skin, in one place so that every painter, and the
// bitmaps that later painters add, agree on them.
namespace skingen::palette {

// The panel face around and between the keys.
inline constexpr QColor kPanel{0x24, 0x27, 0x2b};

// Key bodies: a raised key is lit from the top left, a pressed one is sunk.
inline constexpr QColor kKeyOutline{0x0d, 0x0e, 0x10};
inline constexpr QColor kKeyTop{0x66, 0x6b, 0x73};
inline constexpr QColor kKeyBottom{0x40, 0x44, 0x4a};
inline constexpr QColor kKeyPressedTop{0x2f, 0x32, 0x37};
inline constexpr QColor kKeyPressedBottom{0x43, 0x47, 0x4d};
inline constexpr QColor kBevelLight{0xa4, 0xaa, 0xb2};
inline constexpr QColor kBevelShadow{0x1b, 0x1d, 0x20};
inline constexpr QColor kBevelSoft{0x55, 0x59, 0x60};

// Captions and glyphs; a lit key's caption glows like its indicator.
inline constexpr QColor kCaption{0xee, 0xf1, 0xf4};
inline constexpr QColor kCaptionLit{0xff, 0xc0, 0x4a};
inline constexpr QColor kLedOff{0x3a, 0x30, 0x22};
inline constexpr QColor kLedOn{0xff, 0xa8, 0x1e};

// Marks: which receiver a key serves, and the variants the program swaps in.
inline constexpr QColor kMainMark{0x4a, 0xa8, 0xff};
inline constexpr QColor kSubMark{0x5f, 0xd8, 0x6e};
inline constexpr QColor kDStarMark{0x3c, 0xe0, 0xe0};
inline constexpr QColor kRegionMark{0xd0, 0x78, 0xff};
inline constexpr QColor kRecordDot{0xe2, 0x3d, 0x2f};

// Title strips: a backlit display when the window has the focus, unlit otherwise.
inline constexpr QColor kLcdTop{0xa8, 0xcc, 0x82};
inline constexpr QColor kLcdBottom{0x84, 0xab, 0x62};
inline constexpr QColor kLcdInk{0x16, 0x24, 0x10};
inline constexpr QColor kLcdDimTop{0x80, 0x86, 0x7c};
inline constexpr QColor kLcdDimBottom{0x68, 0x6d, 0x65};
inline constexpr QColor kLcdDimInk{0x2c, 0x30, 0x2a};
inline constexpr QColor kLcdEdgeLight{0xd6, 0xe8, 0xc4};
inline constexpr QColor kLcdEdgeDark{0x10, 0x14, 0x0e};

// Knobs and dials: markers are copied onto the faces as plain squares, so a
// face is flat kKnobFace (or kDialFace) wherever its marker can go.
inline constexpr QColor kKnobFace{0x3b, 0x3f, 0x45};
inline constexpr QColor kKnobMarker{0xff, 0x9c, 0x2a};
inline constexpr QColor kKnobMarkerEdge{0x7a, 0x3e, 0x08};
inline constexpr QColor kDialFace{0x33, 0x36, 0x3b};
inline constexpr QColor kDialRimLight{0x8a, 0x90, 0x98};
inline constexpr QColor kDialRimDark{0x16, 0x18, 0x1b};

// The panels' LCDs: a dark glass on which the operated receiver shows in
// a pale blue, the other receiver in a deeper blue, a blocked receiver in
// grey and alerts in red; unlit segments are a faint ghost.
inline constexpr QColor kLcdGlass{0x07, 0x0a, 0x12};
inline constexpr QColor kLcdGlassEdge{0x2a, 0x30, 0x3a};
inline constexpr QColor kLcdOperated{195, 213, 255};
inline constexpr QColor kLcdOther{129, 141, 241};
inline constexpr QColor kLcdGrey{102, 104, 102};
inline constexpr QColor kLcdAlertOperated{255, 154, 154};
inline constexpr QColor kLcdAlertOther{171, 6, 25};
inline constexpr QColor kLcdUnlit{0x1c, 0x22, 0x30};

// Panel faces: brushed dark metal with engraved light lettering.
inline constexpr QColor kFaceTop{0x2e, 0x32, 0x38};
inline constexpr QColor kFaceBottom{0x1f, 0x22, 0x26};
inline constexpr QColor kEngraving{0x9a, 0xa0, 0xa8};

} // namespace skingen::palette
