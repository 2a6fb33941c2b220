/*
 * Checks the header check, the normalisation and the repair of clone images by damaging a good
 * image and reading it back. The fixture keeps two images: one holds the default image as
 * reference, the other starts as its copy and is what the tests change. A test edits single bytes,
 * or whole channels through datCh, runs the code under test and compares bytes or channel fields
 * with the reference or with fixed values. Events raised on the way reach the fixture's own bus
 * and are collected in order.
 */
#include "app/clone/ImageNormalisation.h"

#include "app/clone/DefaultImages.h"
#include "app/clone/ImageHeader.h"
#include "app/image/ImageLayout.h"
#include "app/sheet/ChannelKind.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"
#include "app/sheet/datCh.h"
#include "support/FakeBandPlan.h"
#include "support/FakeClock.h"
#include "support/FakeModeAvailability.h"
#include "support/ManualTimerService.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace cloning;
using namespace image;
using sheet::datCh;

// These are the numbers the tests store in and expect from a channel's Mode and, below, its Filter
// and Canceller.
constexpr int LSB = 0, FM = 5, WFM = 6, DV = 7, P25 = 8;
constexpr int Filter6k = 1, Filter15k = 2, Filter50k = 3;
constexpr int MSK = 1;

// A dual-receiver model with every unit and option, in region 0.
constexpr ImageFeatures AllFitted = {ModelDual, 0, true, true, true};

// Changes a copy, so each feature set differs from AllFitted only in what the caller's function
// sets, and two calls never add up.
ImageFeatures With(std::function<void(ImageFeatures&)> change)
{
    ImageFeatures features = AllFitted;
    change(features);
    return features;
}

// The image starts equal to the defaults, so a difference found after a call comes from the test's
// own edit or from the code under test.
class ImageNormalisationTest : public ::testing::Test {
protected:
    ImageNormalisationTest()
    {
        // The event manager is a global pointer to a member of this fixture. It is installed
        // before the images are loaded and taken out in the destructor body, which runs before the
        // members are destroyed, so it never points at a dead bus.
        sheet::InstallEvMan(&bus);
        bus.AddListener(OnEvent, this);
        LoadDefaultImage(ModelDual, 0, defaults);
        image.Assign(defaults);
    }

    ~ImageNormalisationTest() override { sheet::InstallEvMan(nullptr); }

    // The bus takes a plain function and a user pointer, so the fixture passes itself as user and
    // casts it back here.
    static void OnEvent(void* user, const sheet::cmcEvent& event)
    {
        static_cast<ImageNormalisationTest*>(user)->events.push_back(event.number);
    }

    // Puts a channel in use into the image at row, as change sets it.
    void PutChannel(int row, const std::function<void(datCh&)>& change)
    {
        datCh channel(&image);
        // Loading the row first lets the fields that change leaves alone keep what the row already
        // holds. Used is set before change runs, so change could still clear it.
        channel.Load(sheet::KindCloneCh, row);
        channel.Used = 1;
        change(channel);
        channel.StoreCurrent();
    }

    datCh ChannelAt(int row)
    {
        datCh channel(&image);
        channel.Load(sheet::KindCloneCh, row);
        return channel;
    }

    void Normalise(const ImageFeatures& features = AllFitted) { NormaliseImage(image, defaults, features); }

    // The clock must be declared before the timers, which are built from it: members are
    // initialised in the order of declaration.
    testing_support::FakeClock clock;
    testing_support::ManualTimerService timers{clock};
    sheet::cmcEvMan bus;
    testing_support::FakeModeAvailability modes;
    testing_support::FakeBandPlan bandPlan;
    cmcEeprom defaults{ImageSize};
    cmcEeprom image{ImageSize};
    std::vector<uint32_t> events;
};

