#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace scope {

// The band scope of the MAIN receiver: in the FREQ kind the receiver sweeps
// a band centred on MAIN's frequency and the engine collects the levels; in
// the TIME kind the engine keeps a history of MAIN's S-meter. It decides the
// sweep geometry, asks for sweeps through the command flush, steps aside
// while other engines hold MAIN, and leaves what the panels draw in
// core::Ram and in ScopePanelState. GUI thread only.

inline constexpr int32_t ScopeKindOff = 0;
inline constexpr int32_t ScopeKindFreq = 1;
inline constexpr int32_t ScopeKindTime = 2;
inline constexpr uint8_t ScopeModeFreq = 0;
inline constexpr uint8_t ScopeModeTime = 1;
inline constexpr int ScopeCentreIndex = 128;
inline constexpr size_t HistoryTrackCount = 4;

// {span, step} in Hz; the span runs from the centre to either edge.
struct ScopeSpanRow {
    int32_t span;
    int32_t step;
};
inline constexpr int ScopeSpanCount = 8;
extern const ScopeSpanRow ScopeSpanTable[ScopeSpanCount];
// The width of the TIME plot in minutes.
extern const int32_t ScopeTimeScaleTable[4];
// The plot widths the four history tracks serve.
extern const int32_t HistoryPlotWidths[HistoryTrackCount];

// The parameters the running scope was started with and the display side
// of it, read by the panels.
struct ScopeCapture {
    uint8_t kind = 0;            // the Mode the scope started in
    int32_t barWidth = 0;
    int32_t state = 0;           // sweep state
    int32_t points = 0;
    int32_t spanHz = 0;
    int32_t minutes = 0;
    uint32_t pitchHz = 0;
    int32_t index = 0;           // span or time-scale index
    int32_t startBarWidth = 0;
    uint8_t wfmMoni = 0;
    std::array<uint8_t, 512> frame{};
    int32_t startCounter = 0;
    int32_t frameCounter = 0;
    int32_t limit = 0;           // -1, 0, 1 or 2
    uint8_t logging = 0;
    int32_t blink = 0;           // save-indicator blink count-down
};
extern ScopeCapture ScopePanelState;

// The geometry the last computation gave.
struct ScopeGeometry {
    int32_t points = 0;          // n
    int32_t displayPoints = 0;
    int32_t barWidth = 0;
};
const ScopeGeometry& CurrentGeometry();

// Set when a sweep is to be (re)asked for; the command flush sends it and
// clears the flag.
extern uint8_t ScopeStartFlag;

// The pause marker.
struct ScopePauseMark {
    bool shown = false;
    uint32_t centreHz = 0;
    uint32_t receiverHz = 0;
};
ScopePauseMark GetScopePauseMark();

// Back to the state at program start (engine state, capture and tracks).
void ResetScopeEngine();

// The plot width of the arrangement in force: 501 or 401 in the component
// arrangement, 483 or 357 on the receiver panel (with SUB shown or not),
// 0 on the compact panel.
int32_t GetScopePlotWidth();

int32_t ClampScopeSpan();
void UpdateScopeTuningStep();
uint32_t GetScopeStep();
// The limit code: -1 below the minimum, 1 above the maximum, else 0.
int32_t SetScopePitch(uint32_t step);
// The geometry for plot width w; the limit code (-1, 0, 1 or 2).
int32_t ScopeCheckParam2(int32_t w);
void UpdateScopeSweepState();
bool IsWideAfMonitor();
uint32_t GetScopeDwell();

void StartScope();
void StopScope();
// One step of the engine: the control bar's heartbeat and command tick run
// it, and the panel's step timer whenever ScopeStepDueMs asks for a step
// before the next heartbeat.
void ScopeStep();
// The milliseconds until a step has work that must not wait for the
// heartbeat: a stopwatch of the sweep resend, the log row or a history
// track running out, or a sample the heartbeat is late for; -1 while no step
// has timed work (the scope off, paused or suspended).
int32_t ScopeStepDueMs();
void ReadScopeSweep();
// Suspends a FREQ sweep while another engine uses MAIN (a moving or held
// scan, the priority watch's check or hold, the monitor's scan, a weather
// alert) and resumes it after; each of those engines calls it on its step.
void UpdateScopeSuspend();
void SetScopePause(uint8_t paused);
// The span (isTime false) or time-scale key; the operation result.
uint8_t StepScopeSpanOrTime(bool isTime, bool up);
// The kind keys: the other kind is selected, and a running scope restarts
// in it; the key of the kind that runs only resumes a paused scope.
void SetScopeFreqMode();
void SetScopeTimeMode();
bool IsScopeSweeping();
// 1 only sets, 0 only clears, 2 sets or clears the scope's mute and hide
// requests on MAIN.
void ApplyScopeMuteRequests(int a);
// While the scope runs in the FREQ kind, neither paused nor suspended.
bool IsScopeSweepRunning();

// The frequency of the sweep point under plot position x; nullopt where no
// point is, or where the point would lie below 0 Hz.
std::optional<uint32_t> ScopeFrequencyAt(int32_t x);
// The plot's hint at x: "freq : M.kkk.hhh", or "" where no point is.
std::string ScopeHintAt(int32_t x);

// The level history of the TIME kind.
void InitLevelHistory();
void UpdateHistoryPeaks(uint8_t level);
void AdvanceHistoryTrack(size_t track);
int32_t HistoryTrackInterval(size_t track);

// The resend interval and the sweep duration of the running sweep (ms).
int32_t ScopeResendInterval();
int32_t ScopeSweepDuration();

// MAIN's listening frequency: the duplex one while it is in use.
uint32_t ScopeListenFrequency();

} // namespace scope
