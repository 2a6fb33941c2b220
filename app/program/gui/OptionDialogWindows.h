#pragma once

#include "app/program/WindowManager.h"
#include "app/program/gui/QtManagedWindow.h"
#include "app/settings/gui/OptionDialogs.h"

namespace core {
class Prompts;
}

namespace program {

class TForm1;

// The option dialogs and the scan settings dialog, made hidden at start-up
// and registered with the control bar's window management by role while
// they live, so that power-off and the close hide them with the others.
// The option dialogs hide through their guarded hide: a hide that comes
// while one is still being shown waits for the show.
class OptionDialogWindows final {
public:
    OptionDialogWindows(TForm1& controlBar, core::Prompts& prompts);
    OptionDialogWindows(const OptionDialogWindows&) = delete;
    OptionDialogWindows& operator=(const OptionDialogWindows&) = delete;

    settings::OptionDialogs& Dialogs() { return dialogs_; }

private:
    settings::OptionDialogs dialogs_;
    QtManagedWindow tsqlWindow_;
    QtManagedWindow dtcsWindow_;
    QtManagedWindow trainWindow_;
    QtManagedWindow p25Window_;
    QtManagedWindow dstarWindow_;
    QtManagedWindow userTsWindow_;
    QtManagedWindow offsetWindow_;
    QtManagedWindow scanSetWindow_;
    ScopedRegistration registered_;
};

} // namespace program
