#include "app/rxlogic/indRxFunc.h"

#include "app/core/InternalFault.h"

#include <string>

namespace core {

static_assert(static_cast<int>(RxSlot::RsGetDSMode) == 32);
static_assert(static_cast<int>(RxSlot::RsGetToneDet) == 71);
static_assert(static_cast<int>(RxSlot::RsGetDtmfr) == 77);
static_assert(static_cast<int>(RxSlot::RsCl_Get_TxBufferCount) == RxSlotCount - 1);

indRxFunc* RxFunc = nullptr;

void indRxFunc::Bind(const Lookup& lookup)
{
    Unbind();
    for (int slot = 0; slot < RxSlotCount; ++slot) {
        const RxSlotEntry& entry = RxSlotTable[slot];
        const char* names[2] = {entry.mainName, entry.subName};
        for (int rx = 0; rx < 2; ++rx) {
            if (names[rx])
                tables_[rx][slot] = reinterpret_cast<EntryPoint>(lookup(names[rx]));
        }
    }
}

void indRxFunc::Unbind()
{
    for (auto& table : tables_)
        table.fill(nullptr);
}

bool indRxFunc::IsBound(int rx, RxSlot slot) const
{
    return Entry(rx, slot) != nullptr;
}

indRxFunc::EntryPoint indRxFunc::Entry(int rx, RxSlot slot) const
{
    if (rx != 0 && rx != 1)
        RaiseInternalFault("Link call for receiver " + std::to_string(rx) + ".");
    return tables_[rx][static_cast<int>(slot)];
}

} // namespace core
