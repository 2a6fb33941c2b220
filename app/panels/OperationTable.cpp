/*
 * Ties each operation code to the function that carries it out. The dispatcher first stores the
 * receiver, argument and operation in KeyLayer, then CallOperation searches the table for the code
 * and runs its handler. Handlers take no parameters, so whatever they need must already be in
 * KeyLayer when they start. The templates here adapt receiver logic and scan engine functions,
 * which expect a receiver index, to that form. The result of the main operation selects the key
 * sound; that of the pre-operation is dropped.
 */
#include "app/panels/OperationTable.h"

#include "app/engines/ScanEngine.h"
#include "app/engines/ScanOperations.h"
#include "app/panels/DialogOperations.h"
#include "app/panels/DtmfOperations.h"
#include "app/panels/OperationDispatch.h"
#include "app/panels/PanelOperations.h"
#include "app/panels/ScopeOperations.h"
#include "app/panels/TenKeyEntry.h"
#include "app/rxlogic/MemoryChannelOps.h"
#include "app/rxlogic/Tuning.h"

namespace panels {
namespace {

// The receiver logic's operations on the receiver of the operation.
template <uint8_t (*Operation)(int)>
uint8_t OnReceiver()
{
    // The receiver is read when the handler runs, not when the table is built, so one row serves
    // both MAIN (0) and SUB (1). ResolveReceiverAndArgument must have set it for the current key.
    return Operation(KeyLayer.operatedReceiver);
}

// These constants are function pointers fixed at compile time. The qualified name on the right is
// needed, because the plain name would already mean the constant being declared.
constexpr OperationHandler OpDup = OnReceiver<rxlogic::OpDup>;
constexpr OperationHandler OpChDown = OnReceiver<rxlogic::OpChDown>;
constexpr OperationHandler OpChUp = OnReceiver<rxlogic::OpChUp>;
constexpr OperationHandler OpBankDown = OnReceiver<rxlogic::OpBankDown>;
constexpr OperationHandler OpBankUp = OnReceiver<rxlogic::OpBankUp>;
// The repeats have codes of their own, 122 to 125, so a remap has to list them beside the plain
// steps 6 to 9. ScanMemoryKeyRemap does, and a held key stops a scan just as a single press does.
constexpr OperationHandler OpChDownRepeat = OnReceiver<rxlogic::OpChDownRepeat>;
constexpr OperationHandler OpChUpRepeat = OnReceiver<rxlogic::OpChUpRepeat>;
constexpr OperationHandler OpBankDownRepeat = OnReceiver<rxlogic::OpBankDownRepeat>;
constexpr OperationHandler OpBankUpRepeat = OnReceiver<rxlogic::OpBankUpRepeat>;
constexpr OperationHandler OpMclHold = OnReceiver<rxlogic::OpMclHold>;
// When the receiver is not running, the dispatcher turns the hold code 127 into 0, which is
// silent, while the press code 11 becomes a refusal. One long press therefore doesn't sound two
// refusals.
constexpr OperationHandler OpMwHold = OnReceiver<rxlogic::OpMwHold>;
constexpr OperationHandler OpMemRxEntry = OnReceiver<rxlogic::OpMemRxEntry>;
constexpr OperationHandler OpMemChSelect = OnReceiver<rxlogic::OpMemChSelect>;
constexpr OperationHandler OpMemChSelect2 = OnReceiver<rxlogic::OpMemChSelect2>;
constexpr OperationHandler OpMemWrite = OnReceiver<rxlogic::OpMemWrite>;
constexpr OperationHandler OpMemSpare = OnReceiver<rxlogic::OpMemSpare>;
// Codes 36 to 40 are replaced by 44 while the multi-channel monitor runs on MAIN and by 45 while
// the weather alert is busy, so the scan handlers in that range are not reached then.
constexpr OperationHandler OpProgScan = OnReceiver<engines::OpProgScan>;
constexpr OperationHandler OpPrioStart = OnReceiver<engines::OpPrioStart>;
constexpr OperationHandler OpWxKey = OnReceiver<engines::OpWxKey>;
constexpr OperationHandler OpAutoMwScan = OnReceiver<engines::OpAutoMwScan>;
constexpr OperationHandler OpMemoScan = OnReceiver<engines::OpMemoScan>;
constexpr OperationHandler OpToneScan = OnReceiver<engines::OpToneScan>;
// Pause and stop, codes 42 and 43, appear in none of the scan and watch remaps, so they still
// reach the engine while a scan holds the receiver. An open ten-key entry does replace them, with
// its cancel.
constexpr OperationHandler OpScanPause = OnReceiver<engines::OpScanPause>;
constexpr OperationHandler OpScanStop = OnReceiver<engines::OpScanStop>;

// The scan speed and delay keys: ±5, with the result of the key or of its
// silent repeat.
template <void (*Step)(int, bool), bool Up, uint8_t Result>
uint8_t OpScanSettingStep()
{
    // Step returns nothing, so the result is fixed by the template argument and is the same
    // whether or not the setting could still move.
    Step(KeyLayer.operatedReceiver, Up);
    return Result;
}

// Each direction fills three rows, one audible and two silent. Upward, 155 returns ResultAccepted,
// while 156 and 157 make the same step with ResultSilent.
template <bool Up, uint8_t Result>
constexpr OperationHandler OpScanSpeedStep = OpScanSettingStep<engines::StepScanSpeed, Up, Result>;
// The delay steps, 158 to 163, pass unchanged through an open ten-key entry, as the speed steps
// do, and have 0 as their pre-operation, so turning them doesn't acknowledge alerts.
template <bool Up, uint8_t Result>
constexpr OperationHandler OpScanDelayStep = OpScanSettingStep<engines::StepScanDelay, Up, Result>;

// MCL and MW: the short press arms the long press, whose hold action may
// follow.
uint8_t OpMcl()
{
    // PanelKeyDown and InjectPanelKey disarm before the operation runs, so the flag set here
    // outlives this dispatch and lasts until the next press, injection or reset. Disarming after
    // the dispatch would cancel every long press.
    ArmLongPress();
    return ResultAccepted;
}

// Sharing the function is possible because the codes keep the keys apart: with the receiver off,
// 11 is refused before it gets here and nothing is armed, while 10 still arms.
constexpr OperationHandler OpMw = OpMcl;

} // namespace

// Also the fallback of CallOperation for a code without a row, and the pre-operation of the knobs,
// so it must stay free of side effects.
uint8_t OpNone()
{
    return ResultSilent;
}

// Remaps put code 1 in place of a key that is not allowed now. The pre-operation is chosen after
// the receiver remaps, so a key refused there still acknowledges alerts first.
uint8_t OpRefuse()
{
    return ResultRefused;
}

// Stands in for dial clicks 128 and 131 when the receiver is off: the key sounds accepted, but
// nothing is tuned.
uint8_t OpAccept()
{
    return ResultAccepted;
}

// Rows are found by their code, not their position: 88, 113 and 114 take two rows each, so from
// the second 88 on the index no longer equals the code. The first match wins. A new operation
// needs a row here and a matching OperationRowCount, and its code must also be weighed against the
// remaps, where AnyCode covers codes not listed. Codes 44, 45, 55, 184 and 185 are ones the
// dispatcher's remaps put in place of others, so renumbering them means changing those tables too.
const OperationRow OperationHandlerTable[OperationRowCount] = {
    {0, OpNone},
    {1, OpRefuse},
    {2, OpAccept},
    {3, OpDup},
    {4, OpTsDown},
    {5, OpTsUp},
    {6, OpChDown},
    {7, OpChUp},
    {8, OpBankDown},
    {9, OpBankUp},
    {10, OpMcl},
    {11, OpMw},
    {12, OpTenKeyDigit},
    {13, OpTenKeyClear},
    {14, OpTenKeyMch},
    {15, OpTenKeyEnter},
    {16, OpTenKeyCancel},
    {17, OpMonitor},
    {18, OpEndDuplexMonitor},
    {19, OpMute},
    {20, OpMode},
    {21, OpAutoMode},
    {22, OpWide},
    {23, OpNarrow},
    {24, OpIfShiftCenter},
    {25, OpCtcss},
    {26, OpDtcs},
    {27, OpMsk},
    {28, OpTrain},
    {29, OpVsc},
    {30, OpDigitalSql},
    {31, OpAfc},
    {32, OpAtt},
    {33, OpNb},
    {34, OpAgc},
    {35, OpScanSet},
    {36, OpProgScan},
    {37, OpAutoMwScan},
    {38, OpMemoScan},
    {39, OpToneScan},
    {40, OpPrioStart},
    {41, OpWxKey},
    {42, OpScanPause},
    {43, OpScanStop},
    {44, OpStopScans},
    {45, OpStopWatches},
    {46, OpScopeStop},
    {47, OpScopeStart},
    {48, OpScopePause},
    {49, OpScopeUp},
    {50, OpScopeDown},
    {51, OpScopeFreq},
    {52, OpScopeTime},
    {53, OpScopeSave},
    {54, OpScopeSaveStop},
    {55, OpScopeBlink},
    {56, OpDsp},
    {57, OpDspAnf},
    {58, OpDspNr},
    {59, OpDtmfOnOff},
    {60, OpDtmfRemote},
    {61, OpDtmfSet},
    {62, OpNone},  // no action
    {63, OpNone},  // no action
    {64, OpNone},  // no action
    {65, OpNone},  // no action
    {66, OpNone},  // no action
    {67, OpNone},  // no action
    {68, OpNone},  // no action
    {69, OpNone},  // no action
    {70, OpDtmfDetail},
    {71, OpDtmf2OnOff},
    {72, OpDtmf2Remote},
    {73, OpDtmf2Set},
    {74, OpNone},  // no action
    {75, OpNone},  // no action
    {76, OpNone},  // no action
    {77, OpNone},  // no action
    {78, OpNone},  // no action
    {79, OpNone},  // no action
    {80, OpNone},  // no action
    {81, OpNone},  // no action
    {82, OpDtmf2Detail},
    {83, OpNone},  // no action
    {84, OpNone},  // no action
    {85, OpNone},  // no action
    {86, OpNone},  // no action
    {87, OpNone},  // no action
    {88, OpNone},  // no action
    {88, OpNone},  // no action
    {89, OpNone},  // no action
    {90, OpNone},  // no action
    {91, OpNone},  // no action
    {92, OpNone},  // no action
    {93, OpNone},  // no action
    {94, OpNone},  // no action
    {95, OpNone},  // no action
    {96, OpNone},  // no action
    {97, OpNone},  // no action
    {98, OpNone},  // no action
    {99, OpNone},  // no action
    {100, OpSelectMain},
    {101, OpSelectSub},
    {102, OpModeMenu},
    {103, OpFilterMenu},
    {104, OpNone},
    {105, OpMemRxEntry},
    {106, OpMemChSelect},
    {107, OpMemChSelect2},
    {108, OpMemWrite},
    {109, OpMemSpare},
    {110, OpMcmSelect},
    {111, OpMcmStartStop},
    {112, OpMcmEditor},
    {113, OpPrio},
    {113, OpPrio},
    {114, OpWxAlert},
    {114, OpWxAlert},
    {115, OpTsPick},
    {116, OpUserTs},
    {117, OpModePick},
    {118, OpAutoModePick},
    {119, OpFilterPick},
    {120, OpTsDownRepeat},
    {121, OpTsUpRepeat},
    {122, OpChDownRepeat},
    {123, OpChUpRepeat},
    {124, OpBankDownRepeat},
    {125, OpBankUpRepeat},
    {126, OpMclHold},
    {127, OpMwHold},
    {128, OpDialStep<false, ResultAccepted>},
    {129, OpDialStep<false, ResultSilent>},
    {130, OpDialStep<false, ResultSilent>},
    {131, OpDialStep<true, ResultAccepted>},
    {132, OpDialStep<true, ResultSilent>},
    {133, OpDialStep<true, ResultSilent>},
    {134, OpAfStep<false, false, ResultAccepted>},
    {135, OpAfStep<false, false, ResultSilent>},
    {136, OpAfStep<false, true, ResultSilent>},
    {137, OpAfStep<true, false, ResultAccepted>},
    {138, OpAfStep<true, false, ResultSilent>},
    {139, OpAfStep<true, true, ResultSilent>},
    {140, OpSqlStep<false, false, ResultAccepted>},
    {141, OpSqlStep<false, false, ResultSilent>},
    {142, OpSqlStep<false, true, ResultSilent>},
    {143, OpSqlStep<true, false, ResultAccepted>},
    {144, OpSqlStep<true, false, ResultSilent>},
    {145, OpSqlStep<true, true, ResultSilent>},
    {146, OpIfShiftStep<false, false, ResultAccepted>},
    {147, OpIfShiftStep<false, false, ResultSilent>},
    {148, OpIfShiftStep<false, true, ResultSilent>},
    {149, OpIfShiftStep<true, false, ResultAccepted>},
    {150, OpIfShiftStep<true, false, ResultSilent>},
    {151, OpIfShiftStep<true, true, ResultSilent>},
    {152, OpScanSpeedStep<false, ResultAccepted>},
    {153, OpScanSpeedStep<false, ResultSilent>},
    {154, OpScanSpeedStep<false, ResultSilent>},
    {155, OpScanSpeedStep<true, ResultAccepted>},
    {156, OpScanSpeedStep<true, ResultSilent>},
    {157, OpScanSpeedStep<true, ResultSilent>},
    {158, OpScanDelayStep<false, ResultAccepted>},
    {159, OpScanDelayStep<false, ResultSilent>},
    {160, OpScanDelayStep<false, ResultSilent>},
    {161, OpScanDelayStep<true, ResultAccepted>},
    {162, OpScanDelayStep<true, ResultSilent>},
    {163, OpScanDelayStep<true, ResultSilent>},
    {164, OpNrLevelStep<false, ResultAccepted>},
    {165, OpNrLevelStep<false, ResultSilent>},
    {166, OpNrLevelStep<false, ResultSilent>},
    {167, OpNrLevelStep<true, ResultAccepted>},
    {168, OpNrLevelStep<true, ResultSilent>},
    {169, OpNrLevelStep<true, ResultSilent>},
    {170, OpOffsetDialog},
    {171, OpTsMenu},
    {172, OpTsMenu},
    {173, OpToneDialog},
    {174, OpDtcsDialog},
    {175, OpTrainDialog},
    {176, OpDigitalSqlDialog},
    {177, OpScanSetProgram},
    {178, OpScanSetAutoMw},
    {179, OpScanSetMemory},
    {180, OpScanSetPriority},
    {181, OpScanSetWxAlert},
    {182, OpScanSetScopeFreq},
    {183, OpScanSetScopeTime},
    {184, OpAcknowledgeAlerts},
    {185, OpStopAlarmSound},
};

} // namespace panels
