/*
 * Checks that the display engine turns receiver state into just the paint calls a change needs.
 * The tests alter core state, run a pass through TimerLcd, ForceLcdUpdate or DrawWholeSnapshot,
 * and read the calls back from the recording painter. A pass with the refresh flag rebuilds
 * LcdCurrent, paints where it differs from LcdPrevious and then makes the two agree, while
 * LcdFlags can ask for a full draw instead. State, flags and snapshots are globals, so the
 * fixture's first full draw is the baseline the tests compare against.
 */
#include "app/display/LcdEngine.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/Sys.h"
#include "app/memory/LiveTables.h"
#include "support/LcdFixture.h"
#include "support/RecordingLcdPainter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace display;
using testing::ElementsAre;
using testing_support::RecordingLcdPainter;

// A dual-receiver model on 145.000 MHz FM and 433.500 MHz FM, drawn once in
// full; the painter's record starts empty.
class LcdEngineTest : public testing_support::LcdTest {
protected:
    LcdEngineTest()
    {
        core::Sys[0].Freq = 145000000;
        core::Sys[0].Mode = 5;
        core::Sys[1].Freq = 433500000;
        core::Sys[1].Mode = 5;
        LcdFlags = LcdDrawAll | LcdForce;    // as the control bar's first showing
        // The refresh flag is clear, so the LcdFlags set above must get these frequencies into the
        // model. Later tests count on that: they read digit 6 as the 5 of 145 MHz.
        TimerLcd(0);
        painter.Clear();
    }

    RecordingLcdPainter painter;
};

TEST_F(LcdEngineTest, AFullDrawPaintsEveryFieldOfBothReceiversAndEveryLamp)
{
    painter.Clear();
    LcdFlags = LcdDrawAll;
    TimerLcd(0);
    // Count matches part of a call's text, here the recorded "relayout 0". The trailing space in
    // "digit 0 " ends the receiver number, and the digit's index follows it.
    EXPECT_EQ(painter.Count("relayout"), 1u);
    EXPECT_EQ(painter.Count("operated 0"), 1u);
    EXPECT_EQ(painter.Count("digit 0 "), 10u);
    EXPECT_EQ(painter.Count("digit 1 "), 10u);
    EXPECT_EQ(painter.Count("tuner 1 "), 5u);
    EXPECT_EQ(painter.Count("mode 0 "), 6u);
    EXPECT_EQ(painter.Count("meter 1 "), 6u);
    EXPECT_EQ(painter.Count("scope"), 1u);
    EXPECT_EQ(painter.Count("dtmf "), 2u);
    EXPECT_EQ(painter.Count("mcm cell "), static_cast<std::size_t>(LcdMcmCells));
    EXPECT_EQ(painter.Count("mcm info"), 1u);
    EXPECT_EQ(painter.Count("panel ModeLamp "), static_cast<std::size_t>(LcdLampCount));
    EXPECT_EQ(painter.Count("panel MenuKey "), static_cast<std::size_t>(LcdMenuKeyCount));
    EXPECT_EQ(painter.Count("panel Knob "), 2u);
    EXPECT_EQ(painter.calls.back().what, "windows");
    // A pass uses up its flags; left set, they would make the next tick draw everything again.
    EXPECT_EQ(LcdFlags, 0);
}

TEST_F(LcdEngineTest, AnUpdatePaintsOnlyWhatChanged)
{
    core::Sys[0].Freq = 145010000;    // the 10-kHz digit goes from 0 to 1
    TimerLcd(core::RefreshFlagBit);
    EXPECT_THAT(painter.Calls(), ElementsAre("digit 0 4", "windows"));

    painter.Clear();
    core::Sys[1].Dup = 2;
    core::Sys[0].Sql = 200;           // MAIN's squelch mark and knob
    TimerLcd(core::RefreshFlagBit);
    // Calls come in painting order, not in the order of the assignments: the squelch mark on the
    // meter precedes the duplex lamp although Dup was set first. One field can reach two places,
    // as Dup does with the tuner and its lamp.
    EXPECT_THAT(painter.Calls(), ElementsAre("tuner 1 Duplex", "meter 0 Smeter", "panel DupLamp 1", "panel Knob 0",
                                             "windows"));
}

TEST_F(LcdEngineTest, OperatingSubRedrawsTheOperatedReceiverAndItsKeys)
{
    // Main is nonzero while MAIN is operated, so 0 here gives "operated 1", the index of SUB.
    core::Common.Main = 0;
    TimerLcd(core::RefreshFlagBit);
    EXPECT_EQ(painter.Count("operated 1"), 1u);
    EXPECT_EQ(painter.Count("digit"), 0u);
    EXPECT_EQ(painter.Count("panel MenuKey "), 2u);    // MAIN and SUB
}

