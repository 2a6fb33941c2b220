#pragma once

#include "app/panels/PanelDocking.h"
#include "app/panels/gui/ComponentDock.h"
#include "app/program/WindowManager.h"
#include "app/program/gui/QtManagedWindow.h"
#include "app/scope/gui/TFormScope.h"

#include <memory>

namespace program {

class TForm1;

// The front panel's windows of the program, made once at start-up and
// registered with the control bar's window management by their roles: the
// component panels that dock with one another (for now the band scope).
// Their stored places are brought back and kept on the screens.
class ComponentPanels {
public:
    ComponentPanels(TForm1& controlBar, core::Prompts& prompts);
    ~ComponentPanels();
    ComponentPanels(const ComponentPanels&) = delete;
    ComponentPanels& operator=(const ComponentPanels&) = delete;

    scope::TFormScope& Scope() { return scope_; }

private:
    panels::PanelDocking docking_;
    panels::ComponentDock dock_{docking_};
    scope::TFormScope scope_;
    QtManagedWindow scopeWindow_;
    ScopedRegistration registered_;
};

} // namespace program
