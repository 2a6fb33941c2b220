#pragma once

#include <cstdint>

namespace sim {

// What the receiver answers to the identification queries at power-on.
struct ReceiverIdentity {
    static constexpr uint32_t kSingleReceiverCpu = 0x20;
    static constexpr uint32_t kDualReceiverCpu = 0x22;

    // Unit-option bits: the fitted units.
    static constexpr uint32_t kDspUnit = 0x01;
    static constexpr uint32_t kSubDtmfDecoder = 0x02;
    static constexpr uint32_t kDstarUnit = 0x04;
    static constexpr uint32_t kP25Unit = 0x08;

    // Matrix bits 4 and 5 are inverted: set, they disable the D-STAR and the
    // P25 option.
    static constexpr uint32_t kNoDstarOption = 0x10;
    static constexpr uint32_t kNoP25Option = 0x20;

    uint32_t cpu = kDualReceiverCpu;                                    // "G4", 2 digits
    uint32_t sciVersion = 0x01;                                         // "G2", 2 digits
    uint32_t unitOption = kDspUnit | kSubDtmfDecoder | kDstarUnit | kP25Unit; // "GD", 2 digits
    uint32_t matrixVersion = 0x08;                                      // "GE", 2 digits
    uint32_t matrix = 0x0003;                                           // "GF", 4 digits
    uint32_t firmwareType = 0;                                          // "GA0", 2 digits
    uint32_t publicFirmware = 0x1020000;                                // "GA1", 7 digits
    uint32_t privateFirmware = 0x0000123;                               // "GA2", 7 digits

    static ReceiverIdentity Single()
    {
        ReceiverIdentity identity;
        identity.cpu = kSingleReceiverCpu;
        identity.unitOption = kDspUnit;
        return identity;
    }
    static ReceiverIdentity Dual() { return {}; }
};

} // namespace sim
