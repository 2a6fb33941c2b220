/*
 * Records which engine owns each receiver's tuning; a release by anyone but the owner leaves a
 * held lock unchanged and returns false.
 */
#include "app/rxlogic/clsScanLock.h"

namespace rxlogic {

clsScanLock ScanLock[2];

bool clsScanLock::IsHeldByOther(int32_t owner) const
{
    return owner_ != Free && owner_ != owner;
}

bool clsScanLock::Access(bool take, int32_t owner)
{
    const int32_t wanted = take ? owner : Free;
    if (!IsHeldByOther(owner))
        owner_ = wanted;
    return owner_ == wanted;
}

} // namespace rxlogic
