/*
 * Clicks and types into the audio settings window and checks what ends up in the shared state and
 * on the recorded link. Settings and gains are read straight after the input, while receiver calls
 * are read after a command flush, which passes the changed state on. The fixture builds one window
 * over a temporary folder and registry, in the dual layout. The layout test then switches the
 * shared model and shows the same window again.
 */
#include "app/mode/gui/TFormAudioSet.h"

#include "app/core/Common.h"
#include "app/core/Setting.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/program/CommandFlush.h"
#include "app/rxlogic/ControlBarState.h"
#include "support/ReceiverLogicFixture.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using core::RxMain;
using core::RxSub;
using core::Sys;

// The window on the dual model with the PC output available, the audio on
// the receiver's speaker.
class TFormAudioSetTest : public testing_support::ReceiverLogicTest {
protected:
    // Setup may cause link calls of its own, so they are flushed out and cleared before the test
    // body runs. Only chime.wav is written to disk; pocket.wav is just a name in the settings.
    TFormAudioSetTest()
    {
        rxlogic::ControlBar.LinkPowered = 1;
        rxlogic::ControlBar.PowerOnComplete = 1;
        core::Setting.PocketBeepFile = "pocket.wav";
        std::ofstream(temp / "chime.wav") << "RIFF";
        form.SetPcAvailable(true);
        form.EnableControls();
        form.show();
        program::CommandFlush();
        link.Clear();
    }

    // Declaration order matters: the registry needs the store, the store needs the folder, and the
    // form uses both the registry and the folder.
    testing_support::TempFolder temp;
    platform::Registry store{temp / "registry"};
    core::RegistryHelper registry{store};
    mode::TFormAudioSet form{registry, temp.Path(), temp.Path()};
};

TEST_F(TFormAudioSetTest, TheControlsReachTheReceiver)
{
    QTest::mouseClick(&form.ReceiverSubMute(), Qt::LeftButton);
    form.ReceiverMainVolume().setValue(90);
    program::CommandFlush();
    EXPECT_EQ(link.CallsTo("RsSetAfmute_Sub").back().at(0), 1);
    EXPECT_EQ(link.CallsTo("RsSetAfgain").back().at(0), 90);

    // The position is relative to the widget and near its left edge; without it QTest would click
    // the centre.
    QTest::mouseClick(&form.PcButton(), Qt::LeftButton, {}, {8, 10});
    EXPECT_EQ(rxlogic::ControlBar.PcAudio, 1);
    QTest::mouseClick(&form.BeepBox(), Qt::LeftButton);
    EXPECT_EQ(core::Setting.BeepEnable, 0);
}

TEST_F(TFormAudioSetTest, BarKeysStepTheGainWithinItsRange)
{
    // The gains are written behind the window's back, so SetDialogData has to bring the bars up to
    // date before the keys step them.
    Sys[RxMain].AfGainP = 255;
    Sys[RxSub].AfGainR = 0;
    form.SetDialogData();
    QTest::keyClick(&form.PcMainVolume(), Qt::Key_Up);
    QTest::keyClick(&form.ReceiverSubVolume(), Qt::Key_PageDown);
    EXPECT_EQ(Sys[RxMain].AfGainP, 255);
    EXPECT_EQ(Sys[RxSub].AfGainR, 0);
    QTest::keyClick(&form.PcMainVolume(), Qt::Key_Down);
    QTest::keyClick(&form.ReceiverSubVolume(), Qt::Key_Up);
    EXPECT_EQ(Sys[RxMain].AfGainP, 254);
    EXPECT_EQ(Sys[RxSub].AfGainR, 1);
    EXPECT_EQ(form.ReceiverSubVolume().value(), 1);
}

TEST_F(TFormAudioSetTest, ARepeatOutOfRangeIsLimitedWhenTheFieldIsLeft)
{
    form.RepeatField().setFocus();
    form.RepeatField().selectAll();
    QTest::keyClicks(&form.RepeatField(), "7");
    EXPECT_EQ(core::Setting.PocketBeepRepeat, 7);
    form.RepeatField().selectAll();
    // The 0 replaces the selected 7 and the x is not accepted. As 0 is out of range, the setting
    // keeps 7 until Return limits it to 1.
    QTest::keyClicks(&form.RepeatField(), "0x");
    EXPECT_EQ(form.RepeatField().text(), "0");
    EXPECT_EQ(core::Setting.PocketBeepRepeat, 7);
    QTest::keyClick(&form.RepeatField(), Qt::Key_Return);
    EXPECT_EQ(core::Setting.PocketBeepRepeat, 1);
    EXPECT_EQ(form.RepeatField().text(), "1");
}

TEST_F(TFormAudioSetTest, ThePocketBeepFileIsTakenWhenTypedOrChosenAndACancelChangesNothing)
{
    form.BeepFileField().clear();
    QTest::keyClicks(&form.BeepFileField(), "chime.wa");
    EXPECT_EQ(core::Setting.PocketBeepFile, "pocket.wav");
    // The last letter completes the name of the file written by the fixture, and only then does
    // the setting change.
    QTest::keyClicks(&form.BeepFileField(), "v");
    EXPECT_EQ(core::Setting.PocketBeepFile, "chime.wav");

    // An empty result stands for a cancelled chooser.
    form.SetFileChooser([](const std::filesystem::path&) { return std::nullopt; });
    QTest::mouseClick(&form.FindFileButton(), Qt::LeftButton);
    EXPECT_EQ(core::Setting.PocketBeepFile, "chime.wav");
    const std::filesystem::path chosen = temp / "chime.wav";
    form.SetFileChooser([&](const std::filesystem::path& folder) {
        EXPECT_EQ(folder, temp.Path());
        return std::optional(chosen);
    });
    QTest::mouseClick(&form.FindFileButton(), Qt::LeftButton);
    EXPECT_EQ(core::Setting.PocketBeepFile, chosen.string());
    EXPECT_EQ(form.BeepFileField().text().toStdString(), chosen.string());
}

TEST_F(TFormAudioSetTest, ClickingPcWhileAPocketBeepRepeatsStopsIt)
{
    sounds.playing = true;
    QTest::mouseClick(&form.PcButton(), Qt::LeftButton, {}, {8, 10});
    EXPECT_GE(sounds.stops, 1);
}

TEST_F(TFormAudioSetTest, TheSingleModelHidesSubAndClosesTheGaps)
{
    const int dualHeight = form.height();
    const int beepTop = form.BeepBox().y();
    const int pcTop = form.PcButton().y();
    form.hide();
    core::Common.mtype = core::ModelSingle;
    core::Common.Dual = 0;
    form.show();
    // PcButton moves up by one hidden row, BeepBox by all three: with rows of 20, 20 and 15 pixels
    // that would be 20 and 55.
    const int closed = form.ReceiverSubVolume().height() + form.PcSubVolume().height() + form.MixBox().height();
    EXPECT_EQ(form.height(), dualHeight - closed);
    EXPECT_EQ(form.BeepBox().y(), beepTop - closed);
    EXPECT_FALSE(form.ReceiverSubVolume().isVisible());
    EXPECT_FALSE(form.MixBox().isVisible());
    EXPECT_EQ(form.PcButton().y(), pcTop - form.ReceiverSubVolume().height());
}

} // namespace
