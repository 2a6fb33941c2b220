/*
 * Moves the program-scan, skip-area and auto-mode tables between the live memory tables and the
 * user's settings. Each entry has its own numbered key below its table's key, and saving and
 * restoring use the same value names, which must stay in step. Program scan and auto mode also
 * have a "Flag" on the table's key that tells a later restore whether there is anything to read.
 * The restore flags link the two directions: restoring sets them, and saving consults them before
 * it writes those two tables.
 */
#include "app/program/ScanTableStore.h"

#include "app/memory/LiveTables.h"
#include "app/program/ControlBarKeys.h"

#include <string>

namespace program {
namespace {

// The key of entry n of a table.
std::string EntryKey(std::string_view table, size_t n)
{
    // Entries count from 0, so the first one of a table is stored under the table's key followed
    // by "\0", with the digit zero as its name.
    return Key(table) + "\\" + std::to_string(n);
}

void WriteInt(const core::RegistryHelper& registry, const std::string& key, std::string_view name, int64_t value)
{
    // The wide parameter takes signed and unsigned fields alike. The cast keeps the low 32 bits,
    // so -1 would be stored as 4294967295.
    registry.RegWriteInt(kUser, key, name, static_cast<uint32_t>(value));
}

// The values every table entry starts with: in use, name and frequency range.
template <typename Entry>
void WriteRange(const core::RegistryHelper& registry, const std::string& key, const Entry& entry)
{
    // The stored sense is the reverse of the name: "Blank" is 1 for an entry in use, and the
    // restore reads it the same way.
    WriteInt(registry, key, "Blank", entry.Used);
    registry.RegWriteString(kUser, key, "Name", entry.Name);
    WriteInt(registry, key, "FreqLow", entry.FreqLow);
    WriteInt(registry, key, "FreqHigh", entry.FreqHigh);
}

void SaveProgramScan(const core::RegistryHelper& registry)
{
    for (size_t n = 0; n < memory::ProgScanCount; ++n) {
        const memory::scantable& entry = memory::LiveTables.Scan[n];
        const std::string key = EntryKey(kProgramScanKey, n);
        WriteRange(registry, key, entry);
        WriteInt(registry, key, "Att", entry.Att);
    }
    // Without this mark the next restore would pass the whole table over.
    WriteInt(registry, Key(kProgramScanKey), "Flag", 1);
}

// Writes no "Flag", because the skip areas are restored without asking for one.
void SaveSkipAreas(const core::RegistryHelper& registry)
{
    for (size_t n = 0; n < memory::SkipCount; ++n) {
        const memory::skiptable& entry = memory::LiveTables.Skip[n];
        const std::string key = EntryKey(kSkipAreaKey, n);
        WriteRange(registry, key, entry);
        WriteInt(registry, key, "Enable", entry.Enable);
    }
}

void SaveAutoMode(const core::RegistryHelper& registry)
{
    for (size_t n = 0; n < memory::AutoModeCount; ++n) {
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

// The frequency range every stored edge must lie in.
constexpr uint32_t LowestEdge = 10000;
// Above the largest signed 32-bit value, 2147483647, so edges have to be held and compared as
// unsigned.
constexpr uint32_t HighestEdge = 3299999999u;

uint32_t ReadRanged(const core::RegistryHelper& registry, const std::string& key, std::string_view name,
                    uint32_t minimum, uint32_t maximum, uint32_t defaultValue)
{
    return registry.RegReadIntRange(kUser, key, name, minimum, maximum, defaultValue);
}

bool IsTableStored(const core::RegistryHelper& registry, std::string_view table)
{
    // A missing flag reads as 0, so a table that was never saved counts as not stored.
    return ReadRanged(registry, Key(table), "Flag", 0, 1, 0) == 1;
}

// Entry n of a table: in use, and when it is, its name, edges and the
// table's own values; then an entry whose edges are out of range is not in
// use.
template <typename Entry, typename ReadOwn>
void RestoreEntry(const core::RegistryHelper& registry, std::string_view table, size_t n, Entry& entry, ReadOwn readOwn)
{
    const std::string key = EntryKey(table, n);
    entry.Used = static_cast<uint8_t>(ReadRanged(registry, key, "Blank", 0, 1, 0));
    if (entry.Used == 1) {
        entry.Name = registry.RegReadString(kUser, key, "Name");
        // The edges are read without limits, unlike the other numbers. A bad edge has no sensible
        // default, so the test below drops the entry instead of replacing the value.
        entry.FreqLow = static_cast<uint32_t>(registry.RegReadInt(kUser, key, "FreqLow"));
        entry.FreqHigh = static_cast<uint32_t>(registry.RegReadInt(kUser, key, "FreqHigh"));
        readOwn(key, entry);
    }
    // Both ends belong to the range: 10000 passes and 9999 fails. One failing edge is enough to
    // take the entry out of use.
    const auto inRange = [](uint32_t f) { return f >= LowestEdge && f <= HighestEdge; };
    if (!inRange(entry.FreqLow) || !inRange(entry.FreqHigh))
        entry.Used = 0;
}

void RestoreProgramScan(const core::RegistryHelper& registry)
{
    for (size_t n = 0; n < memory::ProgScanCount; ++n)
        RestoreEntry(registry, kProgramScanKey, n, memory::LiveTables.Scan[n],
                     [&registry](const std::string& key, memory::scantable& entry) {
                         // The default is the top of the range here, so a stored 3 comes back as
                         // 2.
                         entry.Att = static_cast<int32_t>(ReadRanged(registry, key, "Att", 0, 2, 2));
                     });
}

void RestoreSkipAreas(const core::RegistryHelper& registry)
{
    for (size_t n = 0; n < memory::SkipCount; ++n)
        RestoreEntry(registry, kSkipAreaKey, n, memory::LiveTables.Skip[n],
                     [&registry](const std::string& key, memory::skiptable& entry) {
                         entry.Enable = static_cast<uint8_t>(ReadRanged(registry, key, "Enable", 0, 1, 0));
                     });
}

void RestoreAutoMode(const core::RegistryHelper& registry)
{
    for (size_t n = 0; n < memory::AutoModeCount; ++n)
        RestoreEntry(registry, kAutoModeKey, n, memory::LiveTables.Auto[n],
                     [&registry](const std::string& key, memory::autotable& entry) {
                         // The defaults also replace values out of range: a stored mode of 9
                         // becomes 5, and a "Ts" of 27 becomes 15.
                         entry.Mode = static_cast<int32_t>(ReadRanged(registry, key, "Mode", 0, 8, 5));
                         entry.Filter = static_cast<int32_t>(ReadRanged(registry, key, "Filter", 0, 5, 2));
                         entry.Ts = static_cast<int32_t>(ReadRanged(registry, key, "Ts", 0, 26, 15));
                         entry.Offset = ReadRanged(registry, key, "Offset", 0, 1000000000, 0);
                         // The range starts at 1, so a stored 0 is refused and becomes 5000.
                         entry.UserTs = static_cast<int32_t>(ReadRanged(registry, key, "UserTs", 1, 9999999, 5000));
                     });
}

} // namespace

void RestoreScanTables(const core::RegistryHelper& registry, core::StartupRestoreFlags& restored)
{
    restored = {};
    if (IsTableStored(registry, kProgramScanKey)) {
        restored.programScanRestored = 1;
        RestoreProgramScan(registry);
    }
    RestoreSkipAreas(registry);
    if (IsTableStored(registry, kAutoModeKey)) {
        restored.autoModeRestored = 1;
        RestoreAutoMode(registry);
    }
}

void SaveScanTables(const core::RegistryHelper& registry, const core::StartupRestoreFlags& restored)
{
    // Lives until the function returns, so the writes of all three tables fall within one batch.
    platform::Registry::Batch batch(registry.Store());
    // When the mark is clear, the stored table and its flag stay as they are, and the live table
    // is not written over them.
    if (restored.programScanRestored)
        SaveProgramScan(registry);
    SaveSkipAreas(registry);
    if (restored.autoModeRestored)
        SaveAutoMode(registry);
}

} // namespace program
