#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace digital {

// Each list holds 101 entries, newest first; the windows, the registry and
// the exports use entries 0 to 99, entry 100 is a reserve the next add may
// push out.
inline constexpr int VRigEntryCount = 101;
inline constexpr int VRigShownCount = 100;

// One received D-STAR call. Texts are 8-bit text in the ANSI code page.
struct dst_VRig_ReceiveCallSign {
    uint8_t Valid{};
    std::string Called;          // UR call sign
    std::string Caller;          // MY call sign
    std::string CallerSuffix;
    std::string RxRpt1;
    std::string RxRpt2;
    std::string ReceivedDate;
    std::string Frequency;
    std::string Mode;            // "DV" or empty
    std::string Bk;              // "*" or empty
    std::string Emr;             // "*" or empty
    std::string Status;          // "RPT?", "UR?", "RPT UP" or empty

    bool operator==(const dst_VRig_ReceiveCallSign&) const = default;
    // Blank: the five call-sign fields are all empty.
    bool IsBlank() const;
    // The same station: the five call-sign fields are equal as they stand.
    bool SameCall(const dst_VRig_ReceiveCallSign& other) const;
};

// One received P25 call.
struct dst_VRig_ReceiveCallSign_P25 {
    uint8_t Valid{};
    std::string CallType;        // "Group" or "Individual"
    std::string UnitId;          // decimal
    std::string UnitName;
    std::string Tgid;            // decimal, empty for an individual call
    std::string TgidName;
    std::string ReceivedDate;
    std::string Frequency;
    std::string Mode;            // "P25"
    std::string Emr;             // "*" or empty
    std::string Status;          // always empty from the link

    bool operator==(const dst_VRig_ReceiveCallSign_P25&) const = default;
    // Blank: call type, unit and talkgroup are all empty.
    bool IsBlank() const;
    bool SameCall(const dst_VRig_ReceiveCallSign_P25& other) const;
};

// The received short messages: entry i of the three arrays belongs together.
struct dst_VRig_MessageData {
    std::array<std::string, VRigEntryCount> Message;
    std::array<std::string, VRigEntryCount> Caller;
    std::array<std::string, VRigEntryCount> CallerSuffix;

    bool operator==(const dst_VRig_MessageData&) const = default;
};

using DvCallList = std::array<dst_VRig_ReceiveCallSign, VRigEntryCount>;
using P25CallList = std::array<dst_VRig_ReceiveCallSign_P25, VRigEntryCount>;

} // namespace digital
