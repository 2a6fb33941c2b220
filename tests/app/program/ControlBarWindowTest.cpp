#include "ControlBarFormFixture.h"

#include "app/core/ChangeFlags.h"
#include "app/core/ModelKind.h"
#include "app/core/Ram.h"
#include "app/core/RegistryHelper.h"
#include "app/display/LcdEngine.h"
#include "app/panels/KeyCodes.h"
#include "app/program/ControlBarKeys.h"
#include "app/program/gui/ComponentPanels.h"
#include "app/program/gui/QtManagedWindow.h"
#include "app/program/gui/RecordWindows.h"
#include "app/program/gui/TForm1.h"
#include "app/program/gui/TFormOpening.h"
#include "app/program/WindowManager.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"
#include "app/widgets/HintHidePause.h"
#include "platform/Registry.h"
#include "support/FakePrompts.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QHelpEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

// The control bar's window with its menu keys and menus, and the component
// panels it manages: the real windows under Qt's offscreen platform.
namespace program_testing {
namespace {

using namespace panels;
using program::WindowRole;

class ControlBarWindowTest : public ControlBarFormTest {
protected:
    ControlBarWindowTest() : ControlBarFormTest(core::ModelDual) {}
    ~ControlBarWindowTest() override
    {
        opening_.reset();
        panels_.reset();
    }

    void Build(int model)
    {
        panels_.reset();
        MakeForm(model);
    }

    // The panels as the start-up makes them: made, then placed where they
    // were kept.
    void MakePanels()
    {
        panels_ = std::make_unique<program::ComponentPanels>(*form_, prompts_);
        form_->Windows().RestorePlacements(program::ScreenWorkAreas());
    }

    core::RegistryHelper registry() { return core::RegistryHelper(store_); }

    // The clone editor's current folder, for windows made without the editor.
    digital::SharedFolder CloneFolder()
    {
        return {[this] { return cloneFolder_; }, [this](const std::filesystem::path& f) { cloneFolder_ = f; }};
    }

    // The splash and about window on this control bar, its pause cut short.
    void MakeOpening(std::function<program::OpeningContent::Receiver()> receiver, std::function<void()> startUp)
    {
        program::ControlBarLogic& logic = form_->Logic();
        opening_.emplace(program::TFormOpening::Hooks{[&logic] { return logic.GetAppTitle(); }, std::move(receiver),
                                                      std::move(startUp), [this] { form_->show(); }},
                         false, 1);
    }

    // The digital menu's "DV Terminal Window", chosen as the user does.
    void ChooseTerminal()
    {
        form_->FillDigitalMenu();
        QAction* entry = form_->DigitalMenu().actions()[2];
        ASSERT_EQ(entry->text(), "DV Terminal Window");
        entry->trigger();
    }

    testing_support::FakePrompts prompts_;
    std::filesystem::path cloneFolder_;
    std::unique_ptr<program::ComponentPanels> panels_;
    std::optional<program::TFormOpening> opening_;
};

TEST_F(ControlBarWindowTest, TheBarAndItsKeysFollowTheModel)
{
    for (const int model : {core::ModelSingle, core::ModelDual}) {
        Build(model);
        const bool dual = model == core::ModelDual;
        EXPECT_EQ(form_->size(), QSize(79, dual ? 397 : 271));
        int shown = 0;
        for (uint16_t code = KeyMenuPower; code <= KeyLcdSub; ++code)
            shown += form_->MenuKey(code)->isVisibleTo(form_.get()) ? 1 : 0;
        EXPECT_EQ(shown, dual ? 20 : 14);
        EXPECT_EQ(form_->MenuKey(KeyMenuDsp)->geometry(), dual ? QRect(7, 162, 31, 31) : QRect(41, 128, 31, 31));
        EXPECT_EQ(form_->MenuKey(KeyMenuDtmfMain)->toolTip(), dual ? "DTMF [MAIN]" : "DTMF");
        EXPECT_FALSE(form_->MenuKey(KeyMenuPower)->Picture().isNull());
    }
}

// The cursor on a key of the bar on the screen lights it at the next LCD
// update; off it, the key is as before.
TEST_F(ControlBarWindowTest, AHoveredKeyLightsUntilTheCursorLeaves)
{
    form_->show();
    program::MenuKeyImage* key = form_->MenuKey(KeyMenuMemory);
    const QImage resting = key->Picture();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(key, &enter);
    EXPECT_EQ(display::HoverKey, KeyMenuMemory);
    display::TimerLcd(core::RefreshFlagBit);
    EXPECT_NE(key->Picture(), resting);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(key, &leave);
    EXPECT_EQ(display::HoverKey, display::NoHoverKey);
    display::TimerLcd(core::RefreshFlagBit);
    EXPECT_EQ(key->Picture(), resting);
}

// A key's hint hides after the application's hint hide pause, whatever the
// length of its text.
TEST_F(ControlBarWindowTest, AKeysHintHidesAfterTheHintHidePause)
{
    const widgets::HintHidePause hintHidePause;
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    program::MenuKeyImage* key = form_->MenuKey(KeyMenuMemory);
    const QPoint at = key->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, key->mapToGlobal(at));
    QApplication::sendEvent(key, &help);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), key->toolTip());
    std::vector<int> intervals;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel")) {
            for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(window))
                intervals.push_back(timer.interval);
        }
    }
    EXPECT_NE(std::find(intervals.begin(), intervals.end(), widgets::HintHidePauseMs), intervals.end());
    QToolTip::hideText();
}

