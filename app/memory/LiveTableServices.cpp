#include "app/memory/LiveTableServices.h"

#include "app/memory/ModeFixups.h"

namespace memory {

LiveTableServices::LiveTableServices(cmap_eepPc& tables)
    : tables_(tables)
{
}

void LiveTableServices::SetProgramScanEntry(int index, std::optional<core::ProgScanEdge> edge)
{
    scantable& entry = EntryAt(tables_.Scan, index);
    if (!edge) {
        entry.Used = 0;
        return;
    }
    entry.Used = 1;
    entry.Name.clear();
    entry.FreqLow = edge->low;
    entry.FreqHigh = edge->high;
    entry.Att = edge->att;
}

void LiveTableServices::SetAutoModeEntry(int index, std::optional<core::AutoModeEntry> value)
{
    autotable& entry = EntryAt(tables_.Auto, index);
    if (!value) {
        entry.Used = 0;
        return;
    }
    entry.Used = 1;
    entry.Name.clear();
    entry.FreqLow = value->low;
    entry.FreqHigh = value->high;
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
    entry.Mode = value.mode;
    entry.Filter = value.filter;
}

int LiveTableServices::FixFilterForMode(int mode, int filter) const
{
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
