/*
 * Keeps two snapshots of the display, rebuilds the current one, and sends the painter a draw call
 * for each part that differs from the previous one. A timer tick or a forced update first builds,
 * then lays the panels out again if the arrangement changed, then draws, and last copies the
 * current snapshot over the previous. That order matters, because the comparison needs the old
 * values until the last draw call is made. The bits of LcdFlags steer the whole pass: they let the
 * builders run, override the comparisons, and are cleared when the pass ends.
 */
#include "app/display/LcdEngine.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/StateSizes.h"
#include "app/display/LcdBuilders.h"
#include "app/display/LcdPainter.h"
#include "app/display/MenuKeyStates.h"
#include "app/panels/KeyCodes.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/WatchModes.h"

#include <thread>

namespace display {

lcdIF_tag LcdCurrent;
lcdIF_tag LcdPrevious;
uint16_t LcdFlags = 0;
uint8_t LcdRefreshCopy = 0;
uint8_t LcdUpdating = 0;
uint8_t RxBlocked[LcdReceivers] = {};
uint16_t HoverKey = NoHoverKey;
uint16_t HighlightKey = panels::KeyNone;

namespace {

// Whether an element of a record differs between two snapshots.
template <class Element, class Record>
struct ElementRule {
    Element element;
    // A plain function pointer keeps the tables constexpr, so the lambdas in them must capture
    // nothing.
    bool (*differs)(const Record& a, const Record& b);
};

using TunerRule = ElementRule<TunerElement, lcdIF_tuner_ms_tag>;
// The digits are missing here because DrawTuners compares them one by one. A new field of the
// record needs a place in a rule, or its change alone draws nothing.
constexpr TunerRule kTunerRules[] = {
    {TunerElement::Dots, [](const auto& a, const auto& b) { return a.lowDot != b.lowDot || a.highDot != b.highDot; }},
    {TunerElement::Step, [](const auto& a, const auto& b) {
         return a.tsShown != b.tsShown || a.tsText != b.tsText || a.tsMark != b.tsMark || a.grey != b.grey;
     }},
    {TunerElement::Memo, [](const auto& a, const auto& b) { return a.memo != b.memo || a.grey != b.grey; }},
    {TunerElement::Bank, [](const auto& a, const auto& b) { return a.bank != b.bank || a.grey != b.grey; }},
    {TunerElement::Duplex, [](const auto& a, const auto& b) { return a.dup != b.dup || a.dupGrey != b.dupGrey; }},
};

using ModeRule = ElementRule<ModeElement, lcdIF_mode_ms_tag>;
// The record's grey array is compared as a whole, so one changed flag redraws functions, tone and
// canceller together. The mode and filter captions carry their own grey flag inside their text
// records.
constexpr ModeRule kModeRules[] = {
    {ModeElement::Mode, [](const auto& a, const auto& b) { return a.mode != b.mode; }},
    {ModeElement::Filter, [](const auto& a, const auto& b) {
         return a.filter != b.filter || a.filterIndex != b.filterIndex;
     }},
    {ModeElement::Functions, [](const auto& a, const auto& b) {
         return a.moni != b.moni || a.mute != b.mute || a.afc != b.afc || a.agc != b.agc || a.nb != b.nb
             || a.att != b.att || a.grey != b.grey;
     }},
    {ModeElement::Tone, [](const auto& a, const auto& b) {
         return a.toneKind != b.toneKind || a.pocketBeep != b.pocketBeep || a.grey != b.grey;
     }},
    {ModeElement::Canceller, [](const auto& a, const auto& b) { return a.canceller != b.canceller || a.grey != b.grey; }},
    {ModeElement::IfShift, [](const auto& a, const auto& b) { return a.ifShift != b.ifShift || a.ifShown != b.ifShown; }},
};

using MeterRule = ElementRule<MeterElement, lcdIF_meter_ms_tag>;
constexpr MeterRule kMeterRules[] = {
    {MeterElement::Busy, [](const auto& a, const auto& b) { return a.busy != b.busy; }},
    {MeterElement::Condition, [](const auto& a, const auto& b) { return a.cond != b.cond; }},
    {MeterElement::ScanIcon, [](const auto& a, const auto& b) { return a.scanIcon != b.scanIcon; }},
    {MeterElement::Wx, [](const auto& a, const auto& b) { return a.wxOn != b.wxOn; }},
    {MeterElement::Smeter, [](const auto& a, const auto& b) { return a.smeter != b.smeter || a.sqlMark != b.sqlMark; }},
    {MeterElement::Centre, [](const auto& a, const auto& b) { return a.centre != b.centre; }},
};

// The receivers drawn: SUB only while it is shown.
int ShownReceivers()
{
    // While SUB is hidden its differences are not drawn, yet CopySnapshot still copies them.
    // Nothing is lost, because a change of twoRx leads to Relayout, which makes the same pass draw
    // everything.
    return LcdCurrent.twoRx ? LcdReceivers : 1;
}

// Read from LcdFlags at each call, so the bit that Relayout sets takes effect for all the drawing
// that follows in the pass.
bool DrawsAll()
{
    return (LcdFlags & LcdDrawAll) != 0;
}

template <class Rules, class Record, class Draw>
void DrawElements(const Rules& rules, const Record& current, const Record& previous, Draw draw)
{
    for (const auto& rule : rules) {
        if (DrawsAll() || rule.differs(current, previous))
            draw(rule.element);
    }
}

void DrawTuners(LcdPainter& painter)
{
    if (DrawsAll() || LcdCurrent.tuner.selSub != LcdPrevious.tuner.selSub)
        painter.DrawOperatedReceiver(LcdCurrent.tuner.selSub);
    for (int rx = 0; rx < ShownReceivers(); ++rx) {
        const lcdIF_tuner_ms_tag& current = LcdCurrent.tuner.ms[rx];
        const lcdIF_tuner_ms_tag& previous = LcdPrevious.tuner.ms[rx];
        for (size_t index = 0; index < current.digit.size(); ++index) {
            // The grey flag covers the whole row, so its change redraws all ten digits, not just
            // those with a new value.
            if (DrawsAll() || current.digit[index] != previous.digit[index] || current.digitsGrey != previous.digitsGrey)
                painter.DrawDigit(rx, static_cast<int>(index), current);
        }
        DrawElements(kTunerRules, current, previous, [&](TunerElement e) { painter.DrawTuner(rx, e, current); });
    }
    const lcdIF_tuner_tag& tuner = LcdCurrent.tuner;
    if (DrawsAll() || tuner.blinkA != LcdPrevious.tuner.blinkA || tuner.blinkB != LcdPrevious.tuner.blinkB)
        painter.DrawDigitalBlink(tuner.blinkA, tuner.blinkB);
}

void DrawModes(LcdPainter& painter)
{
    for (int rx = 0; rx < ShownReceivers(); ++rx) {
        const lcdIF_mode_ms_tag& current = LcdCurrent.mode.ms[rx];
        DrawElements(kModeRules, current, LcdPrevious.mode.ms[rx], [&](ModeElement e) { painter.DrawMode(rx, e, current); });
    }
}

void DrawMeters(LcdPainter& painter)
{
    for (int rx = 0; rx < ShownReceivers(); ++rx) {
        const lcdIF_meter_ms_tag& current = LcdCurrent.meter.ms[rx];
        DrawElements(kMeterRules, current, LcdPrevious.meter.ms[rx], [&](MeterElement e) { painter.DrawMeter(rx, e, current); });
    }
    if (DrawsAll() || LcdCurrent.meter.diversity != LcdPrevious.meter.diversity)
        painter.DrawDiversity(LcdCurrent.meter.diversity);
}

void DrawScopePanel(LcdPainter& painter)
{
    if (DrawsAll() || LcdCurrent.scope != LcdPrevious.scope)
        painter.DrawScope(LcdCurrent.scope);
}

void DrawDtmfPanels(LcdPainter& painter)
{
    // Both receivers are compared here, whether or not SUB is shown, unlike the tuner, mode and
    // meter parts.
    for (int rx = 0; rx < LcdReceivers; ++rx) {
        if (DrawsAll() || LcdCurrent.dtmf[rx] != LcdPrevious.dtmf[rx])
            painter.DrawDtmf(rx, LcdCurrent.dtmf[rx]);
    }
}

void DrawMcmBox(LcdPainter& painter)
{
    const lcdIF_mcmbox_tag& current = LcdCurrent.mcmbox;
    const lcdIF_mcmbox_tag& previous = LcdPrevious.mcmbox;
    for (int cell = 0; cell < LcdMcmCells; ++cell) {
        const auto index = static_cast<size_t>(cell);
        if (DrawsAll() || current.box[index] != previous.box[index])
            painter.DrawMcmCell(cell, current.box[index]);
    }
    // The scanning flag lies outside the info record, so it is compared separately and the painter
    // gets the whole box.
    if (DrawsAll() || current.info != previous.info || current.scanning != previous.scanning)
        painter.DrawMcmInfo(current);
}

// Draws each lamp of a row whose byte changed.
template <std::size_t N>
void DrawLampRow(LcdPainter& painter, PanelElement element, int firstIndex, const std::array<uint8_t, N>& current,
                 const std::array<uint8_t, N>& previous)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (DrawsAll() || current[i] != previous[i])
            painter.DrawPanel(element, firstIndex + static_cast<int>(i), LcdCurrent.panel);
    }
}

