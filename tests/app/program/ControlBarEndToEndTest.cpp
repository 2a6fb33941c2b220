#include "ProgramFixture.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/ScanSet.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/KeyRepeat.h"
#include "app/panels/OperationDispatch.h"
#include "app/program/LinkBinding.h"
#include "app/program/LinkWatchdog.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/ReasonManagers.h"
#include "link/RxNotify.h"
#include "platform/AtomicFile.h"
#include "platform/SerialPort.h"
#include "sim/ReplyText.h"
#include "support/NamedCase.h"
#include "support/RecordedSystemBoxes.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

// Start-up, power-on, the link's events, the watchdog and the end of the
// program, with the real libraries and a simulated receiver.
namespace program_testing {
namespace {

using sim::ReceiverIdentity;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing_support::CaseName;
using testing_support::FakePrompts;
using testing_support::PrintTo;
using Requests = std::vector<std::string>;

// The part of the log from the first entry equal to `from` that runs up to
// and including the next one equal to `to`; empty when there is none.
Requests Slice(const Requests& log, const std::string& from, const std::string& to)
{
    const auto begin = std::find(log.begin(), log.end(), from);
    const auto end = std::find(begin, log.end(), to);
    return end == log.end() ? Requests{} : Requests(begin, std::next(end));
}

struct ModelCase {
    const char* name;
    ReceiverIdentity identity;
    int storedModel;
    int model;
    const char* title;
};

class PowerOnTest : public ProgramTest, public ::testing::WithParamInterface<ModelCase> {};

// The stored port and "Power" 1: the start powers on and identifies the
// model that answers, even when another model was stored.
TEST_P(PowerOnTest, StartPowersOnIdentifiesAndSendsTheWholeState)
{
    const ModelCase& model = GetParam();
    StartReceiver(model.identity);
    StoreManualPort(kReceiverCom);
    StoreModel(model.storedModel);
    StoreLevels(100, 40);

    program::ControlBarLogic& logic = Start();
    ASSERT_TRUE(WaitForPowerOn());

    EXPECT_EQ(rxlogic::ControlBar.LinkPowered, 1);
    EXPECT_EQ(core::Common.mtype, model.model);
    EXPECT_EQ(logic.GetAppTitle(), model.title);
    EXPECT_EQ(logic.Session().UnknownCpu, 0);
    EXPECT_TRUE(logic.HeartbeatRunning());
    EXPECT_TRUE(logic.WatchdogRunning());
    const uint32_t units = model.identity.unitOption;
    EXPECT_EQ(rxlogic::ControlBar.Units.Dsp, (units & ReceiverIdentity::kDspUnit) != 0);
    EXPECT_EQ(rxlogic::ControlBar.Units.Dtmf2, (units & ReceiverIdentity::kSubDtmfDecoder) != 0);
    EXPECT_EQ(rxlogic::ControlBar.Units.Dstar, (units & ReceiverIdentity::kDstarUnit) != 0);
    EXPECT_EQ(rxlogic::ControlBar.Units.P25, (units & ReceiverIdentity::kP25Unit) != 0);

    // The whole operating state reaches the receiver, the levels included
    // that power-on held back until it was complete.
    EXPECT_TRUE(WaitForSetting("K0", core::Sys[core::RxMain].Freq));
    EXPECT_TRUE(WaitForSetting("J40", 100));
    EXPECT_TRUE(WaitForSetting("J41", 40));
    if (model.model == 1) {
        EXPECT_TRUE(WaitForSetting("K1", core::Sys[core::RxSub].Freq));
    }

    // A change of the operating state goes out with the next flush.
    core::Sys[core::RxMain].Freq = 145500000;
    core::SetSendFlag();
    EXPECT_TRUE(WaitForSetting("K0", 145500000));
}

INSTANTIATE_TEST_SUITE_P(Models, PowerOnTest,
                         ::testing::Values(ModelCase{"Single", ReceiverIdentity::Single(), 1, 0, "ZN-DYXKest"},
                                           ModelCase{"Dual", ReceiverIdentity::Dual(), 0, 1, "ZN-DYXVora"}),
                         CaseName());

using ControlBarEndToEndTest = ProgramTest;

// A status report that comes before the receiver has answered every
// identification query must not hold the answers up.
TEST_F(ControlBarEndToEndTest, IdentificationCompletesWhenAStatusReportComesFirst)
{
    sim::SimulatedReceiver& receiver = StartReceiver(ReceiverIdentity::Single());
    receiver.ReplyAfter("GE?", sim::reply::Status(sim::Receiver::Main, sim::reply::kBusy));
    StoreManualPort(kReceiverCom);
    StoreModel(1);

    Start();
    ASSERT_TRUE(WaitForPowerOn());
    EXPECT_EQ(core::Common.mtype, 0);
    EXPECT_EQ(rxlogic::ControlBar.Units.Dsp, 1);
}

TEST_F(ControlBarEndToEndTest, UnknownCpuIsReportedByTheWatchdog)
{
    ReceiverIdentity identity = ReceiverIdentity::Dual();
    identity.cpu = 0x30;
    StartReceiver(identity);
    StoreManualPort(kReceiverCom);
    StoreModel(1);

    program::ControlBarLogic& logic = Start();
    ASSERT_TRUE(WaitForPowerOn());
    EXPECT_EQ(logic.Session().UnknownCpu, 1);
    EXPECT_EQ(core::Common.mtype, 1);

    ASSERT_TRUE(WaitUntil([&] { return !prompts_.shown.empty(); }));
    EXPECT_EQ(prompts_.shown.front().text, program::LinkWatchdog::kFailureMessage);
    EXPECT_EQ(prompts_.shown.front().buttons, core::PromptButtons::RetryCancel);
}

// The heartbeat's work and a status event's work, each in its order.
TEST_F(ControlBarEndToEndTest, LinkEventsReachTheHandlersInOrder)
{
    sim::SimulatedReceiver& receiver = StartReceiver(ReceiverIdentity::Dual());
    StoreManualPort(kReceiverCom);
    Start();
    ASSERT_TRUE(WaitForPowerOn());

    ASSERT_TRUE(WaitUntil([&] { return hooks_.Count("SlowDataOutputStep") >= 2; }));
    const Requests tick = Slice(hooks_.Requests(), "ScopeStep", "SlowDataOutputStep");
    EXPECT_THAT(tick, ElementsAre("ScopeStep", "MeterScanBlink", "PrioTask(0)", "WxTask(0)",
                                  "AfcTask(0)", "PrioTask(1)", "WxTask(1)", "AfcTask(1)", "ModePanelPoll",
                                  "RecordingClockStep", "UpdateLcd", "CloneTransferStep", "TunerBlink",
                                  "SlowDataOutputStep"));

    // Scans on both receivers, the multi-channel monitor scanning, MAIN's
    // weather alert checking, a pocket beep armed on SUB.
    engines_.scanKind[0] = engines_.scanKind[1] = rxlogic::ScanProgram;
    engines_.mcmState = 2;
    engines_.wxState[0] = 2;
    core::Ram.rx[core::RxSub].PocketBeepArm[0] = 1;
    hooks_.Clear();
    receiver.SendReply(sim::reply::Status(sim::Receiver::Main, sim::reply::kBusy));
    ASSERT_TRUE(WaitUntil([&] { return hooks_.Count("CheckPocketBeep(1)") > 0; }));
    EXPECT_THAT(Slice(hooks_.Requests(), "ScanTick(0)", "CheckPocketBeep(1)"),
                ElementsAre("ScanTick(0)", "McmTask", "WxTask(0)", "ScanTick(1)", "CheckPocketBeep(1)"));
    // The busy report is polled by the next flush.
    EXPECT_TRUE(WaitUntil([] { return core::Ram.rx[core::RxMain].Busy == 1; }));

    // Digital receptions go to their handlers with their codes.
    hooks_.Clear();
    receiver.SendReply(sim::reply::P25Mute(1));
    EXPECT_TRUE(WaitUntil([&] { return hooks_.Count("OnDigitalEvent(8)") == 1; }));
}

TEST_F(ControlBarEndToEndTest, HeartbeatRunsWhilePoweredAndStopsAfterPowerOff)
{
    StartReceiver(ReceiverIdentity::Single());
    StoreManualPort(kReceiverCom);
    program::ControlBarLogic& logic = Start();
    ASSERT_TRUE(WaitForPowerOn());
    const int ticks = hooks_.Count("ScopeStep");
    EXPECT_TRUE(WaitUntil([&] { return hooks_.Count("ScopeStep") >= ticks + 3; }));

    logic.PowerOffWithQuestions();
    EXPECT_EQ(rxlogic::ControlBar.LinkPowered, 0);
    EXPECT_FALSE(logic.HeartbeatRunning());
    EXPECT_FALSE(logic.WatchdogRunning());
    EXPECT_TRUE(WaitUntil([&] { return !Receiver().Powered(); }));
    const int afterPowerOff = hooks_.Count("ScopeStep");
    QTest::qWait(300);
    EXPECT_EQ(hooks_.Count("ScopeStep"), afterPowerOff);
}

// A held step key repeats on the repeat timer, whose ticks reach the control
// bar's window; power-off ends the repeat.
TEST_F(ControlBarEndToEndTest, AHeldStepKeyRepeatsThroughTheControlBarsWindow)
{
    StartReceiver(ReceiverIdentity::Single());
    StoreManualPort(kReceiverCom);
    program::ControlBarLogic& logic = Start();
    ASSERT_TRUE(WaitForPowerOn());
    const int32_t from = core::Sys[core::RxMain].Ts;

    panels::PressRepeatKey(panels::KeyMainTsUp, panels::ButtonLeft);
    EXPECT_TRUE(WaitUntil([&] { return core::Sys[core::RxMain].Ts != from; }));
    const int32_t stepped = core::Sys[core::RxMain].Ts;
    EXPECT_TRUE(WaitUntil([&] { return core::Sys[core::RxMain].Ts != stepped; }));

    logic.PowerOffWithQuestions();
    EXPECT_EQ(panels::KeyRepeat.interval, 0u);
}

// A raised send flag is flushed at once, no timer needed: raised outside a
// link event, by a call queued to the GUI thread, which taking the window's
// messages runs; raised while a link event is handled, as the heartbeat's
// work or a scan step answering a status report raise it, as that handling
// ends, before any other message is taken.
TEST_F(ControlBarEndToEndTest, ARaisedSendFlagIsFlushedAtOnce)
{
    StartReceiver(ReceiverIdentity::Single());
    StoreManualPort(kReceiverCom);
    program::ControlBarLogic& logic = Start();
    ASSERT_TRUE(WaitForPowerOn());
    // The scheduler's cycle may start anywhere after power-on: its last group
    // and its frequency group's last item both mark the whole state gone out.
    ASSERT_TRUE(WaitForSetting("J83", 0)) << "the whole state has gone out";
    ASSERT_TRUE(Receiver().WaitForCommand("J42", kPatienceMs)) << "the frequency group has gone out";
    const auto retune = [](uint32_t frequency) {
        core::Sys[core::RxMain].Freq = frequency;
        core::SetSendFlag();
    };
    const struct {
        const char* name;
        uint32_t frequency;
        std::function<void()> raise;
    } cases[] = {
        {"by a queued call", 145500000,
         [&] {
             retune(145500000);
             platform::PumpMessages(logic.Window());
         }},
        {"as a link event's handling ends", 145600000,
         [&] {
             hooks_.atScopeStep = [&] { retune(145600000); };
             logic.OnLinkEvent(rigcore::RxNotifyTick);
             hooks_.atScopeStep = [] {};
         }},
    };
    for (const auto& c : cases) {
        Receiver().ClearRecords();
        c.raise();
        EXPECT_EQ(core::SendFlags, 0) << c.name;
        ASSERT_TRUE(Receiver().WaitForCommand("K0", 5000)) << c.name;
        EXPECT_EQ(Receiver().Setting("K0")->front(), c.frequency) << c.name;
    }
}

// The receiver vanishes: the watchdog takes the link down, keeps nothing
// running, and asks until Cancel; Retry finds the port still gone.
TEST_F(ControlBarEndToEndTest, VanishedReceiverIsFoundByTheWatchdog)
{
    StartReceiver(ReceiverIdentity::Dual());
    StoreManualPort(kReceiverCom);
    program::ControlBarLogic& logic = Start();
    ASSERT_TRUE(WaitForPowerOn());
    hooks_.wxEnabled[1] = true;
    rxlogic::SetMuteReason(rxlogic::ReasonScanStep, true, core::RxMain);
    int asked = 0;
    prompts_.answer = [&](const FakePrompts::Shown&) {
        return ++asked == 1 ? core::PromptAnswer::Retry : core::PromptAnswer::Cancel;
    };

    Receiver().Vanish();
    ASSERT_TRUE(WaitUntil([&] { return asked == 2; }));

    for (const FakePrompts::Shown& shown : prompts_.shown) {
        EXPECT_EQ(shown.text, program::LinkWatchdog::kFailureMessage);
        EXPECT_EQ(shown.icon, core::PromptIcon::Error);
    }
    EXPECT_EQ(rxlogic::ControlBar.LinkPowered, 1);
    EXPECT_FALSE(logic.HeartbeatRunning());
    EXPECT_FALSE(logic.WatchdogRunning());
    for (const char* stopped : {"PrioOff(0)", "PrioOff(1)", "StopWxWatch(0)", "StopWxWatch(1)", "AfcOff(0)",
                                "AfcOff(1)", "StopMcm", "StopScope", "CloseAudio", "RememberVisiblePanels"})
        EXPECT_TRUE(hooks_.Has(stopped)) << stopped;
    EXPECT_TRUE(engines_.Has("StopScan(0)"));
    EXPECT_TRUE(engines_.Has("StopScan(1)"));
    EXPECT_EQ(rxlogic::GetMuteReason(core::RxMain), 0);
    // The weather alert that ran resumes at the next power-on.
    EXPECT_EQ(core::ScanSet[core::RxSub].WxOn, 1);
    EXPECT_EQ(core::ScanSet[core::RxMain].WxOn, 0);

    // Nothing asks again: no timer is left to find the failure.
    QTest::qWait(1500);
    EXPECT_EQ(prompts_.shown.size(), 2u);
}

// Retry once the receiver is back: power-on runs again on the same port.
TEST_F(ControlBarEndToEndTest, RetryPowersOnAgainOnceThePortIsBack)
{
    StartReceiver(ReceiverIdentity::Single());
    StoreManualPort(kReceiverCom);
    Start();
    ASSERT_TRUE(WaitForPowerOn());
    prompts_.answer = [&](const FakePrompts::Shown&) {
        StartReceiver(ReceiverIdentity::Single());
        return core::PromptAnswer::Retry;
    };

    Receiver().Vanish();
    ASSERT_TRUE(WaitUntil(
        [&] { return !prompts_.shown.empty() && rxlogic::ControlBar.PowerOnComplete == 1 && Receiver().Powered(); }));
    EXPECT_EQ(prompts_.shown.size(), 1u);
    EXPECT_EQ(rxlogic::ControlBar.LinkPowered, 1);
}

TEST_F(ControlBarEndToEndTest, ADamagedSettingsFileIsToldAtStartUp)
{
    ASSERT_TRUE(platform::WriteFileAtomically(StoreFile(platform::Hive::CurrentUser), "not a hive\n"));

    Start();
    ASSERT_EQ(prompts_.shown.size(), 1u);
    EXPECT_THAT(prompts_.shown[0].text, testing::HasSubstr("is damaged"));
    EXPECT_EQ(prompts_.shown[0].icon, core::PromptIcon::Warning);
}

// Settings that cannot be saved at the end (the folder full or read-only:
// here a folder in the file's place) are told, and the file of the last
// save is left whole.
TEST_F(ControlBarEndToEndTest, SettingsThatCannotBeSavedAtTheEndAreToldAndTheLastFileKept)
{
    StoreManualPort(kReceiverCom, false);
    Start();
    const std::filesystem::path file = StoreFile(platform::Hive::CurrentUser);
    const std::filesystem::path kept = DataFolder() / "kept.hive";
    const std::optional<std::string> saved = platform::ReadWholeFile(file);
    ASSERT_TRUE(saved.has_value());
    std::filesystem::create_directories(DataFolder());
    std::filesystem::rename(file, kept);
    std::filesystem::create_directory(file);

    Close();
    ASSERT_EQ(prompts_.shown.size(), 1u);
    EXPECT_THAT(prompts_.shown[0].text,
                testing::StartsWith("File Open Error.\nThe settings could not be written to " + file.string()));
    EXPECT_EQ(prompts_.shown[0].icon, core::PromptIcon::Warning);
    EXPECT_EQ(prompts_.shown[0].buttons, core::PromptButtons::Ok);
    EXPECT_EQ(platform::ReadWholeFile(kept), saved);
}

TEST_F(ControlBarEndToEndTest, WithoutTheLinkLibraryTheProgramRunsOnAfterSayingSo)
{
    testing_support::TempFolder emptyFolder;
    StartReceiver(ReceiverIdentity::Dual());
    StoreManualPort(kReceiverCom);

    program::ControlBarLogic& logic = Start(emptyFolder.Path());
    ASSERT_EQ(prompts_.shown.size(), 1u);
    EXPECT_EQ(prompts_.shown[0].text, (emptyFolder.Path() / "libRigcore.so").string() + "  is not found.");
    EXPECT_EQ(prompts_.shown[0].icon, core::PromptIcon::Error);
    EXPECT_FALSE(logic.LinkLoaded());

    // Power-on runs its course against no link and nothing breaks; the
    // receiver hears nothing.
    ASSERT_TRUE(WaitForPowerOn());
    QTest::qWait(200);
    EXPECT_TRUE(Receiver().Transcript().empty());
    logic.PowerOffWithQuestions();
    EXPECT_EQ(rxlogic::ControlBar.LinkPowered, 0);
}

// A port that another program holds cannot be opened: the link shows its
// box once at each power-on, and power-on goes on as before, leaving the
// failure to the watchdog.
TEST_F(ControlBarEndToEndTest, APortThatCannotBeOpenedShowsTheLinksBoxAtEachPowerOn)
{
    const testing_support::RecordedSystemBoxes boxes;
    StartReceiver(ReceiverIdentity::Dual());
    platform::SerialPort holder;
    ASSERT_TRUE(holder.Open(Receiver().SlavePath(), 38400));
    StoreManualPort(kReceiverCom);

    program::ControlBarLogic& logic = Start();
    ASSERT_TRUE(WaitForPowerOn());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, " COM Port Error    ");
    EXPECT_EQ(boxes.Shown()[0].caption, "ZN-DYXKest/Vora");
    EXPECT_EQ(boxes.Shown()[0].icon, platform::SystemBoxIcon::Error);
    EXPECT_EQ(rxlogic::ControlBar.LinkPowered, 1);
    EXPECT_TRUE(logic.WatchdogRunning());