// Each case differs from the default image in one byte. The refused version and model cases leave
// the identifier unasked, so the refusal cannot come from the identifier. Byte 16 is refused at 2
// but accepted at 0, and byte 17 at 0 is refused or accepted depending on the model asked for.
TEST_F(ImageNormalisationTest, TheHeaderCheckRefusesNewerFormatsOtherModelsAndForeignIdentifiers)
{
    struct Case {
        const char* what;
        int address;
        uint8_t value;
        int model;
        bool withIdentifier;
        bool good;
    };
    const Case cases[] = {
        {"as made", 0, 'Z', ModelDual, true, true},
        {"format version 2", 16, 2, ModelDual, false, false},
        {"format version 0", 16, 0, ModelDual, true, true},
        {"the other model", 17, 0, ModelDual, false, false},
        {"single image for the single model", 17, 0, ModelSingle, true, true},
        {"another identifier, not asked", 15, '4', ModelDual, false, true},
        {"another identifier, asked", 15, '4', ModelDual, true, false},
    };
    for (const Case& c : cases) {
        cmcEeprom candidate;
        // A fresh copy for each case keeps the previous case's byte out of this one.
        candidate.Assign(defaults);
        candidate.SetByte(c.address, c.value);
        EXPECT_EQ(CheckImageHeader(candidate, c.model, c.withIdentifier), c.good) << c.what;
    }
}

TEST_F(ImageNormalisationTest, TheHeaderIsStampedWithTheCloneVersion)
{
    // None of the 22 expected bytes is 0xEE, so each one found right below must have been written
    // by the normalisation and cannot be left over.
    for (int a = 0; a < 22; ++a)
        image.SetByte(a, 0xEE);
    Normalise();

    const std::string identifier = "ZarnCloneFormat3";
    for (int a = 0; a < 16; ++a)
        EXPECT_EQ(image.GetByte(a), static_cast<uint8_t>(identifier[static_cast<std::size_t>(a)])) << a;
    const uint8_t rest[] = {0x01, 0x01, 0x02, 0x20, 0x00, 0x00};
    for (int a = 16; a < 22; ++a)
        EXPECT_EQ(image.GetByte(a), rest[a - 16]) << a;
    // The stamped header must also pass the strict form of the header check, with the identifier
    // asked for.
    EXPECT_TRUE(CheckImageHeader(image, ModelDual, true));
}

// Each case inverts one byte, normalises with the given features and looks at which bits survived.
// A kept mask of 0xFF means the user's byte stays, 0x00 means the default comes back.
TEST_F(ImageNormalisationTest, BandRecordsAndTheSettingsOfMissingFeaturesComeFromTheDefaultImage)
{
    struct Case {
        const char* what;
        ImageFeatures features;
        int address;
        uint8_t keptBits;   // the bits the image keeps; the others come from the default image
    };
    const ImageFeatures region6 = With([](ImageFeatures& f) { f.region = 6; });
    const ImageFeatures region14 = With([](ImageFeatures& f) { f.region = 14; });
    const ImageFeatures noDsp = With([](ImageFeatures& f) { f.dspUnit = false; });
    const ImageFeatures single = With([](ImageFeatures& f) { f.model = ModelSingle; });
    const ImageFeatures noDv = With([](ImageFeatures& f) { f.dvOption = false; });
    const ImageFeatures noP25 = With([](ImageFeatures& f) { f.p25Option = false; });
    const ImageFeatures noDigital = With([](ImageFeatures& f) { f.dvOption = f.p25Option = false; });
    // Many cases come in pairs that show both sides of a condition, such as byte 41287, restored
    // in region 0 and kept in region 6. The SUB block lies 128 bytes after the MAIN block, so
    // 41028 and 41156 are both at offset 36 of their block, yet only the MAIN one is restored.
    // Byte 41294 is restored when both digital options are missing, but P25 alone is enough to
    // keep it.
    const Case cases[] = {
        {"weather alert, region 0", AllFitted, 41287, 0x00},
        {"weather alert, region 6", region6, 41287, 0xFF},
        {"weather alert, region 14", region14, 41288, 0xFF},
        {"MAIN weather channel, region 0", AllFitted, 41028, 0x00},
        {"MAIN weather channel, region 6", region6, 41028, 0xFF},
        {"SUB weather channel", AllFitted, 41156, 0xFF},
        {"ANF without the DSP unit", noDsp, 41292, 0x00},
        {"NR with the DSP unit", AllFitted, 41293, 0xFF},
        {"diversity, single-receiver model", single, 41290, 0x00},
        {"diversity, dual-receiver model", AllFitted, 41290, 0xFF},
        {"single watch, single-receiver model", single, 41305, 0x00},
        {"digital option set without options", noDigital, 41294, 0x00},
        {"digital option set with P25 only", noDv, 41294, 0xFF},
        {"DV unit power without DV", noDv, 41296, 0x00},
        {"DV auto call sign without DV", noDv, 41301, 0x00},
        {"DV baud rate with DV", AllFitted, 41303, 0xFF},
        {"P25 unit power without P25", noP25, 41297, 0x00},
        {"P25 ID display with P25", AllFitted, 41304, 0xFF},
        {"beep: the user's", AllFitted, 41255, 0xFF},
        {"common block, first byte", AllFitted, 41248, 0xFF},
        {"common block, byte 41250", AllFitted, 41250, 0xFF},
        {"common block, last byte", AllFitted, 41385, 0xFF},
        {"band record", AllFitted, 40352 + 52 * 6 + 26, 0x00},
        {"MAIN block +0", AllFitted, 40992, 0xFF},
        {"MAIN block +5", AllFitted, 40992 + 5, 0xFF},
        {"MAIN block +59", AllFitted, 40992 + 59, 0xFF},
        {"MAIN block +61", AllFitted, 40992 + 61, 0xFF},
        {"SUB block +61", AllFitted, 41120 + 61, 0xFF},
        {"SUB block +127", AllFitted, 41120 + 127, 0xFF},
        {"fixed area", AllFitted, 50304 + 100, 0xFF},
        {"fixed area, band records' call sign", AllFitted, 50304, 0xFF},
    };
    for (const Case& c : cases) {
        image.Assign(defaults);
        // The complement differs from the default in all eight bits, so no bit can look restored
        // by chance.
        image.SetByte(c.address, static_cast<uint8_t>(~defaults.GetByte(c.address)));
        Normalise(c.features);
        const uint8_t changed = static_cast<uint8_t>(~defaults.GetByte(c.address));
        // Takes the kept bits from the changed byte and the rest from the default. With a default
        // of 0x05 the changed byte is 0xFA, and a mask of 0xF0 would give 0xF0 | 0x05 = 0xF5.
        const uint8_t expected = static_cast<uint8_t>((changed & c.keptBits) | (defaults.GetByte(c.address) & ~c.keptBits));
        EXPECT_EQ(image.GetByte(c.address), expected) << c.what;
    }
}

