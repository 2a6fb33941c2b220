#pragma once

#include "app/core/WindowPlacement.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace display {
class LcdPainter;
}
namespace panels {
class KeyImageSource;
}

namespace program {

// The program's windows as the control bar manages them, by role, in the
// order of the control bar's window cache (the clone transfer disables them
// by these indices).
enum class WindowRole : uint8_t {
    ControlBar,
    Dtmf,
    DtmfSub,
    Mode,
    MeterScan,
    Tune,
    Scope,
    ScanSet,
    MemCh,
    Tsql,
    Dtcs,
    Train,
    AP25,
    Dstar,
    DtmfMes,
    Dsp,
    ShortCut,
    Receiver,
    Init,
    UserTs,
    Offset,
    Mcm,
    McmBox,
    Opening,
    AudioSet,
    Compact,
    PortSelect,
    Recording,
    Clone,
    CloneConv,
    PrintSetting,
    ReceiveCall,
    Message,
    Terminal,
    DvSlow,
    P25IdList,
    ReceiveCallP25,
};
inline constexpr size_t WindowRoleCount = static_cast<size_t>(WindowRole::ReceiveCallP25) + 1;

// One managed window: what the control bar does with it. The window keeps
// its own contents; a window that draws from the display engine gives its
// painter, which the control bar joins to the painters in force while the
// window is visible.
class ManagedWindow {
public:
    virtual ~ManagedWindow() = default;

    virtual bool IsVisible() const = 0;
    // Shows the window, restored when it was minimised.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Closed by its menu key: hidden, or, for a window that asks before it
    // closes (the clone window and its unsaved changes), closed as its close
    // box closes it, which the answer may refuse.
    virtual void Close() { Hide(); }
    // Shown as a modal box (the about box).
    virtual void ShowModal() { Show(); }
    // Places the window above the others without activating it.
    virtual void Raise() = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual core::WindowRect Geometry() const = 0;
    virtual void Move(int left, int top) = 0;
    virtual void Resize(int /*width*/, int /*height*/) {}
    // A minimised or maximised window takes its normal bounds back.
    virtual void RestoreNormalBounds() {}
    virtual void SetTitle(const std::string& /*title*/) {}
    virtual display::LcdPainter* Painter() { return nullptr; }
    // The images of its keys, for the key image table.
    virtual const panels::KeyImageSource* KeyImages() const { return nullptr; }

    // The component panels: whether the panel is to show in the component
    // arrangement.
    virtual bool ComponentVisible() const { return false; }
    virtual void SetComponentVisible(bool /*visible*/) {}
    // The windows whose visibility is noted for the next power-on keep the
    // note as it changes.
    virtual void NoteShown(bool /*shown*/) {}
    // The clone window: whether it reopens at the next power-on.
    virtual bool ReopensAtPowerOn() const { return false; }
    // The terminal window: whether its log runs; hiding it then asks the
    // user, and false means the window stays.
    virtual bool ConfirmHide() { return true; }
    // A window of pages: the page shown, 0 first.
    virtual int ActivePage() const { return 0; }
    virtual void SetActivePage(int /*page*/) {}
    // A window of banks: the bank chosen, 0 first.
    virtual int SelectedBank() const { return 0; }
    virtual void SelectBank(int /*bank*/) {}
};

} // namespace program
