/*
 * Checks a byte image that treats a bad address in two ways: single-byte access raises an internal
 * fault, while span access leaves both sides as they were. The tests also fix that setting the
 * size wipes the content and that comparison takes in the size as well as the bytes. Faults are
 * caught as message text, with an empty string when none was raised.
 */
#include "app/image/cmcEeprom.h"

#include "support/InternalFaultTrap.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using image::cmcEeprom;
using testing_support::FaultMessageOf;

TEST(cmcEepromTest, SettingTheSizeAlwaysZeroFills)
{
    cmcEeprom image(8);
    image.Fill(0xA5);
    // The size stays 8, so the zeroing cannot depend on the size changing.
    image.SetSize(8);
    EXPECT_EQ(image.GetSize(), 8);
    for (int a = 0; a < 8; ++a)
        EXPECT_EQ(image.GetByte(a), 0) << a;

    image.SetSize(-3);
    EXPECT_EQ(image.GetSize(), 0);
    EXPECT_FALSE(image.IsValidAddress(0));
}

TEST(cmcEepromTest, ASingleByteOutsideTheImageIsFatal)
{
    cmcEeprom image(4);
    for (int address : {-1, 4}) {
        EXPECT_EQ(FaultMessageOf([&] { image.SetByte(address, 1); }), "Out of EEPROM image address (SetByte).");
        EXPECT_EQ(FaultMessageOf([&] { image.GetByte(address); }), "Out of EEPROM image address (GetByte).");
    }
    EXPECT_EQ(FaultMessageOf([&] { image.SetByte(3, 7); }), "");
    EXPECT_EQ(image.GetByte(3), 7);
}

TEST(cmcEepromTest, SpansAreCopiedOnlyWhenWhollyInside)
{
    struct Case {
        int address;
        std::size_t count;
        bool copied;
    };
    // Address 3 with count 2 would reach address 4, so not even the byte at 3 is copied.
    const Case cases[] = {
        {0, 4, true}, {2, 2, true}, {3, 2, false}, {-1, 2, false}, {4, 1, false}, {1, 0, false},
    };
    for (const Case& c : cases) {
        cmcEeprom image(4);
        const std::vector<uint8_t> in(c.count, 0x5A);
        image.WriteBytes(c.address, in);
        int written = 0;
        for (int a = 0; a < 4; ++a)
            written += image.GetByte(a) == 0x5A;
        EXPECT_EQ(written, c.copied ? static_cast<int>(c.count) : 0) << c.address << "+" << c.count;

        // The marker 0x11 differs from the image's 0x77, so a refused read shows as an untouched
        // buffer.
        std::vector<uint8_t> out(c.count, 0x11);
        image.Fill(0x77);
        image.ReadBytes(c.address, out);
        EXPECT_EQ(out, std::vector<uint8_t>(c.count, c.copied ? 0x77 : 0x11)) << c.address << "+" << c.count;
    }
}

TEST(cmcEepromTest, CopiesAreDeepAndCompareByContent)
{
    cmcEeprom original(3);
    original.SetByte(1, 9);
    cmcEeprom copy;
    copy.Assign(original);
    EXPECT_TRUE(copy.IsEqual(original));

    copy.SetByte(1, 10);
    EXPECT_EQ(original.GetByte(1), 9);
    EXPECT_TRUE(copy.IsDifferent(original));

    cmcEeprom longer(4);
    // Byte 1 matches the original, which leaves the size to tell the two apart.
    longer.SetByte(1, 9);
    EXPECT_TRUE(longer.IsDifferent(original));
}

} // namespace
