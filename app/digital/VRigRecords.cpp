/*
 * Decides whether a call record is blank and whether two records mean the same call, using only
 * the fields that identify the call.
 */
#include "app/digital/VRigRecords.h"

namespace digital {

bool dst_VRig_ReceiveCallSign::IsBlank() const
{
    return Called.empty() && Caller.empty() && CallerSuffix.empty() && RxRpt1.empty() && RxRpt2.empty();
}

bool dst_VRig_ReceiveCallSign::SameCall(const dst_VRig_ReceiveCallSign& other) const
{
    // Date, frequency, mode and flags are left out, so a repeat at another time still matches,
    // while operator== would differ.
    return Called == other.Called && Caller == other.Caller && CallerSuffix == other.CallerSuffix &&
           RxRpt1 == other.RxRpt1 && RxRpt2 == other.RxRpt2;
}

bool dst_VRig_ReceiveCallSign_P25::IsBlank() const
{
    return CallType.empty() && UnitId.empty() && Tgid.empty();
}

bool dst_VRig_ReceiveCallSign_P25::SameCall(const dst_VRig_ReceiveCallSign_P25& other) const
{
    return CallType == other.CallType && UnitId == other.UnitId && Tgid == other.Tgid;
}

} // namespace digital
