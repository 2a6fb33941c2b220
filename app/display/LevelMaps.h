#pragma once

#include <cstdint>

namespace display {

// The S-meter maps. Each takes the low 16 bits of its argument through its
// point table, with the end segments extended rather than clamped, and
// keeps the result within 0 to 65535. A value beyond the top of its domain
// (255 levels, 28 segments; a negative one is such a value once cut to 16
// bits) reads 0, the empty meter, so that no painter indexes past its images.

// Level 0..255 to S-meter segments 0..28.
uint16_t LevelToMeterSegments(int level);
// Segments 0..28 to the signal class 0..3 of a monitor cell.
uint16_t MeterSegmentsToSignalClass(int segments);
// Segments 0..28 to the bar length 0..10 of a monitor cell.
uint16_t MeterSegmentsToBarLength(int segments);

} // namespace display
