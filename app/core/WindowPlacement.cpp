/*
 * Computes window positions by arithmetic on rectangles alone, applying one helper to each axis in
 * turn.
 */
#include "app/core/WindowPlacement.h"

namespace core {
namespace {

// One axis: the window's start and length against the area's.
int KeepInSpan(int start, int length, int areaStart, int areaLength)
{
    // In an area from 0 to 1000, start 900 and length 300 give 700. Length 1200 gives -200, which
    // the next check raises to 0.
    if (start + length > areaStart + areaLength)
        start = areaStart + areaLength - length;
    if (start < areaStart)
        start = areaStart;
    return start;
}

} // namespace

WindowRect KeepInWorkArea(WindowRect window, const WindowRect& workArea)
{
    window.left = KeepInSpan(window.left, window.width, workArea.left, workArea.width);
    window.top = KeepInSpan(window.top, window.height, workArea.top, workArea.height);
    return window;
}

WindowRect CenterControl(WindowRect window, const WindowRect& reference, const WindowRect& workArea)
{
    window.left = reference.left + (reference.width - window.width) / 2;
    window.top = reference.top + (reference.height - window.height) / 2;
    return KeepInWorkArea(window, workArea);
}

} // namespace core
