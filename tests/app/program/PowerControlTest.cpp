/*
 * Runs PowerControl against a fake link, with recorded hooks and prompts in place of the windows,
 * audio and dialogs. PowerOn chooses the port, powers the receiver, identifies it, adapts the
 * settings to what it reports, and starts the heartbeat, the watchdog and the engines that were
 * on. PowerOff stops these again and puts back values that were set aside. Both work on global
 * state, chiefly ControlBar.LinkPowered, which makes a repeated call do nothing, so tests that
 * power on twice must power off in between.
 */
#include "FakeBarHooks.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/DspSet.h"
#include "app/core/Dtmf.h"
#include "app/core/Ram.h"
#include "app/core/ScanSet.h"
#include "app/core/ScopeSet.h"
#include "app/core/Setting.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/memory/LiveTableServices.h"
#include "app/memory/ModeFixups.h"
#include "app/panels/KeyRepeat.h"
#include "app/program/Heartbeat.h"
#include "app/program/Identification.h"
#include "app/program/PowerControl.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/ReasonManagers.h"
#include "app/rxlogic/ReceiverLogicServices.h"
#include "platform/PortMap.h"
#include "platform/WindowMessages.h"
#include "support/FakeClock.h"
#include "support/FakePrompts.h"
#include "support/ManualTimerService.h"
#include "support/ReceiverLogicFixture.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

// Power-on and power-off against a fake link: what they make of the
// receiver's answers and what they ask of the rest of the program.
namespace program_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The number the fixture enters in the port map; 161, used below, has no entry.
constexpr int kCom = 160;

class PowerControlTest : public ::testing::Test {
protected:
    // The wait handed to power_ only advances the fake clock, so time limits pass without real
    // delay. The model callback is recorded among the hook requests, where tests can look for it.
    PowerControlTest()
        : search_(folder_.Path())
        , ports_(session_, search_)
        , window_(platform::CreateMessageWindow([](uint32_t, platform::WParam, platform::LParam) { return 0; }))
        , heartbeat_(window_, platform::RegisterWindowMessage("WM_ORBAXKestRX"))
        , watchdogTimer_(timers_.CreateTimer([] {}))
        , power_({session_, ports_, portWatch_, heartbeat_, *watchdogTimer_, prompts_, lists_, tuning_, restored_,
                  [this](uint32_t ms) { clock_.Advance(ms); }, [this] { hooks_.Add("ModelIdentified"); }})
    {
        // The reset comes first in the body, since the values set below it would otherwise be
        // lost.
        testing_support::ResetReceiverLogicState();
        memory::InstallModeAvailability(&tuning_);
        std::ofstream(folder_ / "tty") << "";
        platform::PortMap::WriteEntry(folder_ / "portmap", kCom, (folder_ / "tty").string());
        // Selects the manual port, so session_.Com decides and PowerOn waits kManualAnswerMs for
        // the receiver.
        core::Common.PortSelType = 1;
        core::Common.UsbAudEna = 1;
        core::Ram.Region = 8;
        session_.Com = "COM" + std::to_string(kCom);
        Answer(program::kDualReceiverCpu, 0x0F, 8, 0x03);
    }

    ~PowerControlTest() override
    {
        // The heartbeat uses the window, so it is stopped before the window is destroyed.
        heartbeat_.Stop();
        platform::DestroyMessageWindow(window_);
        // The installed pointer refers to tuning_, a member about to be destroyed.
        memory::InstallModeAvailability(nullptr);
        testing_support::ResetReceiverLogicState();
    }

    // Sets a result for each identity question, so the poll has its answers at once. The four
    // parameters are those the tests vary; the firmware answers stay fixed and the power status
    // reads as on.
    void Answer(int32_t cpu, int32_t units, int32_t matrixVersion, int32_t matrix)
    {
        link_.SetResult("RsGetVerCPU", cpu);
        link_.SetResult("RsGetUnitOption", units);
        link_.SetResult("RsGetMatrixVersion", matrixVersion);
        link_.SetResult("RsGetMatrix", matrix);
        link_.SetResult("RsGetFirmType", 0);
        link_.SetResult("RsGetPublicFirmVer", 0x1020000);
        link_.SetResult("RsGetPrivateFirmVer", 0x123);
        link_.SetResult("RsGetPowerOnStat", 1);
    }

