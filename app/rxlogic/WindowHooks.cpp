/*
 * Gives the receiver logic one place to reach the windows: Windows() returns the installed hooks
 * or else noWindows, so callers need no null check. Among the defaults only SetOperatingReceiver
 * does any work.
 */
#include "app/rxlogic/WindowHooks.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/Installed.h"
#include "app/core/StateSizes.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/DialogHooks.h"
#include "app/rxlogic/MemoryChannelOps.h"

namespace rxlogic {
namespace {

WindowHooks noWindows;
core::Installed<WindowHooks> installedWindows;

} // namespace

void WindowHooks::SetOperatingReceiver(int main)
{
    // Compared before Common.Main is overwritten. The dialogs close for both receivers only on a
    // real change, while the bank and the refresh flag below are handled on each call.
    if (core::Common.Main != main) {
        DialogHooks& dialogs = Dialogs();
        dialogs.HideScanSettings(true);
        for (OptionDialog dialog : {OptionDialog::Tsql, OptionDialog::Dtcs, OptionDialog::Train, OptionDialog::Dstar,
                                    OptionDialog::P25, OptionDialog::Offset, OptionDialog::UserTs}) {
            for (int rx : {core::RxMain, core::RxSub})
                dialogs.HideOptionDialog(dialog, rx);
        }
    }
    core::Common.Main = static_cast<uint8_t>(main);
    ShowBankInEditor(OperatedReceiver());
    core::SetRefreshFlag();
}

WindowHooks& Windows()
{
    return installedWindows.Or(noWindows);
}

void InstallWindowHooks(WindowHooks* hooks)
{
    installedWindows.Install(hooks);
}

} // namespace rxlogic
