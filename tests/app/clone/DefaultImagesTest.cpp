/*
 * Checks the default clone images for both models and all 15 regions: the header, which regions
 * share an image, the band records and the cleared tables. BuildDefaultImage gives an image of the
 * model's own size, while LoadDefaultImage fills a caller's image to the full ImageSize and
 * returns the region it used. Expected values are mostly written out as raw offsets and bytes, so
 * a change of layout shows up here.
 */
#include "app/clone/DefaultImages.h"

#include "app/image/BankSlotIndex.h"
#include "app/image/ImageFields.h"
#include "app/image/ImageLayout.h"
#include "app/sheet/ChannelKind.h"
#include "app/sheet/datCh.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace cloning;
using namespace image;
using namespace image::layout;

constexpr int Models[] = {ModelSingle, ModelDual};

// The size of the vector decides how many bytes ReadBytes fetches.
std::vector<uint8_t> BytesOf(const cmcEeprom& image, int first, int count)
{
    std::vector<uint8_t> bytes(static_cast<std::size_t>(count));
    image.ReadBytes(first, bytes);
    return bytes;
}

bool AllBytesAre(const cmcEeprom& image, int first, int count, uint8_t value)
{
    return BytesOf(image, first, count) == std::vector<uint8_t>(static_cast<std::size_t>(count), value);
}

TEST(DefaultImagesTest, HeadersAreByteExact)
{
    for (int model : Models) {
        // A 16-character tag, then 0x01, the model number at offset 17 and four zeros. The region
        // is not part of the header, so one expected value serves all 15 regions.
        const std::array<uint8_t, 22> header = {'Z', 'a', 'r', 'n', 'C', 'l', 'o', 'n', 'e', 'F', 'o',
                                                'r', 'm', 'a', 't', '3', 0x01, static_cast<uint8_t>(model), 0, 0, 0, 0};
        for (int region = 0; region < 15; ++region) {
            const cmcEeprom image = BuildDefaultImage(model, region);
            EXPECT_EQ(BytesOf(image, 0, 22), std::vector<uint8_t>(header.begin(), header.end()))
                << "model " << model << " region " << region;
        }
    }
}

TEST(DefaultImagesTest, TheRegionsThatShareAnImageHaveEqualImages)
{
    // Each region with the region whose image it has.
    const int sharedWith[15] = {0, 1, 2, 0, 0, 0, 6, 0, 8, 0, 0, 0, 0, 13, 6};
    // The regions that map to themselves in sharedWith. Comparing each pair once, with a < b,
    // gives 15 pairs per model, and every pair must differ.
    const int ownImages[] = {0, 1, 2, 6, 8, 13};
    for (int model : Models) {
        for (int region = 0; region < 15; ++region)
            EXPECT_TRUE(BuildDefaultImage(model, region).IsEqual(BuildDefaultImage(model, sharedWith[region])))
                << "model " << model << " region " << region;
        for (int a : ownImages) {
            for (int b : ownImages) {
                if (a < b) {
                    EXPECT_TRUE(BuildDefaultImage(model, a).IsDifferent(BuildDefaultImage(model, b)))
                        << "model " << model << " regions " << a << " and " << b;
                }
            }
        }
    }
}

TEST(DefaultImagesTest, TheImagesOfAModelDifferOnlyInTheirBandRecords)
{
    for (int model : Models) {
        cmcEeprom region0 = BuildDefaultImage(model, 0);
        cmcEeprom region6 = BuildDefaultImage(model, 6);
        // Blanks the band records in both images. Whatever still differs afterwards would lie
        // outside them.
        const std::vector<uint8_t> fill(BandRecordsEnd - BandRecords, 0);
        region0.WriteBytes(BandRecords, fill);
        region6.WriteBytes(BandRecords, fill);
        EXPECT_TRUE(region0.IsEqual(region6)) << "model " << model;
    }
}

TEST(DefaultImagesTest, Region0BandRecordsHoldItsBandDefaultsForBothReceivers)
{
    // In Hz, one per band. The last value is above the signed 32-bit maximum of 2147483647, so the
    // records have to be read as unsigned.
    const uint32_t frequencies[12] = {150000,    1620000,   5000000,   51000000,  76000000,   118000000,
                                      145000000, 370000000, 433000000, 850000000, 1295000000, 2425000000u};
    const uint32_t offsets[12] = {0, 0, 0, 0, 0, 0, 0, 0, 5000000, 0, 20000000, 0};
    for (int model : Models) {
        const cmcEeprom image = BuildDefaultImage(model, 0);
        for (int band = 0; band < 12; ++band) {
            // Each band has a record for either receiver, with the frequency first and the offset
            // four bytes after it. Both receivers start with the same values.
            for (int rx = 0; rx < 2; ++rx) {
                EXPECT_EQ(ReadU32(image, BandRecordAt(band, rx)), frequencies[band]) << band << "/" << rx;
                EXPECT_EQ(ReadU32(image, BandRecordAt(band, rx) + 4), offsets[band]) << band << "/" << rx;
            }
        }
    }
}

