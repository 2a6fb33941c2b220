#pragma once

#include <atomic>
#include <cstdint>

namespace rigcore {

// Whether the receiver has answered since the link was powered on: 1 once it
// has, else 0. The reply parser marks it on the reader thread. The power-off
// closes it before it switches the receiver off, so that a reply still on its
// way cannot mark it again; it reads 0 until the next power-on opens it.
class PowerOnStatus {
public:
    // A power-on: nothing answered yet, and answers count.
    void Open() { state_.store(kUnanswered); }
    // A power-off: reads 0, and answers no longer count.
    void Close() { state_.store(kClosed); }
    // An answer of the receiver; counts only while open.
    void MarkAnswered()
    {
        int32_t unanswered = kUnanswered;
        state_.compare_exchange_strong(unanswered, kAnswered);
    }
    int32_t Value() const { return state_.load() == kAnswered ? 1 : 0; }

private:
    enum : int32_t { kUnanswered, kAnswered, kClosed };

    std::atomic<int32_t> state_{kUnanswered};
};

} // namespace rigcore
