/*
 * Operates the DSP panel by mouse and wheel and follows each action to the recorded link, to a
 * simulated receiver, to the knob's picture or to the registry. Input changes the shared DSP
 * state, a command flush sends it on, and the display update redraws the knob from it. The repeat
 * timer is a fake, so the tests call the repeat tick themselves. The visibility test builds
 * further panels of its own beside the fixture's.
 */
#include "app/mode/gui/TFormDsp.h"

#include "../../panels/KeyLayerTest.h"
#include "app/core/DspSet.h"
#include "app/display/LcdEngine.h"
#include "app/panels/KeyImageTable.h"
#include "app/panels/KeyRepeat.h"
#include "app/panels/gui/KeyImageLabel.h"
#include "app/panels/gui/TRotate.h"
#include "app/program/CommandFlush.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/SoundUtility.h"
#include "support/Eventually.h"
#include "support/FakeRepeatTimer.h"
#include "support/LinkedReceiver.h"
#include "support/TempSettings.h"
#include "support/TitleStripMouse.h"

#include <QLabel>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// The DSP panel on the dual model with the DSP unit fitted and switched on,
// NR on at level 3, drawn by the display engine.
class TFormDspTest : public panels_test::KeyLayerTest, protected testing_support::TempSettings {
protected:
    // The painter and the key images are attached before the panel is shown. The link calls and
    // sounds of the setup are then dropped, so the tests count only their own.
    TFormDspTest()
    {
        rxlogic::ControlBar.LinkPowered = 1;
        rxlogic::ControlBar.PowerOnComplete = 1;
        rxlogic::ControlBar.Units.Dsp = 1;
        core::DspSet = {1, 0, 1, 3};
        display::ResetLcd();
        display::ResetKeyStates();
        display::InstallLcdPainter(&form);
        panels::BindKeyImages(form);
        form.show();
        program::CommandFlush();
        link.Clear();
        sounds.plays.clear();
    }

    // The painter and the key images refer to the form, so they are detached here, while the form
    // member still exists.
    ~TFormDspTest() override
    {
        panels::StopKeyRepeat();
        panels::ClearKeyImages();
        display::InstallLcdPainter(nullptr);
    }

