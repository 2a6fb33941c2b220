#pragma once

#include <array>

namespace display {

// A skin sprite's width and height in pixels.
struct SpriteSize {
    int width;
    int height;
};

// The sizes of the skin's display sprites, knob faces and dial faces: the
// skin generator draws each sprite at its size, and the panels' layouts
// give the controls that show it the same size.

// The component and receiver panels' LCD: captions and lamps, the narrow
// ones ("R", "BP"), the frequency digits, decimal points and step mark, the
// squelch marker over the S-meter, the S-meter's segments of the three
// widths, the centre meter's three cells, the scan memory strips, the
// diversity lamp, the receiver panel's sweep kind and the scope's legends,
// and the passband graph's base.
inline constexpr SpriteSize CaptionSize{38, 11};
inline constexpr SpriteSize NarrowCaptionSize{23, 11};
inline constexpr SpriteSize DigitSize{16, 21};
inline constexpr SpriteSize PointSize{7, 21};
inline constexpr SpriteSize StepMarkSize{16, 4};
inline constexpr SpriteSize SqlMarkSize{15, 4};
inline constexpr std::array<SpriteSize, 3> SegmentSizes{{{5, 15}, {7, 15}, {9, 15}}};
inline constexpr std::array<SpriteSize, 3> CentreCellSizes{{{10, 17}, {7, 17}, {10, 17}}};
inline constexpr SpriteSize MemoryStripSize{138, 17};
inline constexpr SpriteSize MemoryStrip2Size{71, 17};
inline constexpr SpriteSize DiversitySize{56, 11};
inline constexpr SpriteSize SweepCaptionSize{67, 11};
inline constexpr SpriteSize LegendSize{29, 10};
inline constexpr SpriteSize PassbandBaseSize{57, 23};

// The compact panel's LCD: digits, decimal points, step mark, captions and
// lamps.
inline constexpr SpriteSize CompactDigitSize{24, 36};
inline constexpr SpriteSize CompactPointSize{14, 36};
inline constexpr SpriteSize CompactStepMarkSize{24, 4};
inline constexpr SpriteSize CompactCaptionSize{55, 17};
inline constexpr SpriteSize CompactLampSize{38, 17};

// The knobs of the component and receiver panels, the compact panel's
// knobs, and the tuning dials of the tuner and receiver panels.
inline constexpr SpriteSize SmallKnobSize{32, 32};
inline constexpr SpriteSize LargeKnobSize{51, 51};
inline constexpr SpriteSize DialFaceSize{59, 59};

} // namespace display
