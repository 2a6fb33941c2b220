/*
 * Hands out the core's clock: the installed one, or the system clock while none is installed.
 */
#include "app/core/CoreClock.h"

#include "app/core/Installed.h"

namespace core {
namespace {

Installed<platform::Clock> installedClock;

} // namespace

platform::Clock& CoreClock()
{
    return installedClock.Or(platform::SystemClock());
}

void InstallCoreClock(platform::Clock* clock)
{
    installedClock.Install(clock);
}

} // namespace core
