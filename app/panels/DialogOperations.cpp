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

uint8_t ShowOption(core::OptionDialog dialog)
{
    core::Dialogs().ShowOptionDialog(dialog, OperatedRx());
    return ResultAccepted;
}

// The tone dialogs open while the receiver is in FM with their squelch on.
uint8_t ShowFmOption(core::OptionDialog dialog, bool on)
{
    if (core::GetMode(OperatedRx()) != core::ModeFm || !on)
        return ResultRefused;
    return ShowOption(dialog);
}

int32_t ToneKind()
{
    return core::Sys[OperatedRx()].Tone & core::ToneKindMask;
}

uint8_t ShowScanPanel(int rx, int kind)
{
    core::Dialogs().ShowScanSettings(rx, kind);
    return ResultAccepted;
}

bool IsScopeTimeKind()
{
    return core::ScopeSet.Mode == scope::ScopeModeTime;
}

} // namespace

uint8_t OpScanSet()
{
    return ShowScanPanel(OperatedRx(), core::ScanPanelDelay);
}

uint8_t OpUserTs()
{
    return ShowOption(core::OptionDialog::UserTs);
}

uint8_t OpOffsetDialog()
{
    return ShowOption(core::OptionDialog::Offset);
}

uint8_t OpToneDialog()
{
    return ShowFmOption(core::OptionDialog::Tsql, ToneKind() == core::ToneTsql);
}

uint8_t OpDtcsDialog()
{
    return ShowFmOption(core::OptionDialog::Dtcs, ToneKind() == core::ToneDtcs);
}

uint8_t OpTrainDialog()
{
    return ShowFmOption(core::OptionDialog::Train, core::Sys[OperatedRx()].Train != 0);
}

uint8_t OpDigitalSqlDialog()
{
    const core::sys_s& sys = core::Sys[OperatedRx()];
    const int32_t mode = core::GetMode(OperatedRx());
    if (mode == core::ModeDv && sys.dstar.DvSql != 0)
        return ShowOption(core::OptionDialog::Dstar);
    if (mode == core::ModeP25 && sys.P25Sql != 0)
        return ShowOption(core::OptionDialog::P25);
    return ResultRefused;
}

uint8_t OpScanSetProgram()
{
    return ShowScanPanel(OperatedRx(), core::ScanPanelProgram);
}

uint8_t OpScanSetAutoMw()
{
    return ShowScanPanel(OperatedRx(), core::ScanPanelAutoMw);
}

uint8_t OpScanSetMemory()
{
    return ShowScanPanel(OperatedRx(), core::ScanPanelMemory);
}

uint8_t OpScanSetPriority()
{
    return ShowScanPanel(OperatedRx(), core::ScanPanelPriority);
}

uint8_t OpScanSetWxAlert()
{
    return ShowScanPanel(OperatedRx(), core::ScanPanelWxAlert);
}

uint8_t OpScanSetScopeFreq()
{
    if (IsScopeTimeKind())
        return ResultRefused;
    return ShowScanPanel(core::RxMain, core::ScanPanelScopeFreq);
}

uint8_t OpScanSetScopeTime()
{
    if (!IsScopeTimeKind())
        return ResultRefused;
    return ShowScanPanel(core::RxMain, core::ScanPanelScopeTime);
}

} // namespace panels
