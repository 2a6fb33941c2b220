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
    int32_t sideSnapDistance;    // tests 3 to 5: aligned left edges, right of, left of
    int32_t sideReleaseDistance;
    bool correctAboveAnchor;     // test 2 corrects a freshly taken anchor
};

namespace {

constexpr int32_t H = PanelDocking::WindowHeight;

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

bool PanelDocking::SnapToPartner(const Rules& rules, DockedPanel window, MoveRect& r, const core::WindowRect& p,
                                 ScreenPoint cursor)
{
    SnapState& s = snap_[window];
    const int32_t width = r.right - r.left;
    const auto horizontalOverlap = [&] { return Within(r.left, p.left, p.Right()) || Within(r.right, p.left, p.Right()); };
    const auto verticalOverlap = [&] { return Within(r.top, p.top, p.Bottom()) || Within(r.bottom, p.top, p.Bottom()); };
    const auto latchH = [&] {
        if (!s.latchH) {
            s.anchorX = cursor.x;
            s.latchH = true;
        }
    };
    const auto placeTop = [&](int32_t top) {
        r.top = top;
        r.bottom = top + H;
    };
    const auto placeLeft = [&](int32_t left) {
        r.left = left;
        r.right = left + width;
    };
    bool acted = false;
    // 1. Below the partner.
    if (int32_t d = std::abs(r.top - p.Bottom()); d < SnapDistance && horizontalOverlap()) {
        placeTop(p.Bottom());
        if (!s.latchV) {
            AnchorTowards(s.anchorY, cursor.y, p.Bottom(), d);
            s.latchV = true;
        }
        acted = true;
    }
    // 2. Above the partner: its bottom edge on the partner's top edge.
    if (int32_t d = std::abs(r.bottom - p.top); d < SnapDistance && horizontalOverlap()) {
        placeTop(p.top - p.height);
        if (!s.latchV) {
            s.anchorY = cursor.y;
            if (rules.correctAboveAnchor) {
                if (s.anchorY + H < p.top)
                    s.anchorY += d;
                else if (s.anchorY + H > p.top)
                    s.anchorY -= d;
            }
            s.latchV = true;
        }
        acted = true;
    }
    // 3. Left edges aligned, once stacked on the partner.
    if (int32_t d = std::abs(r.left - p.left);
        d < rules.sideSnapDistance && (p.Bottom() == r.top || p.top == r.bottom)) {
        placeLeft(p.left);
        latchH();
        acted = true;
    }
    // 4. Right of the partner.
    if (int32_t d = std::abs(r.left - p.Right()); d < rules.sideSnapDistance && verticalOverlap()) {
        placeLeft(p.Right());
        latchH();
        acted = true;
    }
    // 5. Left of the partner: its right edge on the partner's left edge.
    if (int32_t d = std::abs(r.right - p.left); d < rules.sideSnapDistance && verticalOverlap()) {
        placeLeft(p.left - width);
        latchH();
        acted = true;
    }
    // 6. Top edges aligned, once beside the partner.
    if (int32_t d = std::abs(r.top - p.top); d < SnapDistance && (p.Right() == r.left || p.left == r.right)) {
        placeTop(p.top);
        if (!s.latchV) {
            AnchorTowards(s.anchorY, cursor.y, p.top, d);
            s.latchV = true;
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
        r.bottom = cursor.y + H - GripOffset;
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