// Reads a band record through datCh, which checks that the stored bytes decode to the intended
// settings and not just that they are present. Index 4 is the fifth band, 76 MHz.
TEST(DefaultImagesTest, BandRecordsReadBackAsTheBandDefaults)
{
    cmcEeprom image(ImageSize);
    LoadDefaultImage(ModelDual, 0, image);
    sheet::datCh band(&image);
    band.Load(sheet::KindCloneBandDefault, 4);      // 76 MHz broadcast
    EXPECT_EQ(band.Freq, 76000000u);
    EXPECT_EQ(band.Mode, 6);                        // WFM
    EXPECT_EQ(band.Filter, 4);                      // 230k
    EXPECT_EQ(band.Ts, 18);                         // 50k
    EXPECT_EQ(band.Ctcss, 10);
    EXPECT_EQ(band.Dtcs, 1);
    EXPECT_EQ(band.CancellerFreq, 2280);
    EXPECT_EQ(band.UnitId, 1);
    EXPECT_EQ(band.CallSign, "        ");
}

TEST(DefaultImagesTest, EveryChannelIsEmptyAndTheTablesAreClear)
{
    for (int model : Models) {
        const cmcEeprom image = BuildDefaultImage(model, 0);
        // The dual model's image is 8992 bytes longer, and this added part is checked separately
        // below.
        EXPECT_EQ(image.GetSize(), model == ModelDual ? 50496 : 41504);
        EXPECT_TRUE(AllBytesAre(image, 32, 16, ' '));                       // comment
        EXPECT_TRUE(AllBytesAre(image, 48, 48, 0xFF));
        // Cleared tables hold 0, while channel records and bitmaps hold 0xFF, so the two kinds of
        // empty must not be mixed up. The bytes between the checked ranges, such as 1996 to 2015,
        // are not covered.
        EXPECT_TRUE(AllBytesAre(image, 96, 1900, 0));                       // auto-mode table
        EXPECT_TRUE(AllBytesAre(image, 2016, 500, 0));                      // skip areas
        EXPECT_TRUE(AllBytesAre(image, 2528, 40342 - 2528, 0xFF));          // records, bitmaps, banks
        if (model == ModelDual) {
            EXPECT_TRUE(AllBytesAre(image, 41504, 50496 - 41504, 0xFF));    // call signs, fixed area
        }
    }
}

TEST(DefaultImagesTest, LoadingGivesAFullImageWithAnEmptyBankSlotIndex)
{
    // Starts with the wrong size and foreign contents, so the load has to resize the image and
    // overwrite all of it.
    cmcEeprom image(5);
    image.Fill(0x33);
    EXPECT_EQ(LoadDefaultImage(ModelSingle, 13, image), 13);

    EXPECT_EQ(image.GetSize(), ImageSize);
    EXPECT_EQ(BytesOf(image, 0, ReceiverPartSingle), BytesOf(BuildDefaultImage(ModelSingle, 13), 0, ReceiverPartSingle));
    // The space between the receiver's part and the bank slot index is zero, but the index itself
    // is 0xFF: two bytes for each slot, both 0xFF when the slot is empty.
    EXPECT_TRUE(AllBytesAre(image, ReceiverPartSingle, BankSlotIndex - ReceiverPartSingle, 0));
    EXPECT_TRUE(AllBytesAre(image, BankSlotIndex, 2 * BankSlotCount, 0xFF));
}

TEST(DefaultImagesTest, ARegionOutside0To14FallsBackToRegion0)
{
    const cmcEeprom region0 = BuildDefaultImage(ModelDual, 0);
    // The values just outside either end, and the largest one a byte can hold. The return value
    // tells the caller that region 0 was used in place of the one asked for.
    for (int region : {-1, 15, 255}) {
        EXPECT_TRUE(BuildDefaultImage(ModelDual, region).IsEqual(region0)) << region;
        cmcEeprom image(ImageSize);
        EXPECT_EQ(LoadDefaultImage(ModelDual, region, image), 0) << region;
        EXPECT_EQ(BytesOf(image, 0, ReceiverPartDual), BytesOf(region0, 0, ReceiverPartDual)) << region;
    }
}

} // namespace