// A click on an arrangement key lights it and, from the deferred-action
// timer, hands the arrangement to the window management.
TEST_F(ControlBarWindowTest, AnArrangementKeyTakesEffectFromTheTimer)
{
    rxlogic::ControlBar.LinkPowered = 1;
    QTest::mouseClick(form_->MenuKey(KeyMenuCompact), Qt::LeftButton);
    EXPECT_EQ(form_->Menu().ArrangementRequest(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return hooks_.Has("ApplyPanelMode(2)"); }));
    // A key clicked while the receiver is off does nothing.
    rxlogic::ControlBar.LinkPowered = 0;
    QTest::mouseClick(form_->MenuKey(KeyMenuReceiver), Qt::LeftButton);
    QTest::qWait(20);
    EXPECT_FALSE(hooks_.Has("ApplyPanelMode(1)"));
}

// The real band scope through the three arrangements, its component menu
// entry, and its place kept from one start to the next.
TEST_F(ControlBarWindowTest, TheScopeFollowsTheArrangementsTheMenuAndKeepsItsPlace)
{
    MakePanels();
    program::WindowManager& windows = form_->Windows();
    scope::TFormScope& scope = panels_->Scope();
    ASSERT_EQ(windows.Window(WindowRole::Scope) != nullptr, true);
    EXPECT_TRUE(scope.ComponentVisible());
    for (const int mode : {0, 1, 2, 0, 2, 1, 0}) {
        windows.SetPanelMode(mode);
        EXPECT_EQ(scope.isVisible(), mode == 0) << mode;
    }

    form_->FillComponentMenu();
    const QList<QAction*> entries = form_->ComponentMenu().actions();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[3]->text(), "&Scope");
    for (const QAction* entry : entries)
        EXPECT_TRUE(entry->isEnabled()) << entry->text().toStdString();
    entries[3]->trigger();
    EXPECT_FALSE(scope.isVisible());
    windows.SetPanelMode(1);
    windows.SetPanelMode(0);
    EXPECT_FALSE(scope.isVisible());
    form_->FillComponentMenu();
    form_->ComponentMenu().actions()[3]->trigger();
    EXPECT_TRUE(scope.isVisible());

    scope.move(123, 45);
    panels_.reset();
    const std::string key = program::Key("\\Display\\console\\compo\\scope");
    EXPECT_EQ(registry().RegReadPosition(program::kUser, key, "Left"), 123);
    EXPECT_EQ(registry().RegReadPosition(program::kUser, key, "Top"), 45);
    MakePanels();
    EXPECT_EQ(panels_->Scope().pos(), QPoint(123, 45));
    EXPECT_TRUE(panels_->Scope().ComponentVisible());
}

// The component menu that the Compo key opens in the component arrangement
// ticks each panel while it shows: the panel's close key and the menu's own
// entry clear the tick, showing the panel again sets it.
TEST_F(ControlBarWindowTest, TheComponentMenuTicksThePanelsThatShow)
{
    MakePanels();
    rxlogic::ControlBar.LinkPowered = 1;
    rxlogic::ControlBar.PanelMode = rxlogic::PanelComponents;
    form_->Windows().SetPanelMode(0);
    QMenu& menu = form_->ComponentMenu();
    const auto ticks = [&] {
        QTest::mouseClick(form_->MenuKey(KeyMenuCompo), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }, 5000)) << "the component menu did not open";
        std::vector<bool> ticked;
        for (const QAction* entry : menu.actions())
            ticked.push_back(entry->isChecked());
        menu.hide();
        return ticked;
    };
    using Ticks = std::vector<bool>;
    EXPECT_EQ(ticks(), (Ticks{true, true, true, true}));

    QTest::mouseClick(&panels_->Mode().CloseImage(), Qt::LeftButton);
    ASSERT_FALSE(panels_->Mode().isVisible());
    EXPECT_EQ(ticks(), (Ticks{true, false, true, true}));

    menu.actions()[3]->trigger();
    ASSERT_FALSE(panels_->Scope().isVisible());
    EXPECT_EQ(ticks(), (Ticks{true, false, true, false}));

    menu.actions()[1]->trigger();
    ASSERT_TRUE(panels_->Mode().isVisible());
    EXPECT_EQ(ticks(), (Ticks{true, true, true, false}));
}

