/*
 * Drives panel keys and operations against fake engines, a recording link and recorded sounds, and
 * checks what a press sends, plays and changes. The table-driven fixture injects a key code and
 * then runs the command flush, because a changed setting reaches the link only with the flush. The
 * second fixture holds the rules that don't fit a table row, such as watches that a key ends or
 * menus that open. Some of its tests call an operation by number; they first set the operated
 * receiver and the argument in the global KeyLayer, as no key does it for them.
 */
#include "app/panels/PanelOperations.h"

#include "KeyLayerTest.h"
#include "app/core/BandMem.h"
#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/DspSet.h"
#include "app/core/Ram.h"
#include "app/core/Setting.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/OperationTable.h"
#include "app/program/CommandFlush.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/ReceiverSetters.h"
#include "app/rxlogic/SoundUtility.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace {

using namespace panels;
using core::RxMain;
using core::RxSub;
using core::Sys;
using testing_support::CaseName;

// One key through the key layer: the state before it, the sound it makes
// and, when it changes a setting, the value of the link setter that the
// next command flush passes (none: nothing is sent).
struct OperationCase {
    const char* name;
    uint16_t code;
    // Runs after the fixture's own setup and before a flush whose traffic is thrown away, so a
    // mode selected here is not mistaken for something the key sent.
    std::function<void()> setUp;
    // Empty means that the key must make no sound. A click on the dial and a turn of its wheel
    // differ only here and in direction: both send a frequency, but the wheel is silent.
    std::optional<int> sound;
    // Null means that the key must not raise the send flag at all, which is stricter than the
    // absence of one setter; the sent value is then ignored.
    const char* setter;
    // Compared with the first argument of the last call to the setter. From an AF gain of 100, the
    // key step must send 103 and the large wheel step 109.
    int64_t sent;
    // Checks state that the link traffic does not show. When CTCSS replaces DTCS, the link gets a
    // 0 for DTCS, and only this check tells that the tone has become TSQL.
    std::function<bool()> holds;
};
using testing_support::PrintTo;

constexpr int Ok = rxlogic::SoundOk;
constexpr int Err = rxlogic::SoundErr;
// Turns into an empty list of expected sounds, so a row with this value fails on any sound, not
// just on a wrong one.
constexpr std::nullopt_t Silent = std::nullopt;

// For rows that start from the fixture's state as it is: MAIN on 145 MHz in FM with a 5 kHz step.
void Nothing() {}
// For rows where the sound and the sent value, or the lack of one, already prove the result.
bool Always() { return true; }

// The fixture starts in FM, where the AGC key is refused, while CTCSS is refused in AM. Rows use
// this to get to the other side of such a rule.
void InAm()
{
    rxlogic::SelectMode(rxlogic::ModeAm, RxMain);
}

void WithDsp(int32_t nrLevel)
{
    // The unit has to be marked as present as well as switched on: the DspOn row sets just this
    // flag and leaves the switching to the key.
    rxlogic::ControlBar.Units.Dsp = 1;
    core::DspSet.Dsp = 1;
    core::DspSet.Nr = 1;
    // Written straight into the settings, past any setter, so a row can start from a value no key
    // would produce. A stored 300 must come back into range, with 15 sent on a step down; a 15
    // stays 15 on a step up and is still sent.
    core::DspSet.NrLevel = nrLevel;
}

