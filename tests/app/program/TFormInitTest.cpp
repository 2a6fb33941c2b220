/*
 * Runs the start-up restore on prepared registry values and global state, then reads the result
 * from the fake windows, the window manager and the globals. The fixture registers a fake window
 * for the roles in StoredPlaces() and for the clone window, so a test has only to set geometry or
 * values before it calls Load(). Saving is tested the other way round, by SaveCallRecords() or
 * Unregister() followed by a look into the registry. Docking is tested on its own, from window
 * geometry alone. Receiver and setting state is global and shared between tests, which is why the
 * fixture resets it on both sides of a test.
 */
#include "FakeManagedWindow.h"

#include "app/core/BandMem.h"
#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/RegistryHelper.h"
#include "app/core/Setting.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/digital/VRigRegistry.h"
#include "app/digital/indVRig.h"
#include "app/panels/PanelDocking.h"
#include "app/program/ControlBarKeys.h"
#include "app/program/StoredPlaces.h"
#include "app/program/TFormInit.h"
#include "app/program/WindowManager.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/sheet/cmcEvMan.h"
#include "platform/Registry.h"
#include "support/FakeClock.h"
#include "support/FakePrompts.h"
#include "support/ManualTimerService.h"
#include "support/ReceiverLogicFixture.h"
#include "support/TempSettings.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

// The start-up restore against fake windows and a registry in a temporary
// folder: the windows' places, sizes and pages, the operating state made
// consistent, the records, and the docking of the component panels.
namespace program_testing {
namespace {

using program::WindowRole;
using R = WindowRole;

// The limits for stored sizes: a height of 1024 still fits and comes back, a width of 1281 does
// not and gives the default.
constexpr program::ScreenSize kScreen{1280, 1024};
const program::WorkAreas kAreas = {{0, 0, 1280, 1024}};

// Member order matters here: the timers use the clock, the bus uses the timers, and init refers to
// the registry, manager, records and tables, so each must be declared before its user. The
// registry comes from the TempSettings base and therefore exists before the members do.
class TFormInitTest : public ::testing::Test, protected testing_support::TempSettings {
protected:
    TFormInitTest()
    {
        testing_support::ResetReceiverLogicState();
        // An empty name lets the first-run test see the default name filled in; a test that sets
        // its own name sees it kept.
        core::Setting.PocketBeepFile.clear();
        rxlogic::ControlBar.PcAudio = 0;
        // Cleared so that a refresh bit found after Load() was set by Load().
        core::RefreshFlags = 0;
        for (const program::StoredPlace& place : program::StoredPlaces())
            Add(place.role);
        Add(R::Clone);
    }
    ~TFormInitTest() override
    {
        // Takes the windows down before the global state is reset; left to the member destructors,
        // they would go only after this body has run.
        windows.clear();
        testing_support::ResetReceiverLogicState();
    }

    FakeManagedWindow& Add(R role) { return AddFakeWindow(windows, manager, role, log); }

    void Write(const char* subkey, const char* name, uint32_t value)
    {
        registry.RegWriteInt(program::kUser, program::Key(subkey), name, value);
    }
    // A value that is missing reads as 0xFFFF, which the tests use to show that nothing was
    // written. A stored 0xFFFF could not be told apart from a missing one, so tests must not store
    // it.
    uint32_t Read(const char* subkey, const char* name)
    {
        return registry.RegReadIntRange(program::kUser, program::Key(subkey), name, 0, 0xFFFF, 0xFFFF);
    }

    void Load() { init.LoadStartupState(kAreas, kScreen); }

