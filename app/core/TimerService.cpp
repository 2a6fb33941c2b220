#include "app/core/TimerService.h"

#include "app/core/InternalFault.h"

#include <atomic>

namespace core {
namespace {

std::atomic<TimerService*> installedService{nullptr};

} // namespace

TimerService& CurrentTimerService()
{
    TimerService* service = installedService.load();
    if (!service)
        RaiseInternalFault("No timer service is installed.");
    return *service;
}

void InstallTimerService(TimerService* service)
{
    installedService.store(service);
}

} // namespace core
