/*
 * Tests the mode panel from the mouse down to the link and from the shared receiver state up to
 * the pictures. A click or wheel turn changes that state, a command flush passes it to the link or
 * to a simulated receiver, and a display update redraws keys, knobs, graphs and indicators from
 * it. Many tests skip the input and write the state directly, to check the drawing alone. Two
 * parameterised suites run tables of keys and indicators over the same fixture. The shared state
 * is global, so each test sets the values it depends on before it acts.
 */
#include "app/mode/gui/TFormMode.h"

#include "../../panels/KeyLayerTest.h"
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/display/KeySprites.h"
#include "app/display/LcdEngine.h"
#include "app/mode/ModeAudio.h"
#include "app/mode/ModeSprites.h"
#include "app/panels/KeyImageTable.h"
#include "app/panels/KeyRepeat.h"
#include "app/panels/gui/KeyImageLabel.h"
#include "app/panels/gui/TRotate.h"
#include "app/program/CommandFlush.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/ReceiverSetters.h"
#include "app/rxlogic/SoundUtility.h"
#include "app/skin/SkinBlits.h"
#include "app/skin/SkinResources.h"
#include "support/Eventually.h"
#include "support/FakeRepeatTimer.h"
#include "support/LinkedReceiver.h"
#include "support/NamedCase.h"
#include "support/TempSettings.h"

#include <QLabel>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using core::RxMain;
using core::RxSub;
using core::Sys;
using testing_support::CaseName;
using namespace mode;

// The mode panel's services as the program gives them to the receiver
// logic.
class ModeWindows final : public rxlogic::WindowHooks {
public:
    // The hooks are one global pointer, set for the lifetime of this object. Two of these must not
    // overlap, since the first to go would remove the other's hooks too.
    ModeWindows() { rxlogic::InstallWindowHooks(this); }
    ~ModeWindows() override { rxlogic::InstallWindowHooks(nullptr); }
    // The hook's argument is dropped because the panel's function takes none.
    void ApplyAfGain(int) override { mode::ApplyAfGain(); }
    // The hook carries the kind as a plain int, so its numbers have to agree with the values of
    // MuteKind.
    void ApplyMute(int kind, int rx, bool on) override { mode::ApplyMute(static_cast<MuteKind>(kind), rx, on); }
};

// The mode panel of the dual model with both receivers watched, MAIN in FM
// on 145 MHz operated, the key layer and the repeat on fake timers, drawn by
// the display engine.
class TFormModeTest : public panels_test::KeyLayerTest, protected testing_support::TempSettings {
protected:
    // MAIN gets FM and SUB gets AM before the form exists on screen, so the first redraw already
    // shows both. Nothing is flushed or cleared here: a test that counts link calls has to do that
    // itself. The IF shift of 128 is its centre, the same value the centre key sends.
    TFormModeTest()
    {
        rxlogic::ControlBar.LinkPowered = 1;
        rxlogic::ControlBar.PowerOnComplete = 1;
        rxlogic::ControlBar.PanelMode = 0;
        core::Common.IfShift = 128;
        rxlogic::SelectMode(rxlogic::ModeFm, RxMain);
        rxlogic::SelectMode(rxlogic::ModeAm, RxSub);
        display::ResetLcd();
        display::ResetKeyStates();
        display::InstallLcdPainter(&form);
        panels::BindKeyImages(form);
        form.show();
        Redraw();
    }

    // A test may end with a repeat running, and the painter and key table still refer to the form.
    // All three are released before the members are destroyed.
    ~TFormModeTest() override
    {
        panels::StopKeyRepeat();
        panels::ClearKeyImages();
        display::InstallLcdPainter(nullptr);
    }

    // The command flush, then the display's update, as the control bar's
    // timers run them; the link's calls so far forgotten.
    void Flush()
    {
        program::CommandFlush();
        Redraw();
    }

    // Updates the picture without a flush, for tests that write the state and look only at the
    // drawing.
    void Redraw() { display::TimerLcd(1); }

    QLabel* Control(int control) const { return form.Control(control); }

