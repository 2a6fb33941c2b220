#pragma once

#include "link/CLumCtrl.h"
#include "link/RxState.h"

#include <cstdint>
#include <span>

namespace rigcore {

// The channel a scan or monitor engine retunes a receiver to.
struct ScanRxData {
    uint32_t frequency;
    int32_t mode;
    int32_t filter;
    int32_t att;
    int32_t ctcss;
    int32_t pllRef;
};

// The same with everything the dual-receiver model's channels carry. The
// SUB receiver takes only the analogue part (up to the tone canceller, and
// VSC and PLL reference).
struct ScanRxDataVora {
    uint32_t frequency;
    int32_t mode;
    int32_t filter;
    int32_t att;
    int32_t ctcss;
    int32_t dtcs;
    int32_t toneCanceler;
    int32_t p25Mode;
    int32_t p25Nac;
    int32_t p25Tgid;
    int32_t p25UnitId;
    int32_t dsMode;
    std::span<const uint8_t, RxState::kCallSignSetBytes> dsCallSignSet;
    int32_t dsDsql;
    int32_t vsc;
    int32_t pllRef;
};

// What the host sends at once, in its own thread and inside the link mutex,
// instead of through the scheduler: requests that are not settings, forced
// re-sends, and the scan-data setters that retune a receiver in one step.
// Except for the frequency re-sends, nothing is sent in clone mode; nothing
// for SUB is sent on the single-receiver model.
class ImmediateSenders {
public:
    explicit ImmediateSenders(CLumCtrl& link);

    // "K0"/"K1" with the stored values; pending flags are left alone. Also
    // in clone mode.
    void SendFreq(Rx rx);
    void SendMute(Rx rx, int32_t value);
    void SendBeep(Rx rx, int32_t high, int32_t low);
    // Stores the value as its setter does and, when that changed it, sends
    // it at once whatever the receiver's mode.
    void SendCtcss(Rx rx, int32_t value);
    void SendDtcs(Rx rx, int32_t value);
    void SendScan(Rx rx, int32_t value);
    void SendToneScan(Rx rx, int32_t value);
    void SendWXAlert(Rx rx, int32_t value);
    void SendScope(int32_t state, int32_t points, int32_t dwell, int32_t pitch);
    void SendOneShotAfMute(Rx rx, uint32_t ms);

    // Stores the channel and retunes at once: "K0"/"K1" when mode or filter
    // changed, else "K2"/"K3" (even when nothing changed), then the
    // attenuator and the CTCSS when they changed.
    void SetScanRxData(Rx rx, const ScanRxData& data);
    // As SetScanRxData, then what the channel's mode uses, as far as it
    // changed. The scan flag (MAIN only) goes in the "K0" command, and forces
    // it.
    void SetScanRxDataVora(Rx rx, const ScanRxDataVora& data, int32_t scanFlag);

private:
    bool Refused(Rx rx) const;
    void Store(Setting setting, int32_t value);
    void StoreChannel(Rx rx, uint32_t frequency, int32_t mode, int32_t filter, int32_t att, int32_t pllRef);
    // Sends the frequency now: with mode and filter when either changed or a
    // scan flag asks for it, else alone.
    void Retune(Rx rx, uint32_t scanFlag);
    // Sends a setting when its flag was set, and clears the flag.
    void SendIfPending(Setting setting);
    void SendIfPending(Pending pending);
    void StoreAndSend(Rx rx, Setting setting, int32_t value);

    CLumCtrl& link_;
    RxState& state_;
};

} // namespace rigcore
