#pragma once

#include "app/scope/ScopeEngine.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace scope {

// The band scope's plot as lines and bars: the scale (frame, level grid,
// time or frequency grid, sweep edges, centre), the sweep bars of the FREQ
// kind, the level-history columns of the TIME kind and the pause marker.
// Coordinates are the plot's pixels, (0, 0) at the top left; colours are
// 0x00BBGGRR. The panels paint what these give.

inline constexpr uint32_t PlotBarColour = 16250939;
inline constexpr uint32_t PlotGridColour = 15911091;
inline constexpr uint32_t PlotCentreColour = 3552999;
inline constexpr uint32_t PlotPauseColour = 65535;
inline constexpr int32_t ScopePlotHeight = 62;
// The gap between the level grid's lines on the scope panel, and on the
// receiver panel's scope strip with two receivers and with one.
inline constexpr int32_t ScopePanelGridGap = 12;
inline constexpr int32_t ReceiverStripGridGapTwoRx = 11;
inline constexpr int32_t ReceiverStripGridGapOneRx = 14;

// A line from (x0, y0) to (x1, y1), both ends drawn; a dotted one sets
// every other pixel.
struct PlotLine {
    int32_t x0, y0, x1, y1;
    uint32_t colour;
    bool dotted;

    friend bool operator==(const PlotLine&, const PlotLine&) = default;
};

// A bar from (left, top) down to the bottom row, `width` pixels wide.
struct PlotBar {
    int32_t left, top, width;

    friend bool operator==(const PlotBar&, const PlotBar&) = default;
};

// The plot a panel shows: its size and the gap of its level grid.
struct PlotArea {
    int32_t width;
    int32_t height;
    int32_t gridGap;
};

// The scale of the running scope as it was captured; nothing while off.
std::vector<PlotLine> ScopeScaleLines(const ScopeCapture& capture, int32_t points, const PlotArea& area);

// The top row of a bar or column of the level: 255 reaches two pixels below
// the top.
int32_t LevelTop(uint8_t level, int32_t height);

// The bar of sweep point `index` (128 the centre) at bar width b; none for
// level 0.
std::optional<PlotBar> SweepBar(int index, uint8_t level, int32_t b, const PlotArea& area);
// The bars of the captured sweep window of the display frame.
std::vector<PlotBar> SweepBars(const ScopeCapture& capture, const PlotArea& area);

// The history track that serves a plot of this width.
std::optional<size_t> HistoryTrackOf(int32_t width);
// The levels of the plot's columns, oldest at the left and the newest
// (at ring position `pos`) at the right edge.
std::vector<uint8_t> HistoryColumns(const std::array<uint8_t, 512>& ring, int32_t pos, int32_t width);

// The x of the pause marker: MAIN's frequency against the sweep centre at
// the captured pitch and bar width; none while hidden.
std::optional<int32_t> PauseMarkerX(const ScopePauseMark& mark, uint32_t pitchHz, int32_t b, int32_t width);
// The marker's dotted line: 4-pixel segments every 5 pixels.
std::vector<PlotLine> PauseMarkerLines(int32_t x, int32_t height);

} // namespace scope
