#include "app/panels/DialogOperations.h"

#include "app/core/ScopeSet.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/panels/OperationDispatch.h"
#include "app/panels/OperationTable.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/DialogHooks.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/scope/ScopeEngine.h"

namespace panels {
namespace {

int OperatedRx()
{
    return KeyLayer.operatedReceiver;
}

uint8_t ShowOption(rxlogic::OptionDialog dialog)
{
    rxlogic::Dialogs().ShowOptionDialog(dialog, OperatedRx());
    return ResultAccepted;
}

// The tone dialogs open while the receiver is in FM with their squelch on.
uint8_t ShowFmOption(rxlogic::OptionDialog dialog, bool on)
{
    if (rxlogic::GetMode(OperatedRx()) != rxlogic::ModeFm || !on)
        return ResultRefused;
    return ShowOption(dialog);
}

int32_t ToneKind()
{
    return core::Sys[OperatedRx()].Tone & rxlogic::ToneKindMask;
}

uint8_t ShowScanPanel(int rx, int kind)
{
    rxlogic::Dialogs().ShowScanSettings(rx, kind);
    return ResultAccepted;
}

bool IsScopeTimeKind()
{
    return core::ScopeSet.Mode == scope::ScopeModeTime;
}

} // namespace

uint8_t OpScanSet()
{
    return ShowScanPanel(OperatedRx(), rxlogic::ScanPanelDelay);
}

uint8_t OpUserTs()
{
    return ShowOption(rxlogic::OptionDialog::UserTs);
}

uint8_t OpOffsetDialog()
{
    return ShowOption(rxlogic::OptionDialog::Offset);
}

uint8_t OpToneDialog()
{
    return ShowFmOption(rxlogic::OptionDialog::Tsql, ToneKind() == rxlogic::ToneTsql);
}

uint8_t OpDtcsDialog()
{
    return ShowFmOption(rxlogic::OptionDialog::Dtcs, ToneKind() == rxlogic::ToneDtcs);
}

uint8_t OpTrainDialog()
{
    return ShowFmOption(rxlogic::OptionDialog::Train, core::Sys[OperatedRx()].Train != 0);
}

uint8_t OpDigitalSqlDialog()
{
    const core::sys_s& sys = core::Sys[OperatedRx()];
    const int32_t mode = rxlogic::GetMode(OperatedRx());
    if (mode == rxlogic::ModeDv && sys.dstar.DvSql != 0)
        return ShowOption(rxlogic::OptionDialog::Dstar);
    if (mode == rxlogic::ModeP25 && sys.P25Sql != 0)
        return ShowOption(rxlogic::OptionDialog::P25);
    return ResultRefused;
}

uint8_t OpScanSetProgram()
{
    return ShowScanPanel(OperatedRx(), rxlogic::ScanPanelProgram);
}

uint8_t OpScanSetAutoMw()
{
    return ShowScanPanel(OperatedRx(), rxlogic::ScanPanelAutoMw);
}

uint8_t OpScanSetMemory()
{
    return ShowScanPanel(OperatedRx(), rxlogic::ScanPanelMemory);
}

uint8_t OpScanSetPriority()
{
    return ShowScanPanel(OperatedRx(), rxlogic::ScanPanelPriority);
}

uint8_t OpScanSetWxAlert()
{
    return ShowScanPanel(OperatedRx(), rxlogic::ScanPanelWxAlert);
}

uint8_t OpScanSetScopeFreq()
{
    if (IsScopeTimeKind())
        return ResultRefused;
    return ShowScanPanel(core::RxMain, rxlogic::ScanPanelScopeFreq);
}

uint8_t OpScanSetScopeTime()
{
    if (!IsScopeTimeKind())
        return ResultRefused;
    return ShowScanPanel(core::RxMain, rxlogic::ScanPanelScopeTime);
}

} // namespace panels
