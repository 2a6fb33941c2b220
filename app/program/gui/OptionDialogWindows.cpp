/*
 * Makes the dialogs, wraps each in a managed window and registers the wrappers by role. The
 * dialogs are built first because the wrappers refer to them, and the registration comes last and
 * is undone first.
 */
#include "app/program/gui/OptionDialogWindows.h"

#include "app/program/gui/TForm1.h"

namespace program {
namespace {

// Replaces only the wrapper's hide step. The function keeps a reference to the dialog, so the
// dialog has to outlive the wrapper made with it.
QtManagedWindow::Parts HiddenGuarded(settings::OptionDialogForm& dialog)
{
    return {.hide = [&dialog] { dialog.HideGuarded(); }};
}

} // namespace

// The scan settings dialog gets empty parts, so unlike the others it has no guarded hide.
OptionDialogWindows::OptionDialogWindows(TForm1& controlBar, core::Prompts& prompts)
    : dialogs_(controlBar.Logic().Registry(), prompts)
    , tsqlWindow_(dialogs_.tsql, HiddenGuarded(dialogs_.tsql))
    , dtcsWindow_(dialogs_.dtcs, HiddenGuarded(dialogs_.dtcs))
    , trainWindow_(dialogs_.train, HiddenGuarded(dialogs_.train))
    , p25Window_(dialogs_.p25, HiddenGuarded(dialogs_.p25))
    , dstarWindow_(dialogs_.dstar, HiddenGuarded(dialogs_.dstar))
    , userTsWindow_(dialogs_.userTs, HiddenGuarded(dialogs_.userTs))
    , offsetWindow_(dialogs_.offset, HiddenGuarded(dialogs_.offset))
    , scanSetWindow_(dialogs_.scanSet, {})
    , registered_(controlBar.Windows(), {{WindowRole::Tsql, tsqlWindow_},
                                         {WindowRole::Dtcs, dtcsWindow_},
                                         {WindowRole::Train, trainWindow_},
                                         {WindowRole::AP25, p25Window_},
                                         {WindowRole::Dstar, dstarWindow_},
                                         {WindowRole::UserTs, userTsWindow_},
                                         {WindowRole::Offset, offsetWindow_},
                                         {WindowRole::ScanSet, scanSetWindow_}})
{
}

} // namespace program
