#pragma once

#include <cstdint>
#include <string_view>

namespace panels {

// The windows whose skin images show keys.
enum class PanelWindow : uint8_t {
    None,
    Tune,          // tuner
    Mode,          // mode panel
    MeterScan,     // meter and scan panel
    Scope,         // band scope
    Receiver,      // receiver panel
    Simple,        // compact panel
    Dsp,           // DSP panel
    Dtmf,          // MAIN DTMF panel
    DtmfSub,       // SUB DTMF panel
    ControlBar,
};

// A rectangle in screen pixels.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A skin image that shows a key on one of the panel windows. The window
// owns it.
class KeyImage {
public:
    virtual ~KeyImage() = default;
    virtual bool IsCursorOver() const = 0;
    // Where the image is on the screen.
    virtual ScreenRect Bounds() const = 0;
};

// The panel windows' images by window and name; the panels answer with
// their images, nullptr for a window that is not there.
class KeyImageSource {
public:
    virtual ~KeyImageSource() = default;
    virtual KeyImage* FindImage(PanelWindow window, std::string_view name) const = 0;
};

} // namespace panels
