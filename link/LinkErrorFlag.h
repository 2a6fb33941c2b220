#pragma once

#include <atomic>
#include <cstdint>

namespace rigcore {

// The link error flag: latched by a command that failed all its attempts and
// by the port's read side, cleared only when the link is powered on again.
// Any thread may set it; the host reads it to watch the link.
class LinkErrorFlag {
public:
    void Set() { flag_.store(1); }
    void Clear() { flag_.store(0); }
    int32_t Value() const { return flag_.load(); }

private:
    std::atomic<int32_t> flag_{0};
};

} // namespace rigcore
