/*
 * Checks how one flat number is turned into a bank and a channel, and that clearing reaches each
 * kind of table. The tests work on the global LiveTables, and the last one leaves it cleared. A
 * flat number outside its table raises an internal fault instead of giving a reference.
 */
#include "app/memory/LiveTables.h"

#include "support/InternalFaultTrap.h"

#include <gtest/gtest.h>

namespace {

using memory::LiveTables;

TEST(LiveTables, FlatChannelNumbersAddressBankAndChannel)
{
    struct Case {
        memory::memchtable& (*channel)(memory::cmap_eepPc&, int);
        int flat;
        // Addresses are compared and not contents, because cleared channels are equal and would
        // hide a wrong lookup.
        memory::memchtable* expected;
    };
    // Memory banks hold 100 channels, so 199 is bank 1, channel 99; monitor banks hold 25, so 26
    // is bank 1, channel 1.
    const Case cases[] = {
        {memory::MemChannel, 0, &LiveTables.Bank[0].Ch[0]},
        {memory::MemChannel, 199, &LiveTables.Bank[1].Ch[99]},
        {memory::MemChannel, 2599, &LiveTables.Bank[25].Ch[99]},
        {memory::McmChannel, 26, &LiveTables.McmBank[1].Ch[1]},
        {memory::McmChannel, 249, &LiveTables.McmBank[9].Ch[24]},
    };
    for (const Case& test : cases)
        EXPECT_EQ(&test.channel(LiveTables, test.flat), test.expected) << test.flat;
}

TEST(LiveTables, FlatNumberOutsideItsTableIsAnInternalFault)
{
    EXPECT_EQ(testing_support::FaultMessageOf([] { memory::MemChannel(LiveTables, 2600); }),
              "Table index 2600 is outside 0..2599.");
    EXPECT_EQ(testing_support::FaultMessageOf([] { memory::McmChannel(LiveTables, -1); }),
              "Table index -1 is outside 0..249.");
}

TEST(LiveTables, ClearTablesEmptiesEveryRecord)
{
    memory::cmap_eepPc& tables = LiveTables;
    // High indexes are marked so that a clear that stops early is noticed.
    tables.Bank[25].Name = "BANK";
    tables.Bank[25].ActiveCh = 7;
    tables.Bank[25].Ch[99].Remark = "remark";
    tables.McmBank[9].Ch[24].Freq = 1;
    tables.Scan[49].Used = 1;
    tables.Auto[99].UserTs = 5;
    tables.Skip[49].Name = "SKIP";
    tables.P25UnitId[99].Id = 3;
    tables.P25Tgid[249].Name = "TG";
    memory::ClearTables(tables);
    EXPECT_EQ(tables.Bank[25], memory::banktable{});
    EXPECT_EQ(tables.McmBank[9], memory::mcmbanktable{});
    EXPECT_EQ(tables.Scan[49], memory::scantable{});
    EXPECT_EQ(tables.Auto[99], memory::autotable{});
    EXPECT_EQ(tables.Skip[49], memory::skiptable{});
    EXPECT_EQ(tables.P25UnitId[99], memory::p25idtable{});
    EXPECT_EQ(tables.P25Tgid[249], memory::p25idtable{});
}

} // namespace
