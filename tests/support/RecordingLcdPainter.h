/*
 * Stands in for the LCD's painter and draws nothing: each drawing override turns its arguments
 * into one short text and hands it to Add, which stores it with the current LcdFlags and then runs
 * onCall. A test drives the engine, reads the log through Calls, Count or the public vector, and
 * empties it with Clear between steps. Asking for VisiblePanels leaves no entry.
 */
#pragma once

#include "app/display/LcdEngine.h"
#include "app/display/LcdPainter.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// A painter that records each call the display engine makes, as short texts
// ("digit 0 4", "tuner 1 Memo", "relayout 1"), with LcdFlags as the engine
// had them at the call. Installed while it lives; the panels start visible.
class RecordingLcdPainter final : public display::LcdPainter {
public:
    RecordingLcdPainter() { display::InstallLcdPainter(this); }
    // Leaves no painter installed, whichever one was there, so two recorders must not overlap: the
    // end of one would cut off the other.
    ~RecordingLcdPainter() override { display::InstallLcdPainter(nullptr); }

    struct Call {
        std::string what;
        uint16_t flags;
    };

    std::vector<std::string> Calls() const
    {
        std::vector<std::string> texts;
        for (const Call& call : calls)
            texts.push_back(call.what);
        return texts;
    }
    std::size_t Count(const std::string& prefix) const
    {
        std::size_t n = 0;
        // A match at position 0 means that the text starts with the prefix, so "mcm cell 1" also
        // counts "mcm cell 10"; an empty prefix counts every call.
        for (const Call& call : calls)
            n += call.what.rfind(prefix, 0) == 0;
        return n;
    }
    void Clear() { calls.clear(); }

    uint8_t VisiblePanels() const override { return visible; }
    void SetVisiblePanels(uint8_t panels) override
    {
        // Recorded before the mask changes, so onCall still reads the old one from VisiblePanels.
        Add("visible " + std::to_string(panels));
        visible = panels;
    }
    void Relayout(const display::lcdIF_tag&, bool twoRxChanged) override { Add("relayout " + std::to_string(twoRxChanged)); }
    void DrawOperatedReceiver(uint8_t selSub) override { Add("operated " + std::to_string(selSub)); }
    void DrawDigit(int rx, int index, const display::lcdIF_tuner_ms_tag&) override
    {
        Add("digit " + std::to_string(rx) + " " + std::to_string(index));
    }
    void DrawTuner(int rx, display::TunerElement element, const display::lcdIF_tuner_ms_tag&) override
    {
        // The enumerator's value is the index, here and in the tables below, with no range check,
        // so the names must keep the enum's order and cover all of it.
        static const char* names[] = {"Dots", "Step", "Memo", "Bank", "Duplex"};
        Add("tuner " + std::to_string(rx) + " " + names[static_cast<size_t>(element)]);
    }
    // The two numbers stand with no space between them: 1 and 0 give "blink 10".
    void DrawDigitalBlink(uint8_t a, uint8_t b) override { Add("blink " + std::to_string(a) + std::to_string(b)); }
    void DrawMode(int rx, display::ModeElement element, const display::lcdIF_mode_ms_tag&) override
    {
        static const char* names[] = {"Mode", "Filter", "Functions", "Tone", "Canceller", "IfShift"};
        Add("mode " + std::to_string(rx) + " " + names[static_cast<size_t>(element)]);
    }
    void DrawMeter(int rx, display::MeterElement element, const display::lcdIF_meter_ms_tag&) override
    {
        static const char* names[] = {"Busy", "Condition", "ScanIcon", "Wx", "Smeter", "Centre"};
        Add("meter " + std::to_string(rx) + " " + names[static_cast<size_t>(element)]);
    }
    void DrawDiversity(uint8_t diversity) override { Add("diversity " + std::to_string(diversity)); }
    void DrawScope(const display::lcdIF_scope_tag&) override { Add("scope"); }
    void DrawDtmf(int rx, const display::lcdIF_dtmf_tag&) override { Add("dtmf " + std::to_string(rx)); }
    void DrawMcmCell(int cell, const display::mcmbox_box_tag&) override { Add("mcm cell " + std::to_string(cell)); }
    void DrawMcmInfo(const display::lcdIF_mcmbox_tag&) override { Add("mcm info"); }
    void DrawPanel(display::PanelElement element, int index, const display::lcdIF_panel_tag&) override
    {
        static const char* names[] = {"DupLamp", "ModeLamp", "ScanLamp", "DtmfLamp", "MenuKey",
                                      "Knob", "DspLamps", "NrKnob", "ScopeMode"};
        Add("panel " + std::string(names[static_cast<size_t>(element)]) + " " + std::to_string(index));
    }
    void UpdateWindows() override { Add("windows"); }

    std::vector<Call> calls;
    uint8_t visible = Tune | Mode | MeterScan | Scope;
    // Run at every call, after it is recorded.
    std::function<void()> onCall;

private:
    void Add(std::string what)
    {
        // The flags are copied, so a later change leaves the entry alone. The entry is stored
        // before onCall runs, so the hook finds its own call at the back of calls.
        calls.push_back({std::move(what), display::LcdFlags});
        if (onCall)
            onCall();
    }
};

} // namespace testing_support
