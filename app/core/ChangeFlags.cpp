#include "app/core/ChangeFlags.h"

namespace core {

uint16_t SendFlags = 0;
uint8_t RefreshFlags = 0;

void SetSendFlag()
{
    SendFlags |= SendFlagBit;
}

void SetRefreshFlag()
{
    RefreshFlags |= RefreshFlagBit;
}

} // namespace core
