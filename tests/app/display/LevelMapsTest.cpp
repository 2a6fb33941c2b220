/*
 * Checks the maps that turn a signal level into meter segments, and segments into a signal class
 * or a bar length. They chain: the first yields at most 28 here, the highest count the other two
 * accept.
 */
#include "app/display/LevelMaps.h"

#include <gtest/gtest.h>

namespace {

using namespace display;

// The input is an int, wider than the 16-bit result, so that negative and oversized values can be
// tried.
struct MapCase {
    uint16_t (*map)(int);
    int input;
    uint16_t expected;
};

TEST(LevelMapsTest, EachMapHitsItsPointsAndItsEdges)
{
    // Level 24 lies halfway between the points 0 and 48, which give 0 and 7 segments: 3.5 is cut
    // to 3.
    const MapCase cases[] = {
        {LevelToMeterSegments, 0, 0},
        {LevelToMeterSegments, 24, 3},          // inside the first segment, truncated
        {LevelToMeterSegments, 48, 7},
        {LevelToMeterSegments, 128, 19},
        {LevelToMeterSegments, 240, 28},
        {LevelToMeterSegments, 255, 28},        // the last segment extended
        {MeterSegmentsToSignalClass, 0, 0},
        {MeterSegmentsToSignalClass, 1, 0},
        {MeterSegmentsToSignalClass, 2, 1},
        {MeterSegmentsToSignalClass, 12, 1},
        {MeterSegmentsToSignalClass, 13, 2},
        {MeterSegmentsToSignalClass, 23, 3},
        {MeterSegmentsToSignalClass, 28, 3},    // past the last point
        {MeterSegmentsToBarLength, 0, 0},
        {MeterSegmentsToBarLength, 2, 1},
        {MeterSegmentsToBarLength, 7, 2},
        {MeterSegmentsToBarLength, 12, 4},
        {MeterSegmentsToBarLength, 22, 7},
        {MeterSegmentsToBarLength, 28, 10},
    };
    for (const MapCase& c : cases)
        EXPECT_EQ(c.map(c.input), c.expected) << "input " << c.input;
}

TEST(LevelMapsTest, AValueBeyondTheDomainReadsAnEmptyMeter)
{
    // Out-of-range input gives 0, not the top value. 0x10000 + 240 is cut to 240 first, so it
    // still reads 28.
    const MapCase cases[] = {
        {LevelToMeterSegments, 256, 0},
        {LevelToMeterSegments, -1, 0},              // 65535 once cut to 16 bits
        {LevelToMeterSegments, 0x10000 + 240, 28},  // only the low 16 bits count
        {MeterSegmentsToSignalClass, 29, 0},
        {MeterSegmentsToBarLength, 29, 0},
        {MeterSegmentsToBarLength, -3, 0},
    };
    for (const MapCase& c : cases)
        EXPECT_EQ(c.map(c.input), c.expected) << "input " << c.input;
}

} // namespace
