/*
 * Writes settings into the scan and auto-mode tables of the map given at construction, and passes
 * the fix-up questions on to the free functions. The map is held by reference, so it must outlive
 * this object and changes show in it at once. Values are stored as given, with no validation here.
 */
#include "app/memory/LiveTableServices.h"

#include "app/memory/ModeFixups.h"

namespace memory {
namespace {

// A range entry is freed, or taken without a name for the range from low to
// high; true when taken.
template <class Entry, class Range>
bool TakeRange(Entry& entry, const std::optional<Range>& range)
{
    // Freeing an entry leaves its old name and edges in place, so readers have to test the flag
    // first.
    entry.Used = range ? 1 : 0;
    if (!range)
        return false;
    entry.Name.clear();
    entry.FreqLow = range->low;
    entry.FreqHigh = range->high;
    return true;
}

} // namespace

LiveTableServices::LiveTableServices(cmap_eepPc& tables)
    : tables_(tables)
{
}

void LiveTableServices::SetProgramScanEntry(int index, std::optional<core::ProgScanEdge> edge)
{
    scantable& entry = EntryAt(tables_.Scan, index);
    // The attenuator is read only after the range was taken, since an empty optional has no value
    // to read.
    if (TakeRange(entry, edge))
        entry.Att = edge->att;
}

void LiveTableServices::SetAutoModeEntry(int index, std::optional<core::AutoModeEntry> value)
{
    autotable& entry = EntryAt(tables_.Auto, index);
    if (!TakeRange(entry, value))
        return;
    entry.Mode = value->mode;
    entry.Ts = value->ts;
    entry.Filter = value->filter;
    entry.Offset = static_cast<uint32_t>(value->offset);
    entry.UserTs = value->userTs;
}

core::ModeFilter LiveTableServices::GetAutoModeModeFilter(int index) const
{
    const autotable& entry = EntryAt(tables_.Auto, index);
    return {entry.Mode, entry.Filter};
}

void LiveTableServices::SetAutoModeModeFilter(int index, core::ModeFilter value)
{
    autotable& entry = EntryAt(tables_.Auto, index);
    // Mode and filter are stored without matching them to each other and without touching the
    // in-use flag.
    entry.Mode = value.mode;
    entry.Filter = value.filter;
}

int LiveTableServices::FixFilterForMode(int mode, int filter) const
{
    // The qualifier is needed: inside the class the plain name finds this member first, and the
    // call would repeat itself without end.
    return memory::FixFilterForMode(mode, filter);
}

int LiveTableServices::FixModeForFrequency(uint32_t frequency, int mode) const
{
    return memory::FixModeForFrequency(frequency, mode);
}

int LiveTableServices::FixModeForReceiver(uint32_t frequency, int mode, int rx) const
{
    return memory::FixModeForReceiver(frequency, mode, rx);
}

} // namespace memory
