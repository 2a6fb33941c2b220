#include "app/core/CoreClock.h"

#include <atomic>

namespace core {
namespace {

std::atomic<platform::Clock*> installedClock{nullptr};

} // namespace

platform::Clock& CoreClock()
{
    platform::Clock* clock = installedClock.load();
    return clock ? *clock : platform::SystemClock();
}

void InstallCoreClock(platform::Clock* clock)
{
    installedClock.store(clock);
}

} // namespace core
