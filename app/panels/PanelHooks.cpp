#include "app/panels/PanelHooks.h"

namespace panels {
namespace {

PanelHooks noPanels;
PanelHooks* installedPanels = nullptr;

} // namespace

PanelHooks& Panels()
{
    return installedPanels ? *installedPanels : noPanels;
}

void InstallPanelHooks(PanelHooks* hooks)
{
    installedPanels = hooks;
}

} // namespace panels
