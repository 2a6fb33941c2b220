#pragma once

#include "sim/ReplyText.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// The receiver's scan side: it keeps the frequency and the CTCSS tone each
// receiver was last given, the carriers a test places on frequencies, and
// answers the scan and tone-scan requests as a receiver that has just tuned:
// its status lines (busy, AF open, squelch open, tone detected) and its scan
// status: 1 no signal here, 3 then 16 a signal found (for the tone scan: the
// signal's tone found), 0 to a stop, or the end of the scan once scripted.
// It also answers the weather-alert checks: 1 checking, then 3 when the test
// has put the alert tone on that weather channel, else 0.
class ScanResponder {
public:
    static constexpr uint8_t kNoSignal = 1;
    static constexpr uint8_t kSignal = 3;
    static constexpr uint8_t kFound = 16;
    static constexpr uint8_t kStopped = 0;
    static constexpr uint8_t kEnded = 0xFF;
    static constexpr uint8_t kWxIdle = 0;
    static constexpr uint8_t kWxChecking = 1;
    static constexpr uint8_t kWxAlert = 3;

    // A carrier on a frequency; with a CTCSS tone number (1 to 51) it carries
    // that tone, with 0 none.
    struct Signal {
        uint8_t ctcss = 0;
    };

    // The replies to a command (its prefix and field values).
    std::vector<std::string> Answer(std::string_view prefix, const std::vector<int64_t>& fields);

    // Places or removes a signal; the replies are the status line of a
    // receiver that listens there now.
    std::vector<std::string> SetSignal(Receiver receiver, uint32_t hz, Signal signal);
    std::vector<std::string> ClearSignal(Receiver receiver, uint32_t hz);
    // The next scan request of the receiver is answered with the end of the
    // scan.
    void EndNextScan(Receiver receiver);
    // Puts the alert tone on weather channel 1 to 10, or takes it off.
    void SetWxAlert(Receiver receiver, int channel, bool on);

    uint32_t Frequency(Receiver receiver) const;

private:
    struct Side {
        uint32_t frequency = 0;
        uint8_t ctcss = 0;      // tone number, the reverse flag dropped
        bool endNext = false;
        std::map<uint32_t, Signal> carriers;
        std::set<int> wxAlerts;
    };

    Side& SideOf(Receiver receiver) { return sides_[receiver == Receiver::Main ? 0 : 1]; }
    const Side& SideOf(Receiver receiver) const { return sides_[receiver == Receiver::Main ? 0 : 1]; }
    const Signal* SignalHere(const Side& side) const;
    uint8_t StatusBits(const Side& side) const;
    std::vector<std::string> ScanRequest(Receiver receiver, bool on, bool tone);
    std::vector<std::string> WxAlertRequest(Receiver receiver, int channel);

    Side sides_[2];
};

} // namespace sim
