#include "platform/WorkerThread.h"

#include <chrono>

namespace platform {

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

void StopToken::Request()
{
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
}

void StopToken::Reset()
{
    std::lock_guard lock(mutex_);
    stop_ = false;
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