    testing_support::FakeClock clock;
    testing_support::ManualTimerService timers{clock};
    sheet::cmcEvMan bus{timers};
    // The records post to the bus from when they are made until they go.
    struct BusInstalled {
        // Installing from a member, not from the constructor body, puts the bus in place before
        // records is constructed. Members are destroyed in reverse order, so it is removed after
        // records has gone.
        explicit BusInstalled(sheet::cmcEvMan& bus) { sheet::InstallEvMan(&bus); }
        ~BusInstalled() { sheet::InstallEvMan(nullptr); }
    } busInstalled{bus};
    testing_support::RequestLog log;
    testing_support::FakeWindows hooks;
    // The fixed time text keeps the records independent of the day the test runs.
    digital::indVRig records{[] { return std::string("2026/12/17 10:00"); }};
    core::StartupRestoreFlags tables;
    // Read through the lambda given to init, so a test can change the count between two calls of
    // Load().
    int outputDevices = 2;
    program::WindowManager manager{registry};
    program::TFormInit init{{registry, manager, records, tables, [this] { return outputDevices; }}};
    FakeWindowsByRole windows;
};

TEST_F(TFormInitTest, AFirstRunWithAnEmptyRegistryGivesTheDefaults)
{
    // The terminal has no fixed default size: it keeps the one it has, so the test gives it a
    // known one.
    windows[R::Terminal]->geometry = {0, 0, 600, 380};
    Load();
    for (const R role : {R::Tune, R::Mode, R::MeterScan, R::Scope})
        EXPECT_TRUE(windows[role]->componentVisible) << static_cast<int>(role);
    // WasVisible() tells what the manager noted for a later reopening, not whether the window is
    // on the screen now.
    for (const R role : {R::Dsp, R::Dtmf, R::DtmfSub, R::MemCh, R::Mcm, R::McmBox, R::Clone})
        EXPECT_FALSE(manager.WasVisible(role)) << static_cast<int>(role);
    EXPECT_EQ(windows[R::MemCh]->geometry.width, 592);
    EXPECT_EQ(windows[R::MemCh]->geometry.height, 306);
    EXPECT_EQ(windows[R::Mcm]->geometry.width, 592);
    EXPECT_EQ(windows[R::Mcm]->geometry.height, 306);
    EXPECT_EQ(windows[R::P25IdList]->geometry.width, 331);
    EXPECT_EQ(windows[R::P25IdList]->geometry.height, 403);
    EXPECT_EQ(windows[R::ReceiveCall]->geometry.height, 150);
    EXPECT_EQ(windows[R::Message]->geometry.height, 215);
    EXPECT_EQ(windows[R::Terminal]->geometry.width, 600);
    EXPECT_EQ(windows[R::Terminal]->geometry.height, 380);
    EXPECT_EQ(tables.programScanRestored, 0);
    EXPECT_EQ(core::Setting.PocketBeepFile, "pocket.wav");
    EXPECT_NE(core::RefreshFlags & core::RefreshFlagBit, 0);
}

// A stored size within the screen comes back; one beyond it, or missing,
// gives the default, never a clipped size.
struct ExtentCase {
    const char* name;
    R role;
    const char* key;
    const char* value;
    // One dimension is stored per case; the other expected one shows that it does not depend on
    // the stored value.
    uint32_t stored;
    int expectedWidth;
    int expectedHeight;
};

class StoredExtentTest : public TFormInitTest, public ::testing::WithParamInterface<ExtentCase> {};

TEST_P(StoredExtentTest, ComesBackWithinTheScreenElseAsTheDefault)
{
    const ExtentCase& c = GetParam();
    // Needed for the terminal cases: a stored height of 2000 exceeds 1024, so the height set here,
    // 380, must remain.
    windows[R::Terminal]->geometry = {0, 0, 600, 380};
    Write(c.key, c.value, c.stored);
    Load();
    EXPECT_EQ(windows[c.role]->geometry.width, c.expectedWidth);
    EXPECT_EQ(windows[c.role]->geometry.height, c.expectedHeight);
}

// For the memory window, a height of 1024 equals the screen's and is kept, while 5000 gives 306
// and not 1024. For the monitor window, 700 is kept and 1281, one more than the screen's width,
// gives 592. The ID list's stored width of 600 would fit, yet its width stays 331.
const ExtentCase kExtentCases[] = {
    {"MemoryHeightBeyondTheScreen", R::MemCh, "\\Display\\memory", "Height", 5000, 592, 306},
    {"MemoryHeightOnTheScreen", R::MemCh, "\\Display\\memory", "Height", 1024, 592, 1024},
    {"MonitorWidthOnTheScreen", R::Mcm, "\\Display\\multichmon", "Width", 700, 700, 306},
    {"MonitorWidthBeyondTheScreen", R::Mcm, "\\Display\\multichmon", "Width", 1281, 592, 306},
    {"CallRecordHeight", R::ReceiveCall, "\\Display\\dv\\rxcallrecord", "Height", 400, 100, 400},
    {"TerminalHeightBeyondIsItsOwn", R::Terminal, "\\Display\\dv\\terminal", "Height", 2000, 600, 380},
    {"TerminalWidth", R::Terminal, "\\Display\\dv\\terminal", "Width", 900, 900, 380},
    {"IdListWidthIsAlwaysFixed", R::P25IdList, "\\Display\\p25\\idlist", "Width", 600, 331, 403},
};

// The case name becomes part of the test's name, so it must be unique in the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Extents, StoredExtentTest, ::testing::ValuesIn(kExtentCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(TFormInitTest, StoredFlagsAndPagesComeBackAndTheCloneWindowStaysClosed)
{
    Write("\\Display\\memory", "Visible", 1);
    Write("\\Display\\multichmonbox", "Visible", 1);
    Write("\\Display\\console\\compo\\meter", "Visible", 0);
    Write("\\Display\\p25\\idlist", "Tab", 1);
    // Set before Load(), because the restore must leave the clone window noted as closed.
    manager.KeepClosed(R::Clone);
    Load();
    EXPECT_TRUE(manager.WasVisible(R::MemCh));
    EXPECT_TRUE(manager.WasVisible(R::McmBox));
    EXPECT_FALSE(windows[R::MeterScan]->componentVisible);
    EXPECT_EQ(windows[R::P25IdList]->page, 1);
    EXPECT_FALSE(manager.WasVisible(R::Clone));

    // The list has page 1 from the first load, so the 0 expected below proves that an unknown page
    // number is replaced and not just ignored.
    Write("\\Display\\p25\\idlist", "Tab", 2);
    Load();
    EXPECT_EQ(windows[R::P25IdList]->page, 0);
}

// Only the tone squelch and DTCS kinds, plain or reversed, survive a start.
TEST_F(TFormInitTest, ToneKindsOtherThanTheFourKnownStartOff)
{
    // The kept kinds are 1 and 2, and the same with the reverse bit 4 added: 5 and 6. A 3 has both
    // low bits set and a 4 has the reverse bit without a kind, so these start as 0, as does 7.
    const std::map<int32_t, int32_t> expected = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 0}, {5, 5}, {6, 6}, {7, 0}};
    for (const auto& [stored, started] : expected) {
        for (core::sys_s& sys : core::Sys) {
            sys.Tone = stored;
            // Keeps the reverse flags in step with the kind: for 5, 5 & 4 is not zero and both
            // become 1; for 2 both become 0.
            sys.TsqlR = sys.DtcsR = (stored & 4) != 0;
        }
        Load();
        EXPECT_EQ(core::Sys[core::RxMain].Tone, started) << stored;
        EXPECT_EQ(core::Sys[core::RxSub].Tone, started) << stored;
    }
}

