#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace rxlogic {

// The entry points of the link library that the program binds: their slots,
// the export bound into each slot of the MAIN and of the SUB table, and the
// type of each slot's functions, all from the list of the link interface.

// The slots, named after their MAIN entry point.
enum class RxSlot : int {
#define RIGCORE_SLOT(slot, name, returnType, parameters) name = slot,
#include "link/RigcoreInterface.h"
};

inline constexpr int RxSlotCount = 127;

// The slots empty in both tables; the list binds every other slot once.
inline constexpr size_t RxEmptySlots[] = {0, 33, 34, 72, 78};

// The type of a slot's functions, MAIN and SUB alike; an empty slot is never
// called.
template <RxSlot> struct RxSlotType { using type = int32_t (*)(); };
#define RIGCORE_SLOT(slot, name, returnType, parameters)                                                             \
    template <> struct RxSlotType<RxSlot::name> { using type = returnType(*) parameters; };
#include "link/RigcoreInterface.h"

template <RxSlot S>
using RxFunction = typename RxSlotType<S>::type;

// One slot: the export bound into the MAIN table and into the SUB table
// (nullptr: that table's slot stays empty).
struct RxSlotEntry {
    const char* mainName = nullptr;
    const char* subName = nullptr;
};

// Where the list binds each export: a slot and the names it gives it.
struct RxSlotBinding {
    size_t slot;
    RxSlotEntry entry;
};

inline constexpr RxSlotBinding RxSlotBindings[] = {
#define RIGCORE_SLOT(slot, name, returnType, parameters) {slot, {#name, nullptr}},
#define RIGCORE_SLOT_SUB(slot, name, sub, returnType, parameters) {slot, {#name, #sub}},
#define RIGCORE_SLOT_MISSING_SUB RIGCORE_SLOT_SUB
#include "link/RigcoreInterface.h"
};

constexpr std::array<RxSlotEntry, RxSlotCount> MakeRxSlotTable()
{
    std::array<RxSlotEntry, RxSlotCount> table{};
    for (const RxSlotBinding& binding : RxSlotBindings)
        table[binding.slot] = binding.entry;
    return table;
}

// The slots in order, bound by name. Slot 61's SUB name is not exported
// by the library, so that slot stays empty; nothing calls it.
inline constexpr std::array<RxSlotEntry, RxSlotCount> RxSlotTable = MakeRxSlotTable();

} // namespace rxlogic
