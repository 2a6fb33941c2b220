#include "app/program/ControlBarHooks.h"

#include "app/core/Installed.h"
#include "app/display/LcdEngine.h"

namespace program {
namespace {

ControlBarHooks defaultHooks;
core::Installed<ControlBarHooks> installedHooks;

} // namespace

void ControlBarHooks::UpdateLcd(uint8_t refresh)
{
    display::TimerLcd(refresh);
}

void ControlBarHooks::ForceLcdUpdate()
{
    display::LcdFlags |= display::LcdDrawAll;
    display::ForceLcdUpdate();
}

ControlBarHooks& BarHooks()
{
    return installedHooks.Or(defaultHooks);
}

void InstallControlBarHooks(ControlBarHooks* hooks)
{
    installedHooks.Install(hooks);
}

} // namespace program
