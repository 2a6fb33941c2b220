/*
 * Holds the ten-key entry and closes it by flags alone, leaving digits and count in place; a
 * refresh is requested only when a flag was set.
 */
#include "app/rxlogic/TenKeyState.h"

#include "app/core/ChangeFlags.h"

namespace rxlogic {

tenkey_s TenKey;

bool IsTenKeyEntryOpen()
{
    return (TenKey.flags & TenKeyOpen) != 0;
}

void ClearTenKeyDigits()
{
    if (!IsTenKeyEntryOpen())
        return;
    TenKey.flags &= ~TenKeyOpen;
    core::SetRefreshFlag();
}

void CancelTenKeyEntry()
{
    if (!(TenKey.flags & TenKeyMode))
        return;
    ClearTenKeyDigits();
    TenKey.flags &= ~TenKeyMode;
    core::SetRefreshFlag();
}

} // namespace rxlogic
