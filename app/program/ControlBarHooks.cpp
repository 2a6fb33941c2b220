#include "app/program/ControlBarHooks.h"

namespace program {
namespace {

ControlBarHooks defaultHooks;
ControlBarHooks* installedHooks = nullptr;

} // namespace

ControlBarHooks& BarHooks()
{
    return installedHooks ? *installedHooks : defaultHooks;
}

void InstallControlBarHooks(ControlBarHooks* hooks)
{
    installedHooks = hooks;
}

} // namespace program
