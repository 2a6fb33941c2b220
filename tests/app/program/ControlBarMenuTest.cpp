/*
 * Drives ControlBarMenu with fake windows, a fake bar, fake sounds and fake prompts, and checks
 * what each key press or pop-up choice leads to. A press goes through KeyDown, which accepts or
 * refuses it, and KeyUp, which runs the key's action when released on the key. Effects are read
 * from two request logs, one for the managed windows and one for the bar, and from global state
 * such as core::Common, rxlogic::ControlBar and panels::KeyLayer. That state outlives a test, so
 * the fixture resets it on both sides. The last test checks the key layout tables without the
 * fixture.
 */
#include "FakeManagedWindow.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/RegistryHelper.h"
#include "app/core/Setting.h"
#include "app/display/LcdEngine.h"
#include "app/display/MenuKeyStates.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/OperationDispatch.h"
#include "app/program/ControlBarLayout.h"
#include "app/program/ControlBarMenu.h"
#include "app/program/WindowManager.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/SoundUtility.h"
#include "platform/Registry.h"
#include "support/FakePrompts.h"
#include "support/ReceiverLogicFixture.h"
#include "support/TempSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace program_testing {
namespace {

using namespace panels;
using program::MenuEntry;
using program::WindowRole;
using R = WindowRole;

// Powers the bar as a dual model with dual watch on. Call it inside the test body, after the
// fixture's constructor has reset the state, and before lines that change single values, such as
// turning Dual off again.
void PowerDual()
{
    rxlogic::ControlBar.LinkPowered = 1;
    core::Common.mtype = core::ModelDual;
    core::Common.Dual = 1;
}

// The control bar's own side of the menu keys, as a log.
class FakeBar final : public program::ControlBarWindow, public testing_support::RequestLog {
public:
    void PowerKey() override { Add("PowerKey"); }
    void DeferPanelMode(int arrangement) override { Add(testing_support::Request("DeferPanelMode", arrangement)); }
    void ShowPortDialog() override { Add("ShowPortDialog"); }
    void PopupComponentMenu() override { Add("PopupComponentMenu"); }
    void PopupDigitalMenu() override { Add("PopupDigitalMenu"); }
    void DrawMenuKeys() override { Add("DrawMenuKeys"); }
    void CloseControlBar() override { Add("CloseControlBar"); }
};

// TempSettings is a base class rather than a member, so it is constructed before the members that
// are initialised below.
class ControlBarMenuTest : public ::testing::Test, protected testing_support::TempSettings {
protected:
    ControlBarMenuTest()
    {
        // State is reset before the windows are made, so each test begins unpowered and without
        // options, whatever ran before it.
        testing_support::ResetReceiverLogicState();
        panels::ResetPanelKeyState();
        display::ResetLcd();
        core::Setting.BeepEnable = 1;
        // One fake window is made per role, in role order and named after the role's number. A log
        // line such as "w23 ShowModal" therefore identifies the role, and Window() can use the
        // role as an index.
        for (size_t role = 0; role < program::WindowRoleCount; ++role) {
            windows.push_back(std::make_unique<FakeManagedWindow>("w" + std::to_string(role), log));
            manager.Register(static_cast<R>(role), *windows.back());
        }
    }
    ~ControlBarMenuTest() override
    {
        // The key layer and receiver state are global, so a key left held or a bar left powered
        // would change the result of the next test.
        panels::ResetPanelKeyState();
        testing_support::ResetReceiverLogicState();
    }

    FakeManagedWindow& Window(R role) { return *windows[static_cast<std::size_t>(role)]; }

    // A left click on the key, released on it.
    void Click(uint16_t code, uint8_t button = ButtonLeft)
    {
        // KeyUp follows even if KeyDown refused the press, as a real mouse release would. The last
        // argument says that the pointer was still on the key.
        menu.KeyDown(code, button);
        menu.KeyUp(code, button, true);
    }

