/*
 * Forwards each call of the LcdPainter interface to a list of painters by wrapping it in a lambda
 * for ForEach or ForEachShown. The choice between the two matters: panel bits and layout changes
 * go through ForEach and reach hidden painters as well, while drawing and the end of a pass go
 * through ForEachShown. The list holds plain pointers and owns nothing, so a painter has to be
 * removed before it is destroyed.
 */
#include "app/display/CompositeLcdPainter.h"

#include <algorithm>

namespace display {

CompositeLcdPainter::CompositeLcdPainter(std::initializer_list<LcdPainter*> painters)
{
    // Going through Add without a test means that each painter counts as shown and that one named
    // twice is entered once.
    for (LcdPainter* painter : painters)
        Add(*painter);
}

void CompositeLcdPainter::Add(LcdPainter& painter, ShownTest shown)
{
    // A second Add of the same painter is ignored together with its test; to change the test,
    // remove the painter first.
    if (!Contains(painter))
        painters_.push_back({&painter, std::move(shown)});
}

void CompositeLcdPainter::Remove(LcdPainter& painter)
{
    // Removing a painter that is not in the list does nothing. Neither this nor Add may run from
    // inside a forwarded call, since changing the vector would invalidate the loop that is walking
    // it.
    std::erase_if(painters_, [&](const Entry& entry) { return entry.painter == &painter; });
}

bool CompositeLcdPainter::Contains(const LcdPainter& painter) const
{
    return std::any_of(painters_.begin(), painters_.end(), [&](const Entry& entry) { return entry.painter == &painter; });
}

uint8_t CompositeLcdPainter::VisiblePanels() const
{
    // Hidden painters count too, and an empty list gives 0. Painters reporting 0x01 and 0x04
    // together give 0x05.
    uint8_t panels = 0;
    for (const Entry& entry : painters_)
        panels |= entry.painter->VisiblePanels();
    return panels;
}

void CompositeLcdPainter::SetVisiblePanels(uint8_t panels)
{
    // Capturing by reference works here and in the calls below because the lambda has run for the
    // last painter before the method returns.
    ForEach([&](LcdPainter& p) { p.SetVisiblePanels(panels); });
}

void CompositeLcdPainter::Relayout(const lcdIF_tag& model, bool twoRxChanged)
{
    ForEach([&](LcdPainter& p) { p.Relayout(model, twoRxChanged); });
}

void CompositeLcdPainter::DrawOperatedReceiver(uint8_t selSub)
{
    // The shown test is asked again for each painter on each call, so a window hidden in the
    // middle of a pass gets no further calls.
    ForEachShown([&](LcdPainter& p) { p.DrawOperatedReceiver(selSub); });
}

void CompositeLcdPainter::DrawDigit(int rx, int index, const lcdIF_tuner_ms_tag& tuner)
{
    ForEachShown([&](LcdPainter& p) { p.DrawDigit(rx, index, tuner); });
}

void CompositeLcdPainter::DrawTuner(int rx, TunerElement element, const lcdIF_tuner_ms_tag& tuner)
{
    ForEachShown([&](LcdPainter& p) { p.DrawTuner(rx, element, tuner); });
}

void CompositeLcdPainter::DrawDigitalBlink(uint8_t blinkA, uint8_t blinkB)
{
    ForEachShown([&](LcdPainter& p) { p.DrawDigitalBlink(blinkA, blinkB); });
}

void CompositeLcdPainter::DrawMode(int rx, ModeElement element, const lcdIF_mode_ms_tag& mode)
{
    ForEachShown([&](LcdPainter& p) { p.DrawMode(rx, element, mode); });
}

void CompositeLcdPainter::DrawMeter(int rx, MeterElement element, const lcdIF_meter_ms_tag& meter)
{
    ForEachShown([&](LcdPainter& p) { p.DrawMeter(rx, element, meter); });
}

void CompositeLcdPainter::DrawDiversity(uint8_t diversity)
{
    ForEachShown([&](LcdPainter& p) { p.DrawDiversity(diversity); });
}

void CompositeLcdPainter::DrawScope(const lcdIF_scope_tag& scope)
{
    ForEachShown([&](LcdPainter& p) { p.DrawScope(scope); });
}

void CompositeLcdPainter::DrawDtmf(int rx, const lcdIF_dtmf_tag& dtmf)
{
    ForEachShown([&](LcdPainter& p) { p.DrawDtmf(rx, dtmf); });
}

void CompositeLcdPainter::DrawMcmCell(int cell, const mcmbox_box_tag& box)
{
    ForEachShown([&](LcdPainter& p) { p.DrawMcmCell(cell, box); });
}

void CompositeLcdPainter::DrawMcmInfo(const lcdIF_mcmbox_tag& mcmbox)
{
    ForEachShown([&](LcdPainter& p) { p.DrawMcmInfo(mcmbox); });
}

void CompositeLcdPainter::DrawPanel(PanelElement element, int index, const lcdIF_panel_tag& panel)
{
    ForEachShown([&](LcdPainter& p) { p.DrawPanel(element, index, panel); });
}

void CompositeLcdPainter::UpdateWindows()
{
    // This has to follow the Draw calls of a pass, since a painter may only take note there and
    // draw here, as KeyPainters does with its pending flag.
    ForEachShown([](LcdPainter& p) { p.UpdateWindows(); });
}

} // namespace display