    // The key's picture is its sprite in the state.
    bool KeyShows(uint16_t code, bool lit) const
    {
        QImage sprite;
        // The expected picture comes from the same sprite lookup that serves the keys, asked for
        // this code and lit state. Both images are converted to one format before the comparison,
        // since QImage treats images of different formats as unequal.
        const uint32_t number = display::KeySpriteOf(0, code, display::KeyVisualState(true, lit, false));
        skin::DrawSkinSprite(sheets, sprite, static_cast<int>(number), {});
        return form.Key(code)->pixmap().toImage().convertToFormat(QImage::Format_RGB32) ==
               sprite.convertToFormat(QImage::Format_RGB32);
    }

    // A widget's geometry is in its parent's coordinates, so this works for direct children of the
    // form. The event is sent to the form and not to the widget, which leaves it to the form to
    // find the knob under the point.
    void Wheel(QWidget* over, int delta)
    {
        const QPointF at = over->geometry().center();
        QWheelEvent event(at, form.mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(&form, &event);
    }

    // Members are destroyed in reverse order, so the form goes first, while the sheets, the hooks
    // and the timer it may use still exist.
    skin::ControlBarSheets sheets;
    panels::TRotate rotate;
    ModeWindows modeWindows;
    testing_support::FakeRepeatTimer timer;
    TFormMode form{sheets, rotate, registry};
};

// A key clicked on the panel, and what the next command flush passes to the
// link for it (value: any when none).
struct KeyCase {
    const char* name;
    uint16_t code;
    // Runs in the test body, after the fixture has put MAIN in FM and SUB in AM.
    std::function<void()> setUp;
    const char* setter;
    std::optional<int64_t> sent;
};
using testing_support::PrintTo;

// clang-format off
void Nothing() {}
// Leaves FM, so that a click on the FM key has a mode to change, and gives the filter cases a mode
// in which they switch between 6k and 15k.
void InAm() { rxlogic::SelectMode(rxlogic::ModeAm, RxMain); }
void WithDstar() { core::Ram.DvOption = 1; rxlogic::ControlBar.Units.Dstar = 1; }
void WithP25() { core::Ram.P25Option = 1; rxlogic::ControlBar.Units.P25 = 1; }
// The option and the unit are put in place first, and DV is selected only then.
void InDv() { WithDstar(); rxlogic::SelectMode(rxlogic::ModeDv, RxMain); }

// Each case starts from a state in which the click makes a difference. IfShiftCentre begins at 100
// so that 128 is a change, and AutoMode tunes to 120 MHz, where the key turns the fixture's FM
// into AM. Wide begins at 6k and ends at 15k, and Narrow goes the opposite way. Cases without a
// value check only that the setter was called.
const KeyCase KeyCases[] = {
    {"MainMonitor", panels::KeyMainMoni, Nothing, "RsSetMoni", 1},
    {"MainMute", panels::KeyMainMute, Nothing, "RsSetAfmute", 1},
    {"SubMonitor", panels::KeySubMoni, Nothing, "RsSetMoni_Sub", 1},
    {"SubMute", panels::KeySubMute, Nothing, "RsSetAfmute_Sub", 1},
    {"Ssb", panels::KeySsb, Nothing, "RsSetMode", rxlogic::ModeUsb},
    {"Cw", panels::KeyCw, Nothing, "RsSetMode", rxlogic::ModeCw},
    {"Am", panels::KeyAm, Nothing, "RsSetMode", rxlogic::ModeAm},
    {"Wfm", panels::KeyWfm, Nothing, "RsSetMode", rxlogic::ModeWfm},
    {"Fm", panels::KeyFm, InAm, "RsSetMode", rxlogic::ModeFm},
    {"AutoMode", panels::KeyAutoM, [] { rxlogic::SetFrequency(120000000, RxMain); }, "RsSetMode", rxlogic::ModeAm},
    {"Wide", panels::KeyWide, [] { InAm(); rxlogic::SetFilter(rxlogic::Filter6k, RxMain); }, "RsSetFilter", rxlogic::Filter15k},
    {"Narrow", panels::KeyNar, [] { InAm(); rxlogic::SetFilter(rxlogic::Filter15k, RxMain); }, "RsSetFilter", rxlogic::Filter6k},
    {"IfShiftCentre", panels::KeyIfCenter, [] { core::Common.IfShift = 100; }, "RsSetIfshift", 128},
    {"Ctcss", panels::KeyCtcss, Nothing, "RsSetCtcss", std::nullopt},
    {"Dtcs", panels::KeyDtcs, Nothing, "RsSetDtcs", std::nullopt},
    {"Msk", panels::KeyMsk, Nothing, "RsSetToneCanceler", std::nullopt},
    {"Train", panels::KeyTrain, Nothing, "RsSetToneCanceler", std::nullopt},
    {"P25", panels::KeyAp25, WithP25, "RsSetMode", rxlogic::ModeP25},
    {"DStar", panels::KeyDstar, WithDstar, "RsSetMode", rxlogic::ModeDv},
    {"Vsc", panels::KeyVsc, Nothing, "RsSetVsc", 1},
    {"DigitalSquelch", panels::KeyDsql, InDv, "RsSetDSMode", std::nullopt},
    {"Att", panels::KeyMainAtt, Nothing, "RsSetAtt", 1},
    {"Nb", panels::KeyMainNb, InAm, "RsSetNb", 1},
    {"Agc", panels::KeyMainAgc, InAm, "RsSetAgc", 1},
};
// clang-format on

class TFormModeKeyTest : public TFormModeTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TFormModeKeyTest, AClickedKeyReachesTheLink)
{
    const KeyCase& c = GetParam();
    c.setUp();
    // The setup can call the very setter under test, as InAm does with the mode. Its calls are
    // flushed out and cleared, so the ones found later come from the click.
    Flush();
    link.Clear();
    panels::KeyImageLabel* key = form.Key(c.code);
    ASSERT_NE(key, nullptr);
    QTest::mouseClick(key, Qt::LeftButton);
    program::CommandFlush();
    // One flush may call a setter more than once, so the last call is the one that counts.
    const auto calls = link.CallsTo(c.setter);
    ASSERT_FALSE(calls.empty()) << c.setter << " was not sent";
    if (c.sent) {
        EXPECT_EQ(calls.back().at(0), *c.sent);
    }
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Keys, TFormModeKeyTest, ::testing::ValuesIn(KeyCases), CaseName());