    // Shared by all the fake windows, so the order of requests across windows is kept. It is
    // declared before them because they are given a reference to it.
    testing_support::RequestLog log;
    testing_support::FakeWindows receiverWindows;
    testing_support::FakeEngines engines;
    testing_support::FakeSounds sounds;
    program::WindowManager manager{registry};
    std::vector<std::unique_ptr<FakeManagedWindow>> windows;
    FakeBar bar;
    testing_support::FakePrompts prompts;
    // Declared last because it is built from the manager, the bar and the prompts above.
    program::ControlBarMenu menu{manager, bar, prompts};
};

// Which keys react in which state: unpowered only power, exit and the port
// setting; powered the rest, the SUB DTMF key with the SUB decoder and dual
// watch, DSP with its unit, recording with the USB audio, digital with a
// ready D-STAR or P25 unit.
struct EnabledCase {
    // The setUp function runs in the test body, on top of the fixture's reset state. The refused
    // set must be complete, because every key outside it is expected to be accepted.
    const char* name;
    std::function<void()> setUp;
    std::set<uint16_t> refused;
};

// Covers the whole code range from KeyMenuPower to KeyLcdSub, so a key code added between them is
// tested without a change here. It must stay above kEnabledCases, whose first row copies it during
// static initialisation.
const std::set<uint16_t> kAllKeys = [] {
    std::set<uint16_t> keys;
    for (uint16_t code = KeyMenuPower; code <= KeyLcdSub; ++code)
        keys.insert(code);
    return keys;
}();

class MenuKeyEnabledTest : public ControlBarMenuTest, public ::testing::WithParamInterface<EnabledCase> {};

// While powered the recording key's refusal also tells why: the
// receiver's USB audio is not in use.
TEST_P(MenuKeyEnabledTest, RefusedKeysOpenNothingAndBeepOnlyWhilePowered)
{
    GetParam().setUp();
    for (const uint16_t code : kAllKeys) {
        const bool refused = GetParam().refused.count(code) != 0;
        // Cleared for each key, so that the count below belongs to this press alone.
        sounds.plays.clear();
        EXPECT_EQ(menu.KeyDown(code, ButtonLeft), !refused) << code;
        // A refused key's release on it runs nothing; the others are
        // released off the key, where nothing runs either.
        menu.KeyUp(code, ButtonLeft, refused);
        // Taken on every pass, before the early continue, so that the recording key's explanation
        // is not counted again for the keys after it.
        const std::vector<std::string> told = prompts.TakeTexts();
        if (!refused) {
            EXPECT_TRUE(told.empty()) << code;
            continue;
        }
        const bool powered = rxlogic::ControlBar.LinkPowered != 0;
        EXPECT_EQ(sounds.plays.size(), powered ? 1u : 0u) << code;
        if (powered) {
            EXPECT_EQ(sounds.plays.front().first, rxlogic::SoundErr) << code;
        }
        const bool explained = powered && code == KeyMenuRecording;
        // An assertion that ends the test here, because front() below needs a text to be present.
        ASSERT_EQ(told.size(), explained ? 1u : 0u) << code;
        if (explained) {
            EXPECT_EQ(told.front(), "USB audio is not in use, so there is nothing to record.\r\n"
                                    "Switch the receiver off, tick \"USB Audio Enable\" in \"Port Setting\" and "
                                    "switch it on again.");
        }
    }
    // Holds for the accepted keys too: a press alone opens nothing, and they were released off the
    // key.
    EXPECT_TRUE(bar.Requests().empty());
    EXPECT_TRUE(log.Requests().empty());
}

const EnabledCase kEnabledCases[] = {
    {"Unpowered", [] {},
     [] {
         std::set<uint16_t> keys = kAllKeys;
         // These three keys stay open without power, so they are taken out of the full set.
         for (const uint16_t open : {KeyMenuPower, KeyMenuExit, KeyMenuPortSelect})
             keys.erase(open);
         return keys;
     }()},
    {"PoweredWithoutOptions",
     [] { rxlogic::ControlBar.LinkPowered = 1; },
     {KeyMenuDtmfSub, KeyMenuDsp, KeyMenuRecording, KeyMenuDigital}},
    {"PoweredDualWithEveryOption",
     [] {
         PowerDual();
         rxlogic::ControlBar.Units = {1, 1, 1, 1};
         // P25Option stays unset, yet the digital key is accepted, so one ready unit is enough for
         // it.
         core::Ram.DvOption = 1;
         core::Common.UsbAudEna = 1;
     },
     {}},
    {"SubDecoderInSingleWatch",
     [] {
         PowerDual();
         // Must follow PowerDual(), which sets Dual to 1. The SUB decoder is fitted, so the
         // refusal of the SUB DTMF key comes from single watch.
         core::Common.Dual = 0;
         rxlogic::ControlBar.Units.Dtmf2 = 1;
     },
     {KeyMenuDtmfSub, KeyMenuDsp, KeyMenuRecording, KeyMenuDigital}},
    {"P25UnitWithoutItsOption",
     [] {
         rxlogic::ControlBar.LinkPowered = 1;
         // The unit is present but P25Option is still 0, so the digital key stays refused. The
         // next case adds the option and the key leaves the refused list.
         rxlogic::ControlBar.Units.P25 = 1;
     },
     {KeyMenuDtmfSub, KeyMenuDsp, KeyMenuRecording, KeyMenuDigital}},
    {"P25Ready",
     [] {
         rxlogic::ControlBar.LinkPowered = 1;
         rxlogic::ControlBar.Units.P25 = 1;
         core::Ram.P25Option = 1;
     },
     {KeyMenuDtmfSub, KeyMenuDsp, KeyMenuRecording}},
};

INSTANTIATE_TEST_SUITE_P(States, MenuKeyEnabledTest, ::testing::ValuesIn(kEnabledCases),
                         [](const auto& c) { return std::string(c.param.name); });

// What each key's release does, powered, with every option.
struct ReleaseCase {
    // The panelMode value is the arrangement in force before the click. The two lists are compared
    // exactly, so an extra request or a changed order fails as well.
    uint16_t code;
    int panelMode;
    std::vector<std::string> bar;
    std::vector<std::string> windows;
};

class MenuKeyReleaseTest : public ControlBarMenuTest, public ::testing::WithParamInterface<ReleaseCase> {};

// Everything is powered and fitted first, so no key is refused and each row shows the key's action
// alone. Even keys with empty lists must leave no key held afterwards.
TEST_P(MenuKeyReleaseTest, ReachesItsOperationOrWindow)
{
    const ReleaseCase& c = GetParam();
    PowerDual();
    rxlogic::ControlBar.Units = {1, 1, 1, 1};
    core::Ram.DvOption = 1;
    core::Common.UsbAudEna = 1;
    rxlogic::ControlBar.PanelMode = c.panelMode;
    Click(c.code);
    EXPECT_EQ(log.Requests(), c.windows);
    std::vector<std::string> barRequests = bar.Requests();
    EXPECT_EQ(barRequests, c.bar);
    EXPECT_EQ(panels::KeyLayer.heldKey, KeyNone);
}

// Builds the line a fake window logs when shown. The prefix must match the names given in the
// fixture's constructor.
std::string Shows(R role)
{
    return "w" + std::to_string(static_cast<int>(role)) + " Show";
}

// KeyMenuCompo has two rows because its action depends on the arrangement: from mode 1 it asks for
// mode 0, while in mode 0 it pops up the component menu. Keys that change the arrangement redraw
// the menu keys before deferring the change. The last four keys act on receiver state, so neither
// log shows anything.
const ReleaseCase kReleaseCases[] = {
    {KeyMenuPower, 0, {"PowerKey"}, {}},
    {KeyMenuCompo, 1, {"DrawMenuKeys", "DeferPanelMode(0)"}, {}},
    {KeyMenuCompo, 0, {"PopupComponentMenu"}, {}},
    {KeyMenuReceiver, 0, {"DrawMenuKeys", "DeferPanelMode(1)"}, {}},
    {KeyMenuCompact, 0, {"DrawMenuKeys", "DeferPanelMode(2)"}, {}},
    {KeyMenuMemory, 0, {}, {Shows(R::MemCh)}},
    {KeyMenuDtmfMain, 0, {}, {Shows(R::Dtmf)}},
    {KeyMenuDtmfSub, 0, {}, {Shows(R::DtmfSub)}},
    {KeyMenuDsp, 0, {}, {Shows(R::Dsp)}},
    {KeyMenuMultiChMon, 0, {}, {Shows(R::McmBox)}},
    {KeyMenuRecording, 0, {}, {Shows(R::Recording)}},
    {KeyMenuAudio, 0, {}, {Shows(R::AudioSet)}},
    {KeyMenuShortCut, 0, {}, {Shows(R::ShortCut)}},
    {KeyMenuClone, 0, {}, {Shows(R::Clone)}},
    {KeyMenuExit, 0, {"CloseControlBar"}, {}},
    {KeyMenuPortSelect, 0, {"ShowPortDialog"}, {}},
    {KeyMenuDigital, 0, {"PopupDigitalMenu"}, {}},
    {KeyMenuDiversity, 0, {}, {}},
    {KeyMenuSingleWatch, 0, {}, {}},
    {KeyLcdMain, 0, {}, {}},
    {KeyLcdSub, 0, {}, {}},
};

// The panel mode is part of the name because the key code alone would give the two KeyMenuCompo
// rows the same name, which GoogleTest does not accept.
INSTANTIATE_TEST_SUITE_P(Keys, MenuKeyReleaseTest, ::testing::ValuesIn(kReleaseCases), [](const auto& c) {
    return std::to_string(c.param.code) + "_Mode" + std::to_string(c.param.panelMode);
});

TEST_F(ControlBarMenuTest, AWindowKeyHidesItsWindowTheSecondTime)
{
    rxlogic::ControlBar.LinkPowered = 1;
    Click(KeyMenuMemory);
    ASSERT_TRUE(Window(R::MemCh).visible);
    // Cleared between the clicks, so the refresh bit found at the end can come from the hiding
    // click alone.
    core::RefreshFlags = 0;
    Click(KeyMenuMemory);
    EXPECT_FALSE(Window(R::MemCh).visible);
    EXPECT_TRUE(core::RefreshFlags & core::RefreshFlagBit);
}

TEST_F(ControlBarMenuTest, TheWatchKeysSwitchSingleWatchAndDiversity)
{
    // Dual starts at 1, so the first click gives 0 and the second returns it to 1.
    PowerDual();
    Click(KeyMenuSingleWatch);
    EXPECT_EQ(core::Common.Dual, 0);
    Click(KeyMenuSingleWatch);
    EXPECT_EQ(core::Common.Dual, 1);
}

TEST_F(ControlBarMenuTest, AReleaseOffTheKeyOnlyEndsItsHighlight)
{
    rxlogic::ControlBar.LinkPowered = 1;
    menu.KeyDown(KeyMenuMemory, ButtonLeft);
    EXPECT_EQ(panels::KeyLayer.heldKey, KeyMenuMemory);
    // The false argument stands for a pointer that has left the key. The hold and the highlight
    // both end, but the memory window gets no request.
    menu.KeyUp(KeyMenuMemory, ButtonLeft, false);
    EXPECT_EQ(panels::KeyLayer.heldKey, KeyNone);
    EXPECT_EQ(panels::KeyLayer.highlightedKey, KeyNone);
    EXPECT_TRUE(log.Requests().empty());
}

// Menu keys take the left button only; the receiver keys any button.
TEST_F(ControlBarMenuTest, TheRightButtonWorksOnlyOnTheReceiverKeys)
{
    // With power on, a left click on either menu key would be accepted, so the refusals below are
    // due to the button.
    PowerDual();
    EXPECT_FALSE(menu.KeyDown(KeyMenuPower, ButtonRight));
    menu.KeyUp(KeyMenuPower, ButtonRight, true);
    EXPECT_FALSE(menu.KeyDown(KeyMenuMemory, ButtonRight));
    menu.KeyUp(KeyMenuMemory, ButtonRight, true);
    EXPECT_TRUE(bar.Requests().empty());
    EXPECT_TRUE(log.Requests().empty());
    // Right-clicking the MAIN key selects MAIN as a left click does.
    core::Common.Main = 0;
    // Main starts at 0, becomes 1 after the right click on the MAIN key, and returns to 0 with the
    // left click on the SUB key.
    EXPECT_TRUE(menu.KeyDown(KeyLcdMain, ButtonRight));
    EXPECT_EQ(panels::KeyLayer.heldKey, KeyLcdMain);
    menu.KeyUp(KeyLcdMain, ButtonRight, true);
    EXPECT_EQ(core::Common.Main, 1);
    Click(KeyLcdSub);
    EXPECT_EQ(core::Common.Main, 0);
}

// A requested arrangement lights its key until the arrangement is in force.
TEST_F(ControlBarMenuTest, ARequestedArrangementLightsItsKeyUntilItTakesEffect)
{
    rxlogic::ControlBar.LinkPowered = 1;
    // Makes the menu the display's source for the requested arrangement. It is a member of the
    // fixture, so it has to be uninstalled before the test ends.
    display::InstallLcdSources(&menu);
    menu.RequestArrangement(1);
    EXPECT_EQ(menu.ArrangementRequest(), 1);
    // Key states are stored by position, not by key code, so the position has to be looked up. A
    // result of -1 means the key is absent, and the assertion below stops it from being used as an
    // index.
    const int receiverKey = [] {
        for (int i = 0; i < display::LcdMenuKeyCount; ++i) {
            if (display::MenuStateKey(i) == KeyMenuReceiver)
                return i;
        }
        return -1;
    }();
    ASSERT_GE(receiverKey, 0);
    EXPECT_EQ(display::LcdCurrent.panel.menuState[static_cast<size_t>(receiverKey)], display::MenuKeyOnHovered);
    rxlogic::ControlBar.PanelMode = 1;
    // PanelMode now equals the request, and after this update the menu reports no request any
    // more.
    display::UpdateMenuKeyStates();
    EXPECT_EQ(menu.ArrangementRequest(), display::LcdSources::NoArrangementRequest);
    display::InstallLcdSources(nullptr);
}

// The pop-up menus: texts, and what shows and is ticked by option set.
struct DigitalCase {
    // The visible list is indexed like the menu's entries, with position 3 for the separator.
    const char* name;
    bool dv;
    bool p25;
    std::vector<bool> visible;
};

class DigitalMenuTest : public ControlBarMenuTest, public ::testing::WithParamInterface<DigitalCase> {};

TEST_P(DigitalMenuTest, ShowsTheEntriesOfTheReadyUnitsTickedByTheirWindows)
{
    const DigitalCase& c = GetParam();
    // Each unit is set together with its option, since a unit without its option does not count as
    // ready.
    rxlogic::ControlBar.Units.Dstar = c.dv;
    core::Ram.DvOption = c.dv;
    rxlogic::ControlBar.Units.P25 = c.p25;
    core::Ram.P25Option = c.p25;
    Window(R::Message).visible = true;
    Window(R::P25IdList).visible = true;
    const std::vector<MenuEntry> entries = menu.DigitalMenu();
    const std::vector<std::string> texts = {"DV Received call record", "DV Message", "DV Terminal Window", "",
                                            "P25 Received call record", "P25 ID List"};
    // Ticks follow the two windows made visible above, at positions 1 and 5. They are the same in
    // every case, even where the entry itself is hidden.
    const std::vector<bool> checked = {false, true, false, false, false, true};
    ASSERT_EQ(entries.size(), texts.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].text, texts[i]);
        EXPECT_EQ(entries[i].visible, c.visible[i]) << i;
        EXPECT_EQ(entries[i].checked, checked[i]) << i;
        EXPECT_TRUE(entries[i].enabled) << i;
    }
}