TEST_F(LcdEngineTest, AMonitorChannelChangingRedrawsItsCellAlone)
{
    memory::LiveTables.McmBank[0].Ch[3] = {.Used = 1, .Name = "Port", .Freq = 156800000};
    TimerLcd(core::RefreshFlagBit);
    EXPECT_THAT(painter.Calls(), ElementsAre("mcm cell 3", "windows"));
    painter.Clear();
    // The monitor state belongs to the info field, so the cells stay as they are, even the one
    // just filled.
    engines.mcmState = rxlogic::McmScanning;
    TimerLcd(core::RefreshFlagBit);
    EXPECT_THAT(painter.Calls(), ElementsAre("mcm info", "windows"));
}

TEST_F(LcdEngineTest, NothingIsPaintedWhenNothingChanged)
{
    // A tick with the refresh flag ends in "windows" even if no field differs. With the flag clear
    // and no flags pending, the painter is not called.
    TimerLcd(core::RefreshFlagBit);
    EXPECT_THAT(painter.Calls(), ElementsAre("windows"));
    painter.Clear();
    TimerLcd(0);
    EXPECT_TRUE(painter.calls.empty());
}

TEST_F(LcdEngineTest, WithTheRefreshFlagClearTheModelIsNotRebuilt)
{
    core::Sys[0].Freq = 146000000;
    TimerLcd(0);
    EXPECT_TRUE(painter.calls.empty());
    // Digits are indexed by power of ten, so digit 6 counts MHz: 5 is still from 145 MHz, and a
    // rebuild would have made it 6.
    EXPECT_EQ(LcdCurrent.tuner.ms[0].digit[6], 5);
}

TEST_F(LcdEngineTest, TheUpdateSeesTheRefreshFlagAsTheTimerTookIt)
{
    // Starts at a value that would remain if the painter were never called, so the check below
    // also proves that a call came.
    uint8_t seen = 0xFF;
    painter.onCall = [&] { seen = LcdRefreshCopy; };
    core::Sys[0].Freq = 145010000;
    TimerLcd(core::RefreshFlagBit);
    EXPECT_EQ(seen, core::RefreshFlagBit);
    EXPECT_EQ(LcdRefreshCopy, 0);
}

TEST_F(LcdEngineTest, ALayoutChangeOnAQuietTickRelaysAndRedrawsTheLastModel)
{
    core::Ram.Region = 6;             // region set and wide
    core::Sys[0].Freq = 146000000;    // not rebuilt: the refresh flag is clear
    TimerLcd(0);
    ASSERT_FALSE(painter.calls.empty());
    EXPECT_EQ(painter.calls.front().what, "relayout 0");
    EXPECT_EQ(painter.Count("digit 0 "), 10u);
    EXPECT_EQ(LcdCurrent.tuner.ms[0].digit[6], 5);
    // A region change lays the panels out again without raising LcdLayoutChanged; switching SUB
    // does raise it, and its call reads "relayout 1".
    EXPECT_EQ(painter.calls.front().flags & LcdLayoutChanged, 0);
}

TEST_F(LcdEngineTest, SwitchingSubHidesThePanelsOnceAndRestoresThem)
{
    const uint8_t shown = painter.visible;
    // SUB starts on, so 0 has to come first: both steps are then real changes, first off and then
    // on again.
    for (const uint8_t dual : {0, 1}) {
        SCOPED_TRACE(dual);
        painter.Clear();
        core::Common.Dual = dual;
        TimerLcd(0);
        const auto calls = painter.Calls();
        // Guards the fixed positions read below, up to the third call, which is the first one
        // after the new layout.
        ASSERT_GE(calls.size(), 3u);
        EXPECT_EQ(calls[0], "visible 0");
        EXPECT_EQ(calls[1], "relayout 1");
        EXPECT_EQ(calls.back(), "visible " + std::to_string(shown));
        EXPECT_EQ(painter.Count("visible"), 2u);
        // Drawn in full, with the layout change told to the painters.
        EXPECT_EQ(painter.calls[2].flags, LcdDrawAll | LcdLayoutChanged);
        EXPECT_EQ(painter.Count("digit 1 "), dual ? 10u : 0u);
        EXPECT_EQ(painter.visible, shown);
    }
}

TEST_F(LcdEngineTest, SubOffClearsItsFieldsAndOnlyMainIsDrawn)
{
    core::Common.Dual = 0;
    TimerLcd(core::RefreshFlagBit);
    EXPECT_EQ(painter.Count("digit 1 "), 0u);
    EXPECT_EQ(painter.Count("mode 1 "), 0u);
    lcdIF_tuner_ms_tag cleared;
    // A cleared tuner differs from a default one in its digits, which must hold the blank code;
    // mode and meter go back to plain defaults.
    cleared.digit.fill(LcdBlankDigit);
    EXPECT_EQ(LcdCurrent.tuner.ms[1], cleared);
    EXPECT_EQ(LcdCurrent.mode.ms[1], lcdIF_mode_ms_tag{});
    EXPECT_EQ(LcdCurrent.meter.ms[1], lcdIF_meter_ms_tag{});
}

