#pragma once

#include "app/display/LcdPainter.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace display {

// A painter that hands every draw call of the display engine to each of the
// painters added to it, in the order they were added: so that every panel
// window draws its part of the snapshot. The visible-panel bits are the
// union of the painters' bits, and a change is passed to each.
//
// A painter added with a test of whether its window is on the screen takes
// the Draw calls and the end of the pass only while it is: a window off the
// screen does no drawing work, and draws the whole snapshot when it shows
// (DrawWholeSnapshot). It takes the layout changes and the visible-panel
// bits always, so that it has its layout when it shows.
class CompositeLcdPainter final : public LcdPainter {
public:
    using ShownTest = std::function<bool()>;

    CompositeLcdPainter() = default;
    // The painters, each taking every call.
    CompositeLcdPainter(std::initializer_list<LcdPainter*> painters);

    // Without a test the painter takes every call.
    void Add(LcdPainter& painter, ShownTest shown = {});
    void Remove(LcdPainter& painter);
    bool Contains(const LcdPainter& painter) const;

    uint8_t VisiblePanels() const override;
    void SetVisiblePanels(uint8_t panels) override;
    void Relayout(const lcdIF_tag& model, bool twoRxChanged) override;
    void DrawOperatedReceiver(uint8_t selSub) override;
    void DrawDigit(int rx, int index, const lcdIF_tuner_ms_tag& tuner) override;
    void DrawTuner(int rx, TunerElement element, const lcdIF_tuner_ms_tag& tuner) override;
    void DrawDigitalBlink(uint8_t blinkA, uint8_t blinkB) override;
    void DrawMode(int rx, ModeElement element, const lcdIF_mode_ms_tag& mode) override;
    void DrawMeter(int rx, MeterElement element, const lcdIF_meter_ms_tag& meter) override;
    void DrawDiversity(uint8_t diversity) override;
    void DrawScope(const lcdIF_scope_tag& scope) override;
    void DrawDtmf(int rx, const lcdIF_dtmf_tag& dtmf) override;
    void DrawMcmCell(int cell, const mcmbox_box_tag& box) override;
    void DrawMcmInfo(const lcdIF_mcmbox_tag& mcmbox) override;
    void DrawPanel(PanelElement element, int index, const lcdIF_panel_tag& panel) override;
    void UpdateWindows() override;

private:
    struct Entry {
        LcdPainter* painter;
        ShownTest shown;
    };

    // Every painter.
    template <class Call>
    void ForEach(Call call)
    {
        for (const Entry& entry : painters_)
            call(*entry.painter);
    }

    // The painters on the screen.
    template <class Call>
    void ForEachShown(Call call)
    {
        for (const Entry& entry : painters_) {
            if (!entry.shown || entry.shown())
                call(*entry.painter);
        }
    }

    std::vector<Entry> painters_;
};

} // namespace display
