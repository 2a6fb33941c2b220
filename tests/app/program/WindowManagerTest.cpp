/*
 * Drives the window manager with fake windows and checks which of them it shows, hides, enables,
 * titles and places. A test registers just the roles it needs with Add(), sets flags on the fakes,
 * calls the manager and compares the set of visible roles. The arrangement, the model and the
 * fitted units are read from global state, so the fixture resets that around each test. The fake
 * editor records bank requests, and a listener on the event bus records event numbers.
 */
#include "FakeManagedWindow.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/RegistryHelper.h"
#include "app/core/Sys.h"
#include "app/program/ControlBarKeys.h"
#include "app/program/WindowManager.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"
#include "platform/Registry.h"
#include "support/FakeClock.h"
#include "support/ManualTimerService.h"
#include "support/ReceiverLogicFixture.h"
#include "support/TempSettings.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace program_testing {
namespace {

using program::WindowRole;
using R = WindowRole;
using Roles = std::set<R>;

class WindowManagerTest : public ::testing::Test, protected testing_support::TempSettings {
protected:
    WindowManagerTest()
    {
        testing_support::ResetReceiverLogicState();
        sheet::InstallEvMan(&bus);
        // The listener gets the address of events as its user pointer and must cast it back to the
        // same vector type.
        bus.AddListener([](void* user, const sheet::cmcEvent& event) {
            static_cast<std::vector<uint32_t>*>(user)->push_back(event.number);
        }, &events);
    }
    ~WindowManagerTest() override
    {
        // The bus is a member and ends with the fixture, so the global pointer to it is taken back
        // first.
        sheet::InstallEvMan(nullptr);
        testing_support::ResetReceiverLogicState();
    }

    FakeManagedWindow& Add(R role) { return AddFakeWindow(windows, manager, role, log); }

    Roles Visible() const
    {
        Roles shown;
        for (const auto& [role, window] : windows) {
            if (window->visible)
                shown.insert(role);
        }
        return shown;
    }

