#include "platform/NamedMutex.h"

#include "platform/Clock.h"
#include "platform/Folders.h"

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

constexpr uint32_t RetryPauseMs = 2;

std::string LockFileName(const std::string& name)
{
    std::string file = name;
    for (char& c : file)
        if (c == '/' || c == '\\' || c == '\0')
            c = '_';
    return file + ".lock";
}

} // namespace

// One per name and process, whichever object opened it: which thread holds
// the mutex and how deep, and the lock file that excludes other processes.
// Built on a plain mutex and condition so that every wait is bounded and
// visible to thread checkers.
struct NamedMutex::Shared {
    explicit Shared(const std::string& name)
        : fd(::open((RuntimeFolder() / LockFileName(name)).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
    }
    ~Shared()
    {
        if (fd >= 0)
            ::close(fd);
    }

    // Waits until no other thread of the process holds the mutex; false when
    // the time ran out.
    bool WaitForThreads(std::unique_lock<std::mutex>& lock, uint32_t timeoutMs)
    {
        const auto free = [this] { return owner == std::thread::id(); };
        if (timeoutMs == Infinite) {
            released.wait(lock, free);
            return true;
        }
        return released.wait_for(lock, std::chrono::milliseconds(timeoutMs), free);
    }

    bool LockFile(uint32_t timeoutMs)
    {
        if (fd < 0)
            return true; // no lock file: the mutex still serialises this process
        const uint32_t start = GetTickCount();
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (timeoutMs != Infinite && GetTickCount() - start >= timeoutMs)
                return false;
            SleepMs(RetryPauseMs);
        }
        return true;
    }

    void Release()
    {
        if (fd >= 0)
            ::flock(fd, LOCK_UN);
        owner = std::thread::id();
        depth = 0;
        released.notify_one();
    }

    const int fd;
    std::mutex state;
    std::condition_variable released;
    std::thread::id owner;
    int depth = 0;
};

namespace {

std::mutex& TableMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

NamedMutex::NamedMutex(const std::string& name)
{
    static std::map<std::string, std::weak_ptr<Shared>> table;
    std::lock_guard lock(TableMutex());
    std::weak_ptr<Shared>& entry = table[name];
    shared_ = entry.lock();
    if (!shared_) {
        shared_ = std::make_shared<Shared>(name);
        entry = shared_;
    }
}

NamedMutex::~NamedMutex() = default;

bool NamedMutex::Valid() const
{
    return shared_->fd >= 0;
}

bool NamedMutex::Lock(uint32_t timeoutMs)
{
    const uint32_t start = GetTickCount();
    std::unique_lock lock(shared_->state);
    if (shared_->owner == std::this_thread::get_id()) {
        ++shared_->depth;
        return true;
    }
    if (!shared_->WaitForThreads(lock, timeoutMs))
        return false;
    // This thread holds the mutex within the process; other threads wait on
    // the condition while it waits for other processes without the state lock.
    shared_->owner = std::this_thread::get_id();
    shared_->depth = 1;
    lock.unlock();
    const uint32_t spent = GetTickCount() - start;
    const uint32_t left = timeoutMs == Infinite ? Infinite : (spent >= timeoutMs ? 0 : timeoutMs - spent);
    if (shared_->LockFile(left))
        return true;
    lock.lock();
    shared_->Release();
    return false;
}

bool NamedMutex::HeldByThisThread() const
{
    std::lock_guard lock(shared_->state);
    return shared_->owner == std::this_thread::get_id();
}

void NamedMutex::Unlock()
{
    std::lock_guard lock(shared_->state);
    if (shared_->owner != std::this_thread::get_id())
        return; // not held by this thread: nothing to release
    if (--shared_->depth == 0)
        shared_->Release();
}

} // namespace platform
