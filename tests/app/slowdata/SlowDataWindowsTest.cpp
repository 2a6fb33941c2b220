/*
 * Operates the two slow-data windows as a user would, by clicks, keys and menu actions, and
 * compares what they show with the logic and settings behind them. Received bytes go from the
 * fixture's bus to TerminalLogic and on to the window's text box. Message boxes are answered by
 * the fake prompts and log paths come from a chooser set by the test, so neither waits for a user.
 */
#include "SlowDataFixture.h"

#include "app/core/Setting.h"
#include "app/sheet/BuiltinText.h"
#include "app/sheet/cmcGTex.h"
#include "app/slowdata/gui/TFormDvSlow.h"
#include "app/slowdata/gui/indTerminalWin.h"
#include "app/widgets/LogStatusBar.h"
#include "platform/PortMap.h"
#include "platform/PseudoTerminal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using testing_support::FakePrompts;

class SlowDataWindowsTest : public slowdata_testing::SlowDataFixture {
protected:
    // The window texts come from this table, so it has to be filled before a test builds a window.
    SlowDataWindowsTest() { sheet::GTex().SetBuiltinText(sheet::BuiltinText()); }
};

TEST_F(SlowDataWindowsTest, PortDialogShowsTheStoredChoiceAndStoresWhatOpened)
{
    platform::PseudoTerminal far;
    ASSERT_TRUE(far.Open());
    platform::PortMap::WriteEntry(folder_ / "portmap", 211, far.SlavePath());
    core::Setting.dv = {};
    core::Setting.dv.SlowCom = 5;
    core::Setting.dv.SlowBaud = 2;
    slowdata::indSlowOut output(prompts_, bus_, timers_);
    slowdata::DvSlowLogic logic(output, prompts_, nullptr);
    // Records each call that disables or enables the owner: off when the dialog shows, on again
    // when it closes.
    std::vector<bool> ownerEnabled;
    slowdata::TFormDvSlow dialog(logic, [&](bool on) { ownerEnabled.push_back(on); });

    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Slow data --> COM Port");
    EXPECT_EQ(dialog.size(), QSize(slowdata::TFormDvSlow::ClientWidth, slowdata::TFormDvSlow::ClientHeight));
    EXPECT_FALSE(dialog.OnBox()->isChecked());
    EXPECT_EQ(dialog.ComEdit()->text(), "5");
    EXPECT_EQ(dialog.BaudList()->currentText(), "9600 bps");
    EXPECT_FALSE(dialog.ComEdit()->isEnabled());
    EXPECT_EQ(ownerEnabled, std::vector<bool>{false});

    // Without a point QTest clicks the middle of the widget, which can miss the box and its label.
    QTest::mouseClick(dialog.OnBox(), Qt::LeftButton, {}, QPoint(6, 10)); // on its box
    EXPECT_TRUE(dialog.ComEdit()->isEnabled());
    dialog.ComEdit()->clear();
    QTest::keyClicks(dialog.ComEdit(), "2x1-1");
    EXPECT_EQ(dialog.ComEdit()->text(), "211"); // the other keys are discarded
    // Position 3 is stored as 3 - 3 = 0, the number for 38400 baud.
    dialog.BaudList()->setCurrentIndex(3);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(ownerEnabled, (std::vector<bool>{false, true}));
    EXPECT_TRUE(output.Port().IsOpen());
    EXPECT_EQ(core::Setting.dv.SlowOn, 1);
    EXPECT_EQ(core::Setting.dv.SlowCom, 211);
    EXPECT_EQ(core::Setting.dv.SlowBaud, 0);
}

