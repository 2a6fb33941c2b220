/*
 * Keeps the option dialogs in step with the receivers. The three entry points build on each other:
 * the first refreshes dialogs, the second also closes the tone dialogs, and the third also sets
 * the refresh flag.
 */
#include "app/mode/OptionDialogRefresh.h"

#include "app/core/ChangeFlags.h"
#include "app/core/OperatingState.h"
#include "app/rxlogic/ReceiverSetters.h"

namespace mode {
namespace {

using core::OptionDialog;

int OperatedReceiver()
{
    return core::Common.Main ? core::RxMain : core::RxSub;
}

} // namespace

void RefreshOptionDialogs(OptionDialogs& dialogs, int rx)
{
    for (const OptionDialog dialog : {OptionDialog::UserTs, OptionDialog::Offset}) {
        if (dialogs.ShownReceiver(dialog) != rx)
            continue;
        // A visible dialog keeps its receiver. A hidden one is turned first, so that the refresh
        // below reads the operated receiver's settings.
        if (!dialogs.IsVisible(dialog))
            dialogs.Retarget(dialog, OperatedReceiver());
        dialogs.Refresh(dialog);
    }
    if (rx != OperatedReceiver())
        return;
    for (const OptionDialog dialog :
         {OptionDialog::Tsql, OptionDialog::Dtcs, OptionDialog::Train, OptionDialog::P25, OptionDialog::Dstar})
        dialogs.Refresh(dialog);
}

void UpdateReceiverDialogs(OptionDialogs& dialogs, int rx)
{
    RefreshOptionDialogs(dialogs, rx);
    core::CloseToneDialogs(rx);
}

void SelectReceiver(OptionDialogs& dialogs, int rx)
{
    UpdateReceiverDialogs(dialogs, rx);
    core::SetRefreshFlag();
}

} // namespace mode
