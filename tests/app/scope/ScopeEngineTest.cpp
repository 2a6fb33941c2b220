/*
 * Drives the scope engine against a recorded link and checks what it leaves behind in the shared
 * state: settings in ScopeSet, results in core::Ram and ScopePanelState, calls in the link. A test
 * writes the settings and tunes MAIN first, then starts the scope, because the start works out the
 * window, dwell and sweep state from them. Run then lets the periodic work pick up later changes
 * of frequency, scan or span. Two table-driven suites cover the arithmetic of points and timing;
 * the remaining tests follow sweep reading, mute requests, pause, plot lookup, level history and
 * the keys.
 */
#include "ScopeFixture.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/Sys.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/rxlogic/OperationSound.h"
#include "app/rxlogic/ReasonManagers.h"
#include "app/rxlogic/WatchModes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace scope_testing {
namespace {

using core::ScopeSet;
using ::testing::ElementsAre;

struct GeometryCase {
    const char* name;
    int32_t span;
    int32_t wbEna;
    int32_t stepLimit;
    uint8_t stepHalf;
    int32_t stepHz;
    int32_t panelMode;
    uint8_t subShown;
    // What the geometry gives.
    int32_t points;
    uint32_t pitch;
    int32_t barWidth;
    // In the rows below, 0 means the step was usable, -1 that it was raised to the minimum pitch,
    // 1 that it was lowered to a limit, and 2 that the points do not fit the plot. 2 wins over -1:
    // the wide row has its 1000-Hz step raised to 5000 and still gives 2.
    int32_t limit;
};

// Points are twice the span each way divided by the pitch: 200 kHz at 5000 Hz gives 2 * 200000 /
// 5000 = 80. Where that is too many, the count is cut so that a bar keeps two pixels: 500 kHz at
// 1000 Hz would need 1000 points, but the 401-pixel plot gets 200.
const GeometryCase GeometryCases[] = {
    {"Span200kStep5k", 3, 0, 0, 0, 5000, 0, 1, 80, 5000, 6, 0},
    {"StepBelowMinimumNarrow", 0, 0, 0, 0, 100, 0, 0, 50, 1000, 7, -1},
    {"StepAboveStepLimit2", 4, 0, 2, 0, 100000, 0, 1, 40, 25000, 12, 1},
    {"StepAboveStepLimit1", 4, 0, 1, 0, 100000, 0, 1, 20, 50000, 24, 1},
    {"StepAboveDefaultLimit", 2, 0, 7, 0, 125000, 0, 1, 2, 100000, 249, 1},
    {"HalvedStep", 3, 0, 0, 1, 10000, 0, 1, 80, 5000, 6, 0},
    {"TooManyPointsForThePlot", 4, 0, 0, 0, 1000, 0, 0, 200, 1000, 2, 2},
    {"WideSpanMinimumPitch", 6, 1, 0, 0, 1000, 0, 1, 250, 5000, 2, 2},
    {"WideSpanIgnoresStepLimit", 5, 1, 2, 0, 100000, 1, 0, 20, 100000, 17, 0},
    {"ReceiverPanelDual", 3, 0, 0, 0, 5000, 1, 1, 80, 5000, 5, 0},
    {"CompactPanelHasNoPlot", 3, 0, 0, 0, 5000, 2, 1, 0, 5000, 0, 2},
};

// WithParamInterface is mixed in instead of deriving from TestWithParam, since ScopeTest already
// brings the testing::Test base and a second one would be ambiguous.
class ScopeGeometryTest : public ScopeTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(ScopeGeometryTest, PointsPitchBarWidthAndLimitCode)
{
    const GeometryCase& c = GetParam();
    ScopeSet.Span = c.span;
    ScopeSet.Wb_ena = c.wbEna;
    ScopeSet.StepLimit = c.stepLimit;
    ScopeSet.StepHalf = c.stepHalf;
    core::Common.Dual = c.subShown;
    rxlogic::ControlBar.PanelMode = c.panelMode;
    Tune(Centre, rxlogic::ModeFm, c.stepHz);
    scope::UpdateScopeTuningStep();

