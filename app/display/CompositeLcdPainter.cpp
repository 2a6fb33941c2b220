#include "app/display/CompositeLcdPainter.h"

#include <algorithm>

namespace display {

void CompositeLcdPainter::Add(LcdPainter& painter)
{
    if (!Contains(painter))
        painters_.push_back(&painter);
}

void CompositeLcdPainter::Remove(LcdPainter& painter)
{
    std::erase(painters_, &painter);
}

bool CompositeLcdPainter::Contains(const LcdPainter& painter) const
{
    return std::find(painters_.begin(), painters_.end(), &painter) != painters_.end();
}

uint8_t CompositeLcdPainter::VisiblePanels() const
{
    uint8_t panels = 0;
    for (const LcdPainter* painter : painters_)
        panels |= painter->VisiblePanels();
    return panels;
}

void CompositeLcdPainter::SetVisiblePanels(uint8_t panels)
{
    ForEach([&](LcdPainter& p) { p.SetVisiblePanels(panels); });
}

void CompositeLcdPainter::Relayout(const lcdIF_tag& model, bool twoRxChanged)
{
    ForEach([&](LcdPainter& p) { p.Relayout(model, twoRxChanged); });
}

void CompositeLcdPainter::DrawOperatedReceiver(uint8_t selSub)
{
    ForEach([&](LcdPainter& p) { p.DrawOperatedReceiver(selSub); });
}

void CompositeLcdPainter::DrawDigit(int rx, int index, const lcdIF_tuner_ms_tag& tuner)
{
    ForEach([&](LcdPainter& p) { p.DrawDigit(rx, index, tuner); });
}

void CompositeLcdPainter::DrawTuner(int rx, TunerElement element, const lcdIF_tuner_ms_tag& tuner)
{
    ForEach([&](LcdPainter& p) { p.DrawTuner(rx, element, tuner); });
}

void CompositeLcdPainter::DrawDigitalBlink(uint8_t blinkA, uint8_t blinkB)
{
    ForEach([&](LcdPainter& p) { p.DrawDigitalBlink(blinkA, blinkB); });
}

void CompositeLcdPainter::DrawMode(int rx, ModeElement element, const lcdIF_mode_ms_tag& mode)
{
    ForEach([&](LcdPainter& p) { p.DrawMode(rx, element, mode); });
}

void CompositeLcdPainter::DrawMeter(int rx, MeterElement element, const lcdIF_meter_ms_tag& meter)
{
    ForEach([&](LcdPainter& p) { p.DrawMeter(rx, element, meter); });
}

void CompositeLcdPainter::DrawDiversity(uint8_t diversity)
{
    ForEach([&](LcdPainter& p) { p.DrawDiversity(diversity); });
}

void CompositeLcdPainter::DrawScope(const lcdIF_scope_tag& scope)
{
    ForEach([&](LcdPainter& p) { p.DrawScope(scope); });
}

void CompositeLcdPainter::DrawDtmf(int rx, const lcdIF_dtmf_tag& dtmf)
{
    ForEach([&](LcdPainter& p) { p.DrawDtmf(rx, dtmf); });
}

void CompositeLcdPainter::DrawMcmCell(int cell, const mcmbox_box_tag& box)
{
    ForEach([&](LcdPainter& p) { p.DrawMcmCell(cell, box); });
}

void CompositeLcdPainter::DrawMcmInfo(const lcdIF_mcmbox_tag& mcmbox)
{
    ForEach([&](LcdPainter& p) { p.DrawMcmInfo(mcmbox); });
}

void CompositeLcdPainter::DrawPanel(PanelElement element, int index, const lcdIF_panel_tag& panel)
{
    ForEach([&](LcdPainter& p) { p.DrawPanel(element, index, panel); });
}

void CompositeLcdPainter::UpdateWindows()
{
    ForEach([](LcdPainter& p) { p.UpdateWindows(); });
}

} // namespace display
