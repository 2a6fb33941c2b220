#include "platform/WorkerThread.h"

#include "platform/FdIo.h"

#include <chrono>
#include <sys/eventfd.h>
#include <unistd.h>

namespace platform {

StopToken::StopToken()
    : stopEvent_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

StopToken::~StopToken()
{
    if (stopEvent_ >= 0)
        ::close(stopEvent_);
}

bool StopToken::StopRequested() const
{
    std::lock_guard lock(mutex_);
    return stop_;
}

bool StopToken::WaitFor(uint32_t ms) const
{
    std::unique_lock lock(mutex_);
    return wake_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stop_; });
}

bool StopToken::WaitUntil(const std::function<bool()>& ready) const
{
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [&] { return stop_ || ready(); });
    return stop_;
}

void StopToken::Request()
{
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    fdio::SignalEvent(stopEvent_);
    wake_.notify_all();
}

void StopToken::Reset()
{
    std::lock_guard lock(mutex_);
    stop_ = false;
    fdio::DrainEvent(stopEvent_);
}

void StopToken::Wake()
{
    // Taken and let go, so that a waiter is either before its look at the
    // condition, and sees the change, or already waiting, and is notified.
    { std::lock_guard lock(mutex_); }
    wake_.notify_all();
}

WorkerThread::~WorkerThread()
{
    Stop();
    if (IsCurrentThread())
        thread_.detach(); // destroyed by its own body: nobody is left to join it
    else
        Join();
}

bool WorkerThread::Start(Body body)
{
    if (Running())
        return false;
    Join();
    token_.Reset();
    workerId_.store(std::thread::id());
    thread_ = std::thread([this, body = std::move(body)] {
        // Recorded by the thread itself: its body may ask before Start has
        // finished storing the thread object.
        workerId_.store(std::this_thread::get_id());
        while (!token_.StopRequested())
            body(token_);
    });
    return true;
}

void WorkerThread::Stop()
{
    // The body stopping its own thread: only ask, the loop then ends. This
    // must not look at the thread object, which Start may still be storing.
    if (IsCurrentThread()) {
        token_.Request();
        return;
    }
    if (!thread_.joinable())
        return;
    token_.Request();
    thread_.join();
}

bool WorkerThread::Running() const
{
    return thread_.joinable() && !token_.StopRequested();
}

void WorkerThread::Wake()
{
    token_.Wake();
}

bool WorkerThread::IsCurrentThread() const
{
    return workerId_.load() == std::this_thread::get_id();
}

void WorkerThread::Join()
{
    if (thread_.joinable() && !IsCurrentThread())
        thread_.join();
}

} // namespace platform
