#include "app/program/ControlBarHooks.h"

#include "app/core/Installed.h"

namespace program {
namespace {

ControlBarHooks defaultHooks;
core::Installed<ControlBarHooks> installedHooks;

} // namespace

ControlBarHooks& BarHooks()
{
    return installedHooks.Or(defaultHooks);
}

void InstallControlBarHooks(ControlBarHooks* hooks)
{
    installedHooks.Install(hooks);
}

} // namespace program
