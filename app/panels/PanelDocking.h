#pragma once

#include "app/core/DockedPanels.h"
#include "app/core/WindowPlacement.h"

#include <array>
#include <cstdint>
#include <vector>

namespace panels {

using core::DockedPanel;

// A window rectangle as the moving window proposes it: left, top, right and
// bottom in screen pixels.
struct MoveRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    friend bool operator==(const MoveRect&, const MoveRect&) = default;
};

struct ScreenPoint {
    int32_t x = 0;
    int32_t y = 0;
};

// One component window as the docking rules see it.
struct DockWindow {
    bool exists = false;
    bool visible = false;
    core::WindowRect bounds;
};
using DockWindows = std::array<DockWindow, core::DockedPanelCount>;

// A window that follows the tuner's move to a new top-left corner.
struct DockFollower {
    DockedPanel window;
    int32_t left;
    int32_t top;

    friend bool operator==(const DockFollower&, const DockFollower&) = default;
};

// The docking of the four component windows (tuner, mode, meter and scan,
// band scope), all 174 px high: while one is dragged by its title strip it
// snaps to the edges of the other visible ones, and every pair whose edges
// touch is recorded as attached. A snap holds the window until the cursor
// has travelled far enough from where it snapped. The attached pairs raise
// a docked group together, and the tuner drags the windows attached to it
// along. Geometry only: the windows hand in their rectangles and the
// cursor, and move and raise themselves.
class PanelDocking {
public:
    static constexpr int32_t WindowHeight = 174;
    static constexpr int32_t SnapDistance = 20;         // an edge snaps at 0 to 19 px
    static constexpr int32_t TunerSideSnapDistance = 30;
    static constexpr int32_t ReleaseDistance = 25;      // released at 26 px from the anchor
    static constexpr int32_t TunerSideReleaseDistance = 35;
    static constexpr int32_t TitleStripHeight = 20;
    static constexpr int32_t GripOffset = 10;

    // The attached flag of a pair, the same seen from either window.
    bool Attached(DockedPanel a, DockedPanel b) const;
    void SetAttached(DockedPanel a, DockedPanel b, bool attached);

    // The windows `window` is tested against, in order.
    static std::array<DockedPanel, 3> Partners(DockedPanel window);

    // The snap routine, on every step of a drag: changes the proposed
    // rectangle of `window` in place. `windows` holds every window's current
    // bounds and whether it exists and shows; `cursor` is the cursor in
    // screen coordinates. The tuner moves others along while it drags a
    // docked group (see TunerFollowers) and snaps with its own wider rules.
    void SnapToComponents(DockedPanel window, MoveRect& proposed, const DockWindows& windows, ScreenPoint cursor);

    // A left press at client y on the window, after the group is raised:
    // true when it starts a drag. A press on the title strip of a window
    // held by a snap takes the press point as the anchor of the release
    // travel, and on the tuner arms the drag-along of its attached windows.
    // The tuner drags only while it has the keyboard focus (`focused`).
    bool PressTitle(DockedPanel window, int32_t clientY, ScreenPoint pressPoint, bool focused);

    // The tuner's drag-along: when the tuner is about to move to `proposed`
    // while the drag-along is armed, every window attached to it, directly
    // or through others, with its new corner (displaced as the tuner is).
    // Empty when nothing follows; the tuner then snaps as the others do.
    std::vector<DockFollower> TunerFollowers(const MoveRect& proposed, const DockWindows& windows) const;

    // The windows to bring to the top when `window` is pressed or gains the
    // focus, in the order to raise them: the other members of its docked
    // group in its partner order, then the window itself.
    std::vector<DockedPanel> RaiseDockedGroup(DockedPanel window) const;

    // The snap state of a window, between the steps of one drag.
    struct SnapState {
        bool latchV = false;
        bool latchH = false;
        int32_t anchorX = 0;
        int32_t anchorY = 0;
    };
    const SnapState& Snap(DockedPanel window) const { return snap_[window]; }
    bool DragStarted() const { return dragStarted_; }

private:
    struct Rules;
    bool SnapToPartner(const Rules& rules, DockedPanel window, MoveRect& moving, const core::WindowRect& partner,
                       ScreenPoint cursor);
    void Release(DockedPanel window, MoveRect& r, const Rules& rules, ScreenPoint cursor);
    void DetachAll(DockedPanel window);
    std::vector<DockedPanel> Connected(DockedPanel window) const;

    std::array<std::array<bool, core::DockedPanelCount>, core::DockedPanelCount> attached_{};
    // The tuner starts with its horizontal latch set.
    std::array<SnapState, core::DockedPanelCount> snap_{{{false, true, 0, 0}, {}, {}, {}}};
    bool dragStarted_ = false;
};

} // namespace panels
