#pragma once

#include <cstdint>

namespace core {

// A one-shot deadline on the core's millisecond tick counter (CoreClock). The
// elapsed time is taken modulo 2^32, so a deadline runs across the wrap of
// the counter. A deadline expires exactly once: the first Remaining that
// returns 0 after expiry also stops it.
//
// Used as an elapsed-time meter too: started with 1000000 ms, t seconds have
// passed when Remaining is at most 1000000 - 1000 t.
class cmcTick {
public:
    void Reset();
    void Start(int ms);
    // 0 when not running or expired; otherwise the milliseconds left.
    int Remaining();
    bool IsRunning() const { return running_; }

private:
    int duration_ = 0;
    uint32_t start_ = 0;
    bool running_ = false;
};

} // namespace core