void DrawPanelPart(LcdPainter& painter)
{
    const lcdIF_panel_tag& current = LcdCurrent.panel;
    const lcdIF_panel_tag& previous = LcdPrevious.panel;
    DrawLampRow(painter, PanelElement::DupLamp, 0, current.dupOn.items, previous.dupOn.items);
    DrawLampRow(painter, PanelElement::ModeLamp, 0, current.lamp, previous.lamp);
    for (int rx = 0; rx < LcdReceivers; ++rx) {
        // The painter gets one running index over both receivers: with six scan lamps each, MAIN
        // has 0 to 5 and SUB 6 to 11. The DTMF lamps follow the same scheme in steps of 11.
        DrawLampRow(painter, PanelElement::ScanLamp, rx * LcdScanLampCount, current.scanLamp[rx], previous.scanLamp[rx]);
        DrawLampRow(painter, PanelElement::DtmfLamp, rx * LcdDtmfLampCount, current.dtmfLamp[rx], previous.dtmfLamp[rx]);
    }
    DrawLampRow(painter, PanelElement::MenuKey, 0, current.menuState, previous.menuState);
    // Knobs follow the force bit too: a forced update turns them to their
    // values whatever was drawn.
    const bool knobsAll = (LcdFlags & (LcdDrawAll | LcdForce)) != 0;
    for (int rx = 0; rx < LcdReceivers; ++rx) {
        if (knobsAll || current.knob[rx] != previous.knob[rx])
            painter.DrawPanel(PanelElement::Knob, rx, current);
    }
    if (knobsAll || current.nrLevel != previous.nrLevel)
        painter.DrawPanel(PanelElement::NrKnob, 0, current);
    if (DrawsAll() || current.dspOn != previous.dspOn || current.anfOn != previous.anfOn || current.nrOn != previous.nrOn)
        painter.DrawPanel(PanelElement::DspLamps, 0, current);
    // The scope's keys are drawn with its kind, and show the key held down.
    if (DrawsAll() || current.scopeMode != previous.scopeMode || current.highlightKey != previous.highlightKey)
        painter.DrawPanel(PanelElement::ScopeMode, 0, current);
}

