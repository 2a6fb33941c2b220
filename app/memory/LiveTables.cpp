/*
 * Defines the two process-wide table maps and the checked access to their channels by flat number.
 * The memory and monitor overloads share one lookup that differs only in the bank size, and an
 * index outside the range ends in the common fault routine. Clearing works in place, so references
 * to records stay valid.
 */
#include "app/memory/LiveTables.h"

#include "app/core/InternalFault.h"

#include <string>

namespace memory {

cmap_eepPc LiveTables;
cmap_eepPc BlankTemplate;

namespace {

template <int PerBank, typename Banks>
auto& ChannelOf(Banks& banks, int flat)
{
    // The range is tested before the split, as a negative number would give a negative index. With
    // 100 channels per bank, flat 2345 is bank 23, channel 45.
    const int count = static_cast<int>(banks.size()) * PerBank;
    if (flat < 0 || flat >= count)
        RaiseTableIndexFault(flat, count);
    return banks[static_cast<std::size_t>(flat / PerBank)].Ch[static_cast<std::size_t>(flat % PerBank)];
}

template <typename Entries>
void ClearEach(Entries& entries)
{
    for (auto& entry : entries)
        entry = {};
}

template <typename Banks>
void ClearBanks(Banks& banks)
{
    for (auto& bank : banks) {
        bank.Name.clear();
        bank.ActiveCh = 0;
        ClearEach(bank.Ch);
    }
}

} // namespace

void RaiseTableIndexFault(int index, int count)
{
    core::RaiseInternalFault("Table index " + std::to_string(index) + " is outside 0.." + std::to_string(count - 1) + ".");
}

memchtable& MemChannel(cmap_eepPc& tables, int flat)
{
    return ChannelOf<MemChPerBank>(tables.Bank, flat);
}

const memchtable& MemChannel(const cmap_eepPc& tables, int flat)
{
    return ChannelOf<MemChPerBank>(tables.Bank, flat);
}

memchtable& McmChannel(cmap_eepPc& tables, int flat)
{
    return ChannelOf<McmChPerBank>(tables.McmBank, flat);
}

const memchtable& McmChannel(const cmap_eepPc& tables, int flat)
{
    return ChannelOf<McmChPerBank>(tables.McmBank, flat);
}

void ClearTables(cmap_eepPc& tables)
{
    // Tables are cleared one by one, so a table added to the map keeps its contents until it is
    // also named here.
    ClearBanks(tables.Bank);
    ClearEach(tables.Scan);
    ClearEach(tables.Auto);
    ClearEach(tables.Skip);
    ClearBanks(tables.McmBank);
    ClearEach(tables.P25UnitId);
    ClearEach(tables.P25Tgid);
}

} // namespace memory
