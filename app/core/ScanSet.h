#pragma once

#include "app/core/StateSizes.h"

#include <cstdint>

namespace core {

// Scan settings of one receiver.
struct scanset_s {
    int32_t Speed{};
    int32_t Delay{};
    uint8_t ProgAllArea{};
    int32_t ProgNo{};                     // program-scan edge pair
    uint8_t Pskip{};
    int32_t MwBank{};                     // bank of the auto memory-write scan
    uint8_t Skip{};
    uint8_t Sel{};
    uint8_t Mode{};
    uint8_t Lsb{}, Usb{}, Cw{}, Am{}, Fm{}, Wfm{}, Dv{}, P25{};  // modes the scans take
    int32_t BankScanType{};               // 0 current bank, 1 all, 2 linked banks
    int32_t DelayType{};
    int32_t RestartDelay{};
    uint8_t WxOn{};                       // weather-alert watch on
    int32_t WxChannel{};
    int32_t PrioBank{};
    int32_t PrioCh{};
    int32_t PrioInterval{};               // seconds between priority checks
    uint8_t banksel[MemoryBankCount]{};   // banks of the linked memory scan
};

extern scanset_s ScanSet[ReceiverCount];

// Delay × 290 + 1000.
int32_t ScanDelayTime(int32_t delay);

} // namespace core