TEST_F(TFormInitTest, TheOperatingStateIsShownAndMadeConsistent)
{
    core::Sys[core::RxMain].MuteR = 1;
    core::Sys[core::RxSub].MuteP = 1;
    // Band 3 has a remembered offset of 600000, which must arrive in the main receiver's
    // DupOffsetHz. The sub receiver is put on band 12, where the 1234 already in Ram must survive.
    core::Sys[core::RxMain].Band = 3;
    core::BandMem[core::RxMain][3].Offset = 600000;
    core::Sys[core::RxSub].Band = 12;
    core::Ram.rx[core::RxSub].DupOffsetHz = 1234;
    core::Sys[core::RxMain].Bank = 4;
    core::Sys[core::RxSub].Bank = 7;
    core::Common.Main = 0;
    core::Setting.PocketBeepFile = "mine.wav";
    // The bank chosen in the box is passed on to the monitor window, which logs SelectBank(6)
    // after its role number.
    windows[R::McmBox]->bank = 6;
    Load();
    EXPECT_EQ(core::Ram.rx[core::RxMain].DupOffsetHz, 600000);
    EXPECT_EQ(core::Ram.rx[core::RxSub].DupOffsetHz, 1234);
    EXPECT_EQ(core::Setting.PocketBeepFile, "mine.wav");
    EXPECT_TRUE(log.Has(std::to_string(static_cast<int>(R::Mcm)) + " SelectBank(6)"));
    // The arguments of ApplyMute are receiver, kind and state: MuteR is kind 0 and MuteP kind 1,
    // so MuteR on the main receiver gives (0,0,1) and MuteP on the sub receiver gives (1,1,1).
    // With Common.Main at 0 the bank asked for is 7, that of RxSub, and not 4. It is expected
    // twice, before and after SetOperatingReceiver.
    const std::vector<std::string> shown = {"ApplyMute(0,0,1)", "ApplyMute(0,1,0)", "ApplyMute(1,0,0)",
                                            "ApplyMute(1,1,1)", "UpdateAudioControls", "SelectBank(7)",
                                            "SetOperatingReceiver(0)", "SelectBank(7)"};
    std::vector<std::string> asked;
    // Requests not in the list are passed over, so the comparison checks the order and number of
    // the listed ones and stays valid when the restore asks for something else as well.
    for (const std::string& request : hooks.Requests()) {
        if (std::find(shown.begin(), shown.end(), request) != shown.end())
            asked.push_back(request);
    }
    EXPECT_EQ(asked, shown);
}