TEST_F(SlowDataWindowsTest, TerminalShowsWhatComesWhileOpenAndAsksBeforeALogEnds)
{
    // With this on, 0x0D alone starts a new line, hence "CQ\nDE" below.
    core::Setting.dv.Termcrlf = 1;
    slowdata::TerminalLogic logic(false, bus_);
    slowdata::indTerminalWin window(logic, prompts_);
    window.SetLogPathChooser([&] { return folder_ / "dv.txt"; });
    EXPECT_EQ(window.windowTitle(), "DV Terminal Window");

    // Posted before Show, so it must not turn up in the text.
    PostSlowData({'l', 'o', 's', 't'});
    window.Show();
    PostSlowData({'C', 'Q', 0x0D, 'D', 'E'});
    EXPECT_EQ(window.Memo()->toPlainText(), "CQ\nDE");
    PostSlowData({0x0D, 'X'});
    EXPECT_EQ(window.Memo()->toPlainText(), "CQ\nDE\nX");

    window.StartLog();
    ASSERT_TRUE(logic.IsLogging());
    EXPECT_EQ(window.StatusBar().NameText(), " dv.txt");
    PostSlowData({'7', '3'});
    // Counts from the start of the log, so the bytes already on screen are left out.
    EXPECT_EQ(window.StatusBar().SecondText(), " 2 bytes");

    // The answer decides close(): No keeps the window and the log, Yes ends both. Each attempt
    // asks once, which makes the two prompts counted below.
    prompts_.answer = [](const FakePrompts::Shown&) { return core::PromptAnswer::No; };
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(logic.IsLogging());
    prompts_.answer = [](const FakePrompts::Shown&) { return core::PromptAnswer::Yes; };
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(logic.IsLogging());
    ASSERT_EQ(prompts_.shown.size(), 2U);
    EXPECT_EQ(prompts_.shown[0].text, "The log is stopped.\r\nAre you sure?");
    EXPECT_EQ(prompts_.shown[0].buttons, core::PromptButtons::YesNo);
    EXPECT_EQ(prompts_.shown[0].icon, core::PromptIcon::Warning);
    EXPECT_EQ(window.StatusBar().NameText(), "");

    PostSlowData({'!'}); // closed: not shown
    // Closing keeps the text that was there.
    EXPECT_EQ(window.Memo()->toPlainText(), "CQ\nDE\nX73");
}

TEST_F(SlowDataWindowsTest, TerminalMenuHoldsTheLogViewAndSettingItems)
{
    slowdata::TerminalLogic logic(false, bus_);
    slowdata::indTerminalWin window(logic, prompts_);
    QStringList titles;
    // Lists each menu followed by its items. A separator has empty text, so it shows as the "||"
    // between Log and Close.
    for (QAction* menu : window.TerminalMenu()->actions()) {
        titles.append(menu->text());
        for (QAction* item : menu->menu()->actions())
            titles.append(item->text());
    }
    EXPECT_EQ(titles.join('|'), "&File|&Log...||&Close|&View|Buffer &Clear|&Option|&Setting...");

    window.Show();
    PostSlowData({'a', 'b'});
    window.TerminalMenu()->actions()[1]->menu()->actions()[0]->trigger();
    EXPECT_EQ(window.Memo()->toPlainText(), "");
    // The folder "missing" is never created, so opening the file fails.
    window.SetLogPathChooser([&] { return folder_ / "missing" / "dv.txt"; });
    window.StartLog();
    ASSERT_EQ(prompts_.shown.size(), 1U);
    EXPECT_EQ(prompts_.shown[0].text, "File error.\n\nCannot open the file.");
    EXPECT_FALSE(logic.IsLogging());
}

// The menu comes from its definition in the text table; its items run the
// terminal's cells as a user chooses them.
TEST_F(SlowDataWindowsTest, TerminalMenuItemsLogSetAndCloseWithLogCheckedWhileLogging)
{
    // Starts at 0 so that the 1 stored through the dialog is visible.
    core::Setting.dv.Termcrlf = 0;
    slowdata::TerminalLogic logic(false, bus_);
    slowdata::indTerminalWin window(logic, prompts_);
    window.SetLogPathChooser([&] { return folder_ / "dv.txt"; });
    window.Show();
    QMenu* file = window.TerminalMenu()->actions()[0]->menu();
    QAction* log = file->actions()[0];
    EXPECT_FALSE(log->isChecked());

    log->trigger();
    EXPECT_TRUE(logic.IsLogging());
    EXPECT_TRUE(log->isChecked());
    EXPECT_EQ(window.StatusBar().NameText(), " dv.txt");
    log->trigger();
    EXPECT_FALSE(logic.IsLogging());
    EXPECT_FALSE(log->isChecked());

    // The Setting item opens a modal dialog and returns when it closes, so the click has to be
    // queued first. The zero timer fires inside the dialog's own event loop; without it the
    // trigger below would wait for a user.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QComboBox*>()->setCurrentIndex(1);
        QTest::mouseClick(dialog->findChildren<QPushButton*>().front(), Qt::LeftButton);
    });
    window.TerminalMenu()->actions()[2]->menu()->actions()[0]->trigger();
    EXPECT_TRUE(logic.LineEndCrLf());
    EXPECT_EQ(core::Setting.dv.Termcrlf, 1);

    // The separator takes index 1, which puts Close at 2.
    file->actions()[2]->trigger();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(logic.IsShown());
}

} // namespace