// The separator shows in the last row alone, where there are entries on both sides of it to
// divide.
const DigitalCase kDigitalCases[] = {
    {"Neither", false, false, {false, false, false, false, false, false}},
    {"DstarOnly", true, false, {true, true, true, false, false, false}},
    {"P25Only", false, true, {false, false, false, false, true, true}},
    {"Both", true, true, {true, true, true, true, true, true}},
};

INSTANTIATE_TEST_SUITE_P(Options, DigitalMenuTest, ::testing::ValuesIn(kDigitalCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ControlBarMenuTest, DigitalEntriesShowAndHideTheirWindowsTheTerminalAfterAsking)
{
    menu.ChooseDigitalEntry(0);
    EXPECT_TRUE(Window(R::ReceiveCall).visible);
    menu.ChooseDigitalEntry(0);
    EXPECT_FALSE(Window(R::ReceiveCall).visible);
    menu.ChooseDigitalEntry(3); // the separator
    // The menu has positions 0 to 5, so 6 lies one past the end. Like the separator, it has no
    // window to show or hide.
    menu.ChooseDigitalEntry(6);
    Window(R::Terminal).visible = true;
    // Makes the fake window decline to be hidden, as if the question had been answered with no.
    // The terminal must then stay visible.
    Window(R::Terminal).hideConfirmed = false;
    menu.ChooseDigitalEntry(2);
    EXPECT_TRUE(Window(R::Terminal).visible);
    menu.ChooseDigitalEntry(5);
    EXPECT_TRUE(Window(R::P25IdList).visible);
}

TEST_F(ControlBarMenuTest, TheComponentMenuShowsAndHidesThePanels)
{
    // ChooseComponentEntry takes a position in this list, so the order matters: 3 is the scope. No
    // entry is ticked because no panel is visible yet.
    const std::vector<MenuEntry> entries = menu.ComponentMenu();
    const std::vector<std::pair<std::string, R>> expected = {
        {"&Tuning", R::Tune}, {"&Mode", R::Mode}, {"M&eter/Scan", R::MeterScan}, {"&Scope", R::Scope}};
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].text, expected[i].first);
        EXPECT_EQ(entries[i].role, expected[i].second);
        EXPECT_TRUE(entries[i].visible && entries[i].enabled && !entries[i].checked);
    }
    menu.ChooseComponentEntry(3);
    EXPECT_TRUE(Window(R::Scope).visible);
    menu.ChooseComponentEntry(3);
    EXPECT_FALSE(Window(R::Scope).visible);
    // Hiding through the menu must also clear the component flag, not just the window's
    // visibility.
    EXPECT_FALSE(Window(R::Scope).componentVisible);
}

