#pragma once

#include "platform/WorkerThread.h"

namespace rigcore {

// A thread owned by an object whose loop body is a virtual operation: the
// thread calls Body again and again until it is stopped. The stop is
// cooperative: Body must return promptly once its stop token is set, so every
// wait inside it is bounded or woken by the stop.
//
// A class that overrides Body (or anything Body calls) must call Stop in its
// own destructor: by the time this base is destroyed, the overrides are gone.
class WorkThread {
public:
    WorkThread() = default;
    virtual ~WorkThread() = default;
    WorkThread(const WorkThread&) = delete;
    WorkThread& operator=(const WorkThread&) = delete;

    // Starts the thread when none runs; returns false when one already runs.
    bool Start();
    // Asks the body to return, wakes its waits and joins the thread.
    void Stop();
    bool Running() const;
    // Makes a wait of the body on its condition (StopToken::WaitUntil) look
    // at the condition again.
    void Wake();

protected:
    // One turn of the thread's loop.
    virtual void Body(const platform::StopToken& stop) = 0;

private:
    platform::WorkerThread thread_;
};

} // namespace rigcore
