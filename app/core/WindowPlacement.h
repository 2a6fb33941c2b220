#pragma once

namespace core {

// A window's or control's bounds in screen pixels.
struct WindowRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    bool operator==(const WindowRect&) const = default;
};

// Moves the window inside the work area: first off the right (bottom) edge,
// then off the left (top) edge, so the top-left corner wins for a window
// larger than the work area. The size never changes.
WindowRect KeepInWorkArea(WindowRect window, const WindowRect& workArea);

// Centres the window over the reference (halves truncated toward zero), then
// keeps it in the work area.
WindowRect CenterControl(WindowRect window, const WindowRect& reference, const WindowRect& workArea);

} // namespace core
