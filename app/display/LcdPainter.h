#pragma once

#include "app/display/LcdModel.h"

#include <cstdint>

namespace display {

// The parts of one receiver's tuner LCD that are drawn on their own (the
// digits each by index, through DrawDigit).
enum class TunerElement : uint8_t { Dots, Step, Memo, Bank, Duplex };
// The parts of one receiver's mode LCD.
enum class ModeElement : uint8_t { Mode, Filter, Functions, Tone, Canceller, IfShift };
// The parts of one receiver's meter LCD.
enum class MeterElement : uint8_t { Busy, Condition, ScanIcon, Wx, Smeter, Centre };
// The lamps and knobs of the panel part; the index says which one.
enum class PanelElement : uint8_t {
    DupLamp,     // index: receiver
    ModeLamp,    // index: lamp 0..21
    ScanLamp,    // index: receiver * 6 + lamp
    DtmfLamp,    // index: receiver * 11 + lamp
    MenuKey,     // index: menu key 0..19
    Knob,        // index: receiver
    DspLamps,
    NrKnob,
    ScopeMode,
};

// The skinned panels as the display engine sees them. The engine compares
// the current snapshot with the previous one and calls a Draw function only
// for what differs (everything on a full redraw); each gets the current
// snapshot's record to draw from. Only the receivers shown are drawn: SUB
// only while twoRx is set. The defaults draw nothing, for panels not shown.
class LcdPainter {
public:
    // The six panels whose Visible state a change of the receivers shown
    // saves and restores, one bit each.
    enum Panel : uint8_t {
        Tune = 1,
        Mode = 2,
        MeterScan = 4,
        Scope = 8,
        Receiver = 16,
        Compact = 32,
    };

    virtual ~LcdPainter() = default;

    virtual uint8_t VisiblePanels() const { return 0; }
    virtual void SetVisiblePanels(uint8_t /*panels*/) {}

    // Rebinds the controls for the arrangement and the receivers shown,
    // rebuilds backgrounds, sizes and positions; twoRxChanged when the
    // number of receivers shown changed (the docked panels reflow).
    virtual void Relayout(const lcdIF_tag& /*model*/, bool /*twoRxChanged*/) {}

    // The operated receiver changed (1: SUB).
    virtual void DrawOperatedReceiver(uint8_t /*selSub*/) {}
    virtual void DrawDigit(int /*rx*/, int /*index*/, const lcdIF_tuner_ms_tag& /*tuner*/) {}
    virtual void DrawTuner(int /*rx*/, TunerElement /*element*/, const lcdIF_tuner_ms_tag& /*tuner*/) {}
    virtual void DrawDigitalBlink(uint8_t /*blinkA*/, uint8_t /*blinkB*/) {}
    virtual void DrawMode(int /*rx*/, ModeElement /*element*/, const lcdIF_mode_ms_tag& /*mode*/) {}
    virtual void DrawMeter(int /*rx*/, MeterElement /*element*/, const lcdIF_meter_ms_tag& /*meter*/) {}
    virtual void DrawDiversity(uint8_t /*diversity*/) {}
    virtual void DrawScope(const lcdIF_scope_tag& /*scope*/) {}
    virtual void DrawDtmf(int /*rx*/, const lcdIF_dtmf_tag& /*dtmf*/) {}
    virtual void DrawMcmCell(int /*cell*/, const mcmbox_box_tag& /*box*/) {}
    virtual void DrawMcmInfo(const lcdIF_mcmbox_tag& /*mcmbox*/) {}
    virtual void DrawPanel(PanelElement /*element*/, int /*index*/, const lcdIF_panel_tag& /*panel*/) {}
    // The painter's keys, each redrawn when its state changed (all of them
    // on a full redraw), into the key images of the arrangement in force:
    // which may lie on another panel than the painter's own (KeyPainters).
    virtual void DrawKeys(const lcdIF_panel_tag& /*panel*/) {}

    // The end of a drawing pass. A window repaints only the pictures that
    // its Draw calls changed, each over its own rectangle, never as a whole,
    // and a window not on the screen paints nothing.
    virtual void UpdateWindows() {}
};

// The painter in force: the installed one, else one that draws nothing.
LcdPainter& Painter();

// nullptr restores the default.
void InstallLcdPainter(LcdPainter* painter);

} // namespace display
