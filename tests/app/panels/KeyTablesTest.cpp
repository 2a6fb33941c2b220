/*
 * Checks the tables that turn a key code into work. LookupKey gives a code's operation number,
 * receiver choice and argument, IsKeyInList tells whether a code belongs to a group, and RemapCode
 * replaces one code by another, for instance for a right click. The tests sample codes from across
 * the ranges.
 */
#include "app/panels/KeyTables.h"

#include "app/panels/KeyCodes.h"
#include "support/InternalFaultTrap.h"

#include <gtest/gtest.h>

namespace {

using namespace panels;

TEST(KeyTablesTest, EachRangeOfCodesFindsItsEntry)
{
    struct Case {
        uint16_t code;
        uint16_t operation;
        uint8_t receiver;
        uint8_t argument;
    };
    // Keys of one operation are told apart by receiver or argument: KeyDigit0 and KeyDecimal both
    // run operation 12, with arguments 0 and 10. KeyNone and KeyCancel both give operation 0.
    const Case cases[] = {
        {KeyMainDup, 3, SelectMain, 0},          {KeySubMw, 11, SelectSub, 0},
        {KeyDigit0, 12, SelectOperated, 0},      {KeyDecimal, 12, SelectOperated, 10},
        {KeyAp25, 20, SelectOperated, 6},        {KeyDstar, 20, SelectOperated, 5},
        {KeySubFilterMenu, 103, SelectSub, 0},   {KeyNone, 0, SelectOperated, 0},
        {KeyCancel, 0, SelectOperated, 0},       {KeyEsc, 104, SelectOperated, 0},
        {KeyMcmChSelect, 110, SelectMain, 0},    {KeySubFilterPick, 119, SelectSub, 0},
        {KeyMainTsDownRepeat, 120, SelectMain, 0}, {KeySubBankUpRepeat, 125, SelectSub, 0},
        {KeyMainMclHold, 126, SelectMain, 0},    {KeySubMwHold, 127, SelectSub, 0},
        {KeyMainDialDown, 128, SelectMain, 0},   {KeySubDialUpWheel, 133, SelectSub, 0},
        {KeyNrLevelUpKnob2, 169, SelectOperated, 0}, {KeyMainDupRight, 170, SelectMain, 0},
        {KeySubTsDownRight, 172, SelectSub, 0},  {KeyScopeTimeRight, 183, SelectOperated, 0},
    };
    for (const Case& c : cases) {
        const KeyOperation entry = LookupKey(c.code);
        EXPECT_EQ(entry.operation, c.operation) << c.code;
        EXPECT_EQ(entry.receiver, c.receiver) << c.code;
        EXPECT_EQ(entry.argument, c.argument) << c.code;
    }
    // Valid codes end at KeyCodeCount - 1, so the count itself must raise a fault instead of
    // returning an entry.
    EXPECT_NE(testing_support::FaultMessageOf([] { LookupKey(KeyCodeCount); }), "");
}

TEST(KeyTablesTest, ListsHoldTheirCodesOnly)
{
    EXPECT_TRUE(IsKeyInList(KeyMainChDown, OperatedReceiverKeyList));
    EXPECT_TRUE(IsKeyInList(KeyMainWxRight, OperatedReceiverKeyList));
    EXPECT_FALSE(IsKeyInList(KeyMainDup, OperatedReceiverKeyList));
    EXPECT_TRUE(IsKeyInList(KeyMainAgc, OperatedReceiverFunctionKeyList));
    EXPECT_FALSE(IsKeyInList(KeySubAfc, OperatedReceiverFunctionKeyList));
    EXPECT_TRUE(IsKeyInList(KeyMainTsPick, MenuParameterKeyList));
    EXPECT_FALSE(IsKeyInList(KeyMainUserTsPick, MenuParameterKeyList));
    EXPECT_TRUE(IsKeyInList(KeyMenuDigital, ReleaseHandledKeyList));
    EXPECT_FALSE(IsKeyInList(KeyDtmfDetail, ReleaseHandledKeyList));
}

TEST(KeyTablesTest, ARightClickRunsTheKeysSecondFunctionOrNothing)
{
    struct Case {
        uint16_t pressed;
        uint16_t run;
    };
    // There are three outcomes: a separate right-click code, the key's own code when both buttons
    // do the same, or KeyNone when a right click does nothing.
    const Case cases[] = {
        {KeyMainDup, KeyMainDupRight},   {KeySubDup, KeySubDupRight},
        {KeyMainTsUp, KeyMainTsUpRight}, {KeyMainTsDown, KeyMainTsDownRight},
        {KeyDsql, KeyDsqlRight},         {KeySubWx, KeySubWxRight},           {KeyScopeTime, KeyScopeTimeRight},
        {KeyMainScanSet, KeyMainScanSet}, {KeySubFilterMenu, KeySubFilterMenu}, {KeyMainChUp, KeyNone},
        {KeyMenuPower, KeyNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RemapCode(c.pressed, RightClickKeyTable), c.run) << c.pressed;
}

TEST(KeyTablesTest, RemappingStopsAtTheFirstMatchAndTheWildcardNeverTakesZero)
{
    // Code 5 takes the first of its two pairs and gives 6, and 8 falls through to the wildcard's
    // 9. Code 0 passes the wildcard by and comes back unchanged.
    const CodePair table[] = {{5, 6}, {5, 7}, {AnyCode, 9}, {EndOfPairs, 0}};
    EXPECT_EQ(RemapCode(5, table), 6);
    EXPECT_EQ(RemapCode(8, table), 9);
    EXPECT_EQ(RemapCode(0, table), 0);
    // Without a wildcard, a code that is not listed is returned as it is.
    const CodePair noWildcard[] = {{5, 6}, {EndOfPairs, 0}};
    EXPECT_EQ(RemapCode(8, noWildcard), 8);
    // The wildcard ends the search for 8 but not for 0, which goes on to its own pair and gives 4.
    const CodePair pairForZero[] = {{AnyCode, 9}, {0, 4}, {EndOfPairs, 0}};
    EXPECT_EQ(RemapCode(0, pairForZero), 4);
    EXPECT_EQ(RemapCode(8, pairForZero), 9);
}

} // namespace
