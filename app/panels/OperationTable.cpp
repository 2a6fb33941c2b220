#include "app/panels/OperationTable.h"

#include "app/panels/OperationDispatch.h"
#include "app/panels/TenKeyEntry.h"
#include "app/rxlogic/MemoryChannelOps.h"
#include "app/rxlogic/Tuning.h"

namespace panels {
namespace {

// The receiver logic's operations on the receiver of the operation.
template <uint8_t (*Operation)(int)>
uint8_t OnReceiver()
{
    return Operation(KeyLayer.operatedReceiver);
}

constexpr OperationHandler OpDup = OnReceiver<core::OpDup>;
constexpr OperationHandler OpChDown = OnReceiver<core::OpChDown>;
constexpr OperationHandler OpChUp = OnReceiver<core::OpChUp>;
constexpr OperationHandler OpBankDown = OnReceiver<core::OpBankDown>;
constexpr OperationHandler OpBankUp = OnReceiver<core::OpBankUp>;
constexpr OperationHandler OpChDownRepeat = OnReceiver<core::OpChDownRepeat>;
constexpr OperationHandler OpChUpRepeat = OnReceiver<core::OpChUpRepeat>;
constexpr OperationHandler OpBankDownRepeat = OnReceiver<core::OpBankDownRepeat>;
constexpr OperationHandler OpBankUpRepeat = OnReceiver<core::OpBankUpRepeat>;
constexpr OperationHandler OpMclHold = OnReceiver<core::OpMclHold>;
constexpr OperationHandler OpMwHold = OnReceiver<core::OpMwHold>;
constexpr OperationHandler OpMemRxEntry = OnReceiver<core::OpMemRxEntry>;
constexpr OperationHandler OpMemChSelect = OnReceiver<core::OpMemChSelect>;
constexpr OperationHandler OpMemChSelect2 = OnReceiver<core::OpMemChSelect2>;
constexpr OperationHandler OpMemWrite = OnReceiver<core::OpMemWrite>;
constexpr OperationHandler OpMemSpare = OnReceiver<core::OpMemSpare>;

// MCL and MW: the short press arms the long press, whose hold action may
// follow.
uint8_t OpMcl()
{
    ArmLongPress();
    return ResultAccepted;
}

constexpr OperationHandler OpMw = OpMcl;

} // namespace

uint8_t OpNone()
{
    return ResultSilent;
}

uint8_t OpRefuse()
{
    return ResultRefused;
}

uint8_t OpAccept()
{
    return ResultAccepted;
}

const OperationRow OperationHandlerTable[OperationRowCount] = {
    {0, OpNone},
    {1, OpRefuse},
    {2, OpAccept},
    {3, OpDup},
    {4, nullptr},  // OpTsDown
    {5, nullptr},  // OpTsUp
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
    {17, nullptr},  // OpMonitor
    {18, nullptr},  // OpEndDuplexMonitor
    {19, nullptr},  // OpMute
    {20, nullptr},  // OpMode
    {21, nullptr},  // OpAutoMode
    {22, nullptr},  // OpWide
    {23, nullptr},  // OpNarrow
    {24, nullptr},  // OpIfShiftCenter
    {25, nullptr},  // OpCtcss
    {26, nullptr},  // OpDtcs
    {27, nullptr},  // OpMsk
    {28, nullptr},  // OpTrain
    {29, nullptr},  // OpVsc
    {30, nullptr},  // OpDigitalSql
    {31, nullptr},  // OpAfc
    {32, nullptr},  // OpAtt
    {33, nullptr},  // OpNb
    {34, nullptr},  // OpAgc
    {35, nullptr},  // OpScanSet
    {36, nullptr},  // OpProgScan
    {37, nullptr},  // OpAutoMwScan
    {38, nullptr},  // OpMemoScan
    {39, nullptr},  // OpToneScan
    {40, nullptr},  // OpPrioStart
    {41, nullptr},  // OpWxKey
    {42, nullptr},  // OpScanPause
    {43, nullptr},  // OpScanStop
    {44, nullptr},  // OpStopScans
    {45, nullptr},  // OpStopWatches
    {46, nullptr},  // OpScopeStop
    {47, nullptr},  // OpScopeStart
    {48, nullptr},  // OpScopePause
    {49, nullptr},  // OpScopeUp
    {50, nullptr},  // OpScopeDown
    {51, nullptr},  // OpScopeFreq
    {52, nullptr},  // OpScopeTime
    {53, nullptr},  // OpScopeSave
    {54, nullptr},  // OpScopeSaveStop
    {55, nullptr},  // OpScopeBlink
    {56, nullptr},  // OpDsp
    {57, nullptr},  // OpDspAnf
    {58, nullptr},  // OpDspNr
    {59, nullptr},  // OpDtmfOnOff
    {60, nullptr},  // OpDtmfRemote
    {61, nullptr},  // OpDtmfSet
    {62, OpNone},  // no action
    {63, OpNone},  // no action
    {64, OpNone},  // no action
    {65, OpNone},  // no action
    {66, OpNone},  // no action
    {67, OpNone},  // no action
    {68, OpNone},  // no action
    {69, OpNone},  // no action
    {70, nullptr},  // OpDtmfDetail
    {71, nullptr},  // OpDtmf2OnOff
    {72, nullptr},  // OpDtmf2Remote
    {73, nullptr},  // OpDtmf2Set
    {74, OpNone},  // no action
    {75, OpNone},  // no action
    {76, OpNone},  // no action
    {77, OpNone},  // no action
    {78, OpNone},  // no action
    {79, OpNone},  // no action
    {80, OpNone},  // no action
    {81, OpNone},  // no action
    {82, nullptr},  // OpDtmf2Detail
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
    {100, nullptr},  // OpSelectMain
    {101, nullptr},  // OpSelectSub
    {102, nullptr},  // OpModeMenu
    {103, nullptr},  // OpFilterMenu
    {104, OpNone},
    {105, OpMemRxEntry},
    {106, OpMemChSelect},
    {107, OpMemChSelect2},
    {108, OpMemWrite},
    {109, OpMemSpare},
    {110, nullptr},  // OpMcmSelect
    {111, nullptr},  // OpMcmStartStop
    {112, nullptr},  // OpMcmEditor
    {113, nullptr},  // OpPrio
    {113, nullptr},  // OpPrio
    {114, nullptr},  // OpWxAlert
    {114, nullptr},  // OpWxAlert
    {115, nullptr},  // OpTsPick
    {116, nullptr},  // OpUserTs
    {117, nullptr},  // OpModePick
    {118, nullptr},  // OpAutoModePick
    {119, nullptr},  // OpFilterPick
    {120, nullptr},  // OpTsDownRepeat
    {121, nullptr},  // OpTsUpRepeat
    {122, OpChDownRepeat},
    {123, OpChUpRepeat},
    {124, OpBankDownRepeat},
    {125, OpBankUpRepeat},
    {126, OpMclHold},
    {127, OpMwHold},
    {128, nullptr},  // OpDialDown
    {129, nullptr},  // OpDialDown, silent
    {130, nullptr},  // OpDialDown, silent
    {131, nullptr},  // OpDialUp
    {132, nullptr},  // OpDialUp, silent
    {133, nullptr},  // OpDialUp, silent
    {134, nullptr},  // OpAfDown
    {135, nullptr},  // OpAfDown, silent
    {136, nullptr},  // OpAfDown, large and silent
    {137, nullptr},  // OpAfUp
    {138, nullptr},  // OpAfUp, silent
    {139, nullptr},  // OpAfUp, large and silent
    {140, nullptr},  // OpSqlDown
    {141, nullptr},  // OpSqlDown, silent
    {142, nullptr},  // OpSqlDown, large and silent
    {143, nullptr},  // OpSqlUp
    {144, nullptr},  // OpSqlUp, silent
    {145, nullptr},  // OpSqlUp, large and silent
    {146, nullptr},  // OpIfShiftLeft
    {147, nullptr},  // OpIfShiftLeft, silent
    {148, nullptr},  // OpIfShiftLeft, large and silent
    {149, nullptr},  // OpIfShiftRight
    {150, nullptr},  // OpIfShiftRight, silent
    {151, nullptr},  // OpIfShiftRight, large and silent
    {152, nullptr},  // OpScanSpeedDown
    {153, nullptr},  // OpScanSpeedDown, silent
    {154, nullptr},  // OpScanSpeedDown, silent
    {155, nullptr},  // OpScanSpeedUp
    {156, nullptr},  // OpScanSpeedUp, silent
    {157, nullptr},  // OpScanSpeedUp, silent
    {158, nullptr},  // OpScanDelayDown
    {159, nullptr},  // OpScanDelayDown, silent
    {160, nullptr},  // OpScanDelayDown, silent
    {161, nullptr},  // OpScanDelayUp
    {162, nullptr},  // OpScanDelayUp, silent
    {163, nullptr},  // OpScanDelayUp, silent
    {164, nullptr},  // OpNrLevelDown
    {165, nullptr},  // OpNrLevelDown, silent
    {166, nullptr},  // OpNrLevelDown, silent
    {167, nullptr},  // OpNrLevelUp
    {168, nullptr},  // OpNrLevelUp, silent
    {169, nullptr},  // OpNrLevelUp, silent
    {170, nullptr},  // OpOffsetDialog
    {171, nullptr},  // OpTsMenu
    {172, nullptr},  // OpTsMenu
    {173, nullptr},  // OpToneDialog
    {174, nullptr},  // OpDtcsDialog
    {175, nullptr},  // OpTrainDialog
    {176, nullptr},  // OpDigitalSqlDialog
    {177, nullptr},  // OpScanSetProgram
    {178, nullptr},  // OpScanSetAutoMw
    {179, nullptr},  // OpScanSetMemory
    {180, nullptr},  // OpScanSetPriority
    {181, nullptr},  // OpScanSetWxAlert
    {182, nullptr},  // OpScanSetScopeFreq
    {183, nullptr},  // OpScanSetScopeTime
    {184, nullptr},  // OpAcknowledgeAlerts
    {185, nullptr},  // OpStopAlarmSound
};

} // namespace panels