bool LayoutDiffers()
{
    const lcdIF_tag& c = LcdCurrent;
    const lcdIF_tag& p = LcdPrevious;
    return c.twoRx != p.twoRx || c.panelMode != p.panelMode || c.panel.regionSet != p.panel.regionSet
        || c.panel.regionZero != p.panel.regionZero || c.panel.p25Opt != p.panel.p25Opt
        || c.panel.dvOpt != p.panel.dvOpt || c.panel.regionWide != p.panel.regionWide;
}

void Relayout(LcdPainter& painter)
{
    const bool twoRxChanged = LcdCurrent.twoRx != LcdPrevious.twoRx;
    const bool arrangementChanged = twoRxChanged || LcdCurrent.panelMode != LcdPrevious.panelMode;
    // Runs while LcdPrevious still holds the old arrangement; both comparisons above must also be
    // made before the two assignments below.
    painter.Relayout(LcdCurrent, twoRxChanged);
    // Tested before LcdDrawAll is set below; in the other order LcdLayoutChanged would never be
    // set.
    if (!DrawsAll() && arrangementChanged)
        LcdFlags |= LcdLayoutChanged;
    // CopySnapshot leaves these two fields out, so they are brought up to date here. Otherwise
    // LayoutDiffers would report the same change on every later pass.
    LcdPrevious.twoRx = LcdCurrent.twoRx;
    LcdPrevious.panelMode = LcdCurrent.panelMode;
    LcdFlags |= LcdDrawAll;
}

// Every Draw call of what differs between the snapshots (everything under
// LcdDrawAll), then the end of the pass.
void DrawSnapshot(LcdPainter& painter)
{
    DrawTuners(painter);
    DrawModes(painter);
    DrawMeters(painter);
    DrawScopePanel(painter);
    DrawDtmfPanels(painter);
    DrawMcmBox(painter);
    DrawPanelPart(painter);
    painter.UpdateWindows();
}

// The previous snapshot becomes what the panels show.
void CopySnapshot()
{
    // The region and option fields that LayoutDiffers compares travel with the panel record, so
    // such a change counts as new for one pass only.
    LcdPrevious.tuner = LcdCurrent.tuner;
    LcdPrevious.mode = LcdCurrent.mode;
    LcdPrevious.meter = LcdCurrent.meter;
    LcdPrevious.scope = LcdCurrent.scope;
    LcdPrevious.dtmf = LcdCurrent.dtmf;
    LcdPrevious.mcmbox = LcdCurrent.mcmbox;
    LcdPrevious.panel = LcdCurrent.panel;
}

// Whether a drawing pass has drawn a snapshot since the reset.
bool snapshotDrawn = false;

