/*
 * Drives the real scope panel on the fake link and clock: mouse events go in, and the tests check
 * engine state, link calls, rendered pixels and widget visibility. Time moves only when a test
 * advances the clock and steps the engine or calls a timer's handler itself. Changes to the
 * display globals reach the widgets through display::ForceLcdUpdate. Engine, key layer and display
 * keep global state, so the fixture resets it around each test, and the loops over cases restore
 * it between cases.
 */
#include "app/scope/gui/TFormScope.h"

#include "../ScopeFixture.h"
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/ScopeSet.h"
#include "app/core/Sys.h"
#include "app/display/LcdEngine.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/KeyImageTable.h"
#include "app/panels/OperationDispatch.h"
#include "app/program/CommandFlush.h"
#include "app/skin/SkinBlits.h"
#include "support/Eventually.h"
#include "support/FakePrompts.h"
#include "support/FileText.h"
#include "support/LinkedReceiver.h"
#include "support/NamedCase.h"
#include "support/PaintSpy.h"
#include "support/TempSettings.h"

#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace scope_testing {
namespace {

using testing::Contains;
using testing_support::PrintTo;
using testing::ElementsAre;

// The scope panel shown on the component panels, painting the display
// engine's calls and answering the save dialog with a chosen file.
class TFormScopeTest : public ScopeTest, protected testing_support::TempSettings {
protected:
    // The key and display state left by an earlier test is cleared before the form is installed as
    // painter and its keys are bound. The chooser reads logFile when it is called, so a test can
    // set the answer at any time before the click; left empty, it stands for no file chosen.
    TFormScopeTest()
    {
        panels::ResetPanelKeyState();
        display::ResetLcd();
        display::ResetKeyStates();
        display::InstallLcdPainter(&form);
        form.SetLogFileChooser([this](const std::filesystem::path&) { return logFile; });
        panels::BindKeyImages(form);
        form.show();
    }

    // The form is a member and still exists while this body runs, so the globals that point to it
    // are cleared here, before it is destroyed.
    ~TFormScopeTest() override
    {
        form.hide();
        panels::ClearKeyImages();
        display::InstallLcdPainter(nullptr);
        panels::ResetPanelKeyState();
        scope::ResetScopeEngine();
    }

    // The scope started on a 5-kHz step over +-200 kHz (80 points, bars 6
    // pixels apart) and stepped long enough to show a frame.
    void StartFreq()
    {
        // Span counts from 0, so 3 is the one captioned SPAN 4.
        core::ScopeSet.Span = 3;
        scope::StartScope();
        Run(60);
    }

    // The scope started and logging, as the key layer sees it.
    void StartLog()
    {
        StartFreq();
        // Opens the file directly, without the save dialog, so a test that uses this needs no
        // logFile.
        scope::OpenScopeLog(folder / "log.csv");
        // The key layer takes the log's kind from the fixture's engines, which must be brought in
        // line by hand after the log opens.
        engines.scopeLogKind = scope::ScopeLogKind();
    }

    void Click(int key, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(form.Key(static_cast<uint16_t>(key)), button);
    }

    // The bar of the point k from the centre reaches the row of its level
    // and no higher; a point at level 0 has none.
    static bool BarDrawn(const QImage& plot, int k, uint8_t level)
    {
        const QColor bar = scope::BgrColour(scope::PlotBarColour);
        // This is the middle column of the bar: with a plot 501 wide and bars 6 apart, point -3
        // lies at 250 - 18 = 232.
        const int x = plot.width() / 2 + k * scope::ScopePanelState.barWidth;
        if (level == 0)
            return plot.pixelColor(x, plot.height() - 2) != bar;
        const int top = scope::LevelTop(level, plot.height());
        // Looks at the top row, the bottom row and the row just above the top, so a bar that is
        // too short, too tall or not standing on the bottom fails.
        return plot.pixelColor(x, top) == bar && plot.pixelColor(x, plot.height() - 1) == bar &&
               plot.pixelColor(x, top - 1) != bar;
    }

