#include "app/core/cmcHash.h"

#include "support/InternalFaultTrap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using core::cmcHash;
using core::cmcHash2;
using core::cmcHashBucket;
using testing_support::FaultMessageOf;

// Sums worked by hand: each byte plus twice the sum plus a shift of half the
// bucket count, halved after a byte that is followed by an odd one.
TEST(cmcHashTest, BucketFollowsTheShiftRule)
{
    struct Case {
        std::string key;
        uint32_t count;
        uint32_t bucket;
    };
    const Case cases[] = {
        {"ab", 1031, (2 * (515 + 97) + 515 + 98) % 1031},  // 'b' is even: the shift stays
        {"ac", 1031, (2 * (515 + 97) + 257 + 99) % 1031},  // 'c' is odd: it halves first
        {"\xff", 1031, 515 - 1},                            // bytes count as signed
        {"aaa", 4, ((2 * (2 + 97) + 1 + 97) * 2 + 2 + 97) % 4}, // 2, 1, then back to 2
        {"", 1031, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cmcHashBucket(c.key, c.count), c.bucket) << c.key;
}

TEST(cmcHashTest, FindsKeysExactlyAndCaseSensitively)
{
    cmcHash hash;
    EXPECT_EQ(hash.BucketCount(), 1031u);
    hash.Add("Alpha", 1);
    hash.Add("alpha", 2);
    std::string key = "Beta";
    hash.Add(key, 3);
    key = "changed"; // the table keeps its own copy

    ASSERT_NE(hash.Find("Alpha"), nullptr);
    EXPECT_EQ(hash.Find("Alpha")->value, 1);
    EXPECT_EQ(hash.Find("alpha")->value, 2);
    EXPECT_EQ(hash.Find("Beta")->value, 3);
    EXPECT_EQ(hash.Find("ALPHA"), nullptr);
    EXPECT_EQ(hash.Find("Alph"), nullptr);
}

TEST(cmcHashTest, OneBucketHoldsEveryKey)
{
    cmcHash hash(1);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(cmcHashBucket(std::to_string(i), 1), 0u);
        hash.Add(std::to_string(i), i);
    }
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(hash.Find(std::to_string(i))->value, i);
}

TEST(cmcHashTest, AddingAKeyTwiceIsAnInternalFault)
{
    cmcHash hash;
    hash.Add("key", 1);
    EXPECT_EQ(FaultMessageOf([&] { hash.Add("key", 2); }), "Overlapped Hash table.");
    EXPECT_EQ(hash.Find("key")->value, 1);

    int object = 0;
    cmcHash2 objects(7);
    objects.Add("key", &object);
    EXPECT_EQ(objects.Find("key")->value, &object);
    EXPECT_EQ(FaultMessageOf([&] { objects.Add("key", nullptr); }), "Overlapped Hash2 table.");
}

} // namespace
