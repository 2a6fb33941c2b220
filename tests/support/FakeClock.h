#pragma once

#include "platform/Clock.h"

#include <atomic>

namespace testing_support {

// A clock that only moves when told: Advance by hand, or Sleep, which moves
// it by the time asked for and returns at once.
class FakeClock final : public platform::Clock {
public:
    explicit FakeClock(uint64_t start = 0) : now_(start) {}
    uint64_t TickCount64() const override { return now_.load(); }
    void Sleep(uint32_t ms) override { Advance(ms); }
    void Advance(uint64_t ms) { now_.fetch_add(ms); }
    void Set(uint64_t tick) { now_.store(tick); }

private:
    std::atomic<uint64_t> now_;
};

} // namespace testing_support