    logic.PowerOffWithQuestions();
    logic.OnPowerKey();
    ASSERT_TRUE(WaitUntil([&] { return boxes.Shown().size() >= 2 && rxlogic::ControlBar.PowerOnComplete == 1; }));
    EXPECT_EQ(boxes.Shown().size(), 2u);
    EXPECT_TRUE(Receiver().Transcript().empty());
}

// The stored port is gone and the port dialog is cancelled: power-on stops
// at once and says nothing.
TEST_F(ControlBarEndToEndTest, WithoutAPortPowerOnStopsAtOnce)
{
    const testing_support::RecordedSystemBoxes boxes;
    StoreManualPort(kReceiverCom);
    program::ControlBarLogic& logic = Start();

    ASSERT_TRUE(WaitUntil([&] { return hooks_.Has("ShowPortDialog"); }));
    EXPECT_EQ(rxlogic::ControlBar.LinkPowered, 0);
    EXPECT_FALSE(logic.HeartbeatRunning());
    EXPECT_FALSE(logic.WatchdogRunning());
    EXPECT_FALSE(hooks_.Has("OpenAudioInput(-1,44100,2)"));
    EXPECT_TRUE(prompts_.shown.empty());
    EXPECT_TRUE(boxes.Shown().empty());
}

// The port dialog gives no port, or a COM number with no device behind it:
// power-on stops at once and the port error box tells why; the power key
// stays off, and pressing it again asks and tells again.
TEST_F(ControlBarEndToEndTest, AChosenPortWithoutADeviceIsToldAndPowersNothing)
{
    const testing_support::RecordedSystemBoxes boxes;
    int32_t chosen = kReceiverCom;
    hooks_.portDialog = [&chosen](program::LinkSession& session) {
        session.ComPort = chosen;
        return true;
    };
    StoreManualPort(kReceiverCom);
    program::ControlBarLogic& logic = Start();

    ASSERT_TRUE(WaitUntil([&] { return boxes.Shown().size() == 1; }));
    EXPECT_EQ(boxes.Shown()[0].text, " COM Port Error    ");
    EXPECT_EQ(boxes.Shown()[0].caption, "ZN-DYXKest/Vora");
    EXPECT_EQ(boxes.Shown()[0].icon, platform::SystemBoxIcon::Error);
    EXPECT_EQ(rxlogic::ControlBar.LinkPowered, 0);
    EXPECT_FALSE(logic.HeartbeatRunning());
    EXPECT_FALSE(logic.WatchdogRunning());

    chosen = 0;
    logic.OnPowerKey();
    ASSERT_TRUE(WaitUntil([&] { return boxes.Shown().size() == 2; }));
    EXPECT_EQ(boxes.Shown()[1].text, " COM Port Error    ");
    EXPECT_EQ(rxlogic::ControlBar.LinkPowered, 0);
    EXPECT_TRUE(prompts_.shown.empty());
}

// Closing while powered keeps "Power" 1 and the settings; the next start
// restores both and powers on again.
TEST_F(ControlBarEndToEndTest, ClosingWhilePoweredPowersOnAgainAtTheNextStart)
{
    StartReceiver(ReceiverIdentity::Dual());
    StoreManualPort(kReceiverCom);
    Start();
    ASSERT_TRUE(WaitForPowerOn());
    core::Sys[core::RxMain].Freq = 433920000;
    core::SetSendFlag();
    ASSERT_TRUE(WaitForSetting("K0", 433920000));

    Close();
    EXPECT_EQ(StoredPower(), 1u);
    EXPECT_FALSE(Receiver().Powered());

    testing_support::ResetReceiverLogicState();
    Start();
    ASSERT_TRUE(WaitForPowerOn());
    EXPECT_EQ(core::Sys[core::RxMain].Freq, 433920000u);
    EXPECT_TRUE(WaitForSetting("K0", 433920000));
    EXPECT_TRUE(Receiver().Powered());

    Logic().PowerOffWithQuestions();
    Close();
    EXPECT_EQ(StoredPower(), 0u);
}

} // namespace
} // namespace program_testing