// Power-off hides the scope, power-on brings it back; the window
// management reaches the control bar's title too.
TEST_F(ControlBarWindowTest, PowerOffHidesAndPowerOnReopensTheScope)
{
    MakePanels();
    program::WindowManager& windows = form_->Windows();
    windows.SetPanelMode(0);
    ASSERT_TRUE(panels_->Scope().isVisible());
    windows.HideAllWindows();
    EXPECT_FALSE(panels_->Scope().isVisible());
    windows.ShowPanelsAfterPowerOn();
    EXPECT_TRUE(panels_->Scope().isVisible());
    windows.UpdateWindowTitles("ZN-DYXKest");
    EXPECT_EQ(panels_->Scope().windowTitle(), "ZN-DYXKest");
    EXPECT_EQ(form_->windowTitle(), "ZN-DYXKest");
}

// The digital menu opens the windows of digital receptions as they are
// ready, ticks the ones that show, and hides a window chosen again.
TEST_F(ControlBarWindowTest, TheDigitalMenuReachesTheRecordWindows)
{
    program::RecordWindows records(*form_, prompts_, folder_ / "data", CloneFolder());
    rxlogic::ControlBar.Units.Dstar = 1;
    core::Ram.DvOption = 1;
    form_->FillDigitalMenu();
    QList<QAction*> entries = form_->DigitalMenu().actions();
    ASSERT_EQ(entries.size(), 6);
    EXPECT_EQ(entries[1]->text(), "DV Message");
    EXPECT_TRUE(entries[1]->isVisible() && entries[1]->isEnabled());
    EXPECT_FALSE(entries[4]->isVisible());
    EXPECT_FALSE(entries[3]->isVisible());
    entries[1]->trigger();
    program::ManagedWindow* messages = form_->Windows().Window(WindowRole::Message);
    ASSERT_NE(messages, nullptr);
    EXPECT_TRUE(messages->IsVisible());
    form_->FillDigitalMenu();
    entries = form_->DigitalMenu().actions();
    EXPECT_TRUE(entries[1]->isChecked());
    EXPECT_FALSE(entries[0]->isChecked());
    entries[1]->trigger();
    EXPECT_FALSE(messages->IsVisible());
}

// The terminal hidden from the digital menu is only out of sight: it keeps
// taking the slow data that comes, and shows it when shown again.
TEST_F(ControlBarWindowTest, TheTerminalHiddenFromTheDigitalMenuKeepsTakingSlowData)
{
    program::RecordWindows records(*form_, prompts_, folder_ / "data", CloneFolder());
    rxlogic::ControlBar.Units.Dstar = 1;
    core::Ram.DvOption = 1;
    ChooseTerminal();
    program::ManagedWindow* terminal = form_->Windows().Window(WindowRole::Terminal);
    ASSERT_NE(terminal, nullptr);
    EXPECT_TRUE(terminal->IsVisible());
    ChooseTerminal();
    EXPECT_FALSE(terminal->IsVisible());
    EXPECT_TRUE(prompts_.shown.empty());

    const uint8_t slowData[] = {'C', 'Q'};
    sheet::EvMan().PostData(sheet::EvSlowData, slowData, sizeof slowData);
    const QPlainTextEdit* memo = records.Terminal().Memo();
    EXPECT_TRUE(QTest::qWaitFor([memo] { return memo->toPlainText() == QStringLiteral("CQ"); }, 5000))
        << memo->toPlainText().toStdString();
    ChooseTerminal();
    EXPECT_TRUE(terminal->IsVisible());
}