    testing_support::FakeClock clock;
    testing_support::ManualTimerService timers{clock};
    sheet::cmcEvMan bus{timers};
    std::vector<uint32_t> events;
    testing_support::RequestLog log;
    testing_support::FakeWindows editor;
    program::WindowManager manager{registry};
    FakeWindowsByRole windows;
};

// Each arrangement shows its own panels and hides the others', whatever
// came before; the component arrangement only the panels flagged open.
TEST_F(WindowManagerTest, ArrangementsShowTheirPanelsAndHideTheOthers)
{
    for (const R role : {R::Tune, R::Mode, R::MeterScan, R::Scope, R::Receiver, R::Compact})
        Add(role);
    // Of the four component panels two are flagged; the mode and meter panels must stay hidden in
    // arrangement 0.
    windows[R::Tune]->componentVisible = true;
    windows[R::Scope]->componentVisible = true;
    const std::map<int, Roles> shown = {
        {0, {R::Tune, R::Scope}}, {1, {R::Receiver}}, {2, {R::Compact}}};
    // The sequence goes through all six changes between two different arrangements, so a panel
    // left over from any of them would show.
    for (const int mode : {0, 1, 2, 0, 2, 1, 0}) {
        manager.SetPanelMode(mode);
        EXPECT_EQ(rxlogic::ControlBar.PanelMode, mode);
        EXPECT_EQ(Visible(), shown.at(mode)) << "arrangement " << mode;
    }
    // Another number changes nothing.
    manager.SetPanelMode(3);
    EXPECT_EQ(rxlogic::ControlBar.PanelMode, 0);
    EXPECT_EQ(Visible(), shown.at(0));
}

TEST_F(WindowManagerTest, ArrangementsSelectTheOperatedReceiversBankInTheEditor)
{
    // Different banks make the two requests distinguishable. The checks ask whether both were
    // made, not in which order.
    core::Sys[0].Bank = 4;
    core::Sys[1].Bank = 9;
    core::Common.Main = 0;
    manager.SetPanelMode(1);
    core::Common.Main = 1;
    manager.SetPanelMode(0);
    EXPECT_TRUE(editor.Has("SelectBank(9)"));
    EXPECT_TRUE(editor.Has("SelectBank(4)"));
}

TEST_F(WindowManagerTest, TheComponentArrangementWithNoPanelFlaggedShowsNone)
{
    for (const R role : {R::Tune, R::Mode, R::MeterScan, R::Scope, R::Receiver})
        Add(role);
    // Goes to another arrangement first, so that the receiver panel is visible and has to be
    // hidden again.
    manager.SetPanelMode(1);
    manager.SetPanelMode(0);
    EXPECT_TRUE(Visible().empty());
}

// Roles nobody registered are empty places: every operation passes them by.
TEST_F(WindowManagerTest, RolesWithoutAWindowAreSkipped)
{
    FakeManagedWindow& scope = Add(R::Scope);
    scope.componentVisible = true;
    // Ends on arrangement 0, the one in which the flagged scope panel is shown.
    for (const int mode : {1, 2, 0})
        manager.SetPanelMode(mode);
    EXPECT_TRUE(scope.visible);
    manager.ToggleWindow(R::MemCh);
    manager.HideAllWindows();
    manager.ShowPanelsAfterPowerOn();
    // Scope is disabled or not depending on this number, while the empty roles are passed by in
    // either case.
    manager.DisableWindowsExcept(0);
    manager.EnableAllWindows();
    manager.UpdateWindowTitles("T");
    manager.RestorePlacements({{0, 0, 800, 600}});
    EXPECT_EQ(manager.Window(R::MemCh), nullptr);
    EXPECT_FALSE(manager.IsVisible(R::MemCh));
    EXPECT_TRUE(scope.visible);
}

// Power-off hides everything; power-on brings back the arrangement's panels
// and the editors and panels that were open, not the ones that were closed.
TEST_F(WindowManagerTest, PowerOnReopensWhatPowerOffHid)
{
    core::Common.mtype = core::ModelDual;
    // The SUB decoder window needs both this unit and the dual-receiver model to be reopened.
    rxlogic::ControlBar.Units.Dtmf2 = 1;
    for (const R role : {R::Tune, R::Mode, R::Scope, R::Receiver, R::Dsp, R::Dtmf, R::DtmfSub, R::MemCh, R::Mcm,
                         R::McmBox, R::ShortCut, R::Clone, R::Tsql})
        Add(role);
    manager.SetPanelMode(0);
    for (const R role : {R::Tune, R::Scope, R::Dsp, R::DtmfSub, R::MemCh, R::ShortCut, R::Tsql})
        windows[role]->Show();
    // The clone window is never shown here; its own wish to reopen is enough to bring it up at
    // power-on.
    windows[R::Clone]->reopens = true;

    manager.HideAllWindows();
    EXPECT_TRUE(Visible().empty());
    // The open sheet editors commit their edits.
    EXPECT_EQ(events, std::vector<uint32_t>{sheet::EvCommitEdits});
    // The component panels keep their flags through it.
    EXPECT_TRUE(windows[R::Tune]->componentVisible);

    manager.ShowPanelsAfterPowerOn();
    // The shortcut and tone squelch windows were open too but are not among those reopened. The
    // mode panel was not open, and the receiver panel belongs to another arrangement.
    EXPECT_EQ(Visible(), (Roles{R::Tune, R::Scope, R::Dsp, R::DtmfSub, R::MemCh, R::Clone}));

    // The next time without the SUB decoder, on the single-receiver model,
    // and with the DSP panel kept closed.
    manager.HideAllWindows();
    // Both windows were open when hidden just now, so the missing unit must keep DtmfSub closed
    // and KeepClosed() the DSP panel.
    rxlogic::ControlBar.Units.Dtmf2 = 0;
    manager.KeepClosed(R::Dsp);
    manager.ShowPanelsAfterPowerOn();
    EXPECT_EQ(Visible(), (Roles{R::Tune, R::Scope, R::MemCh, R::Clone}));
}

TEST_F(WindowManagerTest, TheSubDtmfWindowStaysClosedOnTheSingleReceiverModel)
{
    core::Common.mtype = core::ModelSingle;
    // The unit is present, so the model alone decides.
    rxlogic::ControlBar.Units.Dtmf2 = 1;
    Add(R::DtmfSub).Show();
    manager.HideAllWindows();
    manager.ShowPanelsAfterPowerOn();
    EXPECT_FALSE(windows[R::DtmfSub]->visible);
}

// A link failure notes what is open without hiding it.
TEST_F(WindowManagerTest, RememberingNotesTheOpenPanelsWithoutHidingThem)
{
    Add(R::Dtmf).Show();
    Add(R::Dsp);
    manager.RememberVisiblePanels();
    EXPECT_TRUE(windows[R::Dtmf]->visible);
    EXPECT_TRUE(manager.WasVisible(R::Dtmf));
    EXPECT_FALSE(manager.WasVisible(R::Dsp));
}

TEST_F(WindowManagerTest, TheCloneTransferDisablesEveryWindowAndEnablesThemAgain)
{
    for (const R role : {R::ControlBar, R::Scope, R::MemCh, R::ReceiveCallP25})
        Add(role);
    // WindowRoleCount is no window's role, so no window is excepted.
    manager.DisableWindowsExcept(program::WindowRoleCount);
    for (const auto& [role, window] : windows)
        EXPECT_FALSE(window->enabled);
    manager.EnableAllWindows();
    for (const auto& [role, window] : windows)
        EXPECT_TRUE(window->enabled);
    // Given a real role number, the same call leaves that window enabled.
    manager.DisableWindowsExcept(static_cast<int>(R::MemCh));
    EXPECT_TRUE(windows[R::MemCh]->enabled);
    EXPECT_FALSE(windows[R::Scope]->enabled);
}

TEST_F(WindowManagerTest, TitlesFollowTheModel)
{
    for (const R role : {R::ControlBar, R::Scope, R::DtmfMes, R::MemCh})
        Add(role);
    manager.UpdateWindowTitles("ZN-DYXVora");
    EXPECT_EQ(windows[R::ControlBar]->title, "ZN-DYXVora");
    EXPECT_EQ(windows[R::Scope]->title, "ZN-DYXVora");
    EXPECT_EQ(windows[R::DtmfMes]->title, "ZN-DYXVora DTMF Decode Message");
    // A window outside the titled ones keeps the title it had, here none.
    EXPECT_EQ(windows[R::MemCh]->title, "");
}

// A menu key's window: shown when hidden, hidden when shown; a component
// panel hidden so is no longer flagged for its arrangement; a window that
// refuses to go stays.
TEST_F(WindowManagerTest, ToggleShowsHidesAndForgetsTheComponentFlag)
{
    FakeManagedWindow& scope = Add(R::Scope);
    manager.ToggleWindow(R::Scope);
    EXPECT_TRUE(scope.visible);
    EXPECT_TRUE(scope.componentVisible);
    // Cleared so that the bit checked below comes from hiding the panel.
    core::RefreshFlags = 0;
    manager.ToggleWindow(R::Scope);
    EXPECT_FALSE(scope.visible);
    EXPECT_FALSE(scope.componentVisible);
    EXPECT_TRUE(core::RefreshFlags & core::RefreshFlagBit);

    FakeManagedWindow& terminal = Add(R::Terminal);
    terminal.visible = true;
    // The fake answers the question whether it may go with no, so the toggle must leave it
    // visible.
    terminal.hideConfirmed = false;
    manager.ToggleWindow(R::Terminal);
    EXPECT_TRUE(terminal.visible);
    // A log entry begins with the window's role number, here 33 for the terminal.
    EXPECT_TRUE(log.Has("33 ConfirmHide"));
}

// The panels' places as stored, kept on the work areas.
struct PlaceCase {
    const char* name;
    // When false, nothing is written to the registry and the scope gets its default place and is
    // flagged open.
    bool stored;
    // Places may be negative; they are stored as unsigned 32-bit values, so -3000 is written as
    // 4294964296 and must be read back as signed.
    int left;
    int top;
    // The first area is the primary screen, to which a panel outside all of them is moved.
    program::WorkAreas areas;
    core::WindowRect expected;
};

class RestorePlacementsTest : public WindowManagerTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(RestorePlacementsTest, PutsTheScopeWhereItWasKeptOnAScreen)
{
    const PlaceCase& c = GetParam();
    const std::string key = program::Key("\\Display\\console\\compo\\scope");
    if (c.stored) {
        registry.RegWriteInt(program::kUser, key, "Left", static_cast<uint32_t>(c.left));
        registry.RegWriteInt(program::kUser, key, "Top", static_cast<uint32_t>(c.top));
        registry.RegWriteInt(program::kUser, key, "Visible", 0);
    }
    FakeManagedWindow& scope = Add(R::Scope);
    // The size is the window's own and must come through unchanged; only the left and top edges
    // are restored.
    scope.geometry = {0, 0, 645, 174};
    manager.RestorePlacements(c.areas);
    EXPECT_EQ(scope.geometry, c.expected);
    // A stored case writes Visible as 0, so its flag ends false; without stored values it ends
    // true.
    EXPECT_EQ(scope.componentVisible, !c.stored);
}

// A place is kept if the panel still lies partly on some area: 1200 + 645 runs past 1280 but
// stays. One beyond them all is moved until it fits the primary: 5000 becomes 1280 - 645 = 635 and
// -3000 becomes 0. In the last case the area starts at 30, so the top becomes 30 and not 0.
const PlaceCase kPlaceCases[] = {
    {"NeverStoredTakesItsDefaultSpot", false, 0, 0, {{0, 0, 1280, 1024}}, {79, 522, 645, 174}},
    {"OnTheScreenStaysWhereItWas", true, 200, 300, {{0, 0, 1280, 1024}}, {200, 300, 645, 174}},
    {"PartlyOffTheScreenKeepsACornerOnIt", true, 1200, 100, {{0, 0, 1280, 1024}}, {1200, 100, 645, 174}},
    {"OffEveryScreenComesWhollyOntoThePrimary", true, 5000, -3000, {{0, 0, 1280, 1024}, {1280, 0, 1024, 768}},
     {635, 0, 645, 174}},
    {"OnTheSecondScreenStaysThere", true, 1500, 200, {{0, 0, 1280, 1024}, {1280, 0, 1024, 768}},
     {1500, 200, 645, 174}},
    {"AboveAndLeftOfEveryScreen", true, -4000, -4000, {{0, 30, 1280, 994}}, {0, 30, 645, 174}},
};

// The case names become test names and must stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Places, RestorePlacementsTest, ::testing::ValuesIn(kPlaceCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(WindowManagerTest, RestoreReadsTheDspPanelsShownFlag)
{
    // Stored before the restore, which puts it into the note that WasVisible() reads.
    registry.RegWriteInt(program::kUser, program::Key("\\Display\\dsp"), "Visible", 1);
    Add(R::Dsp);
    manager.RestorePlacements({{0, 0, 1280, 1024}});
    EXPECT_TRUE(manager.WasVisible(R::Dsp));
}

} // namespace
} // namespace program_testing
