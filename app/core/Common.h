#pragma once

#include "app/core/ModelKind.h"

#include <cstdint>
#include <string>

namespace core {

inline constexpr int ModeStackCount = 7;
inline constexpr int StepStackCount = 2;

// Model-wide state.
struct common_s {
    int32_t ftype{};                      // firmware type last identified
    int32_t ver1{};                       // firmware versions last identified
    int32_t ver2{};
    int32_t mtype{};                      // ModelSingle or ModelDual
    int32_t pat{};                        // region matrix byte last read
    int32_t iniload{};                    // start-up load state
    std::string InstallDate;
    uint8_t Diversity{};
    uint8_t Dual{};                       // dual watch
    uint8_t DualPref{};                   // the dual-watch choice to restore (not stored)
    uint8_t Main{};                       // 1 while MAIN is the operated receiver
    uint8_t PortSelType{};                // 0 automatic port search, 1 manual
    uint8_t UsbAudEna{};                  // use the receiver's USB audio
    int32_t IfShift{};                    // 128 = centre
    int32_t MstackFilter[ModeStackCount]{};  // last filter per mode group
    int32_t MstackTs[StepStackCount]{};      // last step per step group
};

extern common_s Common;

} // namespace core
