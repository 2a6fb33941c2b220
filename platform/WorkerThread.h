#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// What a worker's body sees of its stop: a flag, and waits that a stop cuts
// short, so that every wait inside a thread's loop is bounded or woken.
class StopToken {
public:
    StopToken();
    ~StopToken();
    StopToken(const StopToken&) = delete;
    StopToken& operator=(const StopToken&) = delete;

    bool StopRequested() const;
    // Waits up to ms; returns true when a stop was requested (before or during).
    bool WaitFor(uint32_t ms) const;
    // Waits without a time-out until ready() holds or a stop is requested;
    // ready() is asked again at every wake of the thread (WorkerThread::Wake).
    // Returns true when a stop was requested.
    bool WaitUntil(const std::function<bool()>& ready) const;
    // A descriptor that polls readable once a stop was requested, for a body
    // that blocks in poll.
    int WakeDescriptor() const { return stopEvent_; }

private:
    friend class WorkerThread;
    void Request();
    void Reset();
    void Wake();

    mutable std::mutex mutex_;
    mutable std::condition_variable wake_;
    bool stop_ = false;
    int stopEvent_;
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
    // Makes a WaitUntil of the body look at its condition again: call it after
    // changing what the condition reads.
    void Wake();

private:
    void Join();

    StopToken token_;
    std::thread thread_;
    std::atomic<std::thread::id> workerId_;
};

} // namespace platform
