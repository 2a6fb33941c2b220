#include "app/rxlogic/WindowHooks.h"

#include "app/core/ChangeFlags.h"
#include "app/core/OperatingState.h"

namespace core {
namespace {

WindowHooks noWindows;
WindowHooks* installedWindows = nullptr;

} // namespace

void WindowHooks::SetOperatingReceiver(int main)
{
    Common.Main = static_cast<uint8_t>(main);
    SetRefreshFlag();
}

WindowHooks& Windows()
{
    return installedWindows ? *installedWindows : noWindows;
}

void InstallWindowHooks(WindowHooks* hooks)
{
    installedWindows = hooks;
}

} // namespace core