// The whole road: keys clicked on the panel, the command flush, the link
// library, and the commands the simulated receiver takes.
TEST_F(TFormModeTest, KeysReachTheSimulatedReceiverAsItsCommands)
{
    testing_support::LinkedReceiver linked{sim::ReceiverIdentity::Dual()};
    sim::SimulatedReceiver& receiver = linked.Receiver();
    // The setting is empty until the receiver has taken such a command, so it is tested before its
    // fields are read. Each attempt flushes again while the command is under way.
    const auto received = [&](const char* prefix, std::function<bool(const std::vector<int64_t>&)> holds) {
        return testing_support::Eventually([&] {
            program::CommandFlush();
            const auto setting = receiver.Setting(prefix);
            return setting && holds(*setting);
        });
    };
    // Mute travels as an AF gain of 0, and unmuting sends the stored gain again. A known gain of
    // 0x80 makes the second J40 distinguishable from the first.
    Sys[RxMain].AfGainR = 0x80;
    QTest::mouseClick(form.Key(panels::KeyAm), Qt::LeftButton);
    // This command carries several fields with the mode in the second, so the length is checked
    // before it is read.
    EXPECT_TRUE(received("K0", [](const auto& fields) { return fields.size() > 1 && fields[1] == rxlogic::ModeAm; }));
    QTest::mouseClick(form.Key(panels::KeyMainAtt), Qt::LeftButton);
    EXPECT_TRUE(received("J47", [](const auto& fields) { return fields == std::vector<int64_t>{1}; }));
    QTest::mouseClick(form.Key(panels::KeyMainMute), Qt::LeftButton);
    EXPECT_TRUE(received("J40", [](const auto& fields) { return fields == std::vector<int64_t>{0}; }));
    QTest::mouseClick(form.Key(panels::KeyMainMute), Qt::LeftButton);
    EXPECT_TRUE(received("J40", [](const auto& fields) { return fields == std::vector<int64_t>{0x80}; }));
}

