#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// What a worker's body sees of its stop: a flag, and a wait that a stop cuts
// short, so that every wait inside a thread's loop is bounded or woken.
class StopToken {
public:
    bool StopRequested() const;
    // Waits up to ms; returns true when a stop was requested (before or during).
    bool WaitFor(uint32_t ms) const;

private:
    friend class WorkerThread;
    void Request();
    void Reset();

    mutable std::mutex mutex_;
    mutable std::condition_variable wake_;
    bool stop_ = false;
};

// A thread with a cooperative stop. The body runs once per turn for as long
// as no stop was requested; Stop wakes any wait on the token and joins, so no
// thread is ever killed. Stop from the thread itself only requests the stop;
// the join then happens at the next Start, Stop from another thread, or
// destruction.
class WorkerThread {
public:
    using Body = std::function<void(const StopToken&)>;

    WorkerThread() = default;
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Starts the thread when none runs; returns false when one already runs.
    bool Start(Body body);
    void Stop();
    bool Running() const;
    bool IsCurrentThread() const;

private:
    void Join();

    StopToken token_;
    std::thread thread_;
    std::atomic<std::thread::id> workerId_;
};

} // namespace platform
