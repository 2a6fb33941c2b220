/*
 * Checks the geometry of the scope's plot as plain calculations: captures, levels and sizes go in,
 * and lines, bars or columns come out, with no window or engine running. The expected pixels
 * follow from a plot 501 wide, whose centre column is 250, and from a frame whose centre level has
 * index 128. The groups cover the grid, the sweep's bars, the level history and the marker of a
 * paused scope.
 */
#include "app/scope/ScopePlot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using scope::PlotArea;
using scope::PlotBar;
using scope::PlotLine;
using testing::ElementsAre;

// The expected coordinates below depend on these values: the last column is 500, the last row is
// 61, and the level grid's lines are 12 rows apart.
constexpr PlotArea Dual{501, 62, 12};

// The x of every full-height line of a colour.
std::set<int32_t> VerticalsOf(const std::vector<PlotLine>& lines, uint32_t colour)
{
    // A set sorts the columns and merges lines drawn twice, so the tests compare positions and not
    // the number of lines.
    std::set<int32_t> xs;
    for (const PlotLine& line : lines) {
        if (line.x0 == line.x1 && line.y0 == 0 && line.y1 == Dual.height - 1 && line.colour == colour)
            xs.insert(line.x0);
    }
    return xs;
}

// 80 points of 5 kHz over 200 kHz either side: bars 6 pixels apart.
scope::ScopeCapture FreqCapture(int32_t limit = 0)
{
    // Forty points on either side at 6 pixels each make 240, so the sweep covers columns 10 to
    // 490. Tests change single fields of this capture to reach other cases.
    scope::ScopeCapture capture;
    capture.kind = scope::ScopeModeFreq;
    capture.state = 1;
    capture.points = 80;
    capture.barWidth = 6;
    capture.pitchHz = 5000;
    capture.limit = limit;
    return capture;
}

TEST(ScopeScale, FrequencyGridEdgesAndCentre)
{
    // Ten points are 60 pixels, which gives 250 - 60 = 190, then 130, 70 and 10, and the same to
    // the right. Columns 9 and 491 mark the sweep's edges just outside it. The centre has its own
    // colour, so it is missing from the grid's set.
    const std::vector<PlotLine> lines = scope::ScopeScaleLines(FreqCapture(), 80, Dual);
    // Every 10 points up to the edges, the frame's sides, the sweep's edges.
    EXPECT_EQ(VerticalsOf(lines, scope::PlotGridColour),
              (std::set<int32_t>{0, 9, 10, 70, 130, 190, 310, 370, 430, 490, 491, 500}));
    EXPECT_EQ(VerticalsOf(lines, scope::PlotCentreColour), (std::set<int32_t>{249, 250, 251}));
    // The level grid: four dotted lines 12 pixels apart above the bottom.
    std::vector<int32_t> dotted;
    for (const PlotLine& line : lines) {
        if (line.dotted)
            dotted.push_back(line.y0);
    }
    // The first line is at 61 - 12 = 49, and the fourth at 13 is the last.
    EXPECT_THAT(dotted, ElementsAre(49, 37, 25, 13));
}

TEST(ScopeScale, PointsCutToThePlotHaveNoSweepEdges)
{
    // A nonzero limit marks a sweep with more points than the plot holds.
    const std::set<int32_t> xs = VerticalsOf(scope::ScopeScaleLines(FreqCapture(2), 80, Dual), scope::PlotGridColour);
    EXPECT_FALSE(xs.contains(9));
    EXPECT_FALSE(xs.contains(491));
}

TEST(ScopeScale, TimeGridDividesThePlotBySixOrTen)
{
    const struct {
        int32_t minutes;
        std::size_t lines;
        int32_t first;
    } cases[] = {{3, 5, 416}, {10, 9, 450}, {30, 5, 416}, {100, 9, 450}};
    // The field called first holds the line nearest the right edge, hence the check on the largest
    // column. With six parts it is 500 * 5 / 6 = 416, cut to a whole pixel, and with ten parts
    // 450.
    for (const auto& c : cases) {
        scope::ScopeCapture capture;
        capture.kind = scope::ScopeModeTime;
        capture.state = 2;
        capture.minutes = c.minutes;
        std::set<int32_t> xs = VerticalsOf(scope::ScopeScaleLines(capture, 0, Dual), scope::PlotGridColour);
        // The frame's own sides share the grid's colour and would add to the count.
        xs.erase(0);
        xs.erase(Dual.width - 1);
        EXPECT_EQ(xs.size(), c.lines) << c.minutes;
        EXPECT_EQ(*xs.rbegin(), c.first) << c.minutes;
    }
}