// The AFC runs in the program, not in the receiver.
TEST_F(TFormModeTest, TheAfcKeySwitchesTheAfcEngine)
{
    QTest::mouseClick(form.Key(panels::KeyMainAfc), Qt::LeftButton);
    EXPECT_EQ(Sys[RxMain].Afc, 1);
    // No flush is needed, because the click itself makes the request to the engine.
    EXPECT_TRUE(engines.Has(testing_support::Request("AfcOn", RxMain)));
}

// A key pressed with the right button is let go with the right button: its
// right-click code runs, never its left-click action.
TEST_F(TFormModeTest, ARightClickRunsTheKeysRightClickCode)
{
    // Tone squelch and mute both start off and a left click would switch them on, so finding them
    // still off shows that the left action did not run.
    QTest::mouseClick(form.Key(panels::KeyCtcss), Qt::RightButton);
    program::CommandFlush();
    EXPECT_EQ(Sys[RxMain].Tone, rxlogic::ToneOff);
    QTest::mouseClick(form.Key(panels::KeyMainMute), Qt::RightButton);
    EXPECT_EQ(Sys[RxMain].MuteR, 0);
}

// With both receivers watched a click on a receiver's LCD operates it.
TEST_F(TFormModeTest, AClickOnAReceiversLcdOperatesIt)
{
    // The point lies on SUB's part of the form. Common.Main is 1 while MAIN is operated and 0
    // while SUB is.
    QTest::mouseClick(&form, Qt::LeftButton, {}, {400, 60});
    EXPECT_EQ(core::Common.Main, 0);
    QTest::mouseClick(Control(CtlLcMmode), Qt::LeftButton);
    EXPECT_EQ(core::Common.Main, 1);
    // With one receiver watched, the same click must leave MAIN operated.
    core::Common.Dual = 0;
    QTest::mouseClick(&form, Qt::LeftButton, {}, {400, 60});
    EXPECT_EQ(core::Common.Main, 1);
}

TEST_F(TFormModeTest, TheRightButtonOnTheAboutImageOpensTheAboutMenu)
{
    std::vector<QPoint> menus;
    form.SetAboutMenu([&menus](QPoint at) { menus.push_back(at); });
    // The image is looked up by its place on the form. The menu position is expected in screen
    // coordinates, so the click at (5, 5) is mapped from the image and not from the form.
    QWidget* about = form.childAt(10, 8);
    ASSERT_NE(about, nullptr);
    QTest::mouseClick(about, Qt::LeftButton, {}, {5, 5});
    EXPECT_TRUE(menus.empty());
    QTest::mouseClick(about, Qt::RightButton, {}, {5, 5});
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0], about->mapToGlobal(QPoint(5, 5)));
}

// SSB is not received above 1300 MHz in this region.
TEST_F(TFormModeTest, AModeTheBandPlanRefusesSoundsTheRefusalAndChangesNothing)
{
    core::Ram.HighBandLevel = 1;
    rxlogic::SetFrequency(1500000000, RxMain);
    // Brings the panel to the new frequency first, so that the mode text saved next and the
    // cleared logs describe the moment just before the click.
    Flush();
    const QString modeText = Control(CtlLabel1)->text();
    sounds.plays.clear();
    link.Clear();
    QTest::mouseClick(form.Key(panels::KeySsb), Qt::LeftButton);
    Flush();
    EXPECT_EQ(Sounds(), std::vector<int>{rxlogic::SoundErr});
    EXPECT_EQ(Sys[RxMain].Mode, rxlogic::ModeFm);
    // The flush may send the mode again, which is accepted as long as it is still FM.
    EXPECT_TRUE(link.CallsTo("RsSetMode").empty() || link.CallsTo("RsSetMode").back().at(0) == rxlogic::ModeFm);
    EXPECT_EQ(Control(CtlLabel1)->text(), modeText);
    EXPECT_TRUE(KeyShows(panels::KeyFm, true));
    EXPECT_TRUE(KeyShows(panels::KeySsb, false));
}