    std::vector<std::string> PromptTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& shown : prompts_.shown)
            texts.push_back(shown.text);
        return texts;
    }

    // Members are constructed in this order and destroyed in reverse. The order matters: the map's
    // path needs the folder, the timers need the clock, the heartbeat needs the window, and power_
    // comes last because it is given so many of the others.
    testing_support::TempFolder folder_;
    testing_support::ScopedEnvironment portMapFile_{"DYX_PORTMAP_FILE", (folder_ / "portmap").string()};
    testing_support::FakeClock clock_;
    testing_support::ManualTimerService timers_{clock_};
    testing_support::FakeLink link_;
    testing_support::FakeEngines engines_;
    testing_support::FakeWindows windows_;
    FakeBarHooks hooks_;
    testing_support::FakePrompts prompts_{core::PromptAnswer::Cancel};
    program::LinkSession session_;
    program::PortSearchBinding search_;
    program::PortChoice ports_;
    program::PortWatch portWatch_;
    memory::LiveTableServices lists_;
    rxlogic::ReceiverLogicServices tuning_;
    core::StartupRestoreFlags restored_;
    platform::WindowHandle window_;
    program::Heartbeat heartbeat_;
    std::unique_ptr<core::GuiTimer> watchdogTimer_;
    program::PowerControl power_;
};

TEST_F(PowerControlTest, PowerOnHandsThePortOverAndEndsWithTheWholeStateToSend)
{
    // Rate setting 1 asks for 22050 Hz, as the audio request below shows; with the setting
    // untouched the tests see 44100.
    session_.SamplingRate = 1;
    power_.PowerOn();

    EXPECT_THAT(link_.CallsTo("RsSetMachineType"), ElementsAre(ElementsAre(1)));
    EXPECT_THAT(link_.CallsTo("RsSetComportNum"), ElementsAre(ElementsAre(kCom)));
    // The value passed is the time allowed for an answer with a manual port.
    EXPECT_THAT(link_.CallsTo("RsPowerOn"), ElementsAre(ElementsAre(program::PowerControl::kManualAnswerMs)));
    EXPECT_EQ(rxlogic::ControlBar.LinkPowered, 1);
    EXPECT_EQ(rxlogic::ControlBar.PowerOnComplete, 1);
    EXPECT_TRUE(core::SendFlags & core::SendFlagBit);
    EXPECT_TRUE(heartbeat_.Running());
    EXPECT_TRUE(watchdogTimer_->IsActive());
    EXPECT_EQ(core::Common.mtype, 1);
    EXPECT_EQ(core::Common.Dual, core::Common.DualPref);
    EXPECT_TRUE(hooks_.Has("ModelIdentified"));
    EXPECT_TRUE(hooks_.Has("ApplyModelLayout"));
    EXPECT_TRUE(hooks_.Has("OpenAudioInput(-1,22050,2)"));
    EXPECT_NE(core::Ram.SpeakerOn, 255);
    EXPECT_THAT(PromptTexts(), IsEmpty());
}

TEST_F(PowerControlTest, WithoutAPortNothingIsPowered)
{
    // The port is not in the map and the dialog's default answer is a cancel, so PowerOn must stop
    // before it touches the link or starts a timer.
    session_.Com = "COM161";
    power_.PowerOn();

    EXPECT_TRUE(hooks_.Has("ShowPortDialog"));
    EXPECT_EQ(rxlogic::ControlBar.LinkPowered, 0);
    EXPECT_TRUE(link_.CallsTo("RsPowerOn").empty());
    EXPECT_FALSE(heartbeat_.Running());
    EXPECT_FALSE(watchdogTimer_->IsActive());
    EXPECT_FALSE(hooks_.Has("OpenAudioInput(-1,44100,2)"));
}

TEST_F(PowerControlTest, PowerOnWhilePoweredDoesNothingMore)
{
    // The flag is set by hand, without a real power-on, so that a single call or request would
    // show.
    rxlogic::ControlBar.LinkPowered = 1;
    power_.PowerOn();
    EXPECT_TRUE(link_.CallsTo("RsPowerOn").empty());
    EXPECT_TRUE(hooks_.Requests().empty());
}