    EXPECT_EQ(scope::ScopeCheckParam2(scope::GetScopePlotWidth()), c.limit);
    EXPECT_EQ(scope::CurrentGeometry().points, c.points);
    EXPECT_EQ(core::Ram.ScopePitchHz, c.pitch);
    EXPECT_EQ(scope::CurrentGeometry().barWidth, c.barWidth);
    // Ram never takes a count of 0 from the geometry: the compact panel, which has no plot, still
    // leaves 2 here.
    EXPECT_EQ(core::Ram.ScopePoints, c.points == 0 ? 2 : c.points);
}

// The row's name becomes part of the test's name, so it has to be unique in the table and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, ScopeGeometryTest, ::testing::ValuesIn(GeometryCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ScopeTest, PlotWidthFollowsWhetherSubIsShownNotTheModel)
{
    // The dual-receiver model with SUB not shown draws the single layout.
    core::Common.mtype = 1;
    struct Case {
        int32_t panelMode;
        uint8_t dual;
        int32_t width;
    };
    for (const Case& c : {Case{0, 0, 401}, Case{0, 1, 501}, Case{1, 0, 357}, Case{1, 1, 483}, Case{2, 1, 0}}) {
        rxlogic::ControlBar.PanelMode = c.panelMode;
        core::Common.Dual = c.dual;
        // Holding the model dual in every row leaves Common.Dual as the only reason for the width
        // to differ within a panel mode.
        ASSERT_EQ(core::IsDualModel(), true);
        EXPECT_EQ(scope::GetScopePlotWidth(), c.width) << c.panelMode << "/" << int(c.dual);
    }
}

TEST_F(ScopeTest, StartLowersAWideSpanWithoutWideSweeps)
{
    for (const int32_t wbEna : {0, 1}) {
        // Set again on each pass because the start overwrites it: without wide sweeps 7 becomes 4,
        // the largest narrow span.
        ScopeSet.Span = 7;
        ScopeSet.Wb_ena = wbEna;
        scope::StartScope();
        EXPECT_EQ(ScopeSet.Span, wbEna ? 7 : 4);
        EXPECT_EQ(ScopeSet.On, wbEna ? 3 : 1);
        scope::StopScope();
    }
}

TEST_F(ScopeTest, StartAsksForASweepAndTheFlushReadsOnlyItsWindow)
{
    // 25 kHz each way at 1 kHz: 50 points, read at 103 to 153.
    Tune(Centre, rxlogic::ModeFm, 1000);
    // Answering with the requested index makes each stored level show which point it was read
    // from.
    link.SetAnswer("RsGetScopeBuff", [](const std::vector<int64_t>& args) { return int32_t(args[0]); });
    scope::StartScope();
    EXPECT_THAT(link.CallsTo("RsSendScope"), ElementsAre(ElementsAre(0, 1, 1, 1)));
    EXPECT_EQ(scope::ScopeStartFlag, 1);
    EXPECT_TRUE(core::SendFlags & core::SendFlagBit);
    EXPECT_EQ(core::Ram.ScopePoints, 50);
    EXPECT_TRUE(view.timerOn);

    // Drops the calls made by the start, so the count covers the read alone; the answer set above
    // stays in force. The window is 128 - 25 to 128 + 25 with both ends included, hence 51 reads
    // for 50 points.
    link.Clear();
    scope::ReadScopeSweep();
    const auto reads = link.CallsTo("RsGetScopeBuff");
    ASSERT_EQ(reads.size(), 51u);
    EXPECT_EQ(reads.front()[0], 103);
    EXPECT_EQ(reads.back()[0], 153);
    EXPECT_EQ(core::Ram.ScopeLevels[102], 0);
    EXPECT_EQ(core::Ram.ScopeLevels[103], 103);
    EXPECT_EQ(core::Ram.ScopeLevels[153], 153);
    EXPECT_EQ(core::Ram.ScopeLevels[154], 0);
}

TEST_F(ScopeTest, ReadLevelsOutsideAByteAreClamped)
{
    scope::StartScope();
    // Odd points answer too high and even ones too low, so neighbours 127 and 128 cover both ends.
    // Merely cut to a byte, 999 would become 231 and -5 would become 251.
    link.SetAnswer("RsGetScopeBuff", [](const std::vector<int64_t>& args) { return args[0] % 2 ? 999 : -5; });
    scope::ReadScopeSweep();
    EXPECT_EQ(core::Ram.ScopeLevels[127], 255);
    EXPECT_EQ(core::Ram.ScopeLevels[128], 0);
}

struct PeriodCase {
    const char* name;
    int32_t mode;
    int32_t span;
    int32_t stepHz;
    int32_t state;
    uint32_t dwell;
    int32_t resend;
    int32_t duration;
};

// The duration is one dwell for each point, both ends included, plus 100. LSB over 200 kHz at 5000
// Hz has 80 points: 81 * 5 + 100 = 505. USB over 25 kHz has only 10, so with the longer dwell it
// is 11 * 20 + 100 = 320. A resend interval of 0 means the request is not repeated.
const PeriodCase PeriodCases[] = {
    {"LsbIsResent", rxlogic::ModeLsb, 3, 5000, 2, 5, 770, 505},
    {"FmIsNotResent", rxlogic::ModeFm, 3, 5000, 1, 5, 0, 505},
    {"WideSweep", rxlogic::ModeFm, 5, 100000, 3, 10, 370, 310},
    {"FewPointsDwellLonger", rxlogic::ModeUsb, 0, 5000, 2, 20, 370, 320},
};

class ScopePeriodTest : public ScopeTest, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(ScopePeriodTest, StateDwellResendAndSweepDuration)
{
    const PeriodCase& c = GetParam();
    ScopeSet.Wb_ena = 1;
    ScopeSet.Span = c.span;
    Tune(Centre, c.mode, c.stepHz);
    scope::StartScope();
    EXPECT_EQ(ScopeSet.On, c.state);
    EXPECT_EQ(core::Ram.ScopeDwell, c.dwell);
    EXPECT_EQ(scope::ScopeResendInterval(), c.resend);
    EXPECT_EQ(scope::ScopeSweepDuration(), c.duration);