TEST_F(TFormModeTest, AKnobHeldStepsThenRepeatsSilentlyUntilReleased)
{
    // The left button turns the knob down by 3 a step: 100 to 97 on the press, then three ticks to
    // 88. The ticks make no sound, so only the press is heard.
    Sys[RxMain].AfGainR = 100;
    QTest::mousePress(Control(CtlMafg2), Qt::LeftButton);
    EXPECT_EQ(Sys[RxMain].AfGainR, 97);
    EXPECT_EQ(timer.period, 200u);
    for (int tick = 0; tick < 3; ++tick)
        panels::OnKeyRepeatTick();
    EXPECT_EQ(Sys[RxMain].AfGainR, 88);
    EXPECT_EQ(Sounds(), std::vector<int>{rxlogic::SoundOk});
    QTest::mouseRelease(Control(CtlMafg2), Qt::LeftButton);
    // A tick that arrives after the release must find nothing left to repeat.
    panels::OnKeyRepeatTick();
    EXPECT_EQ(Sys[RxMain].AfGainR, 88);

    // The right button turns the SUB squelch up, to its end and no further.
    Sys[RxSub].Sql = 250;
    // The press and three ticks ask for up to four steps from 250, but the level ends at 255 and
    // the repeat stops itself, shown by the period of 0 before the button is let go.
    QTest::mousePress(Control(CtlSsql2), Qt::RightButton);
    for (int tick = 0; tick < 3; ++tick)
        panels::OnKeyRepeatTick();
    EXPECT_EQ(Sys[RxSub].Sql, 255);
    EXPECT_EQ(timer.period, 0u);
    QTest::mouseRelease(Control(CtlSsql2), Qt::RightButton);
    program::CommandFlush();
    EXPECT_EQ(link.CallsTo("RsSetSql_Sub").back().at(0), 255);
}

TEST_F(TFormModeTest, TheWheelTurnsTheKnobUnderTheCursor)
{
    Sys[RxMain].Sql = 100;
    core::Common.IfShift = 128;
    // One notch moves a level by 9, upwards for a negative delta: the squelch goes from 100 to 109
    // and the IF shift from 128 to 119. The third turn is over the mode text, which is no knob,
    // and changes nothing.
    Wheel(Control(CtlMsql2), -120);
    Wheel(Control(CtlIfsft2), 120);
    Wheel(Control(CtlLcMmode), -120);
    EXPECT_EQ(Sys[RxMain].Sql, 109);
    EXPECT_EQ(core::Common.IfShift, 119);
    EXPECT_TRUE(Sounds().empty());
}

// The knob's marker follows the level.
TEST_F(TFormModeTest, TheKnobsShowTheirLevels)
{
    // Both levels are set together, so one loop body serves either knob, and each picture is
    // compared with its own earlier one.
    for (const int control : {CtlSafg2, CtlSsql2}) {
        Sys[RxSub].Sql = 0;
        Sys[RxSub].AfGainR = 0;
        Redraw();
        const QImage low = Control(control)->pixmap().toImage();
        Sys[RxSub].Sql = 255;
        Sys[RxSub].AfGainR = 255;
        Redraw();
        EXPECT_NE(Control(control)->pixmap().toImage(), low) << control;
    }
}