// clang-format off
const OperationCase OperationCases[] = {
    {"MoniOpensTheSquelch", KeyMainMoni, Nothing, Ok, "RsSetMoni", 1, Always},
    {"AmKey", KeyAm, Nothing, Ok, "RsSetMode", rxlogic::ModeAm, Always},
    {"SsbKeyWhileSubIsOperated", KeySsb, [] { core::Common.Main = 0; }, Err, nullptr, 0,
     [] { return Sys[RxSub].Mode != rxlogic::ModeUsb && Sys[RxSub].Mode != rxlogic::ModeLsb; }},
    {"WideStepsTheFilterUp", KeyWide, [] { InAm(); rxlogic::SetFilter(rxlogic::Filter6k, RxMain); }, Ok, "RsSetFilter", rxlogic::Filter15k, Always},
    {"IfCentreFromOffCentre", KeyIfCenter, [] { core::Common.IfShift = 100; }, Ok, "RsSetIfshift", 128, Always},
    {"CtcssInAmIsRefused", KeyCtcss, InAm, Err, nullptr, 0, [] { return Sys[RxMain].Tone == rxlogic::ToneOff; }},
    {"CtcssInFmReplacesDtcs", KeyCtcss, [] { Sys[RxMain].Tone = rxlogic::ToneDtcs; }, Ok, "RsSetDtcs", 0,
     [] { return Sys[RxMain].Tone == rxlogic::ToneTsql; }},
    {"VscInWfmIsRefused", KeyVsc, [] { rxlogic::SelectMode(rxlogic::ModeWfm, RxMain); }, Err, nullptr, 0, Always},
    {"DigitalSquelchInFmIsRefused", KeyDsql, Nothing, Err, nullptr, 0, Always},
    {"AttBelow1300MHz", KeyMainAtt, Nothing, Ok, "RsSetAtt", 1, Always},
    {"AttAbove1300MHzIsRefused", KeyMainAtt, [] { rxlogic::SetFrequency(1300000001, RxMain); }, Err, nullptr, 0,
     [] { return Sys[RxMain].Att == 0; }},
    {"NbInAm", KeyMainNb, InAm, Ok, "RsSetNb", 1, Always},
    {"AgcInFmIsRefused", KeyMainAgc, Nothing, Err, nullptr, 0, Always},
    {"AgcInAm", KeyMainAgc, InAm, Ok, "RsSetAgc", 1, Always},
    {"DspOn", KeyDspOnOff, [] { rxlogic::ControlBar.Units.Dsp = 1; }, Ok, "RsSetDspOn", 1, Always},
    {"NrOffWithTheDspOn", KeyDspNr, [] { WithDsp(5); }, Ok, "RsSetDspNr", 0, Always},
    {"NrLevelUpAtTheTopStays", KeyNrLevelUp, [] { WithDsp(15); }, Ok, "RsSetDspNr", 15, Always},
    {"NrLevelKnobStepIsSilent", KeyNrLevelUpKnob, [] { WithDsp(5); }, Silent, "RsSetDspNr", 6, Always},
    {"NrLevelFromAStoredValueBeyondAByte", KeyNrLevelDown, [] { WithDsp(300); }, Ok, "RsSetDspNr", 15, Always},
    {"AfGainUp", KeyMainAfUp, [] { Sys[RxMain].AfGainR = 100; }, Ok, "RsSetAfgain", 103, Always},
    {"AfGainWheelTakesTheLargeStep", KeyMainAfUpBig, [] { Sys[RxMain].AfGainR = 100; }, Silent, "RsSetAfgain",
     109, Always},
    {"SquelchDownAtZeroStays", KeyMainSqlDown, Nothing, Ok, "RsSetSql", 0, Always},
    {"SubSquelchKnobStep", KeySubSqlUpKnob, [] { Sys[RxSub].Sql = 10; }, Silent, "RsSetSql_Sub", 13, Always},
    {"IfShiftWheelToTheNextLargeGridPoint", KeyIfShiftRightBig, [] { core::Common.IfShift = 128; }, Silent,
     "RsSetIfshift", 137, Always},
    {"DialClickSounds", KeyMainDialUp, Nothing, Ok, "RsSetFrequency", 145005000, Always},
    {"DialWheelIsSilent", KeyMainDialDownWheel, Nothing, Silent, "RsSetFrequency", 144995000, Always},
    {"SelectSub", KeyLcdSub, Nothing, Ok, nullptr, 0, [] { return core::Common.Main == 0; }},
    {"SelectSubWithoutDualWatchIsRefused", KeyLcdSub, [] { core::Common.Dual = 0; }, Err, nullptr, 0,
     [] { return core::Common.Main == 1; }},
    {"SelectMain", KeyLcdMain, [] { core::Common.Main = 0; }, Ok, nullptr, 0, [] { return core::Common.Main == 1; }},
    {"TsPick", KeyMainTsPick, [] { KeyLayer.menuParameter = 3; }, Ok, nullptr, 0, [] { return Sys[RxMain].Ts == 3; }},
    {"TsPickBeyondTheTableIsRefused", KeyMainTsPick, [] { KeyLayer.menuParameter = 27; }, Err, nullptr, 0, Always},
    {"ModePickAm", KeyMainModePick, [] { KeyLayer.menuParameter = 3; }, Ok, "RsSetMode", rxlogic::ModeAm, Always},
    {"ModePickAutoItemIsNoMode", KeyMainModePick, [] { KeyLayer.menuParameter = 8; }, Err, nullptr, 0, Always},
    {"ModePickBeyondTheItemsIsRefused", KeyMainModePick, [] { KeyLayer.menuParameter = 200; }, Err, nullptr, 0,
     Always},
    {"FilterPickAllowed", KeyMainFilterPick, [] { KeyLayer.menuParameter = rxlogic::Filter6k; }, Ok, "RsSetFilter",
     rxlogic::Filter6k, Always},
    {"FilterPickBeyondTheFiltersIsRefused", KeyMainFilterPick, [] { KeyLayer.menuParameter = 5; }, Err, nullptr, 0,
     Always},
    {"TsUpWhileTheKeyRepeats", KeyMainTsUp, [] { core::Ram.RepeatRunning = 1; }, Silent, nullptr, 0,
     [] { return Sys[RxMain].Ts == core::BandMem[RxMain][Sys[RxMain].Band].Ts; }},
};
// clang-format on

