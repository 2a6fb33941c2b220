#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace sim {

// The time of one direction of the serial line at its byte rate: which of
// the bytes waiting to cross it have had their line time by a given moment.
// The line keeps time while bytes wait, whoever moves them is held up: a
// byte's time is spent when the bytes before it have crossed, not when the
// mover gets round to it. Time the line spent carrying nothing is not made
// up: Restart begins it anew.
class LineTime {
public:
    using Clock = std::chrono::steady_clock;

    explicit LineTime(uint32_t bytesPerSecond);

    // The line carried nothing until now: the next byte takes its whole
    // byte time from now.
    void Restart(Clock::time_point now);
    // How many waiting bytes have had their line time by now.
    size_t Due(Clock::time_point now) const;
    // The line time of count bytes that crossed is spent.
    void Spend(size_t count);
    // When the next byte's line time has come.
    Clock::time_point NextDue() const { return nextDue_; }

private:
    Clock::duration byteTime_;
    Clock::time_point nextDue_;
};

} // namespace sim
