/*
 * Owns the option dialogs and routes the dialog hooks to them. Most requests look up the form in a
 * table and use its guarded show or hide. The user-step and offset dialogs are bound to a receiver
 * of their own, so they are reopened for it, while the others follow the operated receiver.
 */
#include "app/settings/gui/OptionDialogs.h"

#include "app/rxlogic/AvailabilityChecks.h"

#include <initializer_list>

namespace settings {

OptionDialogs::OptionDialogs(const core::RegistryHelper& registry, core::Prompts& prompts, QWidget* parent)
    : tsql(parent)
    , dtcs(parent)
    , train(parent)
    , dstar(parent)
    , p25(parent)
    , userTs(prompts, parent)
    , offset(prompts, parent)
    , scanSet(registry, prompts, parent)
    , registry_(registry)
    , forms_{&tsql, &dtcs, &train, &dstar, &p25, &offset, &userTs}
{
    // The saved page is set before the hooks are installed, so no request can reach the scan
    // dialog without it.
    scanSet.SetTab(LoadBankSelect(registry_));
    rxlogic::InstallDialogHooks(this);
}

OptionDialogs::~OptionDialogs()
{
    // The body runs before the dialogs are destroyed, so the hooks are gone while the forms still
    // exist.
    rxlogic::InstallDialogHooks(nullptr);
}

void OptionDialogs::SaveBankSelections() const
{
    SaveBankSelect(registry_, scanSet.Tab());
}

OptionDialogForm& OptionDialogs::Form(rxlogic::OptionDialog dialog) const
{
    // The enum value is the index, so the order of `forms_` in the constructor has to match
    // OptionDialog.
    return *forms_[static_cast<size_t>(dialog)];
}

bool OptionDialogs::Shows(rxlogic::OptionDialog dialog, int rx) const
{
    switch (dialog) {
    case rxlogic::OptionDialog::UserTs:
        return userTs.Receiver() == rx;
    case rxlogic::OptionDialog::Offset:
        return offset.Receiver() == rx;
    default:
        return rxlogic::IsOperated(rx);
    }
}

void OptionDialogs::ShowOptionDialog(rxlogic::OptionDialog dialog, int rx)
{
    switch (dialog) {
    case rxlogic::OptionDialog::UserTs:
        userTs.Reopen(rx);
        break;
    case rxlogic::OptionDialog::Offset:
        offset.Reopen(rx);
        break;
    default:
        Form(dialog).ShowGuarded();
        break;
    }
}

void OptionDialogs::HideOptionDialog(rxlogic::OptionDialog dialog, int rx)
{
    // A hide meant for one receiver leaves alone a dialog that is showing another.
    if (Shows(dialog, rx))
        Form(dialog).HideGuarded();
}

bool OptionDialogs::IsOptionDialogShown(rxlogic::OptionDialog dialog, int rx) const
{
    return Shows(dialog, rx) && Form(dialog).isVisible();
}

void OptionDialogs::RefreshOptionDialogs(int rx)
{
    // These two get every refresh with its receiver, as they may show one that is not operated;
    // the rest are refilled only for the operated receiver.
    userTs.RefreshFor(rx);
    offset.RefreshFor(rx);
    if (!rxlogic::IsOperated(rx))
        return;
    for (OptionDialogForm* form : std::initializer_list<OptionDialogForm*>{&tsql, &dtcs, &train, &p25, &dstar})
        form->SetDialogData();
}

void OptionDialogs::ShowScanSettings(int rx, int kind)
{
    scanSet.ShowPanel(rx, kind);
}

void OptionDialogs::HideScanSettings(bool keepScopePanels)
{
    scanSet.HideDialog(keepScopePanels);
}

void OptionDialogs::HideScanSettingsFor(int rx)
{
    scanSet.HideForReceiver(rx);
}

int OptionDialogs::ShownScanPanel() const
{
    return scanSet.ShownPanel();
}

void OptionDialogs::UpdateWatchButtons()
{
    scanSet.UpdateWatchButtons();
}

void OptionDialogs::RefreshScanSettings()
{
    scanSet.SetDialogData();
}

} // namespace settings
