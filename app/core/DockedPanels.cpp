/*
 * Works out new left edges for docked panels when their common width changes. Neighbours are
 * always judged on the old bounds, while positions accumulate in a separate array, so moving one
 * panel does not break the detection of the next.
 */
#include "app/core/DockedPanels.h"

#include <algorithm>
#include <cstdlib>

namespace core {
namespace {

constexpr int SingleWatchWidth = 491;
constexpr int DualWatchWidth = 645;
constexpr int DockDistance = 30;

bool OverlapVertically(const WindowRect& p, const WindowRect& q)
{
    const auto within = [&q](int y) { return q.top <= y && y <= q.Bottom(); };
    return within(p.top) || within(p.Bottom());
}

bool IsRightNeighbour(const WindowRect& p, const WindowRect& q)
{
    return std::abs(p.Right() - q.left) < DockDistance && OverlapVertically(p, q);
}

bool IsLeftNeighbour(const WindowRect& p, const WindowRect& q)
{
    return std::abs(p.left - q.Right()) < DockDistance && OverlapVertically(p, q);
}

} // namespace

int DockedPanelWidth(bool dual)
{
    return dual ? DualWatchWidth : SingleWatchWidth;
}

std::array<int, DockedPanelCount> ReflowDockedComponents(const std::array<WindowRect, DockedPanelCount>& panels, int newWidth)
{
    std::array<int, DockedPanelCount> newLeft{};
    for (size_t k = 0; k < newLeft.size(); ++k)
        newLeft[k] = panels[k].left;

    // The order must start ascending, because next_permutation stops after the last ordering and
    // would otherwise skip some of the 24.
    std::array<DockedPanel, DockedPanelCount> order{TunerPanel, ModePanel, MeterScanPanel, ScopePanel};
    do {
        const auto [a, b, c, d] = order;
        // In a do-while loop, continue still evaluates the condition, so the next ordering
        // follows.
        if (!IsRightNeighbour(panels[a], panels[b]))
            continue;
        // With the tuner at 0 and newWidth 645, its right neighbour goes to 645 and the one after
        // that to 1290.
        newLeft[b] = newLeft[a] + newWidth;
        if (!IsRightNeighbour(panels[b], panels[c]))
            continue;
        newLeft[c] = newLeft[b] + newWidth;
        if (IsRightNeighbour(panels[c], panels[d]))
            newLeft[d] = newLeft[c] + newWidth;
        else if (IsLeftNeighbour(panels[c], panels[d]))
            newLeft[d] = newLeft[c] - newWidth;
    } while (std::next_permutation(order.begin(), order.end()));
    return newLeft;
}

} // namespace core
