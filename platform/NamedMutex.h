#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// A mutex known by name to every process of the user. Between processes it is
// an exclusive flock on a file named after the mutex in the runtime folder, so
// the kernel frees it when its holder dies. Inside one process it is recursive:
// the thread that holds it may take it again, other threads wait. Where the
// lock file cannot be opened (Valid false) it still serialises the threads of
// the process. Unlock by a thread that does not hold it does nothing.
class NamedMutex {
public:
    static constexpr uint32_t Infinite = 0xFFFFFFFFu;

    explicit NamedMutex(const std::string& name);
    ~NamedMutex();
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;

    // Waits up to timeoutMs (Infinite: no limit); true once held.
    bool Lock(uint32_t timeoutMs = Infinite);
    bool TryLock() { return Lock(0); }
    void Unlock();
    // True while the calling thread holds the mutex.
    bool HeldByThisThread() const;
    // True when the lock file could be opened, so other processes are excluded.
    bool Valid() const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

} // namespace platform
