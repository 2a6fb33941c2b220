/*
 * Passes requests on to the port dialog and the settings dialog without keeping state of its own.
 * It holds both by reference, so they must outlive it.
 */
#include "app/settings/gui/SettingsDialogs.h"

#include "app/settings/gui/TFormPortSelect.h"
#include "app/settings/gui/TFormShortCut.h"

namespace settings {

SettingsDialogs::SettingsDialogs(TFormPortSelect& portSelect, TFormShortCut& setting)
    : portSelect_(portSelect)
    , setting_(setting)
{
}

bool SettingsDialogs::ShowPortDialog(program::LinkSession& session)
{
    return portSelect_.Execute(session);
}

void SettingsDialogs::ShowDigitalPages(bool dstar, bool p25)
{
    setting_.ShowDigitalPages(dstar, p25);
}

void SettingsDialogs::ReloadSettingsDialog()
{
    setting_.SetDialogData();
}

} // namespace settings