// The stored route of the receiver's audio to the PC comes back, unless
// there is no second sound output to route it to.
TEST_F(TFormInitTest, ThePcAudioRouteComesBackOnlyWithASecondOutput)
{
    Write("\\Setting\\audio", "Speaker", 1);
    Load();
    EXPECT_EQ(rxlogic::ControlBar.PcAudio, 1);
    // The registry still holds 1; the lower count alone must turn the route off, also when it was
    // on from the load before.
    outputDevices = 1;
    Load();
    EXPECT_EQ(rxlogic::ControlBar.PcAudio, 0);
}

TEST_F(TFormInitTest, TheCloseOfTheRecordWindowsKeepsTheirPlacesAndRecordsForTheNextStart)
{
    digital::dst_VRig_ReceiveCallSign call;
    call.Valid = 1;
    call.Caller = "JA1ABC";
    records.AddReceiveCallSign(call);
    windows[R::ReceiveCall]->geometry = {40, 60, 300, 222};
    windows[R::Terminal]->geometry = {500, 70, 640, 450};
    windows[R::P25IdList]->geometry = {700, 80, 331, 420};
    windows[R::P25IdList]->page = 1;
    init.SaveCallRecords();
    EXPECT_EQ(Read("\\Display\\dv\\rxcallrecord", "Top"), 60u);
    EXPECT_EQ(Read("\\Display\\dv\\rxcallrecord", "Height"), 222u);
    // The call list stores its height but not its width, so the width reads as missing.
    EXPECT_EQ(Read("\\Display\\dv\\rxcallrecord", "Width"), 0xFFFFu);
    EXPECT_EQ(Read("\\Display\\dv\\terminal", "Width"), 640u);
    EXPECT_EQ(Read("\\Display\\dv\\terminal", "Height"), 450u);
    EXPECT_EQ(Read("\\Display\\p25\\idlist", "Top"), 80u);
    EXPECT_EQ(Read("\\Display\\p25\\idlist", "Height"), 420u);
    EXPECT_EQ(Read("\\Display\\p25\\idlist", "Tab"), 1u);

    // The records and places in memory are wiped, so what is found after Load() must have come
    // from the registry.
    records.ClearDvCalls();
    // The width of 300 is set again here because it is not stored; the final comparison relies on
    // it.
    windows[R::ReceiveCall]->geometry = {0, 0, 300, 100};
    windows[R::Terminal]->geometry = {0, 0, 600, 380};
    Load();
    EXPECT_EQ(records.DvCalls()[0].Caller, "JA1ABC");
    EXPECT_EQ(windows[R::ReceiveCall]->geometry, (core::WindowRect{40, 60, 300, 222}));
    EXPECT_EQ(windows[R::Terminal]->geometry, (core::WindowRect{500, 70, 640, 450}));
}