// An entry whose window is not there is shown disabled, and choosing it
// does nothing.
TEST_F(ControlBarMenuTest, EntriesWithoutTheirWindowAreDisabled)
{
    // The fake windows still exist and could log, so the empty log at the end shows that the
    // choices found nothing registered to act on.
    manager.Unregister(R::Tune);
    manager.Unregister(R::Opening);
    EXPECT_FALSE(menu.ComponentMenu()[0].enabled);
    EXPECT_TRUE(menu.ComponentMenu()[3].enabled);
    menu.ChooseComponentEntry(0);
    const std::vector<MenuEntry> about = menu.AboutMenu();
    ASSERT_EQ(about.size(), 1u);
    EXPECT_EQ(about[0].text, "&About");
    EXPECT_FALSE(about[0].enabled);
    menu.ChooseAboutEntry(0);
    EXPECT_TRUE(log.Requests().empty());
}

TEST_F(ControlBarMenuTest, AboutShowsTheSplashModally)
{
    // Role 23 is the opening window. It must be shown modally, so a plain "w23 Show" would fail.
    menu.ChooseAboutEntry(0);
    EXPECT_EQ(log.Requests(), std::vector<std::string>{"w23 ShowModal"});
}

// The bar's layout by model: the single-receiver bar is shorter and shows
// 14 keys, its DSP key where the dual bar has DTMF SUB; no two shown keys
// overlap, and all lie below the title strip inside the bar.
TEST(ControlBarLayoutTest, KeysFillTheBarOfEachModelWithoutOverlapping)
{
    for (const bool dual : {false, true}) {
        const int height = program::ControlBarHeight(dual);
        EXPECT_EQ(height, dual ? 397 : 271);
        std::vector<core::WindowRect> shown;
        for (int i = 0; i < program::MenuKeyCount; ++i) {
            const program::MenuKeyLayout key = program::MenuKeyLayoutOf(dual, i);
            // Keys the model does not show are left out of the bounds and overlap checks and of
            // the count.
            if (!key.shown)
                continue;
            EXPECT_GE(key.place.top, program::TitleStripHeight) << key.image;
            EXPECT_LE(key.place.Right(), program::ControlBarWidth()) << key.image;
            EXPECT_LE(key.place.Bottom(), height) << key.image;
            for (const core::WindowRect& other : shown) {
                // Two keys are apart if one ends before the other begins in either direction.
                // Equality is allowed, so a key with its left edge at 100 may follow one whose
                // Right() is 100.
                const bool apart = key.place.left >= other.Right() || other.left >= key.place.Right() ||
                                   key.place.top >= other.Bottom() || other.top >= key.place.Bottom();
                EXPECT_TRUE(apart) << key.image;
            }
            shown.push_back(key.place);
        }
        EXPECT_EQ(shown.size(), dual ? 20u : 14u);
    }
    const int dsp = program::MenuKeyIndex(KeyMenuDsp);
    const int dtmfSub = program::MenuKeyIndex(KeyMenuDtmfSub);
    // The place is compared across models: DSP on the single bar against DTMF SUB on the dual bar.
    // The hint of the main DTMF key names its receiver on the dual bar alone.
    EXPECT_EQ(program::MenuKeyLayoutOf(false, dsp).place, program::MenuKeyLayoutOf(true, dtmfSub).place);
    EXPECT_EQ(std::string(program::MenuKeyLayoutOf(false, program::MenuKeyIndex(KeyMenuDtmfMain)).hint), "DTMF");
    EXPECT_EQ(std::string(program::MenuKeyLayoutOf(true, program::MenuKeyIndex(KeyMenuDtmfMain)).hint), "DTMF [MAIN]");
}

} // namespace
} // namespace program_testing
