#pragma once

#include "app/core/RegistryHelper.h"
#include "app/core/WindowPlacement.h"
#include "app/display/CompositeLcdPainter.h"
#include "app/panels/KeyImage.h"
#include "app/program/DockedPanelReflow.h"
#include "app/program/ManagedWindow.h"
#include "app/rxlogic/FormDefaultPlacement.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace program {

// The work areas of the screens, the primary screen's first.
using WorkAreas = std::vector<core::WindowRect>;

// The primary screen's extent, the bound of a stored window size.
struct ScreenSize {
    int32_t width = 0;
    int32_t height = 0;
};

struct StoredPlace;

// Where a window with a stored place goes: a place never stored gets the
// kind's default spot, a window partly on a screen keeps a corner on its
// work area, and a window on no screen at all is brought whole onto the
// primary work area.
core::WindowRect PlaceOnWorkArea(rxlogic::FormKind kind, core::WindowRect window, const WorkAreas& areas);

// The control bar's window management: the windows by role, the three panel
// arrangements (0 the component panels, 1 the receiver panel, 2 the compact
// panel), hiding every window at power-off and reopening the same ones at
// power-on, disabling them during a clone transfer, their titles, the
// start-up restore of the panels' places, and the painters of the windows
// that draw from the display engine, joined into one. A role without a
// window is an empty place: what it would do to that window is skipped.
class WindowManager final : public panels::KeyImageSource {
public:
    explicit WindowManager(const core::RegistryHelper& registry);
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // The window takes the role (replacing the one before) until it is
    // unregistered; its painter joins Painter().
    void Register(WindowRole role, ManagedWindow& window);
    void Unregister(WindowRole role);
    ManagedWindow* Window(WindowRole role) const;
    bool IsVisible(WindowRole role) const;

    // Every registered window's painter: what the display engine draws
    // through. A window off the screen takes no drawing: it is to draw the
    // whole display as it shows (display::DrawWholeSnapshot).
    display::LcdPainter& Painter() { return painters_; }
    // The key image table takes the images of the arrangement in force from
    // the registered windows.
    void BindKeyImages() const;
    panels::KeyImage* FindImage(panels::PanelWindow window, std::string_view name) const override;

    // The arrangement in force becomes n (0, 1 or 2; others do nothing).
    void SetPanelMode(int n);
    void ShowComponentPanels();
    void ShowReceiverPanel();
    void ShowCompactPanel();

    // Power-off: every window hidden, the editors' and panels' visibility
    // noted; power-on: the arrangement's panels and the windows noted
    // reappear.
    void HideAllWindows();
    void RememberVisiblePanels();
    void ShowPanelsAfterPowerOn();
    // The window is not to reappear at the next power-on (the DSP unit or
    // the SUB decoder is missing).
    void KeepClosed(WindowRole role);
    bool WasVisible(WindowRole role) const;

    // The clone transfer: every window but the one at the role disabled;
    // all enabled again.
    void DisableWindowsExcept(size_t index);
    void EnableAllWindows();

    void UpdateWindowTitles(const std::string& title);

    // The component panels that touch one another move so that they stay
    // side by side once each takes the width of the layout (dual: both
    // receivers shown); their current places and widths decide which touch.
    void ReflowDockedComponents(bool dual);

    // A menu key's window: hidden (closed, for a window that asks first)
    // when visible, else shown; a component panel hidden this way does not
    // come back with its arrangement.
    void ToggleWindow(WindowRole role);

    // Called with each window's role once its stored place is dealt with,
    // whether a window has the role or not.
    using PlaceDone = std::function<void(WindowRole)>;

    // Start-up: each window's stored place, kept on the work areas, its
    // stored size where it keeps one (bounded by the screen, the primary
    // work area's extent when not given; a size beyond gives the default),
    // its page, and whether it shows in the component arrangement or
    // reopens with the panels. Windows that keep their places themselves
    // write them as they go; the ones that do not have theirs written as
    // they leave the window management.
    void RestorePlacements(const WorkAreas& areas, ScreenSize screen = {}, const PlaceDone& done = {});
    // The dual-receiver model's close: the places of the digital records'
    // windows, each first taking back its normal bounds.
    void SaveRecordPlacements(const PlaceDone& done) const;

private:
    void RestorePlacement(const StoredPlace& place, ManagedWindow& window, const WorkAreas& areas, ScreenSize screen);
    void SavePlacement(const StoredPlace& place, const ManagedWindow& window) const;
    void ShowWindow(WindowRole role);
    void HideWindow(WindowRole role);
    void ShowComponentPanelsFlagged();
    // An arrangement of one whole panel: the component panels and the other
    // whole panel hidden.
    void ShowWholePanel(int mode, WindowRole shown, WindowRole other);
    void SelectOperatedBank();
    void Record(WindowRole role);
    void Note(WindowRole role, bool shown);

    const core::RegistryHelper& registry_;
    std::array<ManagedWindow*, WindowRoleCount> windows_{};
    std::array<bool, WindowRoleCount> wasVisible_{};
    DockedPanelReflow reflow_{*this};
    display::CompositeLcdPainter painters_;
};

// Windows registered with the window management for as long as it lives.
class ScopedRegistration {
public:
    struct Entry {
        WindowRole role;
        ManagedWindow& window;
    };

    ScopedRegistration(WindowManager& windows, std::initializer_list<Entry> entries);
    ~ScopedRegistration();
    ScopedRegistration(const ScopedRegistration&) = delete;
    ScopedRegistration& operator=(const ScopedRegistration&) = delete;

private:
    WindowManager& windows_;
    std::vector<WindowRole> roles_;
};

} // namespace program
