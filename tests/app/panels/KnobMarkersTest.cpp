/*
 * Checks where the marker of a knob or dial is placed and how the dial turns. Knob markers come
 * from two tables indexed by value, and dial markers and frames from functions of an angle in
 * degrees.
 */
#include "app/panels/KnobMarkers.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace panels;

TEST(KnobMarkersTest, MarkerTablesPassThroughTheirArcs)
{
    const struct {
        size_t value;
        MarkerPlace small;
        MarkerPlace large;
    } rows[] = {
        {0, {16, 8}, {24, 15}},   {10, {14, 6}, {22, 13}},  {25, {10, 6}, {17, 12}},  {50, {7, 10}, {12, 19}},
        {75, {10, 15}, {17, 25}}, {90, {14, 15}, {22, 24}}, {100, {16, 13}, {24, 22}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(SmallMarkerTable[row.value], row.small);
        EXPECT_EQ(LargeMarkerTable[row.value], row.large);
    }
    for (const auto* table : {&SmallMarkerTable, &LargeMarkerTable}) {
        // The largest top or left at which the marker still lies wholly inside the knob's square.
        const int knob = table == &SmallMarkerTable ? SmallKnobSide - SmallMarkerSide : LargeKnobSide - LargeMarkerSide;
        for (size_t value = 0; value < KnobValueCount; ++value) {
            SCOPED_TRACE(value);
            const MarkerPlace place = (*table)[value];
            EXPECT_TRUE(place.top >= 0 && place.left >= 0 && place.top <= knob && place.left <= knob);
            // Value 0 has no predecessor, and value - 1 would wrap. From 1 on, neighbours differ
            // by at most one unit each way, so the marker does not jump.
            if (value > 0) {
                EXPECT_LE(std::abs(place.top - (*table)[value - 1].top), 1);
                EXPECT_LE(std::abs(place.left - (*table)[value - 1].left), 1);
            }
        }
    }
}

TEST(KnobMarkersTest, DialMarkerCircleAndRounding)
{
    // The centres lie on a circle of radius 40 around (118, 118), clockwise from the top. At 45
    // degrees the offset is 28.28, rounded to 28, which gives (146, 90).
    const struct {
        int32_t angle;
        DialPoint centre;
    } cases[] = {
        {0, {118, 78}}, {90, {158, 118}}, {180, {118, 158}}, {-180, {118, 158}}, {-90, {78, 118}}, {45, {146, 90}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        const DialPoint corner = DialMarkerCorner(c.angle);
        EXPECT_EQ((DialPoint{corner.x + DialMarkerSide / 2, corner.y + DialMarkerSide / 2}), c.centre);
    }
    EXPECT_EQ(RoundHalfAway(2.5), 3);
    EXPECT_EQ(RoundHalfAway(-2.5), -3);
    EXPECT_EQ(RoundHalfAway(2.4), 2);
    EXPECT_EQ(RoundHalfAway(0.0), 0);
}

TEST(KnobMarkersTest, DialTurnsInFiveDegreeStepsAndPicksItsFrame)
{
    EXPECT_EQ(TurnDialAngle(0, true), 5);
    EXPECT_EQ(TurnDialAngle(0, false), -5);
    // Past 180 the angle wraps: 185 becomes -175, while 180 itself is kept.
    EXPECT_EQ(TurnDialAngle(180, true), -175);
    EXPECT_EQ(TurnDialAngle(-180, false), 175);
    EXPECT_EQ(TurnDialAngle(175, true), 180);
    int32_t angle = 0;
    for (int step = 0; step < 72; ++step)
        angle = TurnDialAngle(angle, true);
    EXPECT_EQ(angle, 0) << "a full turn";
    EXPECT_EQ(CompactDialFrame(0), 0);
    // There is a frame for every 5 degrees, 72 in all, so -5 counts as 355 and gives 71, and 365
    // counts as 5 and gives 1.
    EXPECT_EQ(CompactDialFrame(-5), 71);
    EXPECT_EQ(CompactDialFrame(180), 36);
    EXPECT_EQ(CompactDialFrame(-180), 36);
    EXPECT_EQ(CompactDialFrame(365), 1);
}

} // namespace
