#include "app/program/ScanTableStore.h"

#include "app/memory/LiveTables.h"
#include "app/program/ControlBarKeys.h"

#include <string>

namespace program {
namespace {

// The key of entry n of a table.
std::string EntryKey(std::string_view table, int n)
{
    return Key(table) + "\\" + std::to_string(n);
}

void WriteInt(const core::RegistryHelper& registry, const std::string& key, std::string_view name, int64_t value)
{
    registry.RegWriteInt(kUser, key, name, static_cast<uint32_t>(value));
}

// The values every table entry starts with: in use, name and frequency range.
template <typename Entry>
void WriteRange(const core::RegistryHelper& registry, const std::string& key, const Entry& entry)
{
    WriteInt(registry, key, "Blank", !entry.Used);
    registry.RegWriteString(kUser, key, "Name", entry.Name);
    WriteInt(registry, key, "FreqLow", entry.FreqLow);
    WriteInt(registry, key, "FreqHigh", entry.FreqHigh);
}

void SaveProgramScan(const core::RegistryHelper& registry)
{
    for (int n = 0; n < memory::ProgScanCount; ++n) {
        const memory::scantable& entry = memory::LiveTables.Scan[n];
        const std::string key = EntryKey(kProgramScanKey, n);
        WriteRange(registry, key, entry);
        WriteInt(registry, key, "Att", entry.Att);
    }
    WriteInt(registry, Key(kProgramScanKey), "Flag", 1);
}

void SaveSkipAreas(const core::RegistryHelper& registry)
{
    for (int n = 0; n < memory::SkipCount; ++n) {
        const memory::skiptable& entry = memory::LiveTables.Skip[n];
        const std::string key = EntryKey(kSkipAreaKey, n);
        WriteRange(registry, key, entry);
        WriteInt(registry, key, "Enable", entry.Enable);
    }
}

void SaveAutoMode(const core::RegistryHelper& registry)
{
    for (int n = 0; n < memory::AutoModeCount; ++n) {
        const memory::autotable& entry = memory::LiveTables.Auto[n];
        const std::string key = EntryKey(kAutoModeKey, n);
        WriteRange(registry, key, entry);
        WriteInt(registry, key, "Mode", entry.Mode);
        WriteInt(registry, key, "Filter", entry.Filter);
        WriteInt(registry, key, "Ts", entry.Ts);
        WriteInt(registry, key, "Offset", entry.Offset);
        WriteInt(registry, key, "UserTs", entry.UserTs);
    }
    WriteInt(registry, Key(kAutoModeKey), "Flag", 1);
}

} // namespace

void SaveScanTables(const core::RegistryHelper& registry, const core::StartupRestoreFlags& restored)
{
    platform::Registry::Batch batch(registry.Store());
    if (restored.programScanRestored)
        SaveProgramScan(registry);
    SaveSkipAreas(registry);
    if (restored.autoModeRestored)
        SaveAutoMode(registry);
}

} // namespace program