constexpr int FiveKilohertz = 8;

// Runs once for each row of the table. The constructor brings the control bar to its powered state
// and gives both receivers a known tuning step, so that the frequencies in the rows are fixed
// numbers.
class PanelOperationsTest : public panels_test::KeyLayerTest,
                            public ::testing::WithParamInterface<OperationCase> {
protected:
    PanelOperationsTest()
    {
        rxlogic::ControlBar.LinkPowered = 1;
        rxlogic::ControlBar.PowerOnComplete = 1;
        // With this step a dial click up from 145000000 Hz must send 145005000, and a wheel step
        // down 144995000.
        rxlogic::SetTuningStep(FiveKilohertz, RxMain);
        rxlogic::SetTuningStep(FiveKilohertz, RxSub);
        // The setup itself changes settings. Flushing them first and then emptying the records
        // keeps them out of what a row sees.
        program::CommandFlush();
        link.Clear();
        sounds.plays.clear();
    }
};

// The order matters: prepare, flush and clear, press the key, read the send flag, flush again,
// compare. Moving the clearing behind the key would lose its sound, and leaving out the first
// flush would blame the key for what the preparation changed.
TEST_P(PanelOperationsTest, AKeyGivesItsSoundAndSendsItsSetting)
{
    const OperationCase& c = GetParam();
    c.setUp();
    program::CommandFlush();
    link.Clear();
    sounds.plays.clear();

    Inject(c.code);
    // Taken between the key and the flush, so it tells what the key itself asked for, whatever the
    // flush then does with the flag.
    const bool sendRaised = (core::SendFlags & core::SendFlagBit) != 0;
    program::CommandFlush();

    // The whole list is compared, so a key that plays its sound twice, or plays both the accepting
    // and the refusing one, fails too.
    EXPECT_EQ(Sounds(), c.sound ? std::vector<int>{*c.sound} : std::vector<int>{});
    if (c.setter) {
        const auto calls = link.CallsTo(c.setter);
        // An assertion that ends the test here, because calling back() on an empty list below
        // would be undefined behaviour.
        ASSERT_FALSE(calls.empty()) << c.setter << " was not sent";
        EXPECT_EQ(calls.back().at(0), c.sent);
    } else {
        EXPECT_FALSE(sendRaised);
    }
    EXPECT_TRUE(c.holds());
}