// The passband graphs: the top line runs between the flanks of the filter's
// width, and the IF-shift graph moves with the shift.
TEST_F(TFormModeTest, PassbandGraphsFollowFilterAndIfShift)
{
    const QColor operated(195, 213, 255);
    // The columns are the ends of the lit line in pixel row 1. Both pairs add up to 57, so the
    // wider filter grows evenly to both sides, and 9 columns past the right end, at 39 and 54, the
    // graph is black again.
    const struct {
        int32_t mode;
        int32_t filter;
        int lineFrom, lineTo;
    } filters[] = {{rxlogic::ModeUsb, 0, 27, 30}, {rxlogic::ModeWfm, 4, 12, 45}};
    for (const auto& f : filters) {
        rxlogic::SelectMode(f.mode, RxMain);
        rxlogic::SetFilter(f.filter, RxMain);
        Redraw();
        const QImage graph = Control(CtlMfilt1)->pixmap().toImage();
        EXPECT_EQ(graph.pixelColor(f.lineFrom, 1), operated) << f.filter;
        EXPECT_EQ(graph.pixelColor(f.lineTo, 1), operated) << f.filter;
        EXPECT_EQ(graph.pixelColor(f.lineTo + 9, 1), QColor(Qt::black)) << f.filter;
    }
    // The loop above leaves MAIN in WFM, where the IF-shift graph would be grey, so a sideband
    // mode is selected again.
    rxlogic::SelectMode(rxlogic::ModeUsb, RxMain);
    const int origin = form.IfShiftGraphLeft();
    // Levels 112 and 143, on either side of the centre 128, both leave the graph at its origin.
    // The ends of the range, 0 and 255, move it by 4 pixels to the left and right.
    const std::pair<int32_t, int> shifts[] = {{0, -4}, {112, 0}, {143, 0}, {255, 4}};
    for (const auto& [level, offset] : shifts) {
        core::Common.IfShift = level;
        Redraw();
        EXPECT_EQ(Control(CtlMfilt2)->x(), origin + offset) << level;
    }
    EXPECT_EQ(Control(CtlMfilt2)->pixmap().toImage().pixelColor(7, 1), operated);
    // Out of the sideband modes the IF shift greys.
    rxlogic::SelectMode(rxlogic::ModeFm, RxMain);
    Redraw();
    EXPECT_EQ(Control(CtlMfilt2)->pixmap().toImage().pixelColor(7, 1), QColor(68, 68, 68));
}

// A receiver that does not run has no filter text, yet its filter base
// and passband graph keep its receiver's look, at the middle filter's width.
TEST_F(TFormModeTest, AnIdleReceiversFilterGraphKeepsItsLook)
{
    // A frequency of 0 makes SUB idle; the empty filter text below confirms it before the graph is
    // examined.
    Sys[RxSub].Freq = 0;
    Redraw();
    ASSERT_TRUE(Control(CtlLabel4)->text().isEmpty());
    // The line colour of the receiver that is not operated, here SUB.
    const QColor other(129, 141, 241);
    const QImage graph = Control(CtlSfilt1)->pixmap().toImage();
    // Columns 20 and 37 share the middle of the narrow and wide lines in the passband test, with a
    // length between the two.
    EXPECT_EQ(graph.pixelColor(20, 1), other);
    EXPECT_EQ(graph.pixelColor(37, 1), other);
    EXPECT_EQ(Control(CtlLcSfilbase)->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              skin::SkinResources::Load("BLCD_MOD_MFILBASE").convertToFormat(QImage::Format_RGB32));
}

// Each indicator shows while its function is on, with its sprite, and goes
// when it is off; the key of the function lights with it.
struct IndicatorCase {
    const char* name;
    int control;
    // Writes the state directly, without the setters. A case may need more than its own flag:
    // Reverse keeps tone squelch on in both states and changes only the added bit, and PocketBeep
    // selects tone squelch before it arms the beep.
    std::function<void(bool)> set;
    // Empty where no key is compared, as in the SUB cases.
    std::optional<uint16_t> key;
};

