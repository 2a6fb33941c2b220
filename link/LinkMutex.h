#pragma once

#include "platform/NamedMutex.h"
#include "platform/WorkerThread.h"

#include <functional>

namespace rigcore {

// The link mutex: it serialises every use of the port's write side, system
// wide, and the thread that holds it may take it again. lock and unlock make
// it usable with std::lock_guard.
//
// A worker thread takes it with LockUnlessStopped, so that a thread that
// stops the worker while holding the mutex (the power-off does) is never
// deadlocked by the worker waiting for it.
//
// The release listener runs on a thread that lets the mutex go, after the
// unlock that released it (not after one that only undid a nested lock).
class LinkMutex {
public:
    static constexpr const char* kName = "Sorvek_CLumCtrl_mt";

    LinkMutex() : named_(kName) {}
    LinkMutex(const LinkMutex&) = delete;
    LinkMutex& operator=(const LinkMutex&) = delete;

    void lock();
    void unlock();
    // Waits for the mutex until it is held (true) or the stop is requested
    // (false, not held).
    bool LockUnlessStopped(const platform::StopToken& stop);
    bool HeldByThisThread() const { return named_.HeldByThisThread(); }

    // Set before any thread uses the mutex.
    void SetReleaseListener(std::function<void()> listener);

private:
    platform::NamedMutex named_;
    std::function<void()> releaseListener_;
};

} // namespace rigcore
