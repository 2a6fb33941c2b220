#include "app/program/gui/ComponentPanels.h"

#include "app/program/gui/TForm1.h"

namespace program {

ComponentPanels::ComponentPanels(TForm1& controlBar, core::Prompts& prompts)
    : controlBar_(controlBar)
    , scope_(controlBar.SkinSheets(), prompts, controlBar.Logic().Registry())
    , scopeWindow_(scope_, {&scope_, &scope_, [this] { return scope_.ComponentVisible(); },
                            [this](bool visible) { scope_.SetComponentVisible(visible); }})
{
    scope_.DockWith(dock_);
    WindowManager& windows = controlBar_.Windows();
    windows.Register(WindowRole::Scope, scopeWindow_);
    windows.RestorePlacements(ScreenWorkAreas());
}

ComponentPanels::~ComponentPanels()
{
    controlBar_.Windows().Unregister(WindowRole::Scope);
    dock_.SetWindow(core::ScopePanel, nullptr);
}

} // namespace program
