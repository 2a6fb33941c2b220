#pragma once

#include "app/display/LcdSources.h"
#include "app/program/ManagedWindow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace core {
class Prompts;
}

namespace program {

class WindowManager;

// What the menu keys ask of the control bar: its logic (power, the deferred
// action, the port dialog) and its window.
class ControlBarWindow {
public:
    virtual ~ControlBarWindow() = default;
    // The power key: power-on deferred, power-off after the editors' questions.
    virtual void PowerKey() = 0;
    // The deferred-action timer runs the arrangement (0, 1 or 2).
    virtual void DeferPanelMode(int arrangement) = 0;
    virtual void ShowPortDialog() = 0;
    // The component menu at the point the key was released, the digital
    // menu at the cursor.
    virtual void PopupComponentMenu() = 0;
    virtual void PopupDigitalMenu() = 0;
    // Draws the menu keys from the display's menu-key states.
    virtual void DrawMenuKeys() = 0;
    virtual void CloseControlBar() = 0;
};

// An entry of one of the control bar's pop-up menus.
struct MenuEntry {
    std::string text;        // empty for a separator
    WindowRole role = WindowRole::ControlBar;
    bool visible = true;
    bool enabled = true;     // its window is there
    bool checked = false;
};

// The control bar's menu keys and its three pop-up menus: which keys react
// in which state, what a press and a counted release do, the entries of the
// component, digital and about menus and what choosing one does. It also
// tells the display which menu windows are visible and which arrangement a
// key has requested until that arrangement is in force.
class ControlBarMenu final : public display::LcdSources {
public:
    // The prompts tell why the recording key is refused.
    ControlBarMenu(WindowManager& windows, ControlBarWindow& window, core::Prompts& prompts);

    // A press of the key (code 115 to 134) with the button; false when it
    // was refused (the key does not react in the present state: power,
    // options, watch modes) or ignored. While the receiver is on a refusal
    // sounds, and the recording key's also says that the receiver's USB
    // audio is not in use.
    bool KeyDown(uint16_t code, uint8_t button);
    // Its release; inside: the cursor is still on the key's image. Outside,
    // the key's highlight ends and nothing runs.
    void KeyUp(uint16_t code, uint8_t button, bool inside);

    // The arrangement (0, 1 or 2) takes effect from the deferred-action
    // timer; its key lights until then.
    void RequestArrangement(int arrangement);
    // A change of the watch mode is under way: the menu keys are drawn once
    // with the single-watch and diversity requests pending.
    void DrawWatchKeysPending();

    // The component panels' entries, each ticked while its panel shows.
    std::vector<MenuEntry> ComponentMenu() const;
    void ChooseComponentEntry(int index);
    // The entries shown as the digital menu opens: the D-STAR ones with the
    // D-STAR unit ready, the P25 ones with the P25 unit ready, each ticked
    // while its window is visible.
    std::vector<MenuEntry> DigitalMenu() const;
    void ChooseDigitalEntry(int index);
    std::vector<MenuEntry> AboutMenu() const;
    void ChooseAboutEntry(int index);

    // display::LcdSources
    bool IsMenuWindowVisible(uint16_t key) const override;
    int32_t ArrangementRequest() const override { return arrangementRequest_; }
    void ClearArrangementRequest() override { arrangementRequest_ = NoArrangementRequest; }
    bool IsSingleWatchRequested() const override { return watchPending_; }
    bool IsDiversityRequested() const override { return watchPending_; }

private:
    void Release(uint16_t code);

    WindowManager& windows_;
    ControlBarWindow& window_;
    core::Prompts& prompts_;
    int32_t arrangementRequest_ = NoArrangementRequest;
    bool watchPending_ = false;
};

} // namespace program
