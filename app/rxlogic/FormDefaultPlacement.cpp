/*
 * Works out a window's position in two stages: a left or top equal to NeverPlaced is replaced by
 * the default for the window's kind, then the result is pulled back onto the work area. The second
 * stage also runs for windows that already had a position.
 */
#include "app/rxlogic/FormDefaultPlacement.h"

#include <algorithm>

namespace rxlogic {
namespace {

// Offsets of the default spots from the work area's corner.
constexpr int VisibleCorner = 16;
constexpr int PanelLeft = 79;
constexpr int OtherLeft = 99;
constexpr int ModePanelTop = 174;
constexpr int MeterScanPanelTop = 348;
constexpr int ScopePanelTop = 522;
constexpr int OtherTop = 20;

int DefaultLeftOffset(FormKind kind)
{
    switch (kind) {
    case FormKind::ControlBarForm:
        return 0;
    case FormKind::Other:
        return OtherLeft;
    default:
        return PanelLeft;
    }
}

int DefaultTopOffset(FormKind kind)
{
    switch (kind) {
    case FormKind::ControlBarForm:
    case FormKind::Tuner:
    case FormKind::Receiver:
    case FormKind::Compact:
        return 0;
    case FormKind::Mode:
        return ModePanelTop;
    case FormKind::MeterScan:
        return MeterScanPanelTop;
    case FormKind::Scope:
        return ScopePanelTop;
    default:
        return OtherTop;
    }
}

} // namespace

core::WindowRect PlaceFormDefault(FormKind kind, core::WindowRect window, const core::WindowRect& workArea)
{
    if (window.left == NeverPlaced)
        window.left = workArea.left + DefaultLeftOffset(kind);
    if (window.top == NeverPlaced)
        window.top = workArea.top + DefaultTopOffset(kind);
    window.left = std::min(window.left, workArea.Right() - VisibleCorner);
    window.top = std::min(window.top, workArea.Bottom() - VisibleCorner);
    // With a work area starting at 0 and a window 300 wide, a left of -290 leaves 10 visible, so
    // it becomes -284 and 16 stay visible.
    if (window.left + window.width < workArea.left + VisibleCorner)
        window.left = workArea.left - window.width + VisibleCorner;
    // Unlike the left edge, the top may not lie outside the work area at all.
    window.top = std::max(window.top, workArea.top);
    return window;
}

} // namespace rxlogic