TEST_F(TFormInitTest, AWindowThatDoesNotKeepItsPlaceHasItWrittenAsItLeaves)
{
    windows[R::MemCh]->geometry = {120, 140, 640, 480};
    // Being kept closed does not stop the place from being written: Visible still becomes 1 below,
    // because the window is visible when it is unregistered.
    manager.KeepClosed(R::MemCh);
    windows[R::MemCh]->visible = true;
    manager.Unregister(R::MemCh);
    EXPECT_EQ(Read("\\Display\\memory", "Left"), 120u);
    EXPECT_EQ(Read("\\Display\\memory", "Top"), 140u);
    EXPECT_EQ(Read("\\Display\\memory", "Width"), 640u);
    EXPECT_EQ(Read("\\Display\\memory", "Height"), 480u);
    EXPECT_EQ(Read("\\Display\\memory", "Visible"), 1u);
    // The component panels write their own.
    manager.Unregister(R::Tune);
    EXPECT_EQ(Read("\\Display\\console\\compo\\tuner", "Top"), 0xFFFFu);
}

// The four component panels, all 174 high; the mode window at (100, 100),
// 491 wide, and the tuner placed relative to it.
struct DockCase {
    const char* name;
    core::WindowRect tuner;
    bool attached;
};

class DetectDockedTest : public TFormInitTest, public ::testing::WithParamInterface<DockCase> {};

TEST_P(DetectDockedTest, SetsTheFlagsOfTouchingPanelsOnly)
{
    // The mode window covers 100 to 591 across and 100 to 274 down. The meter and scope panels
    // stand far from it and from each other, so the tuner's place alone decides the result.
    windows[R::Mode]->geometry = {100, 100, 491, 174};
    windows[R::Tune]->geometry = GetParam().tuner;
    windows[R::MeterScan]->geometry = {1000, 800, 491, 174};
    windows[R::Scope]->geometry = {2000, 0, 491, 174};
    panels::PanelDocking docking;
    init.DetectDockedComponents(docking);
    // The flag is kept for both directions, and detection must set the two alike.
    EXPECT_EQ(docking.Attached(core::ModePanel, core::TunerPanel), GetParam().attached);
    EXPECT_EQ(docking.Attached(core::TunerPanel, core::ModePanel), GetParam().attached);
    EXPECT_FALSE(docking.Attached(core::MeterScanPanel, core::ScopePanel));
}

// Touching needs equal edges: a top of 274 is 100 + 174 and docks, 275 does not. Along the shared
// side, an edge of the tuner must lie within the mode window's span, ends included: -300 + 491 =
// 191 lies within 100 to 591, and a top of 274 at the corner still counts. A tuner from 50 to 650
// has both edges outside, so it stays free although it touches.
const DockCase kDockCases[] = {
    {"DirectlyBelow", {150, 274, 491, 174}, true},
    {"OnePixelLower", {150, 275, 491, 174}, false},
    {"BelowWithTheRightEdgeInside", {-300, 274, 491, 174}, true},
    {"WiderOnBothSides", {50, 274, 600, 174}, false},
    {"DirectlyAbove", {100, -74, 491, 174}, true},
    {"RightBesideOverlappingInHeight", {591, 200, 491, 174}, true},
    {"LeftBesideAtTheCorner", {-391, 274, 491, 174}, true},
    {"ApartInBothDirections", {700, 400, 491, 174}, false},
};

INSTANTIATE_TEST_SUITE_P(Pairs, DetectDockedTest, ::testing::ValuesIn(kDockCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(TFormInitTest, DockingFlagsAreOnlyEverSet)
{
    windows[R::Mode]->geometry = {100, 100, 491, 174};
    windows[R::Tune]->geometry = {900, 900, 491, 174};
    windows[R::MeterScan]->geometry = {1600, 0, 491, 174};
    windows[R::Scope]->geometry = {2400, 0, 491, 174};
    panels::PanelDocking docking;
    // Set by hand for panels that stand apart: detection adds flags but does not clear them, so a
    // caller who wants only the present state must pass a fresh PanelDocking.
    docking.SetAttached(core::ModePanel, core::TunerPanel, true);
    init.DetectDockedComponents(docking);
    EXPECT_TRUE(docking.Attached(core::ModePanel, core::TunerPanel));
}

} // namespace
} // namespace program_testing