TEST_F(ImageNormalisationTest, AVoiceSquelchedChannelLosesItsCancellerInRegion0)
{
    // Rows 10 and 11 are set alike except for Vsc, so the different outcome can only come from it.
    // Row 10 loses the canceller, and its frequency goes from 1500 to 2280, not to zero.
    PutChannel(10, [](datCh& c) { c.Freq = 145000000; c.Mode = FM; c.Filter = Filter15k; c.Vsc = 1; c.Canceller = MSK; c.CancellerFreq = 1500; });
    PutChannel(11, [](datCh& c) { c.Freq = 145000000; c.Mode = FM; c.Filter = Filter15k; c.Canceller = MSK; c.CancellerFreq = 1500; });
    Normalise();

    EXPECT_EQ(ChannelAt(10).Canceller, 0);
    EXPECT_EQ(ChannelAt(10).CancellerFreq, 2280);
    EXPECT_EQ(ChannelAt(11).Canceller, MSK);
    EXPECT_EQ(ChannelAt(11).CancellerFreq, 1500);

    // This pass works on the image already normalised above. Row 11 still had its canceller then,
    // so region 1 alone takes it away, without Vsc being set.
    Normalise(With([](ImageFeatures& f) { f.region = 1; }));
    EXPECT_EQ(ChannelAt(11).Canceller, 0);
}

TEST_F(ImageNormalisationTest, ModesAndFiltersBecomeUsableAtTheChannelsFrequencies)
{
    // P25 is made unavailable at any frequency, which must be arranged before the normalisation.
    // Row 0 then falls back to FM, and its filter changes too, although 6k was stored.
    modes.p25Unavailable = [](uint32_t, int mode) { return mode == P25; };
    PutChannel(0, [](datCh& c) { c.Freq = 851000000; c.Mode = P25; c.Filter = Filter6k; });
    PutChannel(1, [](datCh& c) { c.Freq = 80000000; c.Mode = WFM; c.Filter = Filter6k; });
    PutChannel(2, [](datCh& c) { c.Freq = 7000000; c.Mode = LSB; c.Filter = Filter6k; });
    Normalise();

    EXPECT_EQ(ChannelAt(0).Mode, FM);
    EXPECT_EQ(ChannelAt(0).Filter, Filter15k);      // FM's default filter
    EXPECT_EQ(ChannelAt(1).Mode, WFM);
    EXPECT_EQ(ChannelAt(1).Filter, Filter50k);      // the narrowest WFM allows
    EXPECT_EQ(ChannelAt(2).Mode, LSB);
    EXPECT_EQ(ChannelAt(2).Filter, Filter6k);
}

