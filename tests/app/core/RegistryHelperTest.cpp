/*
 * Checks the typed reads, writes, listings and deletions of RegistryHelper against a store kept in
 * a temporary folder. Each test starts with an empty store, writes what it needs and reads it back
 * through the helper. Failing reads give a default and never report an error, so the tests use
 * values that differ from those defaults.
 */
#include "app/core/RegistryHelper.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using core::RegistryHelper;
using platform::Hive;
using Names = std::vector<std::string>;

constexpr Hive User = Hive::CurrentUser;
constexpr Hive Machine = Hive::LocalMachine;

class RegistryHelperTest : public testing::Test {
protected:
    testing_support::TempFolder folder;
    platform::Registry store{folder.Path()};
    RegistryHelper registry{store};
};

TEST_F(RegistryHelperTest, MissingValuesGiveEachReadItsDefault)
{
    // Each kind of read has its own answer for a missing value: -1, 30583 (0x7777), the caller's
    // default or an empty string.
    EXPECT_EQ(registry.RegReadInt(User, "A\\B", "x"), -1);
    EXPECT_EQ(registry.RegReadPosition(User, "A\\B", "x"), 30583);
    EXPECT_EQ(registry.RegReadIntRange(User, "A\\B", "x", 0, 10, 7), 7u);
    EXPECT_EQ(registry.RegReadString(User, "A\\B", "x"), "");
    EXPECT_FALSE(store.KeyExists(User, "A")); // reads never create keys
}

TEST_F(RegistryHelperTest, RangeIsComparedUnsigned)
{
    struct Case {
        uint32_t stored;
        uint32_t minimum;
        uint32_t maximum;
        uint32_t expected;
    };
    // Both limits belong to the range, as the rows for 14 and 0 show. Anything outside gives the
    // default 15, which itself lies outside 0 to 14.
    const Case cases[] = {
        {0xFFFFFFFFu, 0, 14, 15},                        // -1 is far above 14
        {3000000000u, 10000, 3299999999u, 3000000000u},  // above 2^31 and in range
        {9999, 10000, 3299999999u, 15},
        {14, 0, 14, 14},
        {0, 0, 14, 0},
    };
    for (const Case& c : cases) {
        registry.RegWriteInt(User, "Range", "v", c.stored);
        EXPECT_EQ(registry.RegReadIntRange(User, "Range", "v", c.minimum, c.maximum, 15), c.expected) << c.stored;
    }
}

TEST_F(RegistryHelperTest, WritesCreateParentsAndReadsFindThem)
{
    registry.RegWriteInt(User, "Software\\Zarn\\Deep\\Key", "Top", 0x7777);
    registry.RegWriteString(User, "Software\\Zarn\\Deep\\Key", "Name", "ZN-DYXKest/Vora");
    // Key and value names are found whatever their capitals. As 0x7777 is also the default of this
    // read, the RegReadInt below, whose default is -1, proves that the value was stored.
    EXPECT_EQ(registry.RegReadPosition(User, "software\\zarn\\deep\\key", "top"), 0x7777);
    EXPECT_EQ(registry.RegReadInt(User, "Software\\Zarn\\Deep\\Key", "Top"), 0x7777);
    EXPECT_EQ(registry.RegReadString(User, "Software\\Zarn\\Deep\\Key", "Name"), "ZN-DYXKest/Vora");
    // The hives are separate: what was written for the user is not found for the machine.
    EXPECT_EQ(registry.RegReadString(Machine, "Software\\Zarn\\Deep\\Key", "Name"), "");
}

TEST_F(RegistryHelperTest, AValueOfAnotherTypeReadsAsMissing)
{
    // The text "12" is not converted to a number, nor the number 12 to text.
    registry.RegWriteString(User, "K", "v", "12");
    registry.RegWriteInt(User, "K", "n", 12);
    EXPECT_EQ(registry.RegReadInt(User, "K", "v"), -1);
    EXPECT_EQ(registry.RegReadIntRange(User, "K", "v", 0, 100, 5), 5u);
    EXPECT_EQ(registry.RegReadString(User, "K", "n"), "");
}

TEST_F(RegistryHelperTest, ListsAndDeletesKeysAndValues)
{
    // Writing to "One\\Below" also creates "One", which is why it is listed among the keys of
    // Root.
    registry.RegWriteInt(User, "Root\\One\\Below", "a", 1);
    registry.RegWriteInt(User, "Root\\Two", "b", 2);
    registry.RegWriteInt(User, "Root", "c", 3);
    registry.RegWriteInt(User, "Root", "d", 4);

    // The old content shows that a successful listing replaces the list instead of adding to it.
    Names list{"stale"};
    registry.RegGetKeyNames(User, "Root", list);
    EXPECT_EQ(list, (Names{"One", "Two"}));
    registry.RegGetValueNames(User, "Root", list);
    EXPECT_EQ(list, (Names{"c", "d"}));
    registry.RegGetKeyNames(User, "Missing", list);
    EXPECT_EQ(list, (Names{"c", "d"})); // unchanged when the key is missing

    // Deleting a key takes everything below it along, so the value in "One\\Below" is gone as
    // well.
    registry.RegDeleteKey(User, "Root", "One");
    registry.RegDeleteValue(User, "Root", "c");
    registry.RegDeleteKey(User, "Missing", "One"); // nothing to do
    registry.RegGetKeyNames(User, "Root", list);
    EXPECT_EQ(list, (Names{"Two"}));
    EXPECT_EQ(registry.RegReadInt(User, "Root\\One\\Below", "a"), -1);
    EXPECT_EQ(registry.RegReadInt(User, "Root", "c"), -1);
    EXPECT_EQ(registry.RegReadInt(User, "Root", "d"), 4);
}

} // namespace