// clang-format off
const IndicatorCase IndicatorCases[] = {
    {"Monitor", CtlLcMmoni, [](bool on) { core::Ram.rx[RxMain].MonitorOn = on; }, panels::KeyMainMoni},
    {"Mute", CtlLcMmute, [](bool on) { Sys[RxMain].MuteR = on; }, panels::KeyMainMute},
    {"Att", CtlLcMatt, [](bool on) { Sys[RxMain].Att = on; }, panels::KeyMainAtt},
    {"SubAtt", CtlLcSatt, [](bool on) { Sys[RxSub].Att = on; }, std::nullopt},
    {"Nb", CtlLcSnb, [](bool on) { Sys[RxSub].Nb = on; }, std::nullopt},
    {"Agc", CtlLcSagc, [](bool on) { Sys[RxSub].Agc = on; }, std::nullopt},
    {"Tsql", CtlLcMctcss, [](bool on) { Sys[RxMain].Tone = on ? rxlogic::ToneTsql : rxlogic::ToneOff; }, panels::KeyCtcss},
    {"Dtcs", CtlLcMdtcs, [](bool on) { Sys[RxMain].Tone = on ? rxlogic::ToneDtcs : rxlogic::ToneOff; }, panels::KeyDtcs},
    {"Reverse", CtlLcMreverse, [](bool on) { Sys[RxMain].Tone = on ? rxlogic::ToneTsql | 4 : rxlogic::ToneTsql; }, std::nullopt},
    {"PocketBeep", CtlLcMpbeep, [](bool on) { Sys[RxMain].Tone = rxlogic::ToneTsql; core::Ram.rx[RxMain].PocketBeepArm[0] = on; },
     std::nullopt},
    {"Msk", CtlLcMmsk, [](bool on) { Sys[RxMain].Msk = on; }, panels::KeyMsk},
    {"Train", CtlLcMtrain, [](bool on) { Sys[RxMain].Train = on; }, panels::KeyTrain},
};
// clang-format on

class TFormModeIndicatorTest : public TFormModeTest, public ::testing::WithParamInterface<IndicatorCase> {};

TEST_P(TFormModeIndicatorTest, AnIndicatorShowsWhileItsFunctionIsOn)
{
    const IndicatorCase& c = GetParam();
    // On comes first, so that the second pass checks that a visible indicator really disappears.
    for (const bool on : {true, false}) {
        c.set(on);
        Redraw();
        QLabel* indicator = Control(c.control);
        EXPECT_EQ(indicator->isVisible(), on) << on;
        // Holds in both passes: a hidden indicator keeps a picture.
        EXPECT_FALSE(indicator->pixmap().isNull());
        if (c.key) {
            EXPECT_TRUE(KeyShows(*c.key, on)) << on;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Indicators, TFormModeIndicatorTest, ::testing::ValuesIn(IndicatorCases), CaseName());

TEST_F(TFormModeTest, TheSingleLayoutHidesSubAndNarrowsTheOptionKeys)
{
    // The layout follows the shared state at the next redraw; no resize or new form is needed.
    core::Common.Dual = 0;
    Redraw();
    EXPECT_EQ(form.width(), 491);
    for (const int control : {CtlSafg2, CtlSsql2, CtlSmoni, CtlSmute, CtlLcSmode, CtlLabel3})
        EXPECT_FALSE(Control(control)->isVisible()) << control;
    EXPECT_EQ(form.Key(panels::KeyAp25)->size(), QSize(33, 18));
    core::Common.Dual = 1;
    // Only the P25 option is set, so the P25 key appears without the D-STAR key, and the Wide key
    // stands 46 pixels to the right of it.
    core::Ram.P25Option = 1;
    Redraw();
    EXPECT_EQ(form.width(), 645);
    EXPECT_TRUE(form.Key(panels::KeyAp25)->isVisible());
    EXPECT_FALSE(form.Key(panels::KeyDstar)->isVisible());
    EXPECT_EQ(form.Key(panels::KeyAp25)->pos(), QPoint(170, 123));
    EXPECT_EQ(Control(CtlWide)->pos(), QPoint(216, 123));
}

TEST_F(TFormModeTest, ItsPlaceAndVisibilityAreKeptWhenItGoes)
{
    {
        // A second panel is used so that it can be destroyed at the end of the block. The registry
        // is read after that, while the fixture's own form still exists and its destructor has not
        // run.
        TFormMode other(sheets, rotate, registry);
        other.move(40, 60);
        other.show();
        QTest::mouseClick(other.Control(CtlClose), Qt::LeftButton);
        EXPECT_FALSE(other.isVisible());
        EXPECT_FALSE(other.ComponentVisible());
    }
    const std::string key = std::string(core::SettingsRootKey) + "\\Display\\console\\compo\\mode";
    EXPECT_EQ(registry.RegReadInt(platform::Hive::CurrentUser, key, "Visible"), 0);
    EXPECT_EQ(registry.RegReadInt(platform::Hive::CurrentUser, key, "Left"), 40);
}

} // namespace
