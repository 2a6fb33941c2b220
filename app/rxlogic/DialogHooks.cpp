/*
 * Hands out the installed dialog hooks, or a do-nothing default object, so callers need no null
 * check.
 */
#include "app/rxlogic/DialogHooks.h"

#include "app/core/Installed.h"

namespace rxlogic {
namespace {

DialogHooks noDialogs;
core::Installed<DialogHooks> installedDialogs;

} // namespace

DialogHooks& Dialogs()
{
    return installedDialogs.Or(noDialogs);
}

void InstallDialogHooks(DialogHooks* hooks)
{
    installedDialogs.Install(hooks);
}

} // namespace rxlogic
