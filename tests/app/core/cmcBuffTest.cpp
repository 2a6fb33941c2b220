/*
 * Pins down the byte buffer's content together with its block size, since callers can observe both
 * through GetSize and GetCapacity. Growth leaves spare room, shrinking keeps the block until
 * Compact or Clear, and PopFront consumes from the front while indexes keep counting from the
 * first unread byte.
 */
#include "app/core/cmcBuff.h"

#include "support/InternalFaultTrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::cmcBuff;
using testing_support::FaultMessageOf;

std::vector<uint8_t> Content(const cmcBuff& buffer)
{
    return {buffer.GetData(), buffer.GetData() + buffer.GetSize()};
}

cmcBuff BufferOf(const std::string& text)
{
    cmcBuff buffer;
    buffer.SetBytes(text.data(), static_cast<int>(text.size()));
    return buffer;
}

TEST(cmcBuffTest, StartsEmptyWithAOneByteBlock)
{
    cmcBuff buffer;
    EXPECT_EQ(buffer.GetSize(), 0);
    EXPECT_EQ(buffer.GetCapacity(), 1);
    // -1 marks an empty buffer and cannot be mistaken for a byte, which is 0 to 255.
    EXPECT_EQ(buffer.PopFront(), -1);
}

TEST(cmcBuffTest, GrowsByAQuarterOfTheOldLengthAndZeroFillsNewBytes)
{
    cmcBuff buffer;
    buffer.SetSize(8);
    EXPECT_EQ(buffer.GetCapacity(), 8);
    buffer.AppendFill(0xAA, 1);
    // The spare room is a quarter of the length before the call, rounded down: 9 + 2 = 11 here,
    // then 12 + 2 = 14 below. Reaching exactly 11 needs no new block.
    EXPECT_EQ(buffer.GetCapacity(), 9 + 8 / 4);
    buffer.SetSize(11); // within the block
    EXPECT_EQ(buffer.GetCapacity(), 11);
    buffer.SetSize(12);
    EXPECT_EQ(buffer.GetCapacity(), 12 + 11 / 4);
    EXPECT_EQ(Content(buffer), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0xAA, 0, 0, 0}));

    buffer.SetSize(2); // shrinking keeps the block; growing again shows zeros, not old bytes
    buffer.SetSize(10);
    EXPECT_EQ(Content(buffer), (std::vector<uint8_t>(10, 0)));
}

TEST(cmcBuffTest, ByteByByteGrowthReallocatesRarely)
{
    cmcBuff buffer;
    int reallocations = 0;
    for (int i = 0; i < 100000; ++i) {
        const int capacity = buffer.GetCapacity();
        buffer.AppendByte(static_cast<uint8_t>(i));
        reallocations += buffer.GetCapacity() != capacity;
    }
    // Growing by a quarter reaches 100000 bytes in roughly fifty steps; growing by single bytes
    // would take nearly one per append.
    EXPECT_LT(reallocations, 60);
    EXPECT_EQ(*buffer.At(99999), static_cast<uint8_t>(99999));
}

TEST(cmcBuffTest, AppendsFromOtherBuffersAndFromItself)
{
    cmcBuff buffer = BufferOf("ab");
    buffer.Append(BufferOf("cd"));
    // The source length must be taken before growth, so "abcd" doubles to 8 bytes.
    buffer.Append(buffer);
    buffer.AppendBytes(buffer.GetData() + 1, 2); // bytes of its own that move with the growth
    EXPECT_EQ(Content(buffer), (std::vector<uint8_t>{'a', 'b', 'c', 'd', 'a', 'b', 'c', 'd', 'b', 'c'}));

    cmcBuff copy(buffer);
    copy.AppendByte('x');
    EXPECT_EQ(buffer.GetSize(), 10);
    cmcBuff assigned;
    assigned.Assign(copy);
    EXPECT_EQ(Content(assigned), Content(copy));
}

TEST(cmcBuffTest, WorksAsAQueueAndDropsTheConsumedFrontAfter4096Bytes)
{
    cmcBuff queue;
    for (int i = 0; i < 5000; ++i)
        queue.AppendByte(static_cast<uint8_t>(i));
    for (int i = 0; i < 4096; ++i)
        ASSERT_EQ(queue.PopFront(), i % 256);
    EXPECT_GT(queue.GetCapacity(), queue.GetSize()); // the front is still held

    // This pop takes the consumed count past 4096, so the front is dropped and the block shrinks
    // to the 5000 - 4097 = 903 bytes left.
    EXPECT_EQ(queue.PopFront(), 4096 % 256);
    EXPECT_EQ(queue.GetSize(), 903);
    EXPECT_EQ(queue.GetCapacity(), 903);
    EXPECT_EQ(queue.PopFront(), 4097 % 256);
    queue.AppendByte(0x55); // growth after consumption keeps the order
    EXPECT_EQ(*queue.At(queue.GetSize() - 1), 0x55);
    EXPECT_EQ(*queue.At(0), 4098 % 256);
}

TEST(cmcBuffTest, ClearAndCompactShrinkTheBlock)
{
    cmcBuff buffer = BufferOf("hello");
    buffer.SetSize(2);
    buffer.Compact();
    EXPECT_EQ(buffer.GetCapacity(), 2);
    EXPECT_EQ(Content(buffer), (std::vector<uint8_t>{'h', 'e'}));
    buffer.Clear();
    EXPECT_EQ(buffer.GetSize(), 0);
    EXPECT_EQ(buffer.GetCapacity(), 1);
    // Compacting an empty buffer keeps the one-byte block instead of going down to zero.
    buffer.Compact();
    EXPECT_EQ(buffer.GetCapacity(), 1);
}

TEST(cmcBuffTest, IndexOutsideTheContentIsAnInternalFault)
{
    cmcBuff buffer = BufferOf("abc");
    EXPECT_EQ(*buffer.At(2), 'c');
    // 3 equals the size and is the first index past the content.
    for (int index : {3, -1, 1000})
        EXPECT_EQ(FaultMessageOf([&] { buffer.At(index); }), "Out of cmcBuff element !") << index;
}

} // namespace
