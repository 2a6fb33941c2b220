#include "link/LinkMutex.h"

namespace rigcore {
namespace {

// How long a worker waits for the mutex between looks at its stop.
constexpr uint32_t kRetryMs = 5;

} // namespace

void LinkMutex::lock()
{
    named_.Lock(platform::NamedMutex::Infinite);
}

void LinkMutex::unlock()
{
    named_.Unlock();
    if (releaseListener_ && !named_.HeldByThisThread())
        releaseListener_();
}

void LinkMutex::SetReleaseListener(std::function<void()> listener)
{
    releaseListener_ = std::move(listener);
}

bool LinkMutex::LockUnlessStopped(const platform::StopToken& stop)
{
    while (!named_.Lock(kRetryMs)) {
        if (stop.StopRequested())
            return false;
    }
    return true;
}

} // namespace rigcore