TEST_F(PowerControlTest, AudioDeviceErrorsAreToldAndLeaveAudioOff)
{
    rxlogic::ControlBar.PcAudio = 1;
    hooks_.inputError = "busy";
    power_.PowerOn();
    EXPECT_THAT(PromptTexts(), ElementsAre("Recording device error.\nbusy"));
    // A failed device switches PC audio off and has the controls reloaded to show it. Power-on
    // itself still goes through.
    EXPECT_EQ(rxlogic::ControlBar.PcAudio, 0);
    EXPECT_TRUE(hooks_.Has("ReloadAudioControls(0)"));

    // Needed because PowerOn returns early while the link is powered, and the second error would
    // never be reached.
    power_.PowerOff();
    // The comparison is exact, so the first error's text must go before the second round.
    prompts_.shown.clear();
    hooks_.inputError.clear();
    hooks_.outputError = "gone";
    hooks_.waveOutDevices = 2;
    power_.PowerOn();
    EXPECT_THAT(PromptTexts(), ElementsAre("Reproduction device error.\ngone"));
    EXPECT_TRUE(hooks_.Has("OpenAudioOutput(44100,2)"));
}

TEST_F(PowerControlTest, MissingUnitsAndOptionsSwitchTheirSettingsOff)
{
    // No unit bits are set, and matrix 0x33 differs from the fixture's 0x03 by the 0x30 bits,
    // which take the digital options away.
    Answer(program::kDualReceiverCpu, 0x00, 8, 0x33);
    core::DspSet = {1, 1, 1, 5};
    core::Setting.dv.SlowOn = 1;
    power_.PowerOn();

    EXPECT_EQ(core::DspSet.Dsp + core::DspSet.Anf + core::DspSet.Nr, 0);
    // The level goes back to 1, not to 0 like the switches.
    EXPECT_EQ(core::DspSet.NrLevel, 1);
    // Slow data depends on the digital option, so its switch is cleared along with it.
    EXPECT_EQ(core::Setting.dv.SlowOn, 0);
    EXPECT_TRUE(hooks_.Has("KeepDspPanelClosed"));
    EXPECT_TRUE(hooks_.Has("KeepSubDtmfWindowClosed"));
    EXPECT_TRUE(hooks_.Has("ShowDigitalPages(0)"));
    EXPECT_FALSE(hooks_.Has("OpenSlowDataOutput(3)"));
}

TEST_F(PowerControlTest, SlowDataPortThatDoesNotOpenIsSwitchedOff)
{
    core::Setting.dv.SlowOn = 1;
    core::Setting.dv.SlowCom = 3;
    // The setting asks for COM3 but the hook refuses to open it. PowerOn then clears the setting,
    // so the next power-on does not try again, and warns once.
    hooks_.slowDataOpens = false;
    power_.PowerOn();
    EXPECT_EQ(core::Setting.dv.SlowOn, 0);
    ASSERT_EQ(prompts_.shown.size(), 1u);
    EXPECT_EQ(prompts_.shown[0].text,
              "Cannot open COM Port. (for Slow data)\nSlow data output function is turned Off.");
    EXPECT_EQ(prompts_.shown[0].icon, core::PromptIcon::Warning);
    EXPECT_TRUE(hooks_.Has("ReloadSettingsDialog"));
}

// The weather alert resumes only where the band plan has the weather
// channels; AFC and the band scope resume wherever they were on.
TEST_F(PowerControlTest, EnginesThatWereOnResume)
{
    // Version 9 gives region 6, which has the weather channels; version 8 gives region 0, which
    // does not.
    for (const auto& [matrixVersion, region, resumes] : {std::tuple{9, 6, true}, std::tuple{8, 0, false}}) {
        Answer(program::kDualReceiverCpu, 0x0F, matrixVersion, 0x03);
        // Set again in each round, because the power-off that ends a round may change these flags.
        core::ScanSet[core::RxSub].WxOn = 1;
        core::Sys[core::RxMain].Afc = 1;
        core::ScopeSet.On = 1;
        // Drops the previous round's requests; otherwise StartWxWatch(1) from region 6 would still
        // be found for region 0.
        hooks_.Clear();
        power_.PowerOn();
        EXPECT_EQ(core::Ram.Region, region);
        EXPECT_EQ(hooks_.Has("StartWxWatch(1)"), resumes) << region;
        EXPECT_TRUE(hooks_.Has("AfcOn(0)"));
        EXPECT_TRUE(hooks_.Has("StartScope"));
        // Without this the second round's PowerOn would do nothing.
        power_.PowerOff();
    }
}

