/*
 * Forwards the control bar's requests to the port dialog and the settings dialog. The constructor
 * registers the object as the hooks and the destructor withdraws it, so both dialogs must outlive
 * it.
 */
#include "app/settings/gui/SettingsDialogHooks.h"

#include "app/settings/gui/TFormPortSelect.h"
#include "app/settings/gui/TFormShortCut.h"

namespace settings {

SettingsDialogHooks::SettingsDialogHooks(TFormPortSelect& portSelect, TFormShortCut& setting)
    : portSelect_(portSelect)
    , setting_(setting)
{
    program::InstallControlBarHooks(this);
}

SettingsDialogHooks::~SettingsDialogHooks()
{
    // Clears the hooks whatever is registered, so the lives of two such objects must not overlap.
    program::InstallControlBarHooks(nullptr);
}

bool SettingsDialogHooks::ShowPortDialog(program::LinkSession& session)
{
    return portSelect_.Execute(session);
}

void SettingsDialogHooks::ShowDigitalPages(bool dstar, bool p25)
{
    setting_.ShowDigitalPages(dstar, p25);
}

void SettingsDialogHooks::ReloadSettingsDialog()
{
    setting_.SetDialogData();
}

} // namespace settings