    // The request goes out again only where it is resent.
    scope::ScopeStartFlag = 0;
    // The flag was cleared after the start, so a 1 can only come from a resend; 1000 is longer
    // than the longest interval in the table, 770.
    Run(1000);
    EXPECT_EQ(scope::ScopeStartFlag, c.resend != 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScopePeriodTest, ::testing::ValuesIn(PeriodCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ScopeTest, MuteAndHideRequestsFollowTheSweep)
{
    struct Case {
        int32_t mode;
        int32_t span;
        int32_t afMoni;
        bool muted;
        bool hidden;
    };
    // Needed for the span 6 rows: without wide sweeps the start would lower them to a narrow span,
    // and FM would then neither mute nor hide.
    ScopeSet.Wb_ena = 1;
    for (const Case& c : {Case{rxlogic::ModeFm, 3, 0, false, false}, Case{rxlogic::ModeUsb, 3, 0, true, false},
                          Case{rxlogic::ModeFm, 6, 0, true, true}, Case{rxlogic::ModeFm, 6, 1, false, false}}) {
        ScopeSet.Span = c.span;
        ScopeSet.Wb_afmoni = c.afMoni;
        Tune(Centre, c.mode, 100000);
        scope::StartScope();
        scope::ApplyScopeMuteRequests(2);
        // Masked to the scope's own bit, since the reason value can carry other bits. A narrow USB
        // sweep mutes but leaves the S-meter; a wide one does both unless Wb_afmoni is set.
        EXPECT_EQ(rxlogic::GetMuteReason(core::RxMain) & rxlogic::ReasonScopeSweep,
                  c.muted ? rxlogic::ReasonScopeSweep : 0);
        EXPECT_EQ(rxlogic::GetSmeterHideReason(core::RxMain) & rxlogic::ReasonScopeSweep,
                  c.hidden ? rxlogic::ReasonScopeSweep : 0);
        scope::StopScope();
        // Stopping is followed by another apply, which takes the mute request back before the next
        // row.
        scope::ApplyScopeMuteRequests(2);
        EXPECT_EQ(rxlogic::GetMuteReason(core::RxMain) & rxlogic::ReasonScopeSweep, 0);
    }
}

TEST_F(ScopeTest, PausingStopsTheSweepAndTheMarkerFollowsMain)
{
    scope::StartScope();
    Run(100);
    scope::ScopeStartFlag = 0;
    scope::SetScopePause(1);
    EXPECT_EQ(scope::ScopeStartFlag, 1);
    EXPECT_FALSE(scope::IsScopeSweepRunning());

    Run(20);
    const scope::ScopePauseMark mark = scope::GetScopePauseMark();
    EXPECT_TRUE(mark.shown);
    EXPECT_EQ(mark.centreHz, Centre);
    EXPECT_EQ(mark.receiverHz, Centre);

    // Cleared again to show that retuning while paused moves only the receiver's marker: the
    // centre stays put and no new request is raised.
    scope::ScopeStartFlag = 0;
    core::Sys[core::RxMain].Freq = Centre + 15000;
    Run(20);
    EXPECT_EQ(scope::GetScopePauseMark().receiverHz, Centre + 15000);
    EXPECT_EQ(scope::GetScopePauseMark().centreHz, Centre);
    EXPECT_EQ(scope::ScopeStartFlag, 0);

    scope::SetScopePause(0);
    EXPECT_TRUE(scope::IsScopeSweepRunning());
}

TEST_F(ScopeTest, AMovingScanOnMainSuspendsAnSsbSweep)
{
    Tune(Centre, rxlogic::ModeUsb, 5000);
    scope::StartScope();
    scope::ScopeStartFlag = 0;
    core::Ram.rx[core::RxMain].Scan.Kind = rxlogic::ScanProgram;
    // The suspension is triggered directly here, while its end below is left to the periodic work
    // in Run.
    scope::UpdateScopeSuspend();
    EXPECT_EQ(core::Ram.ScopeSuspended, 1);
    EXPECT_EQ(scope::ScopeStartFlag, 1);
    EXPECT_FALSE(scope::IsScopeSweepRunning());

    core::Ram.rx[core::RxMain].Scan.Kind = rxlogic::ScanNone;
    Run(20);
    EXPECT_EQ(core::Ram.ScopeSuspended, 0);
}

TEST_F(ScopeTest, PointsUnderThePlotAndTheirFrequencies)
{
    // 8.33 kHz over 100 kHz each way: 24 points of 20 pixels on the 501 plot.
    core::Common.Dual = 1;
    ScopeSet.Span = 2;
    Tune(Centre, rxlogic::ModeAm, 8333);
    scope::StartScope();
    Run(20);
    ASSERT_EQ(core::Ram.ScopePitchHz, 8333u);
    const int32_t b = scope::CurrentGeometry().barWidth;
    const int32_t mid = 501 / 2;
    struct Case {
        int32_t x;
        std::optional<uint32_t> f;
    };
    // Offsets keep the third of a hertz that the pitch of 8333 drops: three bars give 25000, not
    // 24999. Below the centre the result rounds down, so one bar left is -8334. With b at 20, mid
    // + 12 * b + b / 2 is pixel 500 and still belongs to the last bar, while pixel 0, equally far
    // left, belongs to none.
    for (const Case& c : {Case{mid, Centre}, Case{mid + b, Centre + 8333}, Case{mid - b, Centre - 8334},
                          Case{mid + 3 * b, Centre + 25000}, Case{mid - 4 * b, Centre - 33334},
                          Case{mid + 12 * b, Centre + 100000}, Case{mid + 13 * b, std::nullopt},
                          Case{mid + 12 * b + b / 2, Centre + 100000}, Case{0, std::nullopt}}) {
        EXPECT_EQ(scope::ScopeFrequencyAt(c.x), c.f) << c.x;
    }
    EXPECT_EQ(scope::ScopeHintAt(mid + b), "freq : 145.008.333");
    EXPECT_EQ(scope::ScopeHintAt(0), "");

    scope::StopScope();
    EXPECT_EQ(scope::ScopeHintAt(mid), "");
}

TEST_F(ScopeTest, NoFrequencyBelowZeroHertz)
{
    scope::StartScope();
    core::Sys[core::RxMain].Freq = 12000;
    Run(20);
    const uint32_t pitch = core::Ram.ScopePitchHz;
    const int32_t b = scope::CurrentGeometry().barWidth;
    const int32_t mid = scope::GetScopePlotWidth() / 2;
    const int32_t lowest = static_cast<int32_t>(12000 / pitch);
    // Makes sure the first point below zero still lies inside the window, so the empty result
    // comes from the frequency and not from the plot's edge. At a pitch of 5000, for example,
    // lowest is 2 (2000 Hz) and the next point would be -3000, which an unsigned value cannot
    // hold.
    ASSERT_LT(lowest + 1, core::Ram.ScopePoints / 2);
    EXPECT_EQ(scope::ScopeFrequencyAt(mid - lowest * b), 12000 - static_cast<uint32_t>(lowest) * pitch);
    EXPECT_EQ(scope::ScopeFrequencyAt(mid - (lowest + 1) * b), std::nullopt);
}

TEST_F(ScopeTest, TimeKindKeepsOneHistoryColumnPerTrackInterval)
{
    struct Case {
        int32_t time;
        int32_t interval501;
    };
    ScopeSet.Mode = scope::ScopeModeTime;
    for (const Case& c : {Case{0, 359}, Case{3, 11976}}) {
        ScopeSet.Time = c.time;
        scope::StartScope();
        EXPECT_EQ(scope::HistoryTrackInterval(1), c.interval501);
        scope::StopScope();
    }

    ScopeSet.Time = 0;
    scope::StartScope();
    link.SetResult("RsGetSmeter", 77);
    // Long enough for one interval of 359 but short of a second at 718, so the track moves exactly
    // one column.
    Run(400);
    // The 501 track advanced once with the peak sampled meanwhile.
    EXPECT_EQ(core::Ram.LevelHistoryPos[1], 1);
    EXPECT_EQ(core::Ram.LevelHistory[1][1], 77);
    EXPECT_TRUE(link.CallsTo("RsGetScopeBuff").empty());
}

TEST_F(ScopeTest, SpanAndTimeKeysSaturateAndRestartTheScope)
{
    struct Case {
        bool isTime;
        bool up;
        int32_t from;
        int32_t to;
    };
    // A key at the end of its range leaves the value alone and is still accepted; only the zero
    // frequency below is refused.
    for (const Case& c : {Case{false, true, 4, 4}, Case{false, false, 0, 0}, Case{false, true, 2, 3},
                          Case{true, true, 3, 3}, Case{true, false, 1, 0}}) {
        (c.isTime ? ScopeSet.Time : ScopeSet.Span) = c.from;
        EXPECT_EQ(scope::StepScopeSpanOrTime(c.isTime, c.up), rxlogic::ResultAccepted);
        EXPECT_EQ(c.isTime ? ScopeSet.Time : ScopeSet.Span, c.to);
    }
    core::Sys[core::RxMain].Freq = 0;
    EXPECT_EQ(scope::StepScopeSpanOrTime(false, true), rxlogic::ResultRefused);

    Tune(Centre, rxlogic::ModeFm, 5000);
    ScopeSet.Span = 1;
    scope::StartScope();
    // Compared as a difference because the start above has already counted. Span 1 steps to 2,
    // which is 100 kHz each way.
    const int32_t starts = scope::ScopePanelState.startCounter;
    scope::StepScopeSpanOrTime(false, true);
    Run(10);
    EXPECT_EQ(scope::ScopePanelState.startCounter, starts + 1);
    EXPECT_EQ(scope::ScopePanelState.spanHz, 100000);
}

TEST_F(ScopeTest, KindKeysSwitchARunningScope)
{
    // With the scope stopped the key only stores the mode and the kind stays off; once running,
    // the same key changes the kind at once.
    scope::SetScopeTimeMode();
    EXPECT_EQ(core::Ram.ScopeKind, scope::ScopeKindOff);
    EXPECT_EQ(ScopeSet.Mode, scope::ScopeModeTime);
    scope::SetScopeFreqMode();
    scope::StartScope();
    EXPECT_EQ(core::Ram.ScopeKind, scope::ScopeKindFreq);
    scope::SetScopeTimeMode();
    EXPECT_EQ(core::Ram.ScopeKind, scope::ScopeKindTime);
    scope::SetScopeFreqMode();
    EXPECT_EQ(core::Ram.ScopeKind, scope::ScopeKindFreq);
    scope::StopScope();
    EXPECT_FALSE(view.timerOn);
    EXPECT_EQ(ScopeSet.On, 0);
}

} // namespace
} // namespace scope_testing