// Hiding the terminal from the digital menu while its log runs asks first:
// No keeps the window and the log, Yes hides the window and so ends the log.
TEST_F(ControlBarWindowTest, TheDigitalMenuAsksBeforeItHidesTheTerminalWhileItsLogRuns)
{
    program::RecordWindows records(*form_, prompts_, folder_ / "data", CloneFolder());
    rxlogic::ControlBar.Units.Dstar = 1;
    core::Ram.DvOption = 1;
    const std::string question = "The log is stopped.\r\nAre you sure?";
    ChooseTerminal();
    slowdata::indTerminalWin& window = records.Terminal();
    ASSERT_TRUE(window.isVisible());
    window.SetLogPathChooser([this] { return folder_ / "terminal.log"; });
    window.StartLog();

    prompts_.answer = [](const auto&) { return core::PromptAnswer::No; };
    ChooseTerminal();
    EXPECT_EQ(prompts_.TakeTexts(), std::vector<std::string>{question});
    EXPECT_TRUE(window.isVisible());

    prompts_.answer = [](const auto&) { return core::PromptAnswer::Yes; };
    ChooseTerminal();
    EXPECT_EQ(prompts_.TakeTexts(), std::vector<std::string>{question});
    EXPECT_FALSE(window.isVisible());

    ChooseTerminal();
    ChooseTerminal();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(prompts_.shown.empty());
}

TEST_F(ControlBarWindowTest, TheSplashRunsTheStartUpOncePaintedThenHandsOverToTheControlBar)
{
    int startUps = 0;
    bool splashOnScreen = false;
    MakeOpening([] { return program::OpeningContent::Receiver{}; },
                [&] {
                    ++startUps;
                    splashOnScreen = opening_->isVisible();
                });
    auto* ok = opening_->findChild<QPushButton*>("btOk");
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(opening_->isVisible());
    EXPECT_FALSE(form_->isVisible());

    ASSERT_TRUE(QTest::qWaitFor([this] { return opening_->StartUpDone(); }, 20000));
    EXPECT_EQ(startUps, 1);
    EXPECT_TRUE(splashOnScreen);
    EXPECT_FALSE(opening_->isVisible());
    EXPECT_TRUE(form_->isVisible());
    EXPECT_FALSE(ok->isHidden());
    EXPECT_EQ(opening_->size(), QSize(600, 400));
    EXPECT_EQ(ok->geometry(), QRect(262, 333, 75, 25));
    // Shaped like its picture: the white outside the rounded panel is left out.
    EXPECT_FALSE(opening_->mask().contains(QPoint(0, 0)));
    EXPECT_FALSE(opening_->mask().contains(QPoint(0, 399)));
    EXPECT_TRUE(opening_->mask().contains(QPoint(300, 200)));
    QTest::qWait(50);
    EXPECT_EQ(startUps, 1);
}

TEST_F(ControlBarWindowTest, TheAboutMenuShowsTheBoxModallyUntilOk)
{
    program::OpeningContent::Receiver receiver;
    MakeOpening([&receiver] { return receiver; }, [] {});
    ASSERT_TRUE(QTest::qWaitFor([this] { return opening_->StartUpDone(); }, 20000));
    program::QtManagedWindow about(*opening_, {});
    const program::ScopedRegistration registered(form_->Windows(), {{WindowRole::Opening, about}});
    auto* ok = opening_->findChild<QPushButton*>("btOk");

    // Opened from the menu; answers each showing with what it saw, then OK.
    struct Seen {
        bool modal = false;
        bool receiverLines = false;
        std::string line2;
    };
    std::vector<Seen> seen;
    const auto openFromMenu = [&] {
        QTimer::singleShot(0, opening_.operator->(), [&] {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&*opening_));
            opening_->repaint();
            const program::OpeningContent& content = opening_->Content();
            seen.push_back({opening_->isModal() && opening_->isVisible(), content.ReceiverLinesShown(), content.Line2()});
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        form_->FillAboutMenu();
        const QList<QAction*> entries = form_->AboutMenu().actions();
        ASSERT_EQ(entries.size(), 1);
        entries[0]->trigger();
    };

    openFromMenu();
    receiver = {true, false, "ABC", 0x0123ABCD};
    openFromMenu();
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_TRUE(seen[0].modal);
    EXPECT_FALSE(seen[0].receiverLines);
    EXPECT_TRUE(seen[1].receiverLines);
    EXPECT_EQ(seen[1].line2, "ABC   Version 1.23");
    EXPECT_EQ(opening_->result(), QDialog::Accepted);
    EXPECT_FALSE(opening_->isVisible());
    EXPECT_FALSE(opening_->Content().ReceiverLinesShown());
    EXPECT_EQ(opening_->windowTitle().toStdString(), form_->Logic().GetAppTitle());
}

} // namespace
} // namespace program_testing
