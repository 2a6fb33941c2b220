#pragma once

#include "app/core/RegistryHelper.h"
#include "app/display/LcdModel.h"

#include <cstdint>
#include <optional>
#include <string>

namespace editors {

// One step of the information strip: the info last drawn, the message as
// shown in this step (blank in the dark half of a blink), and the scroll.
struct McmInfoFrame {
    display::mcmbox_info_tag info;
    std::string message;
    bool scroll = false;
    int32_t step = 0;
};

// What the display cycle changed for the box's strip and button.
struct McmBoxRefresh {
    // The strip is to be drawn again: its timer restarts.
    bool infoChanged = false;
    // The button's new caption, when the run state changed.
    std::optional<std::string> caption;
};

// The multi-channel-monitor box below its window: the bank and channel the
// monitor starts on, kept in the settings; what a display cycle changed in
// the information strip and on the START/STOP button; the strip's timer
// steps, which keep a watched channel's line standing for a while and then
// scroll it, and blink the scanning message; and what showing, hiding and
// choosing a bank do to the monitor engine.
class McmBox {
public:
    // The monitor takes the stored bank and channel.
    explicit McmBox(const core::RegistryHelper& registry);

    // The monitor's bank and channel, and the window's place and whether it
    // was visible at the close.
    void SaveSettings(int left, int top, bool visible) const;

    int Bank() const;

    // The display cycle's box part; force on a full redraw.
    McmBoxRefresh RefreshInfo(const display::mcmbox_info_tag& info, int32_t scanning, bool force);
    // One 30-ms step of the strip.
    McmInfoFrame Step();
    // The strip scrolls or blinks: its timer keeps running.
    bool Moving() const { return scrollMode_ || blinkMode_; }

    // Showing or hiding the box stops the monitor and empties its bars.
    void StopMonitor() const;
    void SelectBank(int bank) const;

private:
    const core::RegistryHelper& registry_;
    display::mcmbox_info_tag shown_;
    int32_t shownRunState_ = -1;
    bool scrollMode_ = false;
    int32_t scrollDelay_ = 0;
    int32_t scrollStep_ = 0;
    bool blinkMode_ = false;
    int32_t blinkCount_ = 0;
};

} // namespace editors