// Row names become part of the test names, so they have to be unique and free of spaces, as
// GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Keys, PanelOperationsTest, ::testing::ValuesIn(OperationCases), CaseName());

// Works from the plain key layer state, without the powered control bar and the tuning steps that
// the table fixture adds. A test here that needs them has to set them itself.
class PanelOperationRulesTest : public panels_test::KeyLayerTest {};

// Calls operation 20 directly because the argument is then free to choose. It tries 7, the first
// value past the mode keys, and 255, the largest that the byte holds; both must be refused and
// leave the mode alone.
TEST_F(PanelOperationRulesTest, AModeArgumentBeyondTheModeKeysIsRefused)
{
    KeyLayer.operatedReceiver = RxMain;
    const int32_t mode = Sys[RxMain].Mode;
    for (uint8_t argument : {7, 255}) {
        KeyLayer.argument = argument;
        EXPECT_EQ(CallOperation(20), ResultRefused);
    }
    EXPECT_EQ(Sys[RxMain].Mode, mode);
}

// MUTE toggles the mute of the output in use, through the mode panel.
TEST_F(PanelOperationRulesTest, MuteTogglesTheMuteOfTheOutputInUse)
{
    // The two presses differ in receiver, output and starting state. The first must ask for mute
    // on at MAIN with PC audio off, giving (0,0,1); the second starts from a muted PC output at
    // SUB and must ask for mute off, giving (1,1,0).
    Inject(KeyMainMute);
    rxlogic::ControlBar.PcAudio = 1;
    Sys[RxSub].MuteP = 1;
    Inject(KeySubMute);
    EXPECT_EQ(windows.Requests(), (std::vector<std::string>{"ApplyMute(0,0,1)", "ApplyMute(1,1,0)"}));
    EXPECT_EQ(Sounds(), (std::vector<int>{Ok, Ok}));
}

// Every key but the knobs first acknowledges the receiver's alerts; MONI,
// MUTE and the display clicks only stop the alarm sound.
TEST_F(PanelOperationRulesTest, KeysAcknowledgeTheAlertsOfTheirReceiver)
{
    Inject(KeySubAtt);
    EXPECT_TRUE(engines.Has(testing_support::Request("ClearPocketBeep", RxSub)));
    engines.Clear();
    Inject(KeyMainMoni);
    Inject(KeyMainAfUp);
    EXPECT_FALSE(engines.Has(testing_support::Request("ClearPocketBeep", RxMain)));
}

// A memory key while a scan or watch holds the receiver stops what holds
// it (after the alerts were acknowledged), with the refusal sound.
TEST_F(PanelOperationRulesTest, AMemoryKeyStopsTheScansOfItsReceiver)
{
    using testing_support::Request;
    // The fake engines only report the state given to them, so the test plays the scan's part by
    // setting its kind and later puts it back by hand.
    engines.scanKind[RxMain] = rxlogic::ScanMemory;
    Inject(KeyMainChUp);
    // Compares the full sequence, so both the order and the absence of other requests count. MAIN
    // also stops the monitor channel watch, which is missing from the SUB sequence below.
    EXPECT_EQ(engines.Requests(), (std::vector<std::string>{Request("ClearPocketBeep", RxMain), "StopMcm",
                                                            Request("PrioViewOff", RxMain),
                                                            Request("StopScan", RxMain),
                                                            Request("LeaveWxChannel", RxMain)}));
    engines.scanKind[RxMain] = rxlogic::ScanNone;
    engines.Clear();

    engines.prioState[RxSub] = rxlogic::PrioListening;
    Inject(KeySubChUp);
    EXPECT_EQ(engines.Requests(), (std::vector<std::string>{Request("ClearPocketBeep", RxSub),
                                                            Request("PrioViewOff", RxSub),
                                                            Request("ReturnPrioToVfo", RxSub),
                                                            Request("LeaveWxChannel", RxSub)}));
    // The press was used up by ending the watch, so it must not step the memory channel as well.
    EXPECT_EQ(Sys[RxSub].Ch, 0);
    EXPECT_EQ(Sounds(), (std::vector<int>{rxlogic::SoundErr, rxlogic::SoundErr}));
}

