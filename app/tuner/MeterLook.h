#pragma once

#include "app/display/SpriteSizes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tuner {

// The pictures of the meter display: the S-meter's segments, the squelch
// marker over them, the centre meter's cells, the indicators and the
// diversity lamp.

// Segment 1 to 28 is of the width family 1 (5 pixels), 2 (7) or 3 (9) as
// the scale art needs: every fifth from the second is of family 2 up to 22;
// 23 to 28 are of family 3.
constexpr int SegmentFamily(int segment)
{
    if (segment > 22)
        return 3;
    return segment % 5 == 2 ? 2 : 1;
}

constexpr display::SpriteSize SegmentSize(int segment)
{
    return display::SegmentSizes[static_cast<std::size_t>(SegmentFamily(segment) - 1)];
}

constexpr int SegmentWidth(int segment)
{
    return SegmentSize(segment).width;
}

// The sprite of a segment: unlit, or lit in the operated receiver's set
// ("BLCD_MET_SMETER") or the other's ("BLCD_MET_MMETER"), with the width's
// family digit (1 for 5 px, 2 for 7 px, 3 for 9 px).
std::string SegmentSprite(int segment, bool lit, bool operated);

// One segment to draw, lit or unlit.
struct SegmentDraw {
    int segment;
    bool lit;
    bool operator==(const SegmentDraw&) const = default;
};

// The segments that change when the meter goes from `shown` to `count` lit
// segments: those above the new count unlit from the top down, or those
// newly lit from the bottom up. A forced draw takes every segment above the
// new count as unlit and lights the new count from the first. Counts beyond
// the scale are taken as the full scale.
std::vector<SegmentDraw> SegmentChanges(int count, int shown, bool force);

// The squelch marker (15 px) centred over segment 1 to 28: its left is the
// segment's left minus this.
int SqlMarkerOffset(int segment);
// The marker in the operated receiver's look or the other's.
std::string SqlMarkerSprite(bool operated);

// The sprite of centre-meter cell 1 to 3 for a reading (1 below, 2 centred,
// 3 above; above 3 counts as 1): the cell of the reading lit in the
// operated or the other receiver's set, the others unlit. Empty for the
// reading 0, which hides the cells.
std::string CentreCellSprite(int cell, uint8_t reading, bool operated);

// An indicator ("BUSY", "WX", "PROG", "AUTO", "MEMO2", "TSCAN", "PRIO",
// "MEMORI1", "MEMORI2") in the operated receiver's set ("BLCD_MET_S...") or
// the other's ("BLCD_MET_M...").
std::string IndicatorSprite(const char* item, bool operated);

// The diversity lamp: empty (hidden) for 0, "BLCD_MET_DIVER2" for 2,
// "BLCD_MET_DIVER1" for any other value.
std::string DiversitySprite(uint8_t diversity);


} // namespace tuner
