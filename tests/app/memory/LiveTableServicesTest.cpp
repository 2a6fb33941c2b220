/*
 * Checks the service object that reads and changes the live tables on behalf of core code. Calls
 * go in through services, and most results are read straight from LiveTables. That object is
 * global and shared by the tests, so TearDown clears it. The mode fix-ups take their answers from
 * the fake availability held by the fixture.
 */
#include "app/memory/LiveTableServices.h"

#include "app/core/DefaultTableCodes.h"
#include "app/core/RegionDefaults.h"
#include "app/memory/LiveTables.h"
#include "support/FakeModeAvailability.h"
#include "support/InternalFaultTrap.h"

#include <gtest/gtest.h>

namespace {

using memory::LiveTables;

using namespace core::table_codes;

class LiveTableServicesTest : public ::testing::Test {
protected:
    void TearDown() override { memory::ClearTables(LiveTables); }

    memory::LiveTableServices services;
    testing_support::FakeModeAvailability modes;
};

TEST_F(LiveTableServicesTest, ProgramScanEntryIsSetInUseWithoutNameOrOnlyLosesItsInUseFlag)
{
    // Entry 3 starts with a wrong value in every field, so a field that the setter skips would
    // show.
    LiveTables.Scan[3] = {0, "OLD", 1, 2, 0};
    LiveTables.Scan[4] = {1, "KEPT", 100000000, 200000000, 1};
    services.SetProgramScanEntry(3, core::ProgScanEdge{118000000, 137000000, 2});
    services.SetProgramScanEntry(4, std::nullopt);
    EXPECT_EQ(LiveTables.Scan[3], (memory::scantable{1, "", 118000000, 137000000, 2}));
    EXPECT_EQ(LiveTables.Scan[4], (memory::scantable{0, "KEPT", 100000000, 200000000, 1}));
}

TEST_F(LiveTableServicesTest, AutoModeEntryAndItsModeAndFilter)
{
    LiveTables.Auto[0].Name = "OLD";
    services.SetAutoModeEntry(0, core::AutoModeEntry{144000000, 146000000, FM, 10, 2, 600000, 12500});
    EXPECT_EQ(LiveTables.Auto[0], (memory::autotable{1, "", 144000000, 146000000, FM, 10, 2, 600000, 12500}));

    // Works on the entry set above, and the getter must give back the same pair.
    services.SetAutoModeModeFilter(0, {AM, 1});
    const core::ModeFilter read = services.GetAutoModeModeFilter(0);
    EXPECT_EQ(read.mode, AM);
    EXPECT_EQ(read.filter, 1);

    services.SetAutoModeEntry(0, std::nullopt);
    EXPECT_EQ(LiveTables.Auto[0].Used, 0);
    // An entry taken out of use keeps its old range, so readers must go by Used and not by a
    // nonzero frequency.
    EXPECT_EQ(LiveTables.Auto[0].FreqLow, 144000000u);
}

TEST_F(LiveTableServicesTest, FixUpsAreThoseOfTheMemoryTables)
{
    modes.dvUnavailable = [](uint32_t, int mode) { return mode == DV; };
    modes.unavailableOn = [](uint32_t, int mode, int rx) { return rx == 1 && mode == 0; };
    EXPECT_EQ(services.FixModeForFrequency(145000000, DV), FM);
    EXPECT_EQ(services.FixModeForReceiver(7000000, 0, 1), AM);
    EXPECT_EQ(services.FixFilterForMode(FM, 4), 3);
}

TEST_F(LiveTableServicesTest, SettingsStoreFillsTheLiveAutoModeTable)
{
    // Without this, a table that was never touched could pass for one emptied by code 1.
    for (auto& entry : LiveTables.Auto)
        entry.Used = 1;
    core::SetDefaultAutoModeTable(1, true, services);
    for (const auto& entry : LiveTables.Auto)
        EXPECT_EQ(entry.Used, 0);

    core::SetDefaultAutoModeTable(0, true, services);
    EXPECT_EQ(LiveTables.Auto[0].Used, 1);
    EXPECT_NE(LiveTables.Auto[0].FreqHigh, 0u);
}

TEST_F(LiveTableServicesTest, EntryOutsideTheTableIsAnInternalFault)
{
    // Index 50 is one past the last entry; the fault comes even for nullopt, which would only
    // clear a flag.
    EXPECT_EQ(testing_support::FaultMessageOf([&] { services.SetProgramScanEntry(50, std::nullopt); }),
              "Table index 50 is outside 0..49.");
    EXPECT_EQ(testing_support::FaultMessageOf([&] { services.GetAutoModeModeFilter(-1); }),
              "Table index -1 is outside 0..99.");
}

} // namespace