// The watch keys: what each asks of the engines and the sound it gives.
TEST_F(PanelOperationRulesTest, WatchKeysStartAndStopTheEnginesOrRefuse)
{
    using testing_support::Request;
    using Requests = std::vector<std::string>;
    // One direct call of an operation, with the engine state before it and the exact requests and
    // result after it. The names only label failures, so they may contain spaces.
    struct Case {
        const char* name;
        uint16_t operation;
        uint8_t argument;
        std::function<void(testing_support::FakeEngines&)> before;
        // Compared in order and in full. There is no ClearPocketBeep in these lists because the
        // alerts are acknowledged on the key's way in, which a direct call skips.
        Requests requests;
        // Stopping something is not always a success: the weather key is accepted when it stops
        // the watch, but refused when it merely ends an alert or leaves a parked channel.
        uint8_t result;
    };
    const auto nothing = [](testing_support::FakeEngines&) {};
    // clang-format off
    const Case cases[] = {
        {"priority watch starts", 40, 0, [](auto& e) { e.prioStarts = true; }, {Request("StartPrio", RxMain)},
         rxlogic::ResultAccepted},
        {"priority watch cannot start", 40, 0, nothing, {Request("StartPrio", RxMain)}, rxlogic::ResultRefused},
        {"priority key stops a scan", 40, 0, [](auto& e) { e.scanKind[RxMain] = rxlogic::ScanProgram; },
         {Request("StopScan", RxMain)}, rxlogic::ResultAccepted},
        {"weather key starts the watch", 41, 0, [](auto& e) { e.wxStarts = true; }, {Request("StartWx", RxMain)},
         rxlogic::ResultAccepted},
        {"weather key ends an alert", 41, 0, [](auto& e) { e.wxState[RxMain] = rxlogic::WxAlertActive; },
         {Request("EndWxAlert", RxMain)}, rxlogic::ResultRefused},
        {"weather key stops the watch", 41, 0, [](auto& e) { e.wxState[RxMain] = rxlogic::WxWatching; },
         {Request("StopWx", RxMain)}, rxlogic::ResultAccepted},
        {"weather key leaves a parked channel", 41, 0, [](auto& e) { e.parkedOnWx[RxMain] = true; },
         {Request("PrioViewOff", RxMain), Request("LeaveWxChannel", RxMain)}, rxlogic::ResultRefused},
        {"monitor watches a channel", 110, 7, nothing, {"McmWatch7"}, rxlogic::ResultAccepted},
        {"monitor key stops a scan first", 110, 7, [](auto& e) { e.scanKind[RxMain] = rxlogic::ScanMemory; },
         {Request("StopScan", RxMain), Request("PrioViewOff", RxMain), Request("LeaveWxChannel", RxMain)},
         rxlogic::ResultRefused},
        {"monitor scan starts", 111, 0, [](auto& e) { e.mcmScanStarts = true; }, {"StartMcmScan"},
         rxlogic::ResultAccepted},
        {"monitor scan finds nothing", 111, 0, nothing, {"StartMcmScan"}, rxlogic::ResultRefused},
        {"monitor back to one channel", 111, 0, [](auto& e) { e.mcmState = rxlogic::McmScanning; },
         {"McmBackToSingle"}, rxlogic::ResultAccepted},
        {"priority channel view on", 113, 0, nothing, {Request("PrioViewOn", RxMain)}, rxlogic::ResultAccepted},
        {"priority channel view refused", 113, 0, [](auto& e) { e.viewsTake = false; },
         {Request("PrioViewOn", RxMain)}, rxlogic::ResultRefused},
        {"weather channel parked", 114, 0, nothing, {Request("ParkOnWx", RxMain)}, rxlogic::ResultAccepted},
        {"weather channel left", 114, 0, [](auto& e) { e.parkedOnWx[RxMain] = true; },
         {Request("LeaveWxChannel", RxMain)}, rxlogic::ResultAccepted},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new set of fakes for each case, so neither states nor requests carry over. It is never
        // handed to the operation, which reaches it because it takes the fixture's place while it
        // exists.
        testing_support::FakeEngines local;
        c.before(local);
        panels::KeyLayer.operatedReceiver = RxMain;
        panels::KeyLayer.argument = c.argument;
        EXPECT_EQ(panels::CallOperation(c.operation), c.result);
        EXPECT_EQ(local.Requests(), c.requests);
    }
}

