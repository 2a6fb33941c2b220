/*
 * Checks the way from a panel key to its operation. PanelKeyDown records the held key and
 * highlights it, PanelKeyUp runs it if the cursor is still over it, and Inject does both at once.
 * In between, the key layer chooses the receiver and argument, and a scan, watch or open entry may
 * block the key or replace its action. The result decides the sound. Tests set up the shared
 * receiver and control bar state first, then read KeyLayer, the receivers and the sounds.
 */
#include "app/panels/OperationDispatch.h"

#include "KeyLayerTest.h"
#include "app/core/Common.h"
#include "app/core/DspSet.h"
#include "app/core/Ram.h"
#include "app/core/Setting.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/OperationTable.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/SoundUtility.h"
#include "app/rxlogic/TenKeyState.h"

#include <gtest/gtest.h>

namespace {

using namespace panels;
using core::RxMain;
using core::RxSub;
using core::Sys;
using panels_test::KeyLayerTest;

class OperationDispatchTest : public KeyLayerTest {};

TEST_F(OperationDispatchTest, AKeyRunsOnReleaseOverItsImage)
{
    PanelKeyDown(KeyMainChUp, ButtonLeft);
    EXPECT_EQ(KeyLayer.highlightedKey, KeyMainChUp);
    EXPECT_EQ(Sys[RxMain].Ch, 0);
    PanelKeyDown(KeySubChUp, ButtonLeft);                       // a second press is ignored
    EXPECT_FALSE(PanelKeyUp(KeyMainChUp, ButtonRight));         // so is another button's release
    EXPECT_EQ(KeyLayer.heldKey, KeyMainChUp);
    EXPECT_FALSE(PanelKeyUp(KeyMainChUp, ButtonLeft));
    EXPECT_EQ(Sys[RxMain].Ch, 1);
    // The ignored second press leaves no trace: SUB's channel has not moved, and only one sound
    // was played.
    EXPECT_EQ(Sys[RxSub].Ch, 0);
    EXPECT_EQ(KeyLayer.heldKey, KeyNone);
    EXPECT_EQ(KeyLayer.highlightedKey, KeyNone);
    EXPECT_EQ(Sounds(), std::vector<int>{rxlogic::SoundOk});
}

TEST_F(OperationDispatchTest, MovingOffTheKeyBeforeTheReleaseCancelsIt)
{
    PanelKeyDown(KeyMainChUp, ButtonLeft);
    // The cursor's place at the release decides. The highlight goes out even though nothing is
    // run.
    panelHooks.cursorOnKey = false;
    PanelKeyUp(KeyMainChUp, ButtonLeft);
    EXPECT_EQ(Sys[RxMain].Ch, 0);
    EXPECT_EQ(KeyLayer.highlightedKey, KeyNone);
    EXPECT_TRUE(sounds.plays.empty());
}

TEST_F(OperationDispatchTest, ARightClickOnAKeyWithoutSecondFunctionDoesNothing)
{
    // A right click on this key maps to KeyNone, so there is nothing to highlight or to run at the
    // release.
    PanelKeyDown(KeyMainChUp, ButtonRight);
    EXPECT_EQ(KeyLayer.highlightedKey, KeyNone);
    PanelKeyUp(KeyMainChUp, ButtonRight);
    PanelKeyDown(KeyMainChUp, ButtonMiddle);
    PanelKeyUp(KeyMainChUp, ButtonMiddle);
    EXPECT_EQ(Sys[RxMain].Ch, 0);
    EXPECT_TRUE(sounds.plays.empty());
}

// Both receivers' DUP keys open the offset dialog on a right click and leave
// the duplex as it is; a left click cycles it.
TEST_F(OperationDispatchTest, BothDupKeysOpenTheOffsetDialogOnARightClick)
{
    // One operation serves both receivers, and operatedReceiver tells which one the dialog is for.
    constexpr uint16_t kOffsetDialog = 170;
    struct Case {
        uint16_t key;
        uint8_t rx;
    };
    for (const Case c : {Case{KeyMainDup, RxMain}, Case{KeySubDup, RxSub}}) {
        PanelKeyDown(c.key, ButtonRight);
        // The highlight is on the key that was pressed, not on the right-click code it is turned
        // into.
        EXPECT_EQ(KeyLayer.highlightedKey, c.key) << c.key;
        PanelKeyUp(c.key, ButtonRight);
        EXPECT_EQ(KeyLayer.operation, kOffsetDialog) << c.key;
        EXPECT_EQ(KeyLayer.operatedReceiver, c.rx) << c.key;
        EXPECT_EQ(Sys[c.rx].Dup, 0) << c.key;

        // The same key with the left button does change the duplex, so the 0 above was the right
        // click's doing.
        PanelKeyDown(c.key, ButtonLeft);
        PanelKeyUp(c.key, ButtonLeft);
        EXPECT_NE(Sys[c.rx].Dup, 0) << c.key;
    }
}

TEST_F(OperationDispatchTest, MenuKeysAreLeftToTheirPanelAtRelease)
{
    PanelKeyDown(KeyMenuMemory, ButtonLeft);
    // True leaves the release to the caller, so no sound is played here. Ordinary keys return
    // false.
    EXPECT_TRUE(PanelKeyUp(KeyMenuMemory, ButtonLeft));
    EXPECT_TRUE(sounds.plays.empty());
}

TEST_F(OperationDispatchTest, ReceiverAndArgumentFollowKeyArrangementAndMenu)
{
    struct Case {
        uint8_t main;
        int32_t arrangement;
        uint16_t code;
        uint8_t receiver;
        uint8_t argument;
    };
    // A main of 1 makes MAIN the operated receiver, and 0 makes it SUB. KeyMainChDown follows the
    // operated receiver in the receiver arrangement but stays with MAIN in the components one,
    // where KeyMainAfc follows it instead. The argument is the receiver's number, unless the key
    // has its own, like the 4 of KeyFm, or takes the menu's.
    const Case cases[] = {
        {1, rxlogic::PanelReceiver, KeySubDup, RxSub, RxSub},
        {0, rxlogic::PanelReceiver, KeyMainChDown, RxSub, 1}, // acts on the operated SUB
        {0, rxlogic::PanelComponents, KeyMainChDown, RxMain, RxMain},
        {0, rxlogic::PanelComponents, KeyMainAfc, RxSub, 1},
        {0, rxlogic::PanelCompact, KeyMainAfc, RxMain, RxMain},
        {0, rxlogic::PanelCompact, KeyFm, RxSub, 4},
        {1, rxlogic::PanelCompact, KeySubTsPick, RxSub, 9}, // the menu's parameter
        {0, rxlogic::PanelCompact, KeyMainModePick, RxMain, 9},
    };
    // No other row expects a 9, so an argument of 9 can only have come from the menu parameter.
    KeyLayer.menuParameter = 9;
    for (const Case& c : cases) {
        core::Common.Main = c.main;
        rxlogic::ControlBar.PanelMode = c.arrangement;
        Inject(c.code);
        EXPECT_EQ(KeyLayer.operatedReceiver, c.receiver) << c.code << " " << int(c.main);
        EXPECT_EQ(KeyLayer.argument, c.argument) << c.code << " " << int(c.main);
    }
}

TEST_F(OperationDispatchTest, AReceiverThatDoesNotRunRefusesOrSilencesItsKeys)
{
    // A frequency of 0 marks SUB as not running. Four keys then give three sounds, because the
    // wheel step is silent.
    Sys[RxSub].Freq = 0;
    Inject(KeySubDialDown);        // click: accepted, no tuning
    Inject(KeySubDialDownWheel);   // wheel: silent
    Inject(KeySubMw);              // refused
    Inject(KeySubDup);
    EXPECT_EQ(Sounds(), (std::vector<int>{rxlogic::SoundOk, rxlogic::SoundErr, rxlogic::SoundErr}));
    EXPECT_EQ(Sys[RxSub].Dup, 0);
}

TEST_F(OperationDispatchTest, AnOpenTenKeyEntryLetsOnlyThePadAndKnobsThrough)
{
    Inject(KeyDigit1);
    EXPECT_TRUE(rxlogic::IsTenKeyEntryOpen());
    // The channel key closes the entry and is refused, so the channel stays at 0 and the second
    // sound is an error.
    Inject(KeyMainChUp);
    EXPECT_FALSE(rxlogic::IsTenKeyEntryOpen());
    EXPECT_EQ(Sys[RxMain].Ch, 0);
    EXPECT_EQ(Sounds(), (std::vector<int>{rxlogic::SoundOk, rxlogic::SoundErr}));

    sounds.plays.clear();
    Inject(KeyDigit1);
    Inject(KeyEsc);                // acts as CE
    EXPECT_FALSE(rxlogic::IsTenKeyEntryOpen());
    Inject(KeyEsc);                // nothing open: nothing to do
    // Three keys but two sounds: the digit and the first KeyEsc are accepted, and the second
    // KeyEsc finds nothing to close.
    EXPECT_EQ(Sounds(), (std::vector<int>{rxlogic::SoundOk, rxlogic::SoundOk}));
}

TEST_F(OperationDispatchTest, ScansAndWatchesHoldTheMemoryKeys)
{
    engines.scanKind[RxMain] = rxlogic::ScanProgram;
    Inject(KeyMainChUp);
    EXPECT_EQ(Sys[RxMain].Ch, 0);
    // Each state is put back before the next is tried, so that every key meets one cause at a
    // time.
    engines.scanKind[RxMain] = rxlogic::ScanNone;

    engines.prioState[RxMain] = 1;          // watching the VFO: any key brings it back
    // Unlike the scan, the watch does not use up the key: the VFO returns and the channel still
    // steps to 1.
    Inject(KeyMainChUp);
    EXPECT_EQ(Sys[RxMain].Ch, 1);
    EXPECT_TRUE(engines.Has("ReturnPrioToVfo(0)"));
    engines.prioState[RxMain] = 0;

    engines.wxState[RxSub] = 2;
    engines.wxBusy[RxSub] = true;
    // Here the key is spent on ending the alert, so the bank stays at 0.
    Inject(KeySubBankUp);
    EXPECT_EQ(Sys[RxSub].Bank, 0);
    EXPECT_TRUE(engines.Has("EndWxAlert(1)"));
    engines.wxBusy[RxSub] = false;
    engines.wxState[RxSub] = 0;

    engines.mcmState = 1;
    Inject(KeyMainBankUp);
    Inject(KeySubBankUp);                   // the monitor holds MAIN only
    EXPECT_EQ(Sys[RxMain].Bank, 0);
    EXPECT_EQ(Sys[RxSub].Bank, 1);
}

TEST_F(OperationDispatchTest, ListeningStatesReplaceWhatTheyMustNotRun)
{
    core::Ram.rx[RxMain].DuplexFreqInUse = 1;
    Inject(KeyDigit5);                       // ends the duplex monitor instead
    EXPECT_FALSE(rxlogic::IsTenKeyEntryOpen());
    EXPECT_EQ(Sounds(), std::vector<int>{rxlogic::SoundErr});
    sounds.plays.clear();
    core::Ram.rx[RxMain].DuplexFreqInUse = 0;

    Inject(KeyDspAnf);                       // no DSP unit
    EXPECT_EQ(Sounds(), std::vector<int>{rxlogic::SoundErr});
    sounds.plays.clear();
    // With the unit present and the DSP on, the same key is accepted and switches ANF on.
    rxlogic::ControlBar.Units.Dsp = 1;
    core::DspSet.Dsp = 1;
    Inject(KeyDspAnf);
    EXPECT_EQ(core::DspSet.Anf, 1);
    EXPECT_EQ(Sounds(), std::vector<int>{rxlogic::SoundOk});
}

TEST_F(OperationDispatchTest, KeySoundsFollowTheResultAndTheBeepSetting)
{
    core::Setting.BeepEnable = 0;
    // Results 0 to 12 give just four sounds with the beep off. With it on, 0 to 6 already give the
    // same four.
    for (uint8_t result = 0; result <= 12; ++result)
        PlayOperationSound(result);
    EXPECT_EQ(Sounds(), (std::vector<int>{rxlogic::SoundOk, rxlogic::SoundErr, rxlogic::SoundWc, rxlogic::SoundExit}));
    sounds.plays.clear();
    core::Setting.BeepEnable = 1;
    for (uint8_t result : {0, 1, 2, 3, 4, 5, 6})
        PlayOperationSound(result);
    PlayOperationSound(13);                  // beyond the table: nothing
    PlayOperationSound(255);
    EXPECT_EQ(Sounds(), (std::vector<int>{rxlogic::SoundOk, rxlogic::SoundErr, rxlogic::SoundWc, rxlogic::SoundExit}));
}

TEST_F(OperationDispatchTest, McAndMwArmTheLongPressWhichAnyPressDisarms)
{
    Inject(KeyMainMcl);
    EXPECT_EQ(KeyLayer.longPressArmed, 1);
    // Disarming happens at the press. KeySubMw is a long-press key too, yet the flag is 0 before
    // it is released.
    PanelKeyDown(KeySubMw, ButtonLeft);
    EXPECT_EQ(KeyLayer.longPressArmed, 0);
}

// Every row has its handler, in the order of the operations.
TEST_F(OperationDispatchTest, TheOperationTableHasEveryRowWithItsHandler)
{
    int previous = -1;
    for (const OperationRow& row : OperationHandlerTable) {
        // Equal neighbours are allowed because an operation may have more than one row. Row 89
        // holds operation 88, so at least one number is repeated by then, and row 116 with 114
        // shows at least two repeats.
        EXPECT_GE(row.operation, previous);
        previous = row.operation;
        EXPECT_NE(row.handler, nullptr) << row.operation;
    }
    EXPECT_EQ(OperationHandlerTable[89].operation, 88);
    EXPECT_EQ(OperationHandlerTable[116].operation, 114);
    EXPECT_EQ(OperationHandlerTable[OperationRowCount - 1].operation, 185);
    // A number past the last operation, 185, gives the silent result and reaches no handler.
    EXPECT_EQ(CallOperation(186), ResultSilent);
    EXPECT_EQ(CallOperation(1), ResultRefused);
}

} // namespace
