/*
 * Checks at compile time that the link's slot list is complete and correctly typed, and at run
 * time fills one table of entry points per receiver. Bind looks up each name from RxSlotTable, and
 * Call and IsBound read the result through Entry. An empty slot is a normal state, which Call
 * answers with 0.
 */
#include "app/rxlogic/indRxFunc.h"

#include "app/core/InternalFault.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <type_traits>

namespace rxlogic {
namespace {

constexpr bool IsEmptySlot(size_t slot)
{
    return std::find(std::begin(RxEmptySlots), std::end(RxEmptySlots), slot) != std::end(RxEmptySlots);
}

// The list binds every slot but the empty ones, each once.
constexpr bool EverySlotBoundOnce()
{
    for (size_t slot = 0; slot < RxSlotCount; ++slot) {
        const auto bindings = std::count_if(std::begin(RxSlotBindings), std::end(RxSlotBindings),
                                            [slot](const RxSlotBinding& binding) { return binding.slot == slot; });
        if (bindings != (IsEmptySlot(slot) ? 0 : 1))
            return false;
    }
    // The loop looks only at slots below RxSlotCount; the sum also catches an entry with a slot
    // number beyond that.
    return std::size(RxSlotBindings) + std::size(RxEmptySlots) == RxSlotCount;
}

} // namespace

static_assert(EverySlotBoundOnce(), "the list of the link interface leaves a slot empty or binds it twice");
// These pin a few slot numbers, so an entry inserted or removed ahead of them stops the build
// instead of shifting the calls.
static_assert(static_cast<int>(RxSlot::RsGetDSMode) == 32);
static_assert(static_cast<int>(RxSlot::RsGetToneDet) == 71);
static_assert(static_cast<int>(RxSlot::RsGetDtmfr) == 77);
static_assert(static_cast<int>(RxSlot::RsCl_Get_TxBufferCount) == RxSlotCount - 1);

// A slot's functions are called through the type the list gives them.
#define RIGCORE_SLOT(slot, name, returnType, parameters)                                                             \
    static_assert(std::is_same_v<RxFunction<RxSlot::name>, returnType(*) parameters>,                                \
                  #name "'s slot differs from its list entry");
#include "link/RigcoreInterface.h"

indRxFunc* RxFunc = nullptr;

void indRxFunc::Bind(const Lookup& lookup)
{
    // Slots without a name are skipped below, so without this they would keep pointers from an
    // earlier binding.
    Unbind();
    for (size_t slot = 0; slot < RxSlotCount; ++slot) {
        const RxSlotEntry& entry = RxSlotTable[slot];
        const char* names[2] = {entry.mainName, entry.subName};
        for (size_t rx = 0; rx < tables_.size(); ++rx) {
            // Stored under one common pointer type; Call casts it back to the slot's own function
            // type before calling.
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
    // Tested before the cast to size_t, which would turn -1 into a huge index. The slot number
    // itself is not checked.
    if (rx != 0 && rx != 1)
        core::RaiseInternalFault("Link call for receiver " + std::to_string(rx) + ".");
    return tables_[static_cast<size_t>(rx)][static_cast<size_t>(slot)];
}

} // namespace rxlogic