void TakeRxBlocked()
{
    RxBlocked[core::RxMain] = 0;
    RxBlocked[core::RxSub] = rxlogic::IsSubRangeBlocked(core::RxSub) ? 1 : 0;
}

} // namespace

void ResetLcd()
{
    // Two empty snapshots are equal and LcdDrawAll is clear, so the reset does not itself ask for
    // a full redraw. With snapshotDrawn false, DrawWholeSnapshot does nothing until a pass has
    // drawn again.
    LcdCurrent = {};
    LcdPrevious = {};
    LcdFlags = 0;
    LcdRefreshCopy = 0;
    LcdUpdating = 0;
    snapshotDrawn = false;
    RxBlocked[0] = RxBlocked[1] = 0;
    HoverKey = NoHoverKey;
    HighlightKey = panels::KeyNone;
}

void TimerLcd(uint8_t refresh)
{
    // The copy holds for this one update. Clearing it afterwards keeps a later direct call of
    // UpdateLcd from rebuilding on an old refresh flag.
    LcdRefreshCopy = refresh;
    UpdateLcd();
    LcdRefreshCopy = 0;
}

void UpdateLcd()
{
    // Makes ForceLcdUpdate return at once if something called during this update asks for it.
    LcdUpdating = 1;
    TakeRxBlocked();
    BuildLcdModel();
    LcdPainter& painter = Painter();
    // Must be taken after the build, which sets the new twoRx, and before DrawLcdPanels, where
    // Relayout makes both snapshots agree on it.
    const bool twoRxChanged = LcdCurrent.twoRx != LcdPrevious.twoRx;
    const uint8_t visible = twoRxChanged ? painter.VisiblePanels() : 0;
    if (twoRxChanged) {
        // The panels stay hidden while they change size, so that no half
        // laid-out panel shows.
        painter.SetVisiblePanels(0);
        std::this_thread::yield();
    }
    DrawLcdPanels();
    // The saved set of panels comes back only after the new layout has been drawn.
    if (twoRxChanged)
        painter.SetVisiblePanels(visible);
    LcdUpdating = 0;
}

void ForceLcdUpdate()
{
    // A nested pass would rebuild the snapshot while it is being compared and clear LcdFlags under
    // the outer pass.
    if (LcdUpdating)
        return;
    LcdFlags |= LcdForce;
    // Cleared before the build, so that a bit raised while the builders run is not wiped here.
    core::RefreshFlags = 0;
    TakeRxBlocked();
    BuildLcdModel();
    DrawLcdPanels();
}

void BuildLcdModel()
{
    BuildLayoutFlags();
    LcdCurrent.twoRx = rxlogic::IsSubWatchOn() ? 1 : 0;
    LcdCurrent.dualModel = core::IsDualModel() ? 1 : 0;
    LcdCurrent.panelMode = static_cast<uint8_t>(rxlogic::ControlBar.PanelMode);
    // The fields above are refreshed on every call, so a layout change is noticed even without a
    // refresh. The rest needs LcdForce or the refresh copy; LcdDrawAll alone redraws the values of
    // the last build.
    if (!(LcdFlags & LcdForce) && !LcdRefreshCopy)
        return;
    BuildTunerModel();
    BuildModeModel();
    BuildMeterModel();
    BuildScopeModel();
    BuildDtmfModel();
    BuildMcmBoxModel();
    LcdCurrent.panel.highlightKey = HighlightKey;
    BuildDupLamps();
    BuildModeLamps();
    BuildScanLamps();
    BuildScopeModeLamp();
    BuildDspLamps();
    BuildDtmfLamps();
    UpdateMenuKeyStates();
}

void DrawLcdPanels()
{
    LcdPainter& painter = Painter();
    if (DrawsAll() || LayoutDiffers())
        Relayout(painter);
    // Relayout sets LcdDrawAll, so a changed layout always gets here. With no flag, no refresh and
    // the same layout, nothing is drawn and the previous snapshot stays as it was.
    if (LcdFlags & (LcdDrawAll | LcdForce) || LcdRefreshCopy) {
        LcdCurrent.panel.selSub = core::Common.Main ? 0 : 1;
        DrawSnapshot(painter);
        CopySnapshot();
        snapshotDrawn = true;
    }
    // Cleared even when nothing was drawn, so a request bit lasts for one pass.
    LcdFlags = 0;
}

void DrawWholeSnapshot(LcdPainter& painter)
{
    if (!snapshotDrawn)
        return;
    // The flags are put back afterwards, so a pending force or full redraw still reaches the next
    // regular pass. The previous snapshot is not copied either: this painter alone has drawn, and
    // the regular one must still find its differences.
    const uint16_t flags = LcdFlags;
    LcdFlags |= LcdDrawAll;
    DrawSnapshot(painter);
    LcdFlags = flags;
}

} // namespace display
