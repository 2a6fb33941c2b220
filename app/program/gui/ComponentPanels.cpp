#include "app/program/gui/ComponentPanels.h"

#include "app/program/gui/TForm1.h"

namespace program {

ComponentPanels::ComponentPanels(TForm1& controlBar, core::Prompts& prompts)
    : scope_(controlBar.SkinSheets(), prompts, controlBar.Logic().Registry())
    , scopeWindow_(scope_, {&scope_, &scope_, [this] { return scope_.ComponentVisible(); },
                            [this](bool visible) { scope_.SetComponentVisible(visible); }})
    , registered_(controlBar.Windows(), {{WindowRole::Scope, scopeWindow_}})
{
    scope_.DockWith(dock_);
    controlBar.Windows().RestorePlacements(ScreenWorkAreas());
}

ComponentPanels::~ComponentPanels()
{
    dock_.SetWindow(core::ScopePanel, nullptr);
}

} // namespace program
