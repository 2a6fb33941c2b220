/*
 * Tests the store for received digital data: a ring of slow data chunks that gives up its oldest
 * when full, and records such as header, call sign and message that are stored and copied whole.
 * Reset forgets the current reception but leaves header and message in place. The last test sets a
 * writing thread against a reading one to show that header and call sign change together.
 */
#include "link/DigitalRxData.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>

namespace link_testing {
namespace {

using rigcore::DigitalRxData;
using Chunk = std::array<uint8_t, rigcore::SlowDataRing::kChunkBytes>;

Chunk ChunkOf(uint8_t first)
{
    // The casts are needed because uint8_t plus int gives an int, which braces do not narrow
    // silently.
    return {first, uint8_t(first + 1), uint8_t(first + 2), uint8_t(first + 3), uint8_t(first + 4)};
}

TEST(SlowData, AnEmptyRingGivesNothingAndLeavesTheBufferAlone)
{
    DigitalRxData data;
    Chunk buffer = ChunkOf(0xA0);
    EXPECT_EQ(data.TakeSlowData(buffer), 0);
    EXPECT_EQ(buffer, ChunkOf(0xA0));
}

TEST(SlowData, ChunksComeOutOldestFirstWithTheirCounts)
{
    DigitalRxData data;
    data.PushSlowData(5, ChunkOf(1));
    data.PushSlowData(2, ChunkOf(10));
    Chunk buffer{};
    EXPECT_EQ(data.TakeSlowData(buffer), 5);
    EXPECT_EQ(buffer, ChunkOf(1));
    // The count travels beside the bytes and does not shorten the copy: with a count of 2 the
    // whole chunk still comes back.
    EXPECT_EQ(data.TakeSlowData(buffer), 2);
    EXPECT_EQ(buffer, ChunkOf(10));
    EXPECT_EQ(data.TakeSlowData(buffer), 0);
}

TEST(SlowData, AFullRingDropsTheOldestChunkAndCountsTheLoss)
{
    DigitalRxData data;
    // The ring holds 20 chunks, so 23 pushes lose chunks 0, 1 and 2, and chunk 3 is the oldest
    // left.
    for (uint8_t i = 0; i < 23; ++i)
        data.PushSlowData(1, ChunkOf(i));
    EXPECT_EQ(data.SlowDataLost(), 3u);

    Chunk buffer{};
    for (uint8_t i = 3; i < 23; ++i) {
        ASSERT_EQ(data.TakeSlowData(buffer), 1);
        EXPECT_EQ(buffer, ChunkOf(i));
    }
    EXPECT_EQ(data.TakeSlowData(buffer), 0);
}

TEST(DigitalRxData, ResetForgetsTheReceptionButKeepsHeaderAndMessage)
{
    DigitalRxData data;
    std::array<uint8_t, DigitalRxData::kHeaderBytes> header = {1, 2, 3};
    std::array<uint8_t, DigitalRxData::kCallSignBytes> callSign;
    callSign.fill('X');
    std::array<uint8_t, DigitalRxData::kMessageBytes> message;
    message.fill('M');
    data.StoreCallSign(header, callSign);
    data.StoreMessage(message);
    data.StoreP25RxId(1, 2, 3);
    data.PushSlowData(1, ChunkOf(0));
    // Both are set to the opposite of what Reset must leave, 1 for talkEnd and 0 for p25Mute.
    data.talkEnd = 0;
    data.p25Mute = 1;

    data.Reset();

    std::array<uint8_t, DigitalRxData::kHeaderBytes> headerCopy{};
    std::array<uint8_t, DigitalRxData::kCallSignBytes> callSignCopy{};
    std::array<uint8_t, DigitalRxData::kMessageBytes> messageCopy{};
    data.CopyCallSign(headerCopy, callSignCopy);
    data.CopyMessage(messageCopy);
    EXPECT_EQ(headerCopy, header);
    EXPECT_EQ(messageCopy, message);
    // A forgotten call sign reads as spaces, not as zero bytes.
    std::array<uint8_t, DigitalRxData::kCallSignBytes> blank;
    blank.fill(' ');
    EXPECT_EQ(callSignCopy, blank);
    // Starting from 9 shows that the zeros are really written, even though the call returns 0 for
    // no id.
    uint8_t status = 9;
    int32_t talkgroup = 9, unit = 9;
    EXPECT_EQ(data.CopyP25RxId(status, talkgroup, unit), 0);
    EXPECT_EQ(status + talkgroup + unit, 0);
    Chunk buffer{};
    EXPECT_EQ(data.TakeSlowData(buffer), 0);
    EXPECT_EQ(data.talkEnd, 1);
    EXPECT_EQ(data.p25Mute, 0);
}

TEST(DigitalRxData, ACopyIsNeverHalfOldAndHalfNew)
{
    DigitalRxData data;
    const auto store = [&](uint8_t k) {
        std::array<uint8_t, DigitalRxData::kHeaderBytes> header;
        std::array<uint8_t, DigitalRxData::kCallSignBytes> callSign;
        header.fill(k);
        callSign.fill(k);
        data.StoreCallSign(header, callSign);
    };
    // Stored before the writer starts, so that even the first copy finds equal bytes in both
    // arrays.
    store(0);
    std::atomic<bool> done{false};
    std::thread writer([&] {
        // The value runs from 255 back to 0; successive stores still differ, so a mixed copy stays
        // visible.
        for (uint8_t k = 1; !done; ++k)
            store(k);
    });

    int torn = 0;
    for (int i = 0; i < 20000; ++i) {
        std::array<uint8_t, DigitalRxData::kHeaderBytes> header{};
        std::array<uint8_t, DigitalRxData::kCallSignBytes> callSign{};
        data.CopyCallSign(header, callSign);
        // One store fills both arrays with the same value, so a byte unlike header[0] comes from
        // another store.
        for (uint8_t byte : callSign)
            torn += byte != header[0];
    }
    // Must come before the join, since the writer loops until it sees the flag.
    done = true;
    writer.join();
    EXPECT_EQ(torn, 0);
}

} // namespace
} // namespace link_testing