TEST(ScopeScale, NothingWhileTheScopeIsOff)
{
    scope::ScopeCapture capture = FreqCapture();
    // The rest of the capture stays valid, so the state alone empties the result.
    capture.state = 0;
    EXPECT_TRUE(scope::ScopeScaleLines(capture, 80, Dual).empty());
}

TEST(SweepBars, WidthAndHeightByBarWidthAndLevel)
{
    // Index 131 at 6 pixels a point has its centre at 250 + 3 * 6 = 268, and a bar 5 wide starts
    // two pixels to the left, at 266. A higher level gives a smaller top: 255 reaches row 2, while
    // level 1 still fills the bottom row 61.
    const struct {
        int index;
        uint8_t level;
        int32_t b;
        std::optional<PlotBar> bar;
    } cases[] = {
        {130, 255, 1, PlotBar{252, 2, 1}},   // thin bars are lines
        {126, 128, 2, PlotBar{246, 32, 1}},
        {131, 255, 6, PlotBar{266, 2, 5}},   // wide ones one pixel narrower than their pitch
        {128, 1, 6, PlotBar{248, 61, 5}},
        {128, 0, 6, std::nullopt},           // level 0 draws nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(scope::SweepBar(c.index, c.level, c.b, Dual), c.bar) << c.index << " " << int(c.level);
}

TEST(SweepBars, TheCapturedWindowOfTheFrame)
{
    scope::ScopeCapture capture = FreqCapture();
    // Every level is nonzero, so no bar drops out and the count depends on the points alone.
    capture.frame.fill(100);
    // An even count draws the centre and half the count on either side.
    EXPECT_EQ(scope::SweepBars(capture, Dual).size(), 81u);
    capture.points = 5;
    const std::vector<PlotBar> bars = scope::SweepBars(capture, Dual);
    ASSERT_EQ(bars.size(), 5u);
    // Five points draw two on either side of the centre: 2 * 6 = 12 pixels, less 2 for the left
    // half of the bar.
    EXPECT_EQ(bars.front().left, 250 - 12 - 2);
    EXPECT_EQ(bars.back().left, 250 + 12 - 2);
}

TEST(LevelHistory, OldestLeftNewestRight)
{
    std::array<uint8_t, 512> ring{};
    const int32_t width = 401;
    for (int i = 0; i <= width; ++i)
        ring[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i % 256);
    // The ring turns over width + 1 = 402 slots, not over its full 512. With the newest level in
    // slot 10, the oldest of 401 columns is 400 slots back: 10 - 400 + 402 = 12.
    const std::vector<uint8_t> columns = scope::HistoryColumns(ring, 10, width);
    ASSERT_EQ(columns.size(), 401u);
    EXPECT_EQ(columns.back(), 10);
    EXPECT_EQ(columns.front(), 12);
    EXPECT_EQ(scope::HistoryTrackOf(401), 0);
    EXPECT_EQ(scope::HistoryTrackOf(483), 3);
    EXPECT_EQ(scope::HistoryTrackOf(400), std::nullopt);
}

TEST(PauseMarker, FollowsMainAgainstTheSweepCentre)
{
    const uint32_t centre = 145000000;
    const struct {
        scope::ScopePauseMark mark;
        std::optional<int32_t> x;
    } cases[] = {
        {{true, centre, centre + 50000}, 250 + 60},
        {{true, centre, centre - 4999}, 250 - 5},     // truncated toward zero
        {{true, 4000000000u, 0}, 250 - (1 << 20)},    // far off the plot
        {{false, centre, centre}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scope::PauseMarkerX(c.mark, 5000, 6, 501), c.x) << c.mark.receiverHz;
    // A pitch of zero gives no marker, since the position is a division by it.
    EXPECT_EQ(scope::PauseMarkerX({true, centre, centre}, 0, 6, 501), std::nullopt);

    const std::vector<PlotLine> dots = scope::PauseMarkerLines(300, 62);
    // The dots start every 5 rows from 0 to 60, which makes 13. The last one is cut at the bottom
    // row, 61.
    ASSERT_EQ(dots.size(), 13u);
    EXPECT_EQ(dots.front(), (PlotLine{300, 0, 300, 3, scope::PlotPauseColour, false}));
    EXPECT_EQ(dots.back(), (PlotLine{300, 60, 300, 61, scope::PlotPauseColour, false}));
}

} // namespace
