/*
 * Runs MAIN's scope, either as a sweep over frequency or as a history of signal level over time.
 * StartScope derives pitch, point count and bar width from the settings, records them in
 * ScopePanelState and opens the chosen kind. ScopeStep recomputes them on its beat and starts the
 * scope afresh when they no longer match that record; otherwise it samples levels for the view,
 * renews sweep requests and feeds the log. Settings live in core::ScopeSet, shared results in
 * core::Ram, and clocks and derived intervals in Engine. A user's pause or a suspension by
 * scanning and similar activity freezes the stepping without closing the scope.
 */
#include "app/scope/ScopeEngine.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Ram.h"
#include "app/core/ScopeSet.h"
#include "app/core/StateSizes.h"
#include "app/core/cmcTick.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/DialogHooks.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/rxlogic/OperationSound.h"
#include "app/rxlogic/ReasonManagers.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/Tuning.h"
#include "app/rxlogic/WatchModes.h"
#include "app/rxlogic/indRxFunc.h"
#include "app/scope/ScopeLog.h"
#include "app/scope/ScopeView.h"

#include <algorithm>
#include <cstdio>

namespace scope {

// In Hz. The span reaches to one side of the centre, so a sweep covers twice that. Rows 0 to 4 are
// the narrow spans and 5 to 7 the wide ones; the second column replaces the tuning step for WFM
// while WfmMoni is 1.
const ScopeSpanRow ScopeSpanTable[ScopeSpanCount] = {
    {25000, 1000},     {50000, 2500},     {100000, 5000},    {200000, 10000},
    {500000, 25000},   {1000000, 50000},  {2000000, 100000}, {5000000, 100000},
};
const int32_t ScopeTimeScaleTable[4] = {3, 10, 30, 100};
// The four values of PlotWidths in one row, so each history track holds one column per pixel of
// one panel and watch combination.
const int32_t HistoryPlotWidths[HistoryTrackCount] = {401, 501, 357, 483};

// What the running scope was started with, plus the frame being shown. ScopeParamsChanged compares
// it with the current settings, so a value left stale here causes a restart.
ScopeCapture ScopePanelState;
uint8_t ScopeStartFlag = 0;

namespace {

using core::RxMain;
using rxlogic::RxSlot;

constexpr int32_t NarrowSpanTop = 4;
constexpr int32_t WideSpanTop = 7;
constexpr uint32_t DefaultTuningStepHz = 20000;
// The three running values of ScopeSet.On; 0 means the scope is off.
constexpr int32_t StateNarrow = 1;
constexpr int32_t StateSsb = 2;
constexpr int32_t StateWide = 3;
// Clocks count down, so a stopwatch is one started at this many milliseconds, and the time run is
// this value less what remains.
constexpr int Stopwatch = 1000000;
constexpr int SampleMs = 50;
// A sample waits up to a beat for the heartbeat, which steps the engine on
// the same 50-ms beat, before a step of its own takes it.
constexpr int SampleGraceMs = SampleMs;
constexpr int32_t CounterWrap = 102;      // counters run 0 to 101
constexpr uint32_t Pitch8333 = 8333;
constexpr int32_t MaxPoints = 32767;

// Pitch limits by span: narrow spans (0 to 4) by StepLimit, wide ones fixed.
constexpr uint32_t NarrowPitchMin = 1000;
constexpr uint32_t NarrowPitchMax[] = {100000, 50000, 25000};
constexpr uint32_t WidePitchMin = 5000;
constexpr uint32_t WidePitchMax = 125000;

// Plot widths: component arrangement, receiver panel; single, dual.
constexpr int32_t PlotWidths[2][2] = {{401, 501}, {357, 483}};

// The unit's own state.
struct EngineState {
    // The last nonzero step MAIN reported; 0 until there is one, and GetScopeStep then uses the
    // default.
    uint32_t tuningStep = 0;
    // Centre of the latest live step. It stands still while paused or suspended, so the frozen
    // plot keeps its own frequencies.
    uint32_t sweepCentre = 0;
    ScopePauseMark pause;
    core::cmcTick sampling;
    core::cmcTick resendWatch;
    core::cmcTick logWatch;
    std::array<core::cmcTick, HistoryTrackCount> trackWatch;
    // What the log clock had left when it last ran freely; a held clock is restarted from it.
    int heldRemainder = Stopwatch;
    // 0 means that the sweep is not requested again periodically.
    int32_t resendInterval = 0;
    int32_t sweepDuration = 0;
    std::array<int32_t, HistoryTrackCount> trackInterval{};
    // Zero until InitLevelHistory runs. AdvanceHistoryTrack divides by it, so that must come
    // first.
    std::array<int32_t, HistoryTrackCount> ringLength{};
    // Highest level since the track's last column was written.
    std::array<uint8_t, HistoryTrackCount> trackPeak{};
    ScopeGeometry geometry;
};
EngineState Engine;

int Elapsed(core::cmcTick& watch)
{
    return Stopwatch - watch.Remaining();
}

// The milliseconds until a stopwatch has run past the interval; 0 when it has.
int32_t MsPast(core::cmcTick& watch, int32_t interval)
{
    // The extra millisecond matches the ticks, which act only when the elapsed time is greater
    // than the interval: with 448 and 448 elapsed, 1 is still left.
    return std::max(interval + 1 - Elapsed(watch), 0);
}

// Raised for starting, pausing, suspending and stopping alike, since each changes what has to be
// sent.
void RequestSweep()
{
    ScopeStartFlag = 1;
    core::SetSendFlag();
}

void RestartLogWatch()
{
    Engine.logWatch.Start(Stopwatch);
    Engine.heldRemainder = Stopwatch;
}

bool IsSsbOrCw(int32_t mode)
{
    return mode == rxlogic::ModeLsb || mode == rxlogic::ModeUsb || mode == rxlogic::ModeCw;
}

bool IsFreqKind()
{
    return core::Ram.ScopeKind == ScopeKindFreq;
}

bool IsFrozen()
{
    return core::Ram.ScopePaused || core::Ram.ScopeSuspended;
}

void ClearLevels()
{
    core::Ram.ScopeLevels.fill(0);
    ScopePanelState.frame.fill(0);
}

int32_t Advance(int32_t counter)
{
    return (counter + 1) % CounterWrap;
}

// A scan on MAIN that is neither held on a signal nor paused by the user.
bool IsScanMoving()
{
    const core::scanstate_s& scan = core::Ram.rx[RxMain].Scan;
    return scan.Kind != rxlogic::ScanNone && !scan.Holding && !scan.Paused;
}

// Three tiers. A scanning MCM suspends in every case. A moving scan or a priority check suspends a
// sweep in the SSB or wide state, and also a running receiver in LSB, USB or CW. A weather alert,
// a held scan or priority listening suspends only the SSB and wide states, so the narrow state in
// FM carries on through ordinary scans.
bool ComputeSuspended()
{
    rxlogic::EngineHooks& engines = rxlogic::Engines();
    const core::scanstate_s& scan = core::Ram.rx[RxMain].Scan;
    const int32_t on = core::ScopeSet.On;
    const bool sweeping = on == StateSsb || on == StateWide;
    if (engines.McmState() == rxlogic::McmScanning)
        return true;
    const bool narrowUse = sweeping || (rxlogic::IsRunning(RxMain) && IsSsbOrCw(rxlogic::GetMode(RxMain)));
    if (narrowUse && (IsScanMoving() || engines.PrioState(RxMain) == rxlogic::PrioChecking))
        return true;
    return sweeping &&
           (engines.WxState(RxMain) == rxlogic::WxAlertActive || (scan.Kind != rxlogic::ScanNone && scan.Holding) ||
            engines.PrioState(RxMain) == rxlogic::PrioListening);
}

// Relies on ScopeStep having just refreshed the geometry, pitch and state. The time kind depends
// on its time scale alone; a sweep is left as it is while the receiver is not running.
bool ScopeParamsChanged()
{
    const ScopeCapture& cap = ScopePanelState;
    if (core::Ram.ScopeKind == ScopeKindTime)
        return cap.index != core::ScopeSet.Time;
    if (!rxlogic::IsRunning(RxMain))
        return false;
    if (cap.points != core::Ram.ScopePoints || cap.state != core::ScopeSet.On ||
        cap.pitchHz != core::Ram.ScopePitchHz || cap.barWidth != Engine.geometry.barWidth ||
        cap.index != core::ScopeSet.Span)
        return true;
    // A dwell that differs does not restart a frozen sweep, which would also end the user's pause.
    if (IsFrozen())
        return false;
    return GetScopeDwell() != core::Ram.ScopeDwell;
}

void HidePauseMarker()
{
    if (Engine.pause.shown)
        View().RequestRedraw();
    Engine.pause.shown = false;
}

// A scan that stops the clock of the sweep log while the receiver reports
// its scan status.
bool IsLogClockHeld()
{
    const int32_t kind = core::Ram.rx[RxMain].Scan.Kind;
    if (kind != rxlogic::ScanProgram && kind != rxlogic::ScanMemory && kind != rxlogic::ScanAutoMw)
        return false;
    const int32_t status = rxlogic::CallRx<RxSlot::RsGetScanStat>(RxMain);
    return status >= 1 && status <= 3;
}

// Must run on each tick, before the log clock is tested. While the clock is held it is restarted
// from the same remainder, so its elapsed time stops growing; otherwise the remainder is noted for
// the next hold. With no log open or no running receiver, the clock and the level slot start over.
void HoldLogClock()
{
    if (!IsScopeLogOpen() || !rxlogic::IsRunning(RxMain)) {
        RestartLogWatch();
        ResetLevelLogSlot();
        return;
    }
    if (IsLogClockHeld())
        Engine.logWatch.Start(Engine.heldRemainder);
    else
        Engine.heldRemainder = Engine.logWatch.Remaining();
}

uint8_t ReadSmeter()
{
    return static_cast<uint8_t>(std::clamp(rxlogic::CallRx<RxSlot::RsGetSmeter>(RxMain), 0, 255));
}

void TimeTick(bool sampleStep)
{
    if (sampleStep) {
        const uint8_t level = ReadSmeter();
        UpdateHistoryPeaks(level);
        if (IsScopeLogOpen())
            NoteLevelSample(level);
    }
    // A track gains at most one column per step, even when it is several intervals late; the
    // lateness stays on its clock for the following steps.
    for (size_t track = 0; track < HistoryTrackCount; ++track) {
        const int32_t interval = Engine.trackInterval[track];
        core::cmcTick& watch = Engine.trackWatch[track];
        if (interval == 0 || Elapsed(watch) <= interval)
            continue;
        // Carries the overshoot over: with an interval of 448 and 460 elapsed, the clock restarts
        // as if 12 ms had already run, so columns do not drift.
        watch.Start(watch.Remaining() + interval);
        AdvanceHistoryTrack(track);
        View().RedrawPlot();
    }
}

void FreqTick(int32_t r, bool sampleStep)
{
    // Only the picture depends on the plot being visible. The resend and log clocks below run on
    // regardless.
    if (sampleStep && View().IsPlotVisible()) {
        HidePauseMarker();
        // The limit indicator is one of the display's items.
        const bool limitChanged = ScopePanelState.limit != r;
        ScopePanelState.limit = r;
        ScopePanelState.frame = core::Ram.ScopeLevels;
        ScopePanelState.frameCounter = Advance(ScopePanelState.frameCounter);
        if (limitChanged)
            View().RequestRedraw();
        else
            View().RedrawPlot();
    }
    if (Engine.resendInterval != 0 && Elapsed(Engine.resendWatch) > Engine.resendInterval) {
        Engine.resendWatch.Start(Stopwatch);
        RequestSweep();
    }
    if (IsScopeLogOpen() && Elapsed(Engine.logWatch) > Engine.sweepDuration) {
        RestartLogWatch();
        // ScopeStep stores the new centre after the tick, so the row is written with the centre of
        // the step before, not with a frequency tuned just now.
        WriteScopeSweepRow(Engine.sweepCentre);
    }
}

void ScopeTick(int32_t r)
{
    bool sampleStep = false;
    const int remaining = Engine.sampling.Remaining();
    // Adding a beat to the remainder makes up for late steps: at 30 ms left the clock restarts at
    // 80, and the next sample is due after 31 ms instead of a full 50.
    if (remaining < SampleMs) {
        Engine.sampling.Start(remaining + SampleMs);
        sampleStep = true;
    }
    HoldLogClock();
    if (core::Ram.ScopeKind == ScopeKindTime)
        TimeTick(sampleStep);
    else
        FreqTick(r, sampleStep);
}

void CaptureGeometry()
{
    ScopeCapture& cap = ScopePanelState;
    cap.points = core::Ram.ScopePoints;
    cap.state = core::ScopeSet.On;
    cap.pitchHz = core::Ram.ScopePitchHz;
    cap.wfmMoni = core::ScopeSet.WfmMoni;
    cap.barWidth = Engine.geometry.barWidth;
    cap.startBarWidth = Engine.geometry.barWidth;
}

// The order matters: ScopeKind and the sweep state must be settled before GetScopeDwell, which
// reads both, and the intervals are built from that dwell.
void StartFreqKind()
{
    ScopeCapture& cap = ScopePanelState;
    cap.index = core::ScopeSet.Span;
    cap.spanHz = ScopeSpanTable[core::ScopeSet.Span].span;
    core::Ram.ScopeKind = ScopeKindFreq;
    ClearLevels();
    // A placeholder that is not 0, because UpdateScopeSweepState leaves a scope that is off alone;
    // the call then picks the real state.
    core::ScopeSet.On = StateSsb;
    UpdateScopeSweepState();
    core::Ram.ScopeDwell = GetScopeDwell();
    const int32_t on = core::ScopeSet.On;
    const int32_t sweepMs = 2 * core::Ram.ScopePoints * static_cast<int32_t>(core::Ram.ScopeDwell);
    // With 10 points at a dwell of 20, sweepMs is 400 and the sweep is requested again after 370
    // ms. The floor of 50 keeps the interval at 20 or more. The narrow state gets 0 and is
    // requested once.
    Engine.resendInterval = (on == StateSsb || on == StateWide) ? std::max(sweepMs, 50) - 30 : 0;
    Engine.sweepDuration = (core::Ram.ScopePoints + 1) * static_cast<int32_t>(core::Ram.ScopeDwell) + 100;
    cap.points = core::Ram.ScopePoints;
    cap.pitchHz = core::Ram.ScopePitchHz;
    RequestSweep();
}

void StartTimeKind()
{
    ScopeCapture& cap = ScopePanelState;
    core::Ram.ScopeKind = ScopeKindTime;
    ClearLevels();
    core::ScopeSet.On = StateSsb;
    UpdateScopeSweepState();
    const int32_t time = std::clamp(core::ScopeSet.Time, 0, 3);
    cap.index = time;
    cap.minutes = ScopeTimeScaleTable[time];
    // Clears the tracks and sets their intervals before the track clocks are started.
    InitLevelHistory();
    for (core::cmcTick& watch : Engine.trackWatch)
        watch.Start(Stopwatch);
    Engine.resendInterval = 0;
    ResetLevelLogSlot();
}

// MAIN's frequency of the given point, in wide arithmetic; below 0 Hz or
// past the top of the counter there is none.
std::optional<uint32_t> PointFrequency(int index)
{
    const int64_t centre = Engine.sweepCentre;
    const int64_t k = index - ScopeCentreIndex;
    const uint32_t pitch = core::Ram.ScopePitchHz;
    int64_t f = centre + k * static_cast<int64_t>(pitch);
    // Three steps of 8333 make exactly 25000, so whole triples are counted as 25 kHz to keep the
    // missing hertz from adding up. Point 4 lies 33333 above the centre, where plain
    // multiplication gives 33332; point -4 lies 33334 below, since a partial triple downwards is
    // rounded down by one more.
    if (pitch == Pitch8333) {
        const int64_t n = k < 0 ? -k : k;
        const int64_t offset = (n / 3) * 25000 + (n % 3) * Pitch8333;
        f = k < 0 ? centre - offset - (n % 3 != 0 ? 1 : 0) : centre + offset;
    }
    if (f < 0 || f > UINT32_MAX)
        return std::nullopt;
    return static_cast<uint32_t>(f);
}

// Both ends count as inside. With w 401 and b 39 the centre bar covers 181 to 219 and the next one
// starts at 220, so neighbours never overlap. Bars of 2 or less are not shifted to sit around
// their point.
bool BarContains(int index, int32_t x, int32_t w, int32_t b)
{
    int32_t left = b * (index - ScopeCentreIndex) + w / 2;
    int32_t width = 1;
    if (b > 2) {
        left -= (b - 1) / 2;
        width = b - 1;
    }
    return x >= left && x <= left + width;
}

} // namespace

const ScopeGeometry& CurrentGeometry()
{
    return Engine.geometry;
}

ScopePauseMark GetScopePauseMark()
{
    return Engine.pause;
}

// Clears this unit's own state and the log only; core::Ram and core::ScopeSet keep their values.
void ResetScopeEngine()
{
    Engine = {};
    ScopePanelState = {};
    ScopeStartFlag = 0;
    ResetScopeLog();
}

// Gives 0 for an arrangement without a scope plot; StartScope refuses those before using the
// width.
int32_t GetScopePlotWidth()
{
    const int32_t mode = rxlogic::ControlBar.PanelMode;
    if (mode != 0 && mode != 1)
        return 0;
    return PlotWidths[mode][rxlogic::IsSubWatchOn() ? 1 : 0];
}

int32_t ClampScopeSpan()
{
    const int32_t top = core::ScopeSet.Wb_ena ? WideSpanTop : NarrowSpanTop;
    core::ScopeSet.Span = std::clamp(core::ScopeSet.Span, 0, top);
    return top;
}

// A reported step of 0 is ignored, so the last usable one stays in force.
void UpdateScopeTuningStep()
{
    const uint32_t step = rxlogic::GetTuningStepHz(RxMain);
    if (step != 0)
        Engine.tuningStep = step;
}

// Halving comes after the WFM replacement, so StepHalf applies to either source. A result of 0
// leaves the previous ScopeStepHz standing, which keeps a zero step from being stored.
uint32_t GetScopeStep()
{
    uint32_t step = Engine.tuningStep != 0 ? Engine.tuningStep : DefaultTuningStepHz;
    if (core::ScopeSet.WfmMoni == 1 && rxlogic::GetMode(RxMain) == rxlogic::ModeWfm)
        step = static_cast<uint32_t>(ScopeSpanTable[std::clamp(core::ScopeSet.Span, 0, WideSpanTop)].step);
    if (core::ScopeSet.StepHalf == 1)
        step /= 2;
    if (step != 0)
        core::Ram.ScopeStepHz = step;
    return core::Ram.ScopeStepHz;
}

// Stores the step limited to the range of the span and tells which side was cut: -1 when it was
// too small, 1 when too large, 0 when it fits. In narrow spans a StepLimit other than 1 or 2
// allows up to 100 kHz.
int32_t SetScopePitch(uint32_t step)
{
    uint32_t low = WidePitchMin;
    uint32_t high = WidePitchMax;
    if (core::ScopeSet.Span <= NarrowSpanTop) {
        const int32_t limit = core::ScopeSet.StepLimit;
        low = NarrowPitchMin;
        high = (limit == 1 || limit == 2) ? NarrowPitchMax[limit] : NarrowPitchMax[0];
    }
    core::Ram.ScopePitchHz = std::clamp(step, low, high);
    return step < low ? -1 : step > high ? 1 : 0;
}

// Fits the sweep into w pixels. A span of 100 kHz at a pitch of 20 kHz gives 2 * 100000 / 20000 =
// 10 points; in 401 pixels 401 / 10 is 40, but 40 * 10 + 4 reaches 401, so the bar becomes 39.
// Returns SetScopePitch's result, or 2 when the points had to be cut or not even one fits.
int32_t ScopeCheckParam2(int32_t w)
{
    int32_t r = SetScopePitch(GetScopeStep());
    const uint32_t span = static_cast<uint32_t>(ScopeSpanTable[std::clamp(core::ScopeSet.Span, 0, WideSpanTop)].span);
    uint32_t n = 2 * span / core::Ram.ScopePitchHz;
    if (n < 1)
        r = 2;
    int32_t points = static_cast<int32_t>(std::min<uint32_t>(n, MaxPoints));
    // Each point needs at least two pixels. 2000 points in 401 pixels are cut to 200, with bars of
    // 2.
    if (2 * points + 2 >= w) {
        points = w / 2;
        r = 2;
    }
    int32_t bar = w;
    if (points == 1) {
        bar = w - 4;
    } else if (points > 1) {
        int32_t q = w / points;
        if (q * points + 4 >= w)
            --q;
        bar = std::max(q, 2);
    }
    // With no whole point in the span, two are still swept around the centre, while the single bar
    // keeps the full width.
    const int32_t display = points == 0 ? 2 : points;
    Engine.geometry = {points, display, bar};
    core::Ram.ScopePoints = display < 256 ? display : 254;
    return r;
}

// Here MAIN stays audible during a wide sweep: ApplyScopeMuteRequests leaves it unmuted and
// GetScopeDwell stays on each point for 60 instead of 10.
bool IsWideAfMonitor()
{
    return core::ScopeSet.On == StateWide && core::ScopeSet.Wb_afmoni && !IsSsbOrCw(rxlogic::GetMode(RxMain));
}

// Derives the running state afresh from the mode and span. A scope that is off stays off, so
// callers may use it at any time.
void UpdateScopeSweepState()
{
    if (core::ScopeSet.On == 0)
        return;
    if (core::ScopeSet.Mode == ScopeModeFreq && core::ScopeSet.Span > NarrowSpanTop)
        core::ScopeSet.On = StateWide;
    else
        core::ScopeSet.On = IsSsbOrCw(rxlogic::GetMode(RxMain)) ? StateSsb : StateNarrow;
}

uint32_t GetScopeDwell()
{
    if (core::Ram.ScopeKind == ScopeKindTime)
        return 5;
    uint32_t dwell = 5;
    if (core::ScopeSet.On == StateWide)
        dwell = IsWideAfMonitor() ? 60 : 10;
    // Short sweeps dwell longer: 10 points in the wide state go from 10 to 20, while the monitor's
    // 60 stays.
    if (core::Ram.ScopePoints < 20)
        dwell = std::max<uint32_t>(dwell, 20);
    return dwell;
}

// Also serves as the restart when settings change, and it ends a user's pause. The span is clamped
// first because it indexes the span table, and the geometry is worked out before it is captured.
void StartScope()
{
    if (rxlogic::ControlBar.PanelMode != 0 && rxlogic::ControlBar.PanelMode != 1)
        return;
    ClampScopeSpan();
    UpdateScopeTuningStep();
    ScopeCheckParam2(GetScopePlotWidth());
    CaptureGeometry();
    core::Ram.ScopePaused = 0;
    core::Ram.ScopeDwell = 5;
    if (core::ScopeSet.Mode == ScopeModeFreq)
        StartFreqKind();
    else
        StartTimeKind();
    ScopeCapture& cap = ScopePanelState;
    cap.kind = core::ScopeSet.Mode;
    // Taken again because the kind's start has just changed On; with the earlier value
    // ScopeParamsChanged would see a difference at the next step.
    cap.state = core::ScopeSet.On;
    cap.startCounter = Advance(cap.startCounter);
    Engine.resendWatch.Start(Stopwatch);
    RestartLogWatch();
    View().SetStepTimer(true);
    rxlogic::CallRx<RxSlot::RsSendScope>(RxMain, 0, 1, 1, 1);
    cap.blink = 0;
    View().RequestRedraw();
}

void StopScope()
{
    core::Ram.ScopeKind = ScopeKindOff;
    core::ScopeSet.On = 0;
    ScopePanelState.state = 0;
    View().SetStepTimer(false);
    core::Ram.ScopePaused = 0;
    ScopePanelState.limit = 0;
    CloseScopeLog();
    Engine.pause.shown = false;
    RequestSweep();
    View().RequestRedraw();
}

// Refreshes the derived values first, then takes one path: restart, paused, suspended or live
// tick. While paused the tuning step is not followed, so tuning at another step does not by itself
// alter the pitch and restart the sweep.
void ScopeStep()
{
    ApplyScopeMuteRequests(2);
    if (!core::Ram.ScopePaused && rxlogic::IsRunning(RxMain))
        UpdateScopeTuningStep();
    const int32_t r = ScopeCheckParam2(GetScopePlotWidth());
    // Lets a suspension end from here once its cause is gone; a live sweep is not put into
    // suspension by this step.
    if (!core::Ram.ScopePaused && core::Ram.ScopeSuspended)
        UpdateScopeSuspend();
    UpdateScopeSweepState();
    const uint32_t f = ScopeListenFrequency();
    if (ScopeParamsChanged()) {
        StartScope();
        return;
    }
    if (core::Ram.ScopePaused) {
        const ScopePauseMark wanted{true, Engine.sweepCentre, f};
        // Redraws only when the marker appears or one of its frequencies moves, so a resting pause
        // costs no painting.
        if (!Engine.pause.shown || Engine.pause.receiverHz != f || Engine.pause.centreHz != Engine.sweepCentre) {
            Engine.pause = wanted;
            View().RequestRedraw();
        }
        return;
    }
    if (core::Ram.ScopeSuspended) {
        HidePauseMarker();
        return;
    }
    ScopeTick(r);
    // Stored only after a live tick, which leaves the centre fixed through a pause or suspension.
    Engine.sweepCentre = f;
}

// Mirrors the conditions of ScopeTick and its helpers, so a change to one needs the same change
// here. Gives -1 when nothing is to be timed, otherwise the shortest wait among the clocks in use.
// With 99 ms on the sampling clock the sample is due in 50 ms, and the grace makes that 100.
int32_t ScopeStepDueMs()
{
    if (core::Ram.ScopeKind == ScopeKindOff || IsFrozen())
        return -1;
    // A sample is due once the sampling clock has less than a beat to run.
    int32_t due = std::max(Engine.sampling.Remaining() - SampleMs + 1, 0) + SampleGraceMs;
    if (core::Ram.ScopeKind == ScopeKindTime) {
        for (size_t track = 0; track < HistoryTrackCount; ++track) {
            if (Engine.trackInterval[track] != 0)
                due = std::min(due, MsPast(Engine.trackWatch[track], Engine.trackInterval[track]));
        }
        return due;
    }
    if (Engine.resendInterval != 0)
        due = std::min(due, MsPast(Engine.resendWatch, Engine.resendInterval));
    if (IsScopeLogOpen())
        due = std::min(due, MsPast(Engine.logWatch, Engine.sweepDuration));
    return due;
}

void ReadScopeSweep()
{
    if (!rxlogic::ControlBar.LinkPowered || core::ScopeSet.Mode != ScopeModeFreq)
        return;
    const int half = std::max(core::Ram.ScopePoints / 2, 1);
    // Reads one level more than there are points, because both edges count: 10 points take the
    // indexes from 5 below the centre to 5 above it.
    for (int k = 0; k <= core::Ram.ScopePoints; ++k) {
        const int index = ScopeCentreIndex - half + k;
        const int32_t level = rxlogic::CallRx<RxSlot::RsGetScopeBuff>(RxMain, index);
        core::Ram.ScopeLevels[static_cast<size_t>(index)] = static_cast<uint8_t>(std::clamp(level, 0, 255));
    }
}

void UpdateScopeSuspend()
{
    const bool suspended = IsFreqKind() && ComputeSuspended();
    const bool old = core::Ram.ScopeSuspended != 0;
    if (suspended == old)
        return;
    core::Ram.ScopeSuspended = suspended ? 1 : 0;
    // A suspended sweep no longer mutes MAIN or hides its meters.
    ApplyScopeMuteRequests(2);
    const bool paused = core::Ram.ScopePaused != 0;
    // Acts only if the frozen state as a whole changes. Under a user's pause a suspension coming
    // or going makes no difference to the sweep, so nothing is requested.
    if (core::ScopeSet.On != 0 && IsFreqKind() && (paused || old) != (paused || suspended)) {
        RequestSweep();
        RestartLogWatch();
    }
}

void SetScopePause(uint8_t paused)
{
    if (paused == core::Ram.ScopePaused)
        return;
    core::Ram.ScopePaused = paused ? 1 : 0;
    View().RequestRedraw();
    if (core::ScopeSet.On != 0) {
        RequestSweep();
        RestartLogWatch();
    }
}

// Changes the setting only; a running scope picks it up at its next step through
// ScopeParamsChanged. At either end of the range the value stays put and the step is still
// accepted. Span steps are refused while the receiver is not running.
uint8_t StepScopeSpanOrTime(bool isTime, bool up)
{
    const int delta = up ? 1 : -1;
    if (isTime) {
        core::ScopeSet.Time = std::clamp(core::ScopeSet.Time + delta, 0, 3);
    } else {
        if (!rxlogic::IsRunning(RxMain))
            return rxlogic::ResultRefused;
        const int32_t top = core::ScopeSet.Wb_ena ? WideSpanTop : NarrowSpanTop;
        core::ScopeSet.Span = std::clamp(core::ScopeSet.Span + delta, 0, top);
    }
    View().RequestRedraw();
    return rxlogic::ResultAccepted;
}

void SetScopeFreqMode()
{
    // Choosing the frequency kind while it is already open resumes a paused sweep.
    if (core::Ram.ScopeKind == ScopeKindFreq) {
        SetScopePause(0);
        return;
    }
    if (rxlogic::Dialogs().ShownScanPanel() == rxlogic::ScanPanelScopeTime)
        rxlogic::Dialogs().HideScanSettings(false);
    // Set before the restart, since StartScope picks the kind from it. With the scope off, only
    // the choice is stored.
    core::ScopeSet.Mode = ScopeModeFreq;
    if (core::Ram.ScopeKind != ScopeKindOff) {
        StopScope();
        StartScope();
    }
    View().RequestRedraw();
}

void SetScopeTimeMode()
{
    if (core::Ram.ScopeKind == ScopeKindTime)
        return;
    if (rxlogic::Dialogs().ShownScanPanel() == rxlogic::ScanPanelScopeFreq)
        rxlogic::Dialogs().HideScanSettings(false);
    core::ScopeSet.Mode = ScopeModeTime;
    if (core::Ram.ScopeKind != ScopeKindOff) {
        StopScope();
        StartScope();
    }
    View().RequestRedraw();
}

// True for the wide state alone; IsScopeSweepRunning covers either kind in any state.
bool IsScopeSweeping()
{
    return IsFreqKind() && core::ScopeSet.On == StateWide && !IsFrozen();
}

bool IsScopeSweepRunning()
{
    return core::Ram.ScopeKind != ScopeKindOff && !IsFrozen();
}

// The argument selects which changes are passed on: 0 only releases, 1 only requests, 2 both. The
// wide state mutes and hides the meters, the SSB state only mutes, and the narrow state or a
// frozen sweep asks for neither.
void ApplyScopeMuteRequests(int a)
{
    bool mute = false;
    bool hide = false;
    if (IsFreqKind() && !IsFrozen()) {
        if (core::ScopeSet.On == StateWide && !IsWideAfMonitor())
            mute = hide = true;
        else if (core::ScopeSet.On == StateSsb)
            mute = true;
    }
    if (static_cast<int>(mute) == a || a == 2)
        rxlogic::SetMuteReason(rxlogic::ReasonScopeSweep, mute, RxMain);
    if (static_cast<int>(hide) == a || a == 2) {
        rxlogic::SetSmeterHideReason(rxlogic::ReasonScopeSweep, hide, RxMain);
        rxlogic::SetBusyHideReason(rxlogic::ReasonScopeSweep, hide, RxMain);
    }
}

std::optional<uint32_t> ScopeFrequencyAt(int32_t x)
{
    if (!rxlogic::IsRunning(RxMain) || core::ScopeSet.On == 0 || !IsFreqKind())
        return std::nullopt;
    const int32_t w = GetScopePlotWidth();
    const int32_t b = Engine.geometry.barWidth;
    const int half = std::max(core::Ram.ScopePoints / 2, 1);
    // Only the points of the sweep window can be hit.
    for (int index = ScopeCentreIndex - half; index <= ScopeCentreIndex + half; ++index) {
        if (BarContains(index, x, w, b))
            return PointFrequency(index);
    }
    return std::nullopt;
}

std::string ScopeHintAt(int32_t x)
{
    const std::optional<uint32_t> f = ScopeFrequencyAt(x);
    if (!f)
        return {};
    char text[40];
    // 145500000 becomes "freq : 145.500.000"; the zero padding keeps the lower groups at three
    // digits.
    std::snprintf(text, sizeof text, "freq : %u.%03u.%03u", *f / 1000000, *f / 1000 % 1000, *f % 1000);
    return text;
}

void InitLevelHistory()
{
    const int32_t period = ScopeTimeScaleTable[std::clamp(core::ScopeSet.Time, 0, 3)] * 60000;
    for (size_t track = 0; track < HistoryTrackCount; ++track) {
        // Time per column, rounded down: 3 minutes over 401 pixels is 180000 / 401 = 448 ms.
        Engine.trackInterval[track] = period / HistoryPlotWidths[track];
        Engine.ringLength[track] = HistoryPlotWidths[track] + 1;
        Engine.trackPeak[track] = 0;
        core::Ram.LevelHistoryPos[track] = 0;
        core::Ram.LevelHistory[track].fill(0);
    }
}

void UpdateHistoryPeaks(uint8_t level)
{
    for (uint8_t& peak : Engine.trackPeak)
        peak = std::max(peak, level);
}

// Moves on before writing, so the position always names the newest column and the one after it is
// the oldest. The peak then restarts from 0 for the next column.
void AdvanceHistoryTrack(size_t track)
{
    int32_t& pos = core::Ram.LevelHistoryPos[track];
    pos = (pos + 1) % Engine.ringLength[track];
    core::Ram.LevelHistory[track][static_cast<size_t>(pos)] = Engine.trackPeak[track];
    Engine.trackPeak[track] = 0;
}

int32_t HistoryTrackInterval(size_t track)
{
    return Engine.trackInterval[track];
}

int32_t ScopeResendInterval()
{
    return Engine.resendInterval;
}

int32_t ScopeSweepDuration()
{
    return Engine.sweepDuration;
}

uint32_t ScopeListenFrequency()
{
    return rxlogic::HeardFrequency(RxMain);
}

} // namespace scope
