#include "platform/NamedMutex.h"

#include "platform/Clock.h"
#include "platform/Folders.h"

#include <chrono>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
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

// One per name and process, whichever object opened it: the thread-level lock
// and the lock file with how deep the holding thread has taken it.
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

    bool LockFile(uint32_t timeoutMs)
    {
        const uint32_t start = GetTickCount();
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (timeoutMs != Infinite && GetTickCount() - start >= timeoutMs)
                return false;
            SleepMs(RetryPauseMs);
        }
        return true;
    }

    std::recursive_timed_mutex threads;
    const int fd;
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
    if (!Valid())
        return false;
    const uint32_t start = GetTickCount();
    if (timeoutMs == Infinite)
        shared_->threads.lock();
    else if (!shared_->threads.try_lock_for(std::chrono::milliseconds(timeoutMs)))
        return false;
    if (shared_->depth == 0) {
        const uint32_t spent = GetTickCount() - start;
        const uint32_t left = timeoutMs == Infinite ? Infinite : (spent >= timeoutMs ? 0 : timeoutMs - spent);
        if (!shared_->LockFile(left)) {
            shared_->threads.unlock();
            return false;
        }
    }
    ++shared_->depth;
    return true;
}

void NamedMutex::Unlock()
{
    if (--shared_->depth == 0)
        ::flock(shared_->fd, LOCK_UN);
    shared_->threads.unlock();
}

} // namespace platform