    // The point is in the form's coordinates and the event goes straight to the form, which has to
    // find the knob under it. A delta of 120 is one notch of a common wheel.
    void Wheel(QPoint at, int delta)
    {
        QWheelEvent event(at, form.mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(&form, &event);
    }

    // Level and switch share one setter: with NR on it carries the level, with NR off it carries
    // 0. Without a new call the result is the last value sent before.
    int64_t SentNr()
    {
        program::CommandFlush();
        return link.CallsTo("RsSetDspNr").back().at(0);
    }

    skin::ControlBarSheets sheets;
    panels::TRotate rotate;
    testing_support::FakeRepeatTimer timer;
    mode::TFormDsp form{sheets, rotate, registry};
};

TEST_F(TFormDspTest, TheKeysReachTheLink)
{
    // The cases share one panel and their changes add up. The on/off key comes last, so the other
    // two are clicked with the unit still on.
    const struct {
        panels::KeyImageLabel* key;
        const char* setter;
        int64_t sent;
    } cases[] = {
        {&form.AnfKey(), "RsSetDspAn", 1}, {&form.NrKey(), "RsSetDspNr", 0}, {&form.OnOffKey(), "RsSetDspOn", 0}};
    for (const auto& c : cases) {
        QTest::mouseClick(c.key, Qt::LeftButton);
        program::CommandFlush();
        ASSERT_FALSE(link.CallsTo(c.setter).empty()) << c.setter;
        EXPECT_EQ(link.CallsTo(c.setter).back().at(0), c.sent) << c.setter;
    }
}

TEST_F(TFormDspTest, TheKeysReachTheSimulatedReceiverAsItsCommands)
{
    testing_support::LinkedReceiver linked{sim::ReceiverIdentity::Dual()};
    // Each attempt flushes again, because the command reaches the receiver some time after the
    // click.
    const auto received = [&](const char* prefix, int64_t value) {
        return testing_support::Eventually([&] {
            program::CommandFlush();
            return linked.Receiver().Setting(prefix) == std::vector<int64_t>{value};
        });
    };
    QTest::mouseClick(&form.AnfKey(), Qt::LeftButton);
    EXPECT_TRUE(received("J83", 1));
    QTest::mouseClick(&form.NrKey(), Qt::LeftButton);
    EXPECT_TRUE(received("J82", 0));
    QTest::mouseClick(&form.OnOffKey(), Qt::LeftButton);
    EXPECT_TRUE(received("J81", 0));
}

TEST_F(TFormDspTest, HoldingTheKnobStepsOnceThenRepeatsDownToOne)
{
    // The press takes level 3 to 2 and the ticks take it to 1, where it stays. A period of 0 shows
    // that the repeat has stopped, and the one sound belongs to the press.
    QTest::mousePress(&form.NrLevelKnob(), Qt::LeftButton);
    EXPECT_EQ(SentNr(), 2);
    EXPECT_EQ(timer.period, 200u);
    for (int tick = 0; tick < 4; ++tick)
        panels::OnKeyRepeatTick();
    EXPECT_EQ(SentNr(), 1);
    EXPECT_EQ(timer.period, 0u);
    EXPECT_EQ(Sounds(), std::vector<int>{rxlogic::SoundOk});
    QTest::mouseRelease(&form.NrLevelKnob(), Qt::LeftButton);
}

TEST_F(TFormDspTest, TheWheelStepsOnlyOverTheKnob)
{
    const QPoint knob = form.NrLevelKnob().geometry().center();
    // Turning by a negative delta raises the level: 3, 4, 5, then back to 4. The point (200, 60)
    // lies off the knob, so 4 remains the last value sent.
    Wheel(knob, -120);
    Wheel(knob, -120);
    EXPECT_EQ(SentNr(), 5);
    Wheel(knob, 120);
    EXPECT_EQ(SentNr(), 4);
    Wheel({200, 60}, -120);
    EXPECT_EQ(SentNr(), 4);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(TFormDspTest, TheKnobShowsTheLevel)
{
    display::ForceLcdUpdate();
    const QImage low = form.NrLevelKnob().pixmap().toImage();
    // The level is written directly, so the changed picture can come only from the display update.
    core::DspSet.NrLevel = 15;
    display::TimerLcd(1);
    EXPECT_NE(form.NrLevelKnob().pixmap().toImage(), low);
}

TEST_F(TFormDspTest, TheTitleStripMovesThePanelOnlyWhileTheButtonIsHeld)
{
    testing_support::ExpectTitleStripMovesOnlyWhileHeld(form, {200, 10});
}

TEST_F(TFormDspTest, ItsVisibilityAtPowerOffIsWhatIsStored)
{
    const std::string key = std::string(core::SettingsRootKey) + "\\Display\\dsp";
    const auto stored = [&] { return registry.RegReadInt(platform::Hive::CurrentUser, key, "Visible"); };
    for (const bool close : {false, true}) {
        {
            mode::TFormDsp panel(sheets, rotate, registry);
            panel.show();
            // Released outside the button: nothing happens.
            QTest::mousePress(&panel.CloseImage(), Qt::LeftButton);
            QTest::mouseRelease(&panel.CloseImage(), Qt::LeftButton, {}, {30, 30});
            EXPECT_TRUE(panel.isVisible());
            if (close)
                QTest::mouseClick(&panel.CloseImage(), Qt::LeftButton);
            EXPECT_EQ(panel.isVisible(), !close);
            // The panel's visibility is recorded here, and the block then destroys the panel
            // before the registry is read.
            panel.RememberVisibility();
        }
        EXPECT_EQ(stored(), close ? 0 : 1) << close;
    }
}

} // namespace
