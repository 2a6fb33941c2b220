#include "app/panels/PanelDocking.h"

#include <algorithm>
#include <cstdlib>

namespace panels {

using core::MeterScanPanel;
using core::ModePanel;
using core::ScopePanel;
using core::TunerPanel;

// What differs between the tuner's snapping and the other windows'.
struct PanelDocking::Rules {
    int32_t sideSnapDistance; // the side rules: aligned left edges, right of, left of
    int32_t sideReleaseDistance;
    bool correctAboveAnchor; // the above rule moves a freshly taken anchor towards the edge
};

namespace {

using core::WindowRect;

constexpr int32_t kHeight = PanelDocking::WindowHeight;

bool Within(int32_t value, int32_t low, int32_t high)
{
    return low <= value && value <= high;
}

// Takes the anchor from the cursor, moved by d towards the edge snapped to.
void AnchorTowards(int32_t& anchor, int32_t cursor, int32_t edge, int32_t d)
{
    anchor = cursor;
    if (edge > anchor)
        anchor += d;
    else if (edge < anchor)
        anchor -= d;
}

bool OverlapsHorizontally(const MoveRect& moving, const WindowRect& partner)
{
    return Within(moving.left, partner.left, partner.Right()) || Within(moving.right, partner.left, partner.Right());
}

bool OverlapsVertically(const MoveRect& moving, const WindowRect& partner)
{
    return Within(moving.top, partner.top, partner.Bottom()) || Within(moving.bottom, partner.top, partner.Bottom());
}

bool Stacked(const MoveRect& moving, const WindowRect& partner)
{
    return partner.Bottom() == moving.top || partner.top == moving.bottom;
}

bool Beside(const MoveRect& moving, const WindowRect& partner)
{
    return partner.Right() == moving.left || partner.left == moving.right;
}

// Which edge a rule moves: the top edge, held by the vertical latch, or the
// left edge, held by the horizontal latch.
enum class SnapAxis { Top, Left };

// How a rule takes the anchor of its latch when the latch is free: the
// cursor itself, the cursor moved by the gap towards the rule's anchor edge,
// or that only where the rules ask for it (the tuner's above rule).
enum class AnchorTaking { Cursor, TowardsEdge, TowardsEdgeWhenCorrected };

// One edge of the moving window snapping to an edge of the partner: when the
// gap between the two edges is below the snap distance (the side distance
// for the left-edge rules) and the windows line up as `lined` says, the
// moving window's edge goes to `place` and the latch of the axis holds it.
struct SnapRule {
    SnapAxis axis;
    int32_t (*gap)(const MoveRect& moving, const WindowRect& partner);
    bool (*lined)(const MoveRect& moving, const WindowRect& partner);
    int32_t (*place)(const WindowRect& partner, int32_t width);
    AnchorTaking anchor = AnchorTaking::Cursor;
    int32_t (*anchorEdge)(const WindowRect& partner) = nullptr;
};

// Below the partner: the top edge on the partner's bottom edge.
constexpr SnapRule Below{
    .axis = SnapAxis::Top,
    .gap = [](const MoveRect& moving, const WindowRect& partner) { return std::abs(moving.top - partner.Bottom()); },
    .lined = OverlapsHorizontally,
    .place = [](const WindowRect& partner, int32_t) { return partner.Bottom(); },
    .anchor = AnchorTaking::TowardsEdge,
    .anchorEdge = [](const WindowRect& partner) { return partner.Bottom(); },
};

// Above the partner: the bottom edge on the partner's top edge.
constexpr SnapRule Above{
    .axis = SnapAxis::Top,
    .gap = [](const MoveRect& moving, const WindowRect& partner) { return std::abs(moving.bottom - partner.top); },
    .lined = OverlapsHorizontally,
    .place = [](const WindowRect& partner, int32_t) { return partner.top - partner.height; },
    .anchor = AnchorTaking::TowardsEdgeWhenCorrected,
    .anchorEdge = [](const WindowRect& partner) { return partner.top - kHeight; },
};

// Left edges aligned, once stacked on the partner.
constexpr SnapRule LeftAligned{
    .axis = SnapAxis::Left,
    .gap = [](const MoveRect& moving, const WindowRect& partner) { return std::abs(moving.left - partner.left); },
    .lined = Stacked,
    .place = [](const WindowRect& partner, int32_t) { return partner.left; },
};

// Right of the partner: the left edge on the partner's right edge.
constexpr SnapRule RightOf{
    .axis = SnapAxis::Left,
    .gap = [](const MoveRect& moving, const WindowRect& partner) { return std::abs(moving.left - partner.Right()); },
    .lined = OverlapsVertically,
    .place = [](const WindowRect& partner, int32_t) { return partner.Right(); },
};

// Left of the partner: the right edge on the partner's left edge.
constexpr SnapRule LeftOf{
    .axis = SnapAxis::Left,
    .gap = [](const MoveRect& moving, const WindowRect& partner) { return std::abs(moving.right - partner.left); },
    .lined = OverlapsVertically,
    .place = [](const WindowRect& partner, int32_t width) { return partner.left - width; },
};

// Top edges aligned, once beside the partner.
constexpr SnapRule TopAligned{
    .axis = SnapAxis::Top,
    .gap = [](const MoveRect& moving, const WindowRect& partner) { return std::abs(moving.top - partner.top); },
    .lined = Beside,
    .place = [](const WindowRect& partner, int32_t) { return partner.top; },
    .anchor = AnchorTaking::TowardsEdge,
    .anchorEdge = [](const WindowRect& partner) { return partner.top; },
};

// Tried in this order, each on the rectangle as the rules before it left it.
constexpr SnapRule SnapRules[] = {Below, Above, LeftAligned, RightOf, LeftOf, TopAligned};

} // namespace

bool PanelDocking::Attached(DockedPanel a, DockedPanel b) const
{
    return a != b && attached_[a][b];
}

void PanelDocking::SetAttached(DockedPanel a, DockedPanel b, bool attached)
{
    if (a == b)
        return;
    attached_[a][b] = attached;
    attached_[b][a] = attached;
}

std::array<DockedPanel, 3> PanelDocking::Partners(DockedPanel window)
{
    switch (window) {
    case TunerPanel:
        return {ModePanel, MeterScanPanel, ScopePanel};
    case ModePanel:
        return {TunerPanel, MeterScanPanel, ScopePanel};
    case MeterScanPanel:
        return {ModePanel, TunerPanel, ScopePanel};
    default:
        return {ModePanel, MeterScanPanel, TunerPanel};
    }
}

void PanelDocking::DetachAll(DockedPanel window)
{
    for (const DockedPanel partner : Partners(window))
        SetAttached(window, partner, false);
}

bool PanelDocking::SnapToPartner(const Rules& rules, DockedPanel window, MoveRect& moving,
                                 const core::WindowRect& partner, ScreenPoint cursor)
{
    SnapState& snap = snap_[window];
    const int32_t width = moving.right - moving.left;
    bool acted = false;
    for (const SnapRule& rule : SnapRules) {
        const bool top = rule.axis == SnapAxis::Top;
        const int32_t gap = rule.gap(moving, partner);
        if (gap >= (top ? SnapDistance : rules.sideSnapDistance) || !rule.lined(moving, partner))
            continue;
        const int32_t placed = rule.place(partner, width);
        if (top) {
            moving.top = placed;
            moving.bottom = placed + kHeight;
        } else {
            moving.left = placed;
            moving.right = placed + width;
        }
        bool& latched = top ? snap.latchV : snap.latchH;
        if (!latched) {
            int32_t& anchor = top ? snap.anchorY : snap.anchorX;
            const int32_t along = top ? cursor.y : cursor.x;
            if (rule.anchor == AnchorTaking::TowardsEdge ||
                (rule.anchor == AnchorTaking::TowardsEdgeWhenCorrected && rules.correctAboveAnchor))
                AnchorTowards(anchor, along, rule.anchorEdge(partner), gap);
            else
                anchor = along;
            latched = true;
        }
        acted = true;
    }
    return acted;
}

void PanelDocking::Release(DockedPanel window, MoveRect& r, const Rules& rules, ScreenPoint cursor)
{
    SnapState& s = snap_[window];
    if (s.latchV && std::abs(s.anchorY - cursor.y) > ReleaseDistance) {
        r.top = cursor.y - GripOffset;
        r.bottom = cursor.y + kHeight - GripOffset;
        s.latchV = false;
        DetachAll(window);
    }
    if (s.latchH && std::abs(s.anchorX - cursor.x) > rules.sideReleaseDistance) {
        const int32_t shift = cursor.x - s.anchorX;
        r.left += shift;
        r.right += shift;
        s.latchH = false;
        DetachAll(window);
    }
}

void PanelDocking::SnapToComponents(DockedPanel window, MoveRect& proposed, const DockWindows& windows,
                                    ScreenPoint cursor)
{
    const bool tuner = window == TunerPanel;
    const Rules rules = tuner ? Rules{TunerSideSnapDistance, TunerSideReleaseDistance, true}
                              : Rules{SnapDistance, ReleaseDistance, false};
    bool snapped = false;
    for (const DockedPanel partner : Partners(window)) {
        const DockWindow& p = windows[partner];
        if (!p.exists || !p.visible)
            continue;
        const bool acted = SnapToPartner(rules, window, proposed, p.bounds, cursor);
        SetAttached(window, partner, acted);
        snapped = snapped || acted;
    }
    if (!snapped) {
        snap_[window].latchV = false;
        snap_[window].latchH = false;
    } else if (tuner) {
        dragStarted_ = false;
    }
    Release(window, proposed, rules, cursor);
    const core::WindowRect& self = windows[window].bounds;
    for (const DockedPanel partner : Partners(window)) {
        const core::WindowRect& p = windows[partner].bounds;
        const bool touching = p.Bottom() == proposed.top || p.top == proposed.top + self.height ||
                              p.Right() == proposed.left || proposed.left + self.width == p.left;
        if (!windows[partner].exists || !touching)
            SetAttached(window, partner, false);
    }
}

bool PanelDocking::PressTitle(DockedPanel window, int32_t clientY, ScreenPoint pressPoint, bool focused)
{
    if (clientY >= TitleStripHeight || (window == TunerPanel && !focused))
        return false;
    SnapState& s = snap_[window];
    if (s.latchH || s.latchV) {
        s.anchorX = pressPoint.x;
        s.anchorY = pressPoint.y;
        if (window == TunerPanel)
            dragStarted_ = true;
    }
    return true;
}

std::vector<DockedPanel> PanelDocking::Connected(DockedPanel window) const
{
    // Breadth first through the attached pairs; with four windows every
    // member is at most three pairs away.
    std::vector<DockedPanel> members{window};
    for (size_t next = 0; next < members.size(); ++next) {
        for (int other = 0; other < core::DockedPanelCount; ++other) {
            const auto candidate = DockedPanel(other);
            if (Attached(members[next], candidate) &&
                std::find(members.begin(), members.end(), candidate) == members.end())
                members.push_back(candidate);
        }
    }
    return members;
}

std::vector<DockFollower> PanelDocking::TunerFollowers(const MoveRect& proposed, const DockWindows& windows) const
{
    std::vector<DockFollower> followers;
    if (!dragStarted_)
        return followers;
    const core::WindowRect& tuner = windows[TunerPanel].bounds;
    const int32_t dx = proposed.left - tuner.left;
    const int32_t dy = proposed.top - tuner.top;
    const std::vector<DockedPanel> group = Connected(TunerPanel);
    for (const DockedPanel partner : Partners(TunerPanel)) {
        if (std::find(group.begin(), group.end(), partner) == group.end() || !windows[partner].exists)
            continue;
        const core::WindowRect& bounds = windows[partner].bounds;
        followers.push_back({partner, bounds.left + dx, bounds.top + dy});
    }
    return followers;
}

std::vector<DockedPanel> PanelDocking::RaiseDockedGroup(DockedPanel window) const
{
    const std::vector<DockedPanel> group = Connected(window);
    std::vector<DockedPanel> order;
    for (const DockedPanel partner : Partners(window)) {
        if (std::find(group.begin(), group.end(), partner) != group.end())
            order.push_back(partner);
    }
    order.push_back(window);
    return order;
}

} // namespace panels
