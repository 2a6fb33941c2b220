#include "app/rxlogic/WindowHooks.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Installed.h"
#include "app/core/OperatingState.h"

namespace core {
namespace {

WindowHooks noWindows;
Installed<WindowHooks> installedWindows;

} // namespace

void WindowHooks::SetOperatingReceiver(int main)
{
    Common.Main = static_cast<uint8_t>(main);
    SetRefreshFlag();
}

WindowHooks& Windows()
{
    return installedWindows.Or(noWindows);
}

void InstallWindowHooks(WindowHooks* hooks)
{
    installedWindows.Install(hooks);
}

} // namespace core
