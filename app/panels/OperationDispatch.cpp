#include "app/panels/OperationDispatch.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/KeyTables.h"
#include "app/panels/OperationTable.h"
#include "app/panels/PanelHooks.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/rxlogic/SoundUtility.h"
#include "app/rxlogic/TenKeyState.h"

#include <iterator>

namespace panels {

KeyLayerState KeyLayer = {KeyNone, KeyNone, ButtonLeft, KeyNone, 0, 0, 0, 0, 0};

namespace {

// The receiver does not run: dial clicks are accepted without tuning, other
// dial steps and MW held do nothing, and the keys that need a frequency are
// refused.
constexpr CodePair ReceiverOffRemap[] = {
    {128, 2}, {131, 2}, {129, 0}, {130, 0}, {132, 0}, {133, 0}, {127, 0}, {120, 1}, {121, 1}, {4, 1}, {5, 1},
    {171, 1}, {172, 1}, {115, 1}, {116, 1}, {3, 1}, {170, 1}, {20, 1}, {102, 1}, {117, 1}, {22, 1}, {23, 1},
    {103, 1}, {119, 1}, {25, 1}, {26, 1}, {173, 1}, {174, 1}, {30, 1}, {27, 1}, {28, 1}, {175, 1}, {176, 1},
    {32, 1}, {11, 1}, {108, 1}, {109, 1}, {EndOfPairs, 0},
};

// A ten-key entry is open: the knobs and the pad's keys work, Esc acts as
// CE, and any other key cancels the entry.
constexpr CodePair TenKeyEntryRemap[] = {
    {134, 134}, {135, 135}, {136, 136}, {137, 137}, {138, 138}, {139, 139}, {140, 140}, {141, 141},
    {142, 142}, {143, 143}, {144, 144}, {145, 145}, {146, 146}, {147, 147}, {148, 148}, {149, 149},
    {150, 150}, {151, 151}, {152, 152}, {153, 153}, {154, 154}, {155, 155}, {156, 156}, {157, 157},
    {158, 158}, {159, 159}, {160, 160}, {161, 161}, {162, 162}, {163, 163}, {164, 164}, {165, 165},
    {166, 166}, {167, 167}, {168, 168}, {169, 169}, {12, 12}, {13, 13}, {14, 14}, {15, 15}, {104, 13},
    {AnyCode, 16}, {EndOfPairs, 0},
};

// No entry is open: CE, MCH and ENT cancel.
constexpr CodePair TenKeyIdleRemap[] = {
    {13, 16}, {14, 16}, {15, 16}, {EndOfPairs, 0},
};

// A scan or watch holds the receiver: the pad and memory keys stop it.
constexpr CodePair ScanMemoryKeyRemap[] = {
    {12, 44}, {7, 44}, {123, 44}, {6, 44}, {122, 44}, {14, 44}, {105, 44}, {106, 44}, {107, 44}, {8, 44},
    {9, 44}, {125, 44}, {124, 44}, {10, 44}, {126, 44}, {11, 44}, {127, 44}, {108, 44}, {109, 44},
    {EndOfPairs, 0},
};

// A tone scan runs: mode, mode menu and tone keys stop it.
constexpr CodePair ToneScanRemap[] = {
    {20, 44}, {102, 44}, {117, 44}, {25, 44}, {26, 44}, {EndOfPairs, 0},
};

// A watch listens elsewhere: the pad, memory and dial keys end the watches,
// the setting keys are refused.
constexpr CodePair WatchRemap[] = {
    {12, 45}, {7, 45}, {123, 45}, {6, 45}, {122, 45}, {14, 45}, {105, 45}, {106, 45}, {107, 45}, {8, 45},
    {9, 45}, {125, 45}, {124, 45}, {10, 45}, {126, 45}, {11, 45}, {127, 45}, {108, 45}, {109, 45}, {128, 45},
    {129, 45}, {130, 45}, {131, 45}, {132, 45}, {133, 45}, {3, 1}, {170, 1}, {120, 1}, {121, 1}, {4, 1},
    {5, 1}, {171, 1}, {172, 1}, {115, 1}, {116, 1}, {20, 1}, {102, 1}, {117, 1}, {21, 1}, {118, 1}, {22, 1},
    {23, 1}, {103, 1}, {119, 1}, {25, 1}, {26, 1}, {173, 1}, {174, 1}, {29, 1}, {30, 1}, {27, 1}, {28, 1},
    {175, 1}, {176, 1}, {31, 1}, {EndOfPairs, 0},
};

// The weather alert holds the receiver: the scan and monitor keys end it.
constexpr CodePair WxScanKeyRemap[] = {
    {36, 45}, {37, 45}, {38, 45}, {39, 45}, {40, 45}, {110, 45}, {111, 45}, {EndOfPairs, 0},
};

// The multi-channel monitor runs: the scan and dial keys stop it.
constexpr CodePair MonitorScanKeyRemap[] = {
    {36, 44}, {37, 44}, {38, 44}, {39, 44}, {40, 44}, {128, 44}, {129, 44}, {130, 44}, {131, 44}, {132, 44},
    {133, 44}, {EndOfPairs, 0},
};

// What runs before an operation: the knobs nothing, MONI, MUTE and the
// display clicks only stop the alarm sound, everything else also
// acknowledges the receiver's alerts.
constexpr CodePair PreOperationTable[] = {
    {134, 0}, {135, 0}, {136, 0}, {137, 0}, {138, 0}, {139, 0}, {140, 0}, {141, 0}, {142, 0}, {143, 0},
    {144, 0}, {145, 0}, {146, 0}, {147, 0}, {148, 0}, {149, 0}, {150, 0}, {151, 0}, {152, 0}, {153, 0},
    {154, 0}, {155, 0}, {156, 0}, {157, 0}, {158, 0}, {159, 0}, {160, 0}, {161, 0}, {162, 0}, {163, 0},
    {164, 0}, {165, 0}, {166, 0}, {167, 0}, {168, 0}, {169, 0}, {17, 185}, {19, 185}, {100, 185}, {101, 185},
    {AnyCode, 184}, {EndOfPairs, 0},
};

// The receiver monitors its duplex frequency: a digit ends that first.
constexpr CodePair DuplexMonitorRemap[] = {
    {12, 18}, {EndOfPairs, 0},
};

// A band-scope CSV log runs: it can neither be stopped nor switched to the
// other kind; the save indicator blinks instead.
constexpr CodePair ScopeLogFreqRemap[] = {
    {46, 55}, {52, 55}, {EndOfPairs, 0},
};

constexpr CodePair ScopeLogTimeRemap[] = {
    {46, 55}, {51, 55}, {EndOfPairs, 0},
};

// The DSP audio is off: ANF and NR are refused, the NR level's silent steps
// do nothing.
constexpr CodePair DspOffRemap[] = {
    {57, 1}, {58, 1}, {164, 1}, {167, 1}, {165, 0}, {166, 0}, {168, 0}, {169, 0}, {EndOfPairs, 0},
};



// SUB operated: some MAIN keys act on SUB in the receiver-panel
// arrangement, the function keys outside the compact one.
bool ActsOnOperatedReceiver(uint16_t code)
{
    if (rxlogic::OperatedReceiver() == core::RxMain)
        return false;
    const int32_t arrangement = rxlogic::ControlBar.PanelMode;
    return (arrangement == rxlogic::PanelReceiver && IsKeyInList(code, OperatedReceiverKeyList)) ||
           (arrangement != rxlogic::PanelCompact && IsKeyInList(code, OperatedReceiverFunctionKeyList));
}

void ResolveReceiverAndArgument(uint16_t code, KeyOperation entry)
{
    if (ActsOnOperatedReceiver(code)) {
        entry.receiver = SelectOperated;
        entry.argument = 1;
    }
    const bool bound = entry.receiver == SelectMain || entry.receiver == SelectSub;
    KeyLayer.operatedReceiver = static_cast<uint8_t>(bound ? entry.receiver : rxlogic::OperatedReceiver());
    if (IsKeyInList(code, MenuParameterKeyList))
        KeyLayer.argument = KeyLayer.menuParameter;
    else
        KeyLayer.argument = bound ? entry.receiver : entry.argument;
}

// What the receiver's scans and watches leave of the operation; the
// priority watch on the VFO and a weather check give way to any key.
uint16_t RemapForWatches(uint16_t operation, int rx)
{
    rxlogic::EngineHooks& engines = rxlogic::Engines();
    const int prio = engines.PrioState(rx);
    const bool prioShown = engines.IsPrioChannelShown(rx);
    const bool held =
        engines.ScanKind(rx) != rxlogic::ScanNone || prio != rxlogic::PrioOff || prioShown || engines.IsParkedOnWx(rx);
    if (held && prio != rxlogic::PrioWatching)
        operation = RemapCode(operation, ScanMemoryKeyRemap);
    if (engines.ScanKind(rx) == rxlogic::ScanTone)
        operation = RemapCode(operation, ToneScanRemap);
    if (prioShown || prio > rxlogic::PrioWatching)
        operation = RemapCode(operation, WatchRemap);
    else if (prio == rxlogic::PrioWatching)
        engines.ReturnPrioToVfo(rx);
    if (engines.IsWxBusy(rx))
        operation = RemapCode(RemapCode(operation, WatchRemap), WxScanKeyRemap);
    const int wx = engines.WxState(rx);
    if (wx == rxlogic::WxWatching || wx == rxlogic::WxChecking)
        engines.EndWxAlert(rx);
    if (rx == core::RxMain && engines.McmState() != rxlogic::McmOff) {
        operation = RemapCode(RemapCode(operation, ScanMemoryKeyRemap), MonitorScanKeyRemap);
        if (engines.McmState() == rxlogic::McmScanning)
            operation = RemapCode(operation, WatchRemap);
    }
    return operation;
}

uint16_t RemapForReceiver(uint16_t operation, int rx)
{
    if (!rxlogic::IsRunning(rx))
        operation = RemapCode(operation, ReceiverOffRemap);
    operation = RemapCode(operation, rxlogic::IsTenKeyEntryOpen() ? TenKeyEntryRemap : TenKeyIdleRemap);
    return RemapForWatches(operation, rx);
}

// The remaps taken after the pre-operation was chosen.
uint16_t RemapForListening(uint16_t operation, int rx)
{
    if (core::Ram.rx[rx].DuplexFreqInUse)
        operation = RemapCode(operation, DuplexMonitorRemap);
    switch (rxlogic::Engines().ScopeLogKind()) {
    case rxlogic::ScopeLogFreq:
        operation = RemapCode(operation, ScopeLogFreqRemap);
        break;
    case rxlogic::ScopeLogTime:
        operation = RemapCode(operation, ScopeLogTimeRemap);
        break;
    default:
        break;
    }
    if (!rxlogic::IsDspAudioOn())
        operation = RemapCode(operation, DspOffRemap);
    return operation;
}

} // namespace

void PanelKeyDown(uint16_t code, uint8_t button)
{
    DisarmLongPress();
    if (KeyLayer.heldKey != KeyNone)
        return;
    KeyLayer.pendingKey = code;
    KeyLayer.heldKey = code;
    KeyLayer.heldButton = button;
    if (button == ButtonRight)
        KeyLayer.pendingKey = RemapCode(code, RightClickKeyTable);
    else if (button != ButtonLeft)
        KeyLayer.pendingKey = KeyNone;
    KeyLayer.highlightedKey = KeyLayer.pendingKey != KeyNone ? code : uint16_t{KeyNone};
    core::SetRefreshFlag();
}

bool PanelKeyUp(uint16_t code, uint8_t button)
{
    const bool ofHeldKey = code < KeyNone && code == KeyLayer.heldKey;
    if (ofHeldKey && button != KeyLayer.heldButton)
        return false;
    KeyLayer.highlightedKey = KeyNone;
    core::SetRefreshFlag();
    bool panelActs = false;
    if (ofHeldKey && Panels().IsCursorOverKeyImage(code)) {
        if (IsKeyInList(code, ReleaseHandledKeyList))
            panelActs = true;
        else
            InjectPanelKey(code, button);
    }
    KeyLayer.pendingKey = KeyNone;
    KeyLayer.heldKey = KeyNone;
    KeyLayer.heldButton = ButtonLeft;
    return panelActs;
}

void InjectPanelKey(uint16_t code, uint8_t button)
{
    KeyLayer.pendingKey = code;
    DisarmLongPress();
    if (button == ButtonRight)
        KeyLayer.pendingKey = RemapCode(code, RightClickKeyTable);
    else if (button != ButtonLeft)
        KeyLayer.pendingKey = KeyNone;
    ExecutePanelKey();
}

void ExecutePanelKey()
{
    const uint16_t code = KeyLayer.pendingKey;
    if (code == KeyNone)
        return;
    const KeyOperation entry = LookupKey(code);
    ResolveReceiverAndArgument(code, entry);
    const int rx = KeyLayer.operatedReceiver;
    uint16_t operation = RemapForReceiver(entry.operation, rx);
    const uint16_t preOperation = RemapCode(operation, PreOperationTable);
    operation = RemapForListening(operation, rx);
    KeyLayer.operation = preOperation;
    CallOperation(preOperation);
    KeyLayer.operation = operation;
    PlayOperationSound(CallOperation(operation));
}

uint8_t CallOperation(uint16_t operation)
{
    for (const OperationRow& row : OperationHandlerTable) {
        if (row.operation == operation)
            return row.handler();
    }
    return OpNone();
}

void ResetPanelKeyState()
{
    KeyLayer.pendingKey = KeyNone;
    KeyLayer.heldKey = KeyNone;
    KeyLayer.heldButton = ButtonLeft;
    rxlogic::TenKey.flags &= ~(rxlogic::TenKeyMode | rxlogic::TenKeyOpen);
    DisarmLongPress();
}

void ArmLongPress()
{
    KeyLayer.longPressArmed = 1;
}

void DisarmLongPress()
{
    KeyLayer.longPressArmed = 0;
}

} // namespace panels
