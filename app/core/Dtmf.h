#pragma once

#include "app/core/StateSizes.h"
#include "app/core/cmcTick.h"

#include <cstdint>
#include <string>

namespace core {

inline constexpr int DtmfActionCount = 5;
inline constexpr int DtmfDigitCapacity = 20;

// One remote action of a DTMF decoder.
struct DtmfActionEntry {
    std::string Command;      // up to 20 of 0-9, A-D, *, #
    int32_t Action{};         // 0 message, 1 shell, 2 sound
    std::string Path;
};

// The DTMF decoder of one receiver.
struct dtmf_s {
    uint8_t Dtmf{};                           // decoding on
    uint8_t Remote{};                         // remote actions on
    cmcTick DtmfPauseTimer;
    uint8_t DtmfDetailOpen{};
    int32_t DtmfIndex{};                      // selected entry, 0 to 4
    char DtmfDigits[DtmfDigitCapacity]{};     // first 20 characters since the last pause
    uint8_t DtmfArmed{};
    std::string DtmfDecodedText;
    int32_t DtmfDigitCount{};
    DtmfActionEntry Actions[DtmfActionCount];
};

extern dtmf_s Dtmf[ReceiverCount];

} // namespace core