// A dial step while the weather alert holds the receiver ends the watches.
TEST_F(PanelOperationRulesTest, ADialStepEndsTheWatchesOfItsReceiver)
{
    using testing_support::Request;
    engines.wxState[RxSub] = rxlogic::WxAlertActive;
    engines.wxBusy[RxSub] = true;
    // Kept to show that the step is given up: the press ends the watches, and the frequency must
    // not move in the same press.
    const uint32_t freq = Sys[RxSub].Freq;
    Inject(KeySubDialUp);
    EXPECT_EQ(Sys[RxSub].Freq, freq);
    EXPECT_TRUE(engines.Has(Request("LeaveWxChannel", RxSub)));
    EXPECT_TRUE(engines.Has(Request("EndWxAlert", RxSub)));
    EXPECT_TRUE(engines.Has(Request("PrioViewOff", RxSub)));
    // Only the dialled receiver's watches end; a SUB dial leaves the monitor channel watch alone.
    EXPECT_FALSE(engines.Has("StopMcm"));
    EXPECT_EQ(Sounds(), std::vector<int>{rxlogic::SoundErr});
}

// The menus open at the cursor with the key sound; the pick comes later as
// its own code.
TEST_F(PanelOperationRulesTest, MenuKeysPopUpTheirReceiversMenu)
{
    // The right button turns the tuning step key into its menu key, so this goes through the press
    // and release calls, which take a button.
    PanelKeyDown(KeyMainTsUp, ButtonRight);
    PanelKeyUp(KeyMainTsUp, ButtonRight);
    Inject(KeySubFilterMenu);
    // With the beep switched off the third menu still opens but makes no sound, hence three popups
    // and only two sounds below.
    core::Setting.BeepEnable = 0;
    Inject(KeySubModeMenu);
    using Popup = std::pair<PanelMenu, int>;
    EXPECT_EQ(panelHooks.popups, (std::vector<Popup>{{PanelMenu::TuningStep, RxMain}, {PanelMenu::Filter, RxSub},
                                                     {PanelMenu::Mode, RxSub}}));
    EXPECT_EQ(Sounds(), (std::vector<int>{rxlogic::SoundOk, rxlogic::SoundOk}));
}

// A digit while the duplex frequency is monitored ends the monitor with the
// refusal sound, and types nothing.
TEST_F(PanelOperationRulesTest, ADigitEndsTheDuplexMonitor)
{
    // Both flags are set to present a monitor that is really listening on the duplex frequency
    // when the digit arrives.
    core::Ram.rx[RxMain].MonitorOn = 1;
    core::Ram.rx[RxMain].DuplexFreqInUse = 1;
    Inject(KeyDigit5);
    EXPECT_EQ(core::Ram.rx[RxMain].MonitorOn, 0);
    // Exactly one refusal; an accepting sound for the digit would make the list longer and fail.
    EXPECT_EQ(Sounds(), std::vector<int>{rxlogic::SoundErr});
}

} // namespace
