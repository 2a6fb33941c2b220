#pragma once

#include "platform/NamedMutex.h"

namespace program {

// Keeps a second copy of the program from running: the first to take the
// named mutex holds it for its whole run; the kernel frees it when that
// process ends, however it ends.
class SingleInstance {
public:
    static constexpr const char* kMutexName = "Zarn DYX Kest APP Exclusive Mutex";

    SingleInstance();
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False when another instance holds the mutex.
    bool Acquired() const { return acquired_; }

private:
    platform::NamedMutex mutex_;
    bool acquired_;
};

} // namespace program
