/*
 * Checks that an index gives its display name inside a table and an empty name outside it.
 */
#include "app/panels/NameTables.h"

#include <gtest/gtest.h>

namespace {

using namespace panels;

TEST(NameTablesTest, NamesExistOnlyInsideTheirTables)
{
    EXPECT_EQ(ModeName(0), "LSB");
    EXPECT_EQ(ModeName(4), "Reserved");
    EXPECT_EQ(ModeName(8), "P25");
    EXPECT_EQ(FilterName(4), "230k");
    EXPECT_EQ(CtcssToneName(0), "OFF");
    EXPECT_EQ(CtcssToneName(10), "88.5Hz");
    EXPECT_EQ(CtcssToneName(51), "254.1Hz");
    EXPECT_EQ(DtcsCodeName(1), "023");
    EXPECT_EQ(DtcsCodeName(104), "754");
    // Modes end at 8 and filters at 4, so 9 and 5 are the first indexes past their tables.
    for (int32_t outside : {-1, 9, 255})
        EXPECT_EQ(ModeName(outside), "") << outside;
    for (int32_t outside : {-1, 5, 255})
        EXPECT_EQ(FilterName(outside), "") << outside;
    EXPECT_EQ(CtcssToneName(52), "");
    EXPECT_EQ(DtcsCodeName(105), "");
    EXPECT_EQ(DtcsCodeName(-3), "");
}

} // namespace
