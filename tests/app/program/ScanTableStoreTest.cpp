/*
 * Saves the scan, skip and auto mode tables to a registry in a temporary folder and restores them
 * into the global LiveTables. Some tests go through SaveScanTables, others write registry values
 * by hand to reach states a save would not give. Restore fills both LiveTables and the restored_
 * flags, which the tests then compare with what was stored.
 */
#include "app/core/RegionDefaults.h"
#include "app/core/RegistryHelper.h"
#include "app/memory/LiveTables.h"
#include "app/program/ControlBarKeys.h"
#include "app/program/ScanTableStore.h"
#include "platform/Registry.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace program_testing {
namespace {

using memory::LiveTables;

// LiveTables is global, so it is cleared before and after each test to keep entries from leaking
// into the next. The members build on each other in declaration order: the store lives in the
// folder and the helper works on the store.
class ScanTableStoreTest : public ::testing::Test {
protected:
    ScanTableStoreTest() : store_(folder_ / "registry"), registry_(store_) { memory::ClearTables(LiveTables); }
    ~ScanTableStoreTest() override { memory::ClearTables(LiveTables); }

    // Each entry has a numbered subkey under its table's key, so entry 3 ends in "\3".
    static std::string EntryKey(std::string_view table, size_t n)
    {
        return program::Key(table) + "\\" + std::to_string(n);
    }

    void Put(std::string_view table, size_t n, std::string_view name, uint32_t value)
    {
        registry_.RegWriteInt(program::kUser, EntryKey(table, n), name, value);
    }

    void Restore() { program::RestoreScanTables(registry_, restored_); }

    testing_support::TempFolder folder_;
    platform::Registry store_;
    core::RegistryHelper registry_;
    // Both flags start at 1, so a 0 seen after Restore must have been written by it.
    core::StartupRestoreFlags restored_{1, 1};
};

TEST_F(ScanTableStoreTest, SavedTablesComeBackAsTheyWere)
{
    LiveTables.Scan[0] = {1, "Air", 118000000, 137000000, 1};
    LiveTables.Scan[1] = {0, "unused keeps its values", 20000, 30000, 0};
    LiveTables.Skip[49] = {1, "Pager", 152000000, 153000000, 1};
    LiveTables.Auto[7] = {1, "Broadcast", 76000000, 108000000, 6, 18, 4, 600000, 12500};
    // A full copy, as the live tables are cleared before the restore and could not serve for
    // comparison.
    const memory::cmap_eepPc saved = LiveTables;
    program::SaveScanTables(registry_, {1, 1});

    memory::ClearTables(LiveTables);
    Restore();
    EXPECT_EQ(restored_.programScanRestored, 1);
    EXPECT_EQ(restored_.autoModeRestored, 1);
    EXPECT_EQ(LiveTables.Scan[0], saved.Scan[0]);
    EXPECT_EQ(LiveTables.Scan[1].Used, 0);
    EXPECT_EQ(LiveTables.Skip, saved.Skip);
    EXPECT_EQ(LiveTables.Auto[7], saved.Auto[7]);
    // Despite its name, "Blank" is stored as 1 for an entry that is in use.
    EXPECT_EQ(registry_.RegReadInt(program::kUser, EntryKey(program::kProgramScanKey, 0), "Blank"), 1);
}

TEST_F(ScanTableStoreTest, WithoutStoredTablesOnlyTheSkipAreasAreRead)
{
    LiveTables.Scan[0] = {1, "defaults", 118000000, 137000000, 1};
    const memory::scantable before = LiveTables.Scan[0];
    for (size_t n = 0; n < memory::ProgScanCount; ++n) {
        Put(program::kProgramScanKey, n, "Blank", 1);
        Put(program::kProgramScanKey, n, "FreqLow", 100000);
        Put(program::kProgramScanKey, n, "FreqHigh", 200000);
    }
    // With "Flag" at 0 the valid entries written above are ignored and the live scan table stays
    // as it was. The auto mode table has no "Flag" stored at all, which also gives 0.
    registry_.RegWriteInt(program::kUser, program::Key(program::kProgramScanKey), "Flag", 0);
    // The skip table is read without such a flag: nothing is stored for this entry, so the restore
    // marks it unused.
    LiveTables.Skip[3] = {1, "gone", 100000, 200000, 1};
    Restore();
    EXPECT_EQ(restored_.programScanRestored, 0);
    EXPECT_EQ(restored_.autoModeRestored, 0);
    EXPECT_EQ(LiveTables.Scan[0], before);
    EXPECT_EQ(LiveTables.Skip[3].Used, 0);
}

// A stored value and how the entry reads it back.
struct RestoreCase {
    const char* value;
    uint32_t stored;
    bool used;
};

TEST_F(ScanTableStoreTest, EdgesOutOfRangeLeaveTheEntryUnusedAndValuesOutOfRangeTheirDefaults)
{
    registry_.RegWriteInt(program::kUser, program::Key(program::kProgramScanKey), "Flag", 1);
    registry_.RegWriteInt(program::kUser, program::Key(program::kAutoModeKey), "Flag", 1);
    // The accepted edges run from 10000 to 3299999999 inclusive; each pair has one value just
    // outside and one just inside.
    const RestoreCase edges[] = {
        {"FreqLow", 9999, false}, {"FreqLow", 10000, true}, {"FreqHigh", 3300000000u, false},
        {"FreqHigh", 3299999999u, true},
    };
    for (size_t n = 0; n < std::size(edges); ++n) {
        Put(program::kProgramScanKey, n, "Blank", 1);
        registry_.RegWriteString(program::kUser, EntryKey(program::kProgramScanKey, n), "Name", "kept");
        Put(program::kProgramScanKey, n, "FreqLow", 1000000);
        Put(program::kProgramScanKey, n, "FreqHigh", 2000000);
        // Replaces one of the two good edges above. Entry 2, for instance, keeps FreqLow 1000000
        // but gets FreqHigh 3300000000 and so comes back unused.
        Put(program::kProgramScanKey, n, edges[n].value, edges[n].stored);
        Put(program::kProgramScanKey, n, "Att", 3);
    }
    Put(program::kAutoModeKey, 0, "Blank", 1);
    Put(program::kAutoModeKey, 0, "FreqLow", 1000000);
    Put(program::kAutoModeKey, 0, "FreqHigh", 2000000);
    Put(program::kAutoModeKey, 0, "Mode", 9);
    Put(program::kAutoModeKey, 0, "UserTs", 0);
    Put(program::kAutoModeKey, 0, "Offset", 1000000001);
    Put(program::kAutoModeKey, 1, "Blank", 1);
    Restore();
    for (size_t n = 0; n < std::size(edges); ++n) {
        EXPECT_EQ(LiveTables.Scan[n].Used, edges[n].used ? 1 : 0) << n;
        EXPECT_EQ(LiveTables.Scan[n].Name, "kept");
        // The stored 3 reads back as 2 in the unused entries too: a bad edge clears Used but does
        // not stop the other values from being read.
        EXPECT_EQ(LiveTables.Scan[n].Att, 2);
    }
    // The edges come back as stored. The rest holds defaults, both for the values out of range
    // (Mode 9, UserTs 0, Offset 1000000001) and for those never stored.
    EXPECT_EQ(LiveTables.Auto[0], (memory::autotable{1, "", 1000000, 2000000, 5, 15, 2, 0, 5000}));
    // Missing edges read as all bits set: not in use.
    EXPECT_EQ(LiveTables.Auto[1].Used, 0);
}

} // namespace
} // namespace program_testing
