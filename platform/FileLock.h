#pragma once

#include <filesystem>

namespace platform {

// An exclusive lock on a lock file, held while the object lives: for a
// read-modify-write of a file that other processes change too. It is an
// flock, so each FileLock excludes every other one on the same file, in this
// process or another, and the kernel frees it when its holder dies. The
// constructor waits until the lock is free. The lock file is created with its
// folder when missing, and stays.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& lockFile);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // False when the lock file could not be opened: nothing is held.
    bool Held() const;

private:
    int fd_ = -1;
};

} // namespace platform
