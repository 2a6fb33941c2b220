/*
 * Hands out the installed panel hooks, or a default whose queries answer yes and whose actions do
 * nothing.
 */
#include "app/panels/PanelHooks.h"

#include "app/core/Installed.h"

namespace panels {
namespace {

PanelHooks noPanels;
core::Installed<PanelHooks> installedPanels;

} // namespace

PanelHooks& Panels()
{
    return installedPanels.Or(noPanels);
}

void InstallPanelHooks(PanelHooks* hooks)
{
    installedPanels.Install(hooks);
}

} // namespace panels
