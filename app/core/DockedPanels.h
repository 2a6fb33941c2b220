#pragma once

#include "app/core/WindowPlacement.h"

#include <array>

namespace core {

// The four component panels that dock side by side, by index.
enum DockedPanel { TunerPanel, ModePanel, MeterScanPanel, ScopePanel, DockedPanelCount };

// The width of every component panel: 491 pixels in single watch, 645 while
// both receivers are shown.
int DockedPanelWidth(bool dual);

// The lefts that keep docked panels side by side when every panel changes to
// newWidth. Neighbours are found on the panels' current bounds: Q is P's
// right neighbour when Q's left lies within 30 pixels of P's right edge, its
// left neighbour when Q's right edge lies within 30 pixels of P's left, and
// in both cases the two overlap vertically. Chains of neighbours are followed
// for every ordering of the four panels, later orderings overriding earlier
// ones. The caller moves the mode, meter and scope panels, then the tuner,
// while the tuner's own snapping is held off.
std::array<int, DockedPanelCount> ReflowDockedComponents(const std::array<WindowRect, DockedPanelCount>& panels, int newWidth);

} // namespace core