// Three passes run on the same image, so what one pass resets stays reset for the next. The first
// keeps the digital fields, the second resets the DV ones only, and the third resets the P25 ones.
TEST_F(ImageNormalisationTest, DigitalSquelchesComeFromTheDefaultImageWithoutTheirOption)
{
    auto digital = [](datCh& c) {
        c.Freq = 440000000;
        c.Mode = DV;
        c.Filter = Filter6k;
        c.DvSql = 2;
        c.DsqlCode = 42;
        c.CallSign = "JA1ABC/P";
        c.P25Sql = 1;
        c.Nac = 0x293;
        c.Tgid = 4000;
        c.UnitId = 1234567;
    };
    PutChannel(20, digital);
    Normalise();
    const datCh kept = ChannelAt(20);
    EXPECT_EQ(kept.DvSql, 2);
    EXPECT_EQ(kept.CallSign, "JA1ABC/P");
    EXPECT_EQ(kept.Nac, 0x293);

    Normalise(With([](ImageFeatures& f) { f.dvOption = false; }));
    const datCh noDv = ChannelAt(20);
    EXPECT_EQ(noDv.DvSql, 0);
    EXPECT_EQ(noDv.DsqlCode, 0);
    EXPECT_EQ(noDv.CallSign, "        ");
    EXPECT_EQ(noDv.Nac, 0x293);

    // Only the model changes here: p25Option is still true, so the single-receiver model by itself
    // is enough to lose the P25 fields. UnitId goes back to 1, not 0.
    Normalise(With([](ImageFeatures& f) { f.model = ModelSingle; }));
    const datCh single = ChannelAt(20);
    EXPECT_EQ(single.P25Sql, 0);
    EXPECT_EQ(single.Nac, 0);
    EXPECT_EQ(single.Tgid, 0);
    EXPECT_EQ(single.UnitId, 1);
}

TEST_F(ImageNormalisationTest, EachNormalisationAnnouncesChangedData)
{
    Normalise();
    Normalise();
    // The comparison is exact: one event for each pass, and no other event since the listener was
    // added in the constructor.
    EXPECT_EQ(events, (std::vector<uint32_t>{sheet::EvCloneBankMapChanged, sheet::EvCloneBankMapChanged}));
}

TEST_F(ImageNormalisationTest, TheWriteCopyLosesTheChannelsTheReceiverCannotReceive)
{
    // Frequencies above 3 GHz are out of range for receiver 0. They exceed a signed 32-bit
    // integer, hence the unsigned literals.
    bandPlan.outOfRange = [](uint32_t f, int rx) { return rx == 0 && f > 3000000000u ? 1 : 0; };
    PutChannel(3, [](datCh& c) { c.Freq = 3100000000u; c.BankGroup = 0; c.BankCh = 3; c.SubName = {'F', 'A', 'R', ' ', ' ', ' '}; });
    PutChannel(4, [](datCh& c) { c.Freq = 145000000; c.BankGroup = 0; c.BankCh = 4; });
    // Builds the expected result before the repair runs: a copy of the image whose row 3 is the
    // empty one of the default image.
    cmcEeprom emptyRow3;
    emptyRow3.Assign(image);
    datCh empty(&defaults);
    empty.Load(sheet::KindCloneCh, 3);
    // Switching the source between loading and storing carries the row from one image to the
    // other.
    empty.SetSource(&emptyRow3);
    empty.StoreCurrent();

    RepairInvalidChannels(image, defaults);

    // Comparing whole images shows that the repair touched nothing outside row 3, row 4 included.
    EXPECT_TRUE(image.IsEqual(emptyRow3));
    EXPECT_EQ(ChannelAt(3).Used, 0);
    EXPECT_EQ(ChannelAt(3).BankGroup, 255);
    EXPECT_EQ(ChannelAt(4).Freq, 145000000u);
    EXPECT_EQ(ChannelAt(4).BankCh, 4);
}

} // namespace
