#include "app/rxlogic/WindowHooks.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/Installed.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/rxlogic/AvailabilityChecks.h"

namespace core {
namespace {

WindowHooks noWindows;
Installed<WindowHooks> installedWindows;

} // namespace

void WindowHooks::RefreshOptionDialogs(int rx)
{
    Dialogs().RefreshOptionDialogs(rx);
}

void WindowHooks::HideDialog(OptionDialog dialog, int rx)
{
    Dialogs().HideOptionDialog(dialog, rx);
}

bool WindowHooks::IsDialogShown(OptionDialog dialog, int rx) const
{
    return Dialogs().IsOptionDialogShown(dialog, rx);
}

void WindowHooks::HideScanSettingsFor(int rx)
{
    Dialogs().HideScanSettingsFor(rx);
}

void WindowHooks::SetOperatingReceiver(int main)
{
    if (Common.Main != main) {
        DialogHooks& dialogs = Dialogs();
        dialogs.HideScanSettings(true);
        for (OptionDialog dialog : {OptionDialog::Tsql, OptionDialog::Dtcs, OptionDialog::Train, OptionDialog::Dstar,
                                    OptionDialog::P25, OptionDialog::Offset, OptionDialog::UserTs}) {
            for (int rx : {RxMain, RxSub})
                dialogs.HideOptionDialog(dialog, rx);
        }
    }
    Common.Main = static_cast<uint8_t>(main);
    SelectBank(Sys[OperatedReceiver()].Bank);
    SetRefreshFlag();
}

void WindowHooks::SelectBank(int bank)
{
    MemoryEditor().SelectBank(bank);
}

MemoryLocation WindowHooks::RxEntryChannel() const
{
    return MemoryEditor().RxEntryChannel();
}

MemoryLocation WindowHooks::MwChannel() const
{
    return MemoryEditor().MwChannel();
}

void WindowHooks::CommitPendingEdits()
{
    MemoryEditor().CommitPendingEdits();
}

void WindowHooks::ChannelChanged(MemoryLocation where)
{
    MemoryEditor().ChannelChanged(where);
}

bool WindowHooks::ConfirmGTexMessage(std::string_view key)
{
    return MemoryEditor().ConfirmGTexMessage(key);
}

WindowHooks& Windows()
{
    return installedWindows.Or(noWindows);
}

void InstallWindowHooks(WindowHooks* hooks)
{
    installedWindows.Install(hooks);
}

} // namespace core
