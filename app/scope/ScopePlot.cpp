/*
 * Computes the scope's drawing as plain lists of lines and bars, without painting and without
 * state of its own. The scale starts with the frame, followed by the grid of the captured kind.
 * Sweep bars and the pause marker share one mapping, the distance from the centre times the bar
 * width plus half the plot width, so the two line up. Results are not clipped to the plot area.
 */
#include "app/scope/ScopePlot.h"

#include <algorithm>
#include <cmath>

namespace scope {

namespace {

constexpr int LevelGridLines = 4;
constexpr int MarkerSegment = 3;
constexpr int MarkerPeriod = 5;
// Bounds the marker's offset before its cast, since a double beyond the int32_t range has no
// defined conversion.
constexpr double MarkerReach = 1 << 20;

void Vertical(std::vector<PlotLine>& lines, int32_t x, const PlotArea& area, uint32_t colour)
{
    lines.push_back({x, 0, x, area.height - 1, colour, false});
}

void Horizontal(std::vector<PlotLine>& lines, int32_t y, const PlotArea& area, bool dotted)
{
    lines.push_back({0, y, area.width - 1, y, PlotGridColour, dotted});
}

void Frame(std::vector<PlotLine>& lines, const PlotArea& area)
{
    Horizontal(lines, 0, area, false);
    Horizontal(lines, 1, area, false);
    Vertical(lines, area.width - 1, area, PlotGridColour);
    Horizontal(lines, area.height - 1, area, false);
    Vertical(lines, 0, area, PlotGridColour);
    // At height 62 and gap 12 the dotted lines fall on rows 49, 37, 25 and 13.
    for (int i = 1; i <= LevelGridLines; ++i)
        Horizontal(lines, area.height - i * area.gridGap - 1, area, true);
}

// The 10- and 100-minute scales in tenths, the 3- and 30-minute ones in sixths.
void TimeGrid(std::vector<PlotLine>& lines, int32_t minutes, const PlotArea& area)
{
    const int parts = (minutes == 10 || minutes == 100) ? 10 : 6;
    for (int i = 1; i < parts; ++i) {
        // Counted back from the right edge, where the newest column is: tenths of 501 pixels put
        // the first line at x 450.
        const auto r = static_cast<int32_t>(static_cast<double>(i) * area.width / parts + 0.5);
        Vertical(lines, area.width - r - 1, area, PlotGridColour);
    }
}

void FrequencyGrid(std::vector<PlotLine>& lines, const ScopeCapture& capture, int32_t points, const PlotArea& area)
{
    const int32_t b = capture.barWidth;
    const int32_t mid = area.width / 2;
    // The grid spacing in sweep points: 100 points take a line every 10, five to either side.
    const int32_t k = points > 100 ? 20 : points <= 40 ? 5 : 10;
    for (int32_t j = 1; 2 * j * k <= capture.points; ++j) {
        Vertical(lines, mid - j * k * b, area, PlotGridColour);
        Vertical(lines, mid + j * k * b, area, PlotGridColour);
    }
    if (capture.limit != 2) {
        const auto e = static_cast<int32_t>(b * capture.points * 0.5 + 0.5);
        // The edge pair marks the end of the sweep, or the plot's border once the sweep reaches
        // it: 100 points at bar width 4 end 200 pixels from the middle.
        const int32_t t = (e < mid && b != area.width) ? e : mid;
        for (const int32_t x : {mid - t - 1, mid - t, mid + t, mid + t + 1})
            Vertical(lines, x, area, PlotGridColour);
    }
    // Added last, so that painting in list order keeps the centre on top of the grid.
    for (const int32_t x : {mid - 1, mid, mid + 1})
        Vertical(lines, x, area, PlotCentreColour);
}

} // namespace

std::vector<PlotLine> ScopeScaleLines(const ScopeCapture& capture, int32_t points, const PlotArea& area)
{
    std::vector<PlotLine> lines;
    if (capture.state == 0)
        return lines;
    Frame(lines, area);
    if (capture.kind == ScopeModeTime)
        TimeGrid(lines, capture.minutes, area);
    else
        FrequencyGrid(lines, capture, points, area);
    return lines;
}

int32_t LevelTop(uint8_t level, int32_t height)
{
    // At height 62, level 0 gives row 61, 128 gives 32 and 255 gives 2.
    return height - 1 - (height - 3) * level / 255;
}

std::optional<PlotBar> SweepBar(int index, uint8_t level, int32_t b, const PlotArea& area)
{
    if (level == 0)
        return std::nullopt;
    PlotBar bar{b * (index - ScopeCentreIndex) + area.width / 2, LevelTop(level, area.height), 1};
    // Wider bars give up one pixel as a gap: at b = 5 a bar is 4 wide and starts 2 left of its
    // point.
    if (b > 2) {
        bar.left -= (b - 1) / 2;
        bar.width = b - 1;
    }
    return bar;
}

std::vector<PlotBar> SweepBars(const ScopeCapture& capture, const PlotArea& area)
{
    std::vector<PlotBar> bars;
    const int32_t c = capture.points;
    const int first = ScopeCentreIndex - c / 2;
    // An even count gets one more, so that both sides of the centre match: 100 runs from 78 to
    // 178.
    const int count = c % 2 == 0 ? c + 1 : c;
    for (int index = first; index < first + count; ++index) {
        if (index < 0 || index >= static_cast<int>(capture.frame.size()))
            continue;
        if (const auto bar = SweepBar(index, capture.frame[static_cast<size_t>(index)], capture.barWidth, area))
            bars.push_back(*bar);
    }
    return bars;
}

std::optional<size_t> HistoryTrackOf(int32_t width)
{
    for (size_t track = 0; track < HistoryTrackCount; ++track) {
        if (HistoryPlotWidths[track] == width)
            return track;
    }
    return std::nullopt;
}

std::vector<uint8_t> HistoryColumns(const std::array<uint8_t, 512>& ring, int32_t pos, int32_t width)
{
    std::vector<uint8_t> columns(static_cast<std::size_t>(width));
    // Slot pos + 1 is left out: at width 501 and pos 10, x 0 reads slot 12 and x 500 reads slot
    // 10. The width must stay below 512 to fit the ring.
    for (int32_t x = 0; x < width; ++x)
        columns[static_cast<std::size_t>(x)] = ring[static_cast<std::size_t>((pos + 2 + x) % (width + 1))];
    return columns;
}

std::optional<int32_t> PauseMarkerX(const ScopePauseMark& mark, uint32_t pitchHz, int32_t b, int32_t width)
{
    if (!mark.shown || pitchHz == 0)
        return std::nullopt;
    // Unsigned subtraction would wrap for a receiver below the centre, hence double. 25000 Hz
    // above it at pitch 12500 and b = 4 gives 8 pixels.
    const double offset = (static_cast<double>(mark.receiverHz) - static_cast<double>(mark.centreHz)) * b / pitchHz;
    // Far off the plot either way is as good as anywhere off it.
    return static_cast<int32_t>(std::trunc(std::clamp(offset, -MarkerReach, MarkerReach))) + width / 2;
}

std::vector<PlotLine> PauseMarkerLines(int32_t x, int32_t height)
{
    std::vector<PlotLine> lines;
    for (int32_t y = 0; y <= height - 1; y += MarkerPeriod)
        lines.push_back({x, y, x, std::min(y + MarkerSegment, height - 1), PlotPauseColour, false});
    return lines;
}

} // namespace scope
