/*
 * Checks an index that is derived data: two assignment bytes per channel and the empty bitmap go
 * in, and each bank slot comes out as a row number or a marker. The fixture starts with every row
 * unplaced, tests change rows through Place, and RebuildBankSlotIndex must run before GetBankSlot
 * can show those changes. Reading and writing a single place is checked apart from the index.
 */
#include "app/image/BankSlotIndex.h"

#include "app/image/ImageFields.h"
#include "app/image/ImageLayout.h"
#include "support/InternalFaultTrap.h"

#include <gtest/gtest.h>

namespace {

using namespace image;
using namespace image::layout;

// An image whose channels are all empty and in no bank.
class BankSlotIndexTest : public ::testing::Test {
protected:
    BankSlotIndexTest()
    {
        for (int row = 0; row < ChannelRowCount; ++row) {
            SetRowBit(image, EmptyBitmap, row, true);
            // Bytes 0, 0 would name group 0, channel 0, which is a real slot, so a zeroed image is
            // not yet one without banks.
            WriteBankPlace(image, row, {NoBankGroup, 0});
        }
    }

    void Place(int row, int group, int channel, bool inUse = true)
    {
        SetRowBit(image, EmptyBitmap, row, !inUse);
        // Raw bytes go in here because WriteBankPlace changes some pairs, such as NoBankGroup with
        // channel 7, which it stores with channel 0.
        image.SetByte(BankAssignment + 2 * row, static_cast<uint8_t>(group));
        image.SetByte(BankAssignment + 2 * row + 1, static_cast<uint8_t>(channel));
    }

    cmcEeprom image{ImageSize};
};

TEST_F(BankSlotIndexTest, ASlotHoldsItsChannelOrMarksAClaimByTwo)
{
    Place(12, 0, 5);            // A, slot 5
    Place(40, 0, 5);            // A, slot 5 again
    Place(1099, 20, 99);        // Y, slot 99: the last row and slot
    Place(7, 2, 3, false);      // not in use: no claim
    RebuildBankSlotIndex(image);

    EXPECT_EQ(GetBankSlot(image, 0, 5), SlotClaimedTwice);
    EXPECT_EQ(GetBankSlot(image, 20, 99), 1099);
    EXPECT_EQ(GetBankSlot(image, 2, 3), SlotEmpty);
    EXPECT_EQ(GetBankSlot(image, 0, 6), SlotEmpty);
}

TEST_F(BankSlotIndexTest, AChannelNumberAbove99MeansNoBank)
{
    Place(3, 20, 150);          // from a file or a receiver: would point past the index
    // Counted through the groups, group 1 with channel 100 would be entry 200, which is group 2,
    // slot 0, so a check of the index bounds alone would miss it.
    Place(4, 1, 100);
    RebuildBankSlotIndex(image);

    EXPECT_EQ(ReadBankPlace(image, 3), (BankPlace{NoBankGroup, 0}));
    for (int group = 0; group < BankGroupCount; ++group)
        for (int slot = 0; slot < ChannelsPerBankGroup; ++slot)
            ASSERT_EQ(GetBankSlot(image, group, slot), SlotEmpty) << group << "/" << slot;
}

TEST_F(BankSlotIndexTest, AGroupAbove20HasNoChannelAndIsStoredWithChannel0)
{
    Place(9, 33, 7);
    EXPECT_EQ(ReadBankPlace(image, 9), (BankPlace{33, 0}));

    WriteBankPlace(image, 9, {NoBankGroup, 7});
    EXPECT_EQ(image.GetByte(BankAssignment + 2 * 9 + 1), 0);
}

TEST_F(BankSlotIndexTest, ClearingEmptiesEverySlotAndTouchesNothingElse)
{
    ClearBankSlotIndex(image);
    for (int word = 0; word < BankSlotCount; ++word)
        ASSERT_EQ(ReadU16(image, BankSlotIndex + 2 * word), SlotEmpty) << word;
    EXPECT_EQ(image.GetByte(BankSlotIndex - 1), 0);
    // The index ends the image, so only the byte before it needs a look.
    EXPECT_EQ(BankSlotIndex + 2 * BankSlotCount, ImageSize);
}

TEST_F(BankSlotIndexTest, ASlotOutsideTheBanksIsFatal)
{
    EXPECT_NE(testing_support::FaultMessageOf([&] { GetBankSlot(image, 21, 0); }), "");
    EXPECT_NE(testing_support::FaultMessageOf([&] { GetBankSlot(image, 0, 100); }), "");
}

} // namespace