TEST_F(PowerControlTest, PowerOffStopsEverythingAndRestoresWhatWasSetAside)
{
    power_.PowerOn();
    core::Common.Dual = 0;
    // A frequency of 0 with a parked one beside it is the state of a SUB receiver set aside.
    // PowerOff must move 433000000 back and clear the parked value.
    core::Sys[core::RxSub].Freq = 0;
    core::Ram.rx[core::RxSub].ParkedFreq = 433000000;
    // The weather alert is running on MAIN, and PowerOff must remember that in WxOn so that the
    // next power-on resumes it.
    hooks_.wxEnabled[core::RxMain] = true;
    panels::KeyRepeat.keyKind = 1;
    // Four digits are pending and the decoder is not armed; PowerOff must leave no digits and an
    // armed decoder.
    core::Dtmf[core::RxMain].DtmfDigitCount = 4;
    core::Dtmf[core::RxMain].DtmfArmed = 0;
    // Requests made by PowerOn are dropped here, so those checked below come from PowerOff.
    hooks_.Clear();

    power_.PowerOff();

    EXPECT_EQ(rxlogic::ControlBar.LinkPowered, 0);
    EXPECT_FALSE(heartbeat_.Running());
    EXPECT_FALSE(watchdogTimer_->IsActive());
    EXPECT_EQ(link_.CallsTo("RsPowerOff").size(), 1u);
    // The watch mode in force at power-off, 0 here, becomes the preference that the next power-on
    // copies back into Common.Dual.
    EXPECT_EQ(core::Common.DualPref, 0);
    EXPECT_EQ(core::Sys[core::RxSub].Freq, 433000000u);
    EXPECT_EQ(core::Ram.rx[core::RxSub].ParkedFreq, 0u);
    EXPECT_EQ(core::ScanSet[core::RxMain].WxOn, 1);
    EXPECT_EQ(core::Dtmf[core::RxMain].DtmfDigitCount, 0);
    EXPECT_EQ(core::Dtmf[core::RxMain].DtmfArmed, 1);
    EXPECT_EQ(panels::KeyRepeat.keyKind, 0);
    // The number in a request is the receiver, 0 for MAIN and 1 for SUB.
    for (const char* request : {"PrioOff(0)", "StopWxWatch(1)", "AfcOff(1)", "StopMcm", "StopScope", "HideAllWindows",
                                "CloseAudio", "StopCallLogs"})
        EXPECT_TRUE(hooks_.Has(request)) << request;

    // Off already: the link is not asked again.
    power_.PowerOff();
    EXPECT_EQ(link_.CallsTo("RsPowerOff").size(), 1u);
}

// Each receiver's turn of the power-off ends the mute reasons of both, so
// the receiver hears both unmutes twice.
TEST_F(PowerControlTest, PowerOffUnmutesBothReceiversInEachReceiversTurn)
{
    power_.PowerOn();
    // Only MAIN gets a mute reason, yet SUB is expected to be unmuted as well.
    rxlogic::SetMuteReason(1, true, core::RxMain);
    // Removes the calls made by power-on and by the mute, leaving only those of the power-off.
    link_.Clear();

    power_.PowerOff();
    std::vector<std::string> unmutes;
    for (const auto& call : link_.Calls()) {
        if (call.name == "RsSendMute" || call.name == "RsSendMute_Sub")
            unmutes.push_back(call.name + "(" + std::to_string(call.args.at(0)) + ")");
    }
    // Two turns with two unmutes each give four calls, MAIN before SUB in both turns. Ending only
    // the current receiver's reasons would give two.
    EXPECT_THAT(unmutes, ElementsAre("RsSendMute(0)", "RsSendMute_Sub(0)", "RsSendMute(0)", "RsSendMute_Sub(0)"));
    EXPECT_EQ(rxlogic::GetMuteReason(core::RxMain), 0);
}

} // namespace
} // namespace program_testing
