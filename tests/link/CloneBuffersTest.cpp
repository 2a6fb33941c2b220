/*
 * Exercises two byte buffers with different rules for a lack of room: the receive ring takes
 * single bytes and refuses just the one that finds it full, while the send buffer takes a block
 * whole or not at all. The ring tests work through the fixture's Put and Take on a ring that is
 * new for each test.
 */
#include "link/CloneReceiveRing.h"
#include "link/CloneSendBuffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>

namespace link_testing {
namespace {

using rigcore::CloneReceiveRing;
using rigcore::CloneSendBuffer;
using Bytes = std::vector<uint8_t>;

Bytes Sequence(size_t count, uint8_t first)
{
    Bytes bytes(count);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

class CloneReceiveRingTest : public ::testing::Test {
protected:
    void Put(const Bytes& bytes)
    {
        for (uint8_t byte : bytes)
            ASSERT_TRUE(ring_->Put(byte));
    }
    Bytes Take(size_t count)
    {
        Bytes bytes(count);
        // The ring returns how many bytes it wrote, and the resize cuts the vector to those:
        // asking for 100 with six stored gives six.
        bytes.resize(ring_->Take(bytes));
        return bytes;
    }

    std::unique_ptr<CloneReceiveRing> ring_ = std::make_unique<CloneReceiveRing>();
};

TEST_F(CloneReceiveRingTest, AnEmptyRingGivesNothingAndLeavesTheBufferAlone)
{
    Bytes buffer = {7, 7, 7};
    EXPECT_EQ(ring_->Take(buffer), 0u);
    EXPECT_EQ(buffer, (Bytes{7, 7, 7}));
}

TEST_F(CloneReceiveRingTest, TakesTheOldestBytesInOrderAcrossTheEndOfTheRing)
{
    Put(Bytes(CloneReceiveRing::kCapacity - 3, 0));
    Take(CloneReceiveRing::kCapacity - 3);

    Put(Sequence(8, 1)); // three before the end, five after
    EXPECT_EQ(Take(2), Sequence(2, 1));
    EXPECT_EQ(Take(100), Sequence(6, 3)) << "no more than there are";
    EXPECT_EQ(ring_->Count(), 0u);
}

TEST_F(CloneReceiveRingTest, AFullRingRefusesTheNextByteUntilOneIsTaken)
{
    Put(Bytes(CloneReceiveRing::kCapacity, 1));
    EXPECT_FALSE(ring_->Put(2));
    EXPECT_EQ(Take(1), Bytes{1});
    EXPECT_TRUE(ring_->Put(2));
    EXPECT_EQ(ring_->Count(), CloneReceiveRing::kCapacity);
}

TEST(CloneSendBufferTest, AHandOverThatDoesNotFitIsRefusedWhole)
{
    auto buffer = std::make_unique<CloneSendBuffer>();
    ASSERT_TRUE(buffer->Append(Bytes(CloneSendBuffer::kCapacity - 10, 1)));
    // Ten bytes are free, so eleven are refused without storing the first ten; the block of ten
    // then fits exactly.
    EXPECT_FALSE(buffer->Append(Bytes(11, 2)));
    EXPECT_EQ(buffer->Count(), CloneSendBuffer::kCapacity - 10);
    EXPECT_TRUE(buffer->Append(Bytes(10, 3)));
    EXPECT_EQ(buffer->Bytes().back(), 3);
}

} // namespace
} // namespace link_testing
