/*
 * Keeps the current timer service in one file-local holder, through which installing, removing and
 * fetching it all pass.
 */
#include "app/core/TimerService.h"

#include "app/core/Installed.h"

namespace core {
namespace {

Installed<TimerService> installedService;

} // namespace

TimerService& CurrentTimerService()
{
    return installedService.Required("timer service");
}

void InstallTimerService(TimerService* service)
{
    installedService.Install(service);
}

} // namespace core