    // Order matters: the form is built from the sheets and the prompts, so they come first and are
    // destroyed after it.
    skin::ControlBarSheets sheets;
    testing_support::FakePrompts prompts;
    scope::TFormScope form{sheets, prompts, registry};
    std::optional<std::filesystem::path> logFile;
};

TEST_F(TFormScopeTest, SweepLevelsAreDrawnAsBars)
{
    StartFreq();
    ASSERT_EQ(scope::ScopePanelState.barWidth, 6);
    // Points -40 and 40 are the two ends of an 80-point sweep, at indexes 88 and 168. The levels
    // include the largest, the smallest one drawn, and 0, which has no bar.
    const std::pair<int, uint8_t> points[] = {{-40, 255}, {-3, 1}, {0, 128}, {7, 0}, {40, 200}};
    for (const auto& [k, level] : points)
        core::Ram.ScopeLevels[static_cast<std::size_t>(128 + k)] = level;
    // The levels were written behind the engine's back, so it needs further steps to take them
    // into the frame that is drawn.
    Run(60);
    const QImage plot = form.Plot().Render();
    ASSERT_EQ(plot.size(), QSize(501, 62));
    for (const auto& [k, level] : points)
        EXPECT_TRUE(BarDrawn(plot, k, level)) << k;
}

TEST_F(TFormScopeTest, SweepsOfTheSimulatedReceiverAreDrawn)
{
    testing_support::LinkedReceiver linked{sim::ReceiverIdentity::Dual()};
    linked.Receiver().SetLiveSpectrum(true);
    core::ScopeSet.Span = 3;
    scope::StartScope();
    // A reference, so each poll below sees the frame as the engine updates it.
    const auto& frame = scope::ScopePanelState.frame;
    // The receiver answers in its own time, hence the polling. Each try sends the queued commands,
    // moves the fake clock by one step and runs the engine.
    ASSERT_TRUE(testing_support::Eventually([&] {
        program::CommandFlush();
        clock.Advance(10);
        scope::ScopeStep();
        // Indexes 88 to 168 are the 81 points drawn. Waiting until none is 0 makes sure that
        // levels have arrived for the whole sweep.
        return std::all_of(frame.begin() + 88, frame.begin() + 169, [](uint8_t level) { return level != 0; });
    }));
    const QImage plot = form.Plot().Render();
    for (int k = -40; k <= 40; ++k)
        EXPECT_TRUE(BarDrawn(plot, k, frame[static_cast<std::size_t>(128 + k)])) << k;
}

// A new frame repaints the plot's columns whose bars changed, no more.
TEST_F(TFormScopeTest, ANewFrameRepaintsOnlyTheColumnsThatChanged)
{
    StartFreq();
    testing_support::PaintSpy spy(form);
    // Reading the painted region also empties it, so this call drops what was painted while the
    // scope started.
    spy.Painted();
    core::Ram.ScopeLevels[128 + 5] = 200;
    Run(60);
    // The bar of point 5 is 5 pixels wide, centred 30 pixels right of the
    // plot's middle.
    const QRect plot = form.Plot().geometry();
    // The spy watches the form, so the region is in the form's coordinates: 5 points * 6 pixels =
    // 30 right of the middle, less 2 for the bar's left half.
    EXPECT_EQ(spy.Painted(), QRegion(plot.left() + plot.width() / 2 + 30 - 2, plot.top(), 5, plot.height()));
    // The levels haven't changed, so another frame must paint nothing.
    Run(60);
    EXPECT_EQ(spy.Painted(), QRegion());
}

// Stepped by the heartbeat every 50 ms, as the control bar steps it, the
// panel's own step timer waits beyond the next beat, but for the sweep's
// resend falling between two beats: that step asks for the sweep again. A
// paused scope has no timed work.
TEST_F(TFormScopeTest, TheStepTimerWaitsForTheHeartbeatButForTheResend)
{
    constexpr int HeartbeatMs = 50;
    constexpr int RunMs = 2000;
    Tune(Centre, rxlogic::ModeUsb, 5000);
    StartFreq();
    const int32_t resend = scope::ScopeResendInterval();
    // With a resend interval longer than a beat, at most one resend can fall between two beats.
    ASSERT_GT(resend, HeartbeatMs);
    int ownSteps = 0;
    for (int beat = 0; beat < RunMs / HeartbeatMs; ++beat) {
        form.Timer1Timer();
        ASSERT_TRUE(form.StepTimer().isActive());
        // The loop runs no events, so the timer never fires by itself; its interval only tells
        // when it would. If that is at or after the next beat, the beat comes first and does the
        // work.
        const int due = form.StepTimer().interval();
        if (due >= HeartbeatMs) {
            clock.Advance(HeartbeatMs);
            continue;
        }
        clock.Advance(static_cast<uint32_t>(due));
        // The flag is cleared first, so finding it set shows that this very step asked for the
        // sweep.
        scope::ScopeStartFlag = 0;
        form.Timer1Timer();
        EXPECT_EQ(scope::ScopeStartFlag, 1) << beat;
        ++ownSteps;
        // Adds the rest of the beat, so the beats stay 50 ms apart: a step due after 20 ms is
        // followed by 30 more.
        clock.Advance(static_cast<uint32_t>(HeartbeatMs - due));
    }
    // One step of the panel's own for each whole resend interval in the run.
    EXPECT_EQ(ownSteps, RunMs / resend);

    scope::SetScopePause(1);
    form.Timer1Timer();
    EXPECT_FALSE(form.StepTimer().isActive());
}

TEST_F(TFormScopeTest, ALeftClickOnThePlotTunesMainToThePoint)
{
    // The second click lies 2 pixels right of point -8 and must still choose that point: 8 * 5 kHz
    // = 40000 below the centre. Column 3 is left of the sweep, which begins at column 10, so it
    // tunes nothing, just like the right button.
    const struct {
        const char* name;
        Qt::MouseButton button;
        int x;
        uint32_t tuned;
    } cases[] = {
        {"ThreePointsUp", Qt::LeftButton, 250 + 3 * 6, Centre + 15000},
        {"EightPointsDown", Qt::LeftButton, 250 - 8 * 6 + 2, Centre - 40000},
        {"RightButton", Qt::RightButton, 250 + 3 * 6, Centre},
        {"OutsideTheSweep", Qt::LeftButton, 3, Centre},
    };
    for (const auto& c : cases) {
        // The previous case may have moved MAIN, and the points count from the sweep's centre, so
        // each case starts from the same frequency.
        Tune(Centre, rxlogic::ModeFm, 5000);
        StartFreq();
        // Drops the calls made by tuning and starting, so a frequency found below was sent because
        // of the click.
        link.Clear();
        QTest::mouseClick(&form.Plot(), c.button, {}, QPoint(c.x, 30));
        // The new frequency may still be queued; the flush sends it before the link's calls are
        // checked.
        program::CommandFlush();
        EXPECT_EQ(core::Sys[core::RxMain].Freq, c.tuned) << c.name;
        if (c.tuned != Centre) {
            EXPECT_THAT(link.CallsTo("RsSetFrequency"), Contains(ElementsAre(c.tuned))) << c.name;
        }
        scope::StopScope();
    }
}

TEST_F(TFormScopeTest, AKeyPressedWithTheRightButtonIsLetGoByItsRelease)
{
    StartFreq();
    QWidget* key = form.Key(panels::KeyScopeFreq);
    // Press and release are sent separately, so the held key can be seen in between. A release
    // that ignored the right button would leave the key held.
    QTest::mousePress(key, Qt::RightButton);
    EXPECT_EQ(panels::KeyLayer.heldKey, panels::KeyScopeFreq);
    QTest::mouseRelease(key, Qt::RightButton);
    EXPECT_EQ(panels::KeyLayer.heldKey, panels::KeyNone);
}

TEST_F(TFormScopeTest, EachKeyReachesItsOperation)
{
    const std::filesystem::path chosen = folder / "chosen.csv";
    const auto freq = [this] { StartFreq(); };
    const auto logging = [this] { StartLog(); };
    // Each case prepares a state, clicks one key and checks the result. Up and Down start from
    // span 3 and expect 4 and 2, and Freq starts in time mode so that the change can be seen.
    const struct {
        const char* name;
        int key;
        std::function<void()> before;
        std::function<bool()> done;
    } cases[] = {
        {"Start", panels::KeyScopeStart, [] {}, [] { return core::Ram.ScopeKind == scope::ScopeKindFreq; }},
        {"Stop", panels::KeyScopeStop, freq, [] { return core::Ram.ScopeKind == scope::ScopeKindOff; }},
        {"Pause", panels::KeyScopePause, freq, [] { return core::Ram.ScopePaused == 1; }},
        {"Up", panels::KeyScopeUp, freq, [] { return core::ScopeSet.Span == 4; }},
        {"Down", panels::KeyScopeDown, freq, [] { return core::ScopeSet.Span == 2; }},
        {"Time", panels::KeyScopeTime, freq, [] { return core::Ram.ScopeKind == scope::ScopeKindTime; }},
        {"Freq", panels::KeyScopeFreq,
         [] {
             core::ScopeSet.Mode = scope::ScopeModeTime;
             scope::StartScope();
         },
         [] { return core::Ram.ScopeKind == scope::ScopeKindFreq; }},
        {"SaveAsksForTheFile", panels::KeyScopeSave,
         [&] {
             StartFreq();
             logFile = chosen;
         },
         [&] {
             // No sweep has been logged since the file was opened, so it holds the header row
             // alone.
             return scope::IsScopeLogOpen() &&
                    testing_support::FileText(chosen) == "Date,Time,Center Frequency,Span,Pitch,Data\r\n";
         }},
        {"SaveStop", panels::KeyScopeSaveStop, logging, [] { return !scope::IsScopeLogOpen(); }},
        {"StopWhileLoggingBlinks", panels::KeyScopeStop, logging,
         [this] {
             // While a log is open, Stop doesn't stop the scope. The kind stays as it was, and the
             // blinking points the user to the open log.
             return core::Ram.ScopeKind == scope::ScopeKindFreq && scope::ScopePanelState.blink == 3 &&
                    form.BlinkTimer().isActive();
         }},
    };
    for (const auto& c : cases) {
        c.before();
        Click(c.key);
        EXPECT_TRUE(c.done()) << c.name;
        // Stopping also closes an open log. The settings, the key layer's log kind and the chosen
        // file are restored as well, since the next case would otherwise begin in this one's
        // state.
        scope::StopScope();
        core::ScopeSet = {};
        engines.scopeLogKind = rxlogic::ScopeNotLogging;
        logFile.reset();
    }
}

TEST_F(TFormScopeTest, TheSaveIndicatorBlinksOffAndOnThenStays)
{
    StartLog();
    // Stop is refused while logging, and that refusal starts the blinking.
    Click(panels::KeyScopeStop);
    std::vector<bool> shown;
    for (int step = 0; step < 4; ++step) {
        // The indicator changes only when the display is redrawn, so each round draws, looks, and
        // then ticks the blink timer by hand.
        display::ForceLcdUpdate();
        shown.push_back(form.SaveIndicator().isVisible());
        clock.Advance(200);
        form.TimerBlinkTimer();
    }
    EXPECT_THAT(shown, ElementsAre(false, true, false, true));
    EXPECT_FALSE(form.BlinkTimer().isActive());
}

TEST_F(TFormScopeTest, TheHintNamesTheFrequencyUnderTheCursor)
{
    StartFreq();
    const struct {
        int x;
        const char* hint;
    } cases[] = {{250 + 3 * 6, "freq : 145.015.000"}, {250 - 6, "freq : 144.995.000"}, {3, ""}};
    for (const auto& c : cases) {
        // The event is sent straight to the plot, so the result doesn't depend on the real cursor
        // or on the tooltip delay.
        QHelpEvent help(QEvent::ToolTip, QPoint(c.x, 30), form.Plot().mapToGlobal(QPoint(c.x, 30)));
        QApplication::sendEvent(&form.Plot(), &help);
        EXPECT_EQ(form.Plot().Hint(), c.hint) << c.x;
        // Column 3 is outside the sweep and has an empty hint, so there the shared tooltip's text
        // isn't compared.
        if (*c.hint) {
            EXPECT_EQ(QToolTip::text().toStdString(), c.hint);
        }
    }
}

TEST_F(TFormScopeTest, TheCloseButtonHidesThePanelAndItsPlaceIsKept)
{
    // The optional lets the test destroy this panel in mid-test, while the registry is still there
    // to be read.
    std::optional<scope::TFormScope> panel(std::in_place, sheets, prompts, registry);
    panel->move(40, 300);
    panel->show();
    EXPECT_TRUE(panel->ComponentVisible());
    QTest::mouseClick(&panel->CloseImage(), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->ComponentVisible());
    // The values are read only after the panel is gone, so the place and the hidden state must be
    // stored by the end of its destruction.
    panel.reset();
    const std::string key = std::string(core::SettingsRootKey) + "\\Display\\console\\compo\\scope";
    const auto hive = platform::Hive::CurrentUser;
    EXPECT_EQ(registry.RegReadInt(hive, key, "Visible"), 0);
    EXPECT_EQ(registry.RegReadInt(hive, key, "Left"), 40);
    EXPECT_EQ(registry.RegReadInt(hive, key, "Top"), 300);
}

// A null text means that the label is hidden, while "" means that it is visible but empty, as when
// the points are cut to the plot.
struct CaptionCase {
    const char* name;
    std::function<void()> setup;
    std::array<const char*, 4> texts; // left, span, right, step captions; nullptr when hidden
    bool paused;
    bool limit;
    int32_t stepHz = 0;                  // MAIN's tuning step; 0 keeps the fixture's
};

class ScopeCaptions : public TFormScopeTest, public testing::WithParamInterface<CaptionCase> {};

// A caption's text fits its slot on one line: the ink of its glyphs, where
// the label lays them out, lies inside the label.
bool FitsItsSlot(const QLabel& label)
{
    if (label.text().isEmpty())
        return true;
    const QFontMetrics metrics = label.fontMetrics();
    // The line's box is laid out by the label's alignment. The ink's rectangle is measured from
    // the baseline, so it is moved down by the ascent to share the box's coordinates. Comparing
    // ink and not the line's box allows a slot smaller than the font's full line height.
    const QRect line = metrics.boundingRect(label.contentsRect(), static_cast<int>(label.alignment()), label.text());
    const QRect ink = metrics.tightBoundingRect(label.text()).translated(line.left(), line.top() + metrics.ascent());
    return label.contentsRect().contains(ink);
}

// The captions show what the scope does, each on one line inside its slot,
// in the layouts of both models.
TEST_P(ScopeCaptions, FollowTheScope)
{
    const CaptionCase& c = GetParam();
    // The step must be set before the setup starts the scope, which takes its pitch from it.
    if (c.stepHz != 0)
        Tune(Centre, rxlogic::ModeFm, c.stepHz);
    c.setup();
    // The scope isn't restarted between the two models, so the same state is checked in both
    // layouts.
    for (const uint8_t dual : {1, 0}) {
        SCOPED_TRACE(dual ? "dual" : "single");
        core::Common.Dual = dual;
        display::ForceLcdUpdate();
        const QLabel* labels[] = {&form.LeftCaption(), &form.SpanCaption(), &form.RightCaption(), &form.StepCaption()};
        for (std::size_t i = 0; i < std::size(labels); ++i) {
            EXPECT_EQ(labels[i]->isVisible(), c.texts[i] != nullptr) << i;
            if (c.texts[i]) {
                EXPECT_EQ(labels[i]->text().toStdString(), c.texts[i]) << i;
                EXPECT_TRUE(FitsItsSlot(*labels[i])) << c.texts[i];
            }
        }
        EXPECT_EQ(form.StepIndicator().isVisible(), c.texts[3] != nullptr);
        EXPECT_EQ(form.PauseIndicator().isVisible(), c.paused);
        EXPECT_EQ(form.LimitIndicator().isVisible(), c.limit);
    }
}

// The setups capture nothing and can't reach the fixture, so this works on the global settings
// alone.
void StartSpan(int32_t span)
{
    core::ScopeSet.Span = span;
    scope::StartScope();
}

const CaptionCase captionCases[] = {
    {"Off", [] {}, {nullptr, nullptr, nullptr, nullptr}, false, false},
    {"Freq", [] { StartSpan(3); }, {"-200k", "SPAN 4", "+200k", "5.0k"}, false, false},
    {"Paused",
     [] {
         StartSpan(3);
         // Pausing leaves the captions as they were and only adds the pause indicator.
         scope::SetScopePause(1);
     },
     {"-200k", "SPAN 4", "+200k", "5.0k"}, true, false},
    {"PointsCutToThePlot",
     [] {
         // 2.5 kHz over +-500 kHz: 400 points, more than the plot holds.
         core::ScopeSet.StepHalf = 1;
         StartSpan(4);
         scope::ScopeStep();
     },
     {"", "SPAN 5", "", "2.5k"}, false, true},
    {"WidestSpanAndStep",
     [] {
         // 50 kHz over +-5 MHz: the widest span captions.
         core::ScopeSet.Wb_ena = 1;
         // 10 MHz at the 50-kHz step set by the last field makes 200 points, so the limit
         // indicator stays hidden.
         StartSpan(7);
     },
     {"-5M", "SPAN 8", "+5M", "50.0k"}, false, false, 50000},
    {"TimeHundredMinutes",
     [] {
         core::ScopeSet.Mode = scope::ScopeModeTime;
         // The second caption is half of the first: 50 of 100 minutes here, and 1.5 of 3 with the
         // default setting below.
         core::ScopeSet.Time = 3;
         scope::StartScope();
     },
     {"100 min", "50 min", nullptr, nullptr}, false, false},
    {"TimeThreeMinutes",
     [] {
         core::ScopeSet.Mode = scope::ScopeModeTime;
         scope::StartScope();
     },
     {"3 min", "1.5 min", nullptr, nullptr}, false, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, ScopeCaptions, testing::ValuesIn(captionCases), testing_support::CaseName());

TEST_F(TFormScopeTest, TheLayoutFollowsTheReceiversShown)
{
    const struct {
        uint8_t dual;
        int width;
        int plotLeft;
        int plotWidth;
    } cases[] = {{1, 645, 123, 501}, {0, 491, 73, 401}, {1, 645, 123, 501}};
    for (const auto& c : cases) {
        core::Common.Dual = c.dual;
        display::ForceLcdUpdate();
        EXPECT_EQ(form.width(), c.width);
        EXPECT_EQ(form.Plot().geometry(), QRect(c.plotLeft, 52, c.plotWidth, 62));
        // The engine has to use the same width as the widget, because it works out bars and points
        // from it.
        EXPECT_EQ(scope::GetScopePlotWidth(), c.plotWidth);
    }
}

} // namespace
} // namespace scope_testing
