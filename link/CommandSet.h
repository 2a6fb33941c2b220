#pragma once

#include "link/RxState.h"

#include <cstdint>
#include <optional>
#include <string>

namespace rigcore {

// The command texts the link sends to the receiver, without their line end.
// Commands that carry a setting read it from the receiver state record when
// they are formatted; the setters keep every stored value within its field,
// so every command has its exact length. Commands that carry a value of the
// caller's refuse one that does not fit.
class CommandSet {
public:
    explicit CommandSet(const RxState& state);

    // The command that carries the setting of a pending flag. Empty for the
    // flags that have no command of their own: mode and filter go with the
    // frequency, the monitor with the squelch, and the PLL reference and the
    // AFC are never sent.
    std::string ForPending(Pending pending) const;
    // "K0"/"K1": frequency, mode, filter, and twice the scan flag (0 for a
    // plain retune; flags above 49 count as 49, the most the field holds).
    std::string FreqModeFilter(Rx rx, uint32_t scanFlag) const;
    // "K2"/"K3": the frequency alone.
    std::string FreqHex(Rx rx) const;
    // True for the commands that the single-receiver model does not take.
    static bool IsDual(Pending pending);

    // Receiver mute, "J48"/"J68".
    static std::optional<std::string> Mute(Rx rx, int32_t value);
    // Beep, "J54"/"J74": two bytes.
    static std::optional<std::string> Beep(Rx rx, int32_t high, int32_t low);
    // Scan on or off, "H8"/"HC".
    static std::optional<std::string> Scan(Rx rx, int32_t value);
    // Tone scan, "H6"/"H7".
    static std::optional<std::string> ToneScan(Rx rx, int32_t value);
    // Weather alert, "HA"/"HE".
    static std::optional<std::string> WxAlert(Rx rx, int32_t value);
    // Band-scope sweep: state (0 stop, 1 to 3 sweep kinds), point count,
    // time per point in ms, pitch in Hz.
    static std::optional<std::string> Scope(int32_t state, int32_t points, int32_t dwell, int32_t pitch);
    // The receiver's AF to 0, whatever its gain.
    static std::string AfOff(Rx rx);

private:
    const RxState& state_;
};

} // namespace rigcore
