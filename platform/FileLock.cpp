/*
 * Takes a blocking flock on a descriptor of its own and keeps that descriptor as the sign that the
 * lock is held.
 */
#include "platform/FileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

FileLock::FileLock(const std::filesystem::path& lockFile)
{
    std::error_code ignored;
    if (lockFile.has_parent_path())
        std::filesystem::create_directories(lockFile.parent_path(), ignored);
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    int locked = 0;
    // A signal can interrupt the wait, so the call is repeated until it locks or fails for another
    // reason.
    do {
        locked = ::flock(fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0)
        fd_ = fd;
    else
        ::close(fd);
}

FileLock::~FileLock()
{
    if (fd_ >= 0)
        ::close(fd_); // releases the lock
}

bool FileLock::Held() const
{
    return fd_ >= 0;
}

} // namespace platform