TEST_F(LcdEngineTest, AForcedUpdateRebuildsAndTurnsTheKnobs)
{
    // ForceLcdUpdate takes no argument, so it must fetch the pending refresh flag itself and clear
    // it, or the same change would be handled twice.
    core::RefreshFlags = core::RefreshFlagBit;
    core::Sys[0].Freq = 145010000;
    ForceLcdUpdate();
    EXPECT_EQ(core::RefreshFlags, 0);
    EXPECT_EQ(painter.Count("digit 0 4"), 1u);
    // Forced does not mean drawn in full: the one changed digit is painted, while the knobs are
    // painted although their values stayed the same.
    EXPECT_EQ(painter.Count("digit"), 1u);
    EXPECT_EQ(painter.Count("panel Knob "), 2u);
    EXPECT_EQ(painter.Count("panel NrKnob "), 1u);
    EXPECT_EQ(LcdFlags, 0);
}

TEST_F(LcdEngineTest, AForcedUpdateInsideAnUpdateDoesNothing)
{
    int forced = 0;
    painter.onCall = [&] {
        // Only the first call re-enters, so the test would still end if the nested update were let
        // through. Its knob calls would then show up in the record.
        if (forced++ == 0)
            ForceLcdUpdate();
    };
    core::Sys[0].Freq = 145010000;
    TimerLcd(core::RefreshFlagBit);
    EXPECT_THAT(painter.Calls(), ElementsAre("digit 0 4", "windows"));
    EXPECT_EQ(LcdUpdating, 0);
}

TEST_F(LcdEngineTest, AfterDrawingThePreviousSnapshotIsWhatIsShown)
{
    core::Sys[0].Freq = 145010000;
    core::Dtmf[1].DtmfDigits[0] = '7';
    // Together with the frequency and the DTMF digit, this makes several groups differ, so the
    // comparisons below cannot pass merely because nothing was painted.
    sources.scope.kind = 1;
    TimerLcd(core::RefreshFlagBit);
    EXPECT_EQ(LcdPrevious.tuner.ms, LcdCurrent.tuner.ms);
    EXPECT_EQ(LcdPrevious.mode.ms, LcdCurrent.mode.ms);
    EXPECT_EQ(LcdPrevious.meter.ms, LcdCurrent.meter.ms);
    EXPECT_EQ(LcdPrevious.scope, LcdCurrent.scope);
    EXPECT_EQ(LcdPrevious.dtmf, LcdCurrent.dtmf);
    EXPECT_EQ(LcdPrevious.mcmbox, LcdCurrent.mcmbox);
    EXPECT_EQ(LcdPrevious.panel, LcdCurrent.panel);
}

// The calls a painter took, each with the engine's flags at the call.
std::vector<std::pair<std::string, uint16_t>> CallsWithFlags(const RecordingLcdPainter& painter)
{
    std::vector<std::pair<std::string, uint16_t>> calls;
    for (const RecordingLcdPainter::Call& call : painter.calls)
        calls.emplace_back(call.what, call.flags);
    return calls;
}

// A panel that comes on the screen, having taken no drawing while it was off
// it, draws the snapshot the others show as a full pass would, but for the
// layout, and the engine goes on as before: the next pass draws what
// differs from what the others show. Before the first pass it draws nothing.
TEST_F(LcdEngineTest, APanelComingOnTheScreenDrawsTheWholeSnapshotAsAFullPass)
{
    core::Sys[0].Freq = 145010000;
    core::Sys[1].Dup = 2;
    TimerLcd(core::RefreshFlagBit);
    painter.Clear();
    // Runs outside the timer and must leave LcdFlags and LcdPrevious as they were, since the other
    // panels still depend on them.
    DrawWholeSnapshot(painter);
    const auto whole = CallsWithFlags(painter);
    EXPECT_EQ(LcdFlags, 0);
    EXPECT_EQ(LcdPrevious.tuner.ms, LcdCurrent.tuner.ms);

    painter.Clear();
    core::Sys[0].Freq = 145020000;
    TimerLcd(core::RefreshFlagBit);
    EXPECT_THAT(painter.Calls(), ElementsAre("digit 0 4", "windows"));

    painter.Clear();
    // Goes back to the frequency of the recorded snapshot, so that the full pass below draws the
    // same values.
    core::Sys[0].Freq = 145010000;
    TimerLcd(core::RefreshFlagBit);
    painter.Clear();
    LcdFlags = LcdDrawAll;
    TimerLcd(0);
    auto full = CallsWithFlags(painter);
    ASSERT_FALSE(full.empty());
    EXPECT_EQ(full.front().first, "relayout 0");
    // DrawWholeSnapshot makes no layout call, so that one is dropped. The rest must match in
    // order, text and flags.
    full.erase(full.begin());
    EXPECT_EQ(whole, full);

    ResetLcd();
    painter.Clear();
    DrawWholeSnapshot(painter);
    EXPECT_TRUE(painter.calls.empty());
}

} // namespace
