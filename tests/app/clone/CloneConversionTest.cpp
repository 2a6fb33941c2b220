/*
 * Checks the conversion between the PC's memory tables and a receiver's clone image in both
 * directions. The fixture holds a set of tables, a blank copy of them and an image; a test plants
 * channels with PutPc or PutRow, runs ToClone or ToMemory, and reads the result back through Row,
 * Pc or raw image bytes. Planted channels get a frequency derived from their number, so a
 * frequency tells where a channel came from. The blank template and the scan sets are globals,
 * which the fixture resets around each test.
 */
#include "app/clone/CloneConversion.h"

#include "app/clone/DefaultImages.h"
#include "app/core/ModelKind.h"
#include "app/core/ScanSet.h"
#include "app/core/StateSizes.h"
#include "app/image/ImageFields.h"
#include "app/image/ImageLayout.h"
#include "app/memorylists/TableReset.h"
#include "app/sheet/ChannelKind.h"
#include "app/sheet/datCh.h"
#include "support/MemoryChannelRecords.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace cloning;
using namespace image;
using namespace image::layout;
using memory::memchtable;
using sheet::datCh;
using testing_support::PrintTo;

// Stands for an image row that belongs to no bank, both when planting a row and when checking one.
constexpr BankPlace NoBank = {NoBankGroup, 0};
// Base addresses of the bank select flags, one byte per bank: the flag of main bank 3 is at 41263
// + 3 = 41266.
constexpr int BankSelectMain = 41263;
constexpr int BankSelectSub = 41315;

// Channel 207 gives 102070000. The last PC channel, 2599, gives 125990000, still below the
// 200000000 at which FreqOfRow starts, so a frequency from one store can't be mistaken for one
// from the other.
uint32_t FreqOfPc(int index)
{
    return 100000000u + static_cast<uint32_t>(index) * 10000u;
}

uint32_t FreqOfRow(int row)
{
    return 200000000u + static_cast<uint32_t>(row) * 10000u;
}

// Pads with spaces to the full field, so that "TWR" is compared as TWR and three spaces. The text
// must fit the field, because the copy has no bound of its own.
std::array<char, memory::SubNameLength> SubName(std::string_view text)
{
    std::array<char, memory::SubNameLength> field;
    field.fill(' ');
    std::copy(text.begin(), text.end(), field.begin());
    return field;
}

// A channel with every field off its default, in values both stores hold.
memchtable SampleChannel(uint32_t freq)
{
    memchtable c = testing_support::BlankChannel();
    c.Used = 1;
    // Name, Sel and Remark do not travel in the image. After a conversion back they are either
    // empty or taken from the PC channel that is being replaced.
    c.Name = "Airport tower, north runway";
    c.SubName = SubName("TWR-1");
    c.Freq = freq;
    c.Dup = 2;
    c.Offset = 600000;
    c.Mode = 7;
    c.Filter = 1;
    c.Att = 1;
    c.Ts = 16;
    c.Sel = 1;
    c.Skip = 2;
    c.ToneType = 6;
    c.Ctcss = 20;
    c.Dtcs = 30;
    c.DtcsP = 1;
    c.Canceller = 1;
    c.CancellerFreq = 500;
    c.P25Sql = 2;
    c.Nac = 0x2A7;
    c.Tgid = 4321;
    c.UnitId = 1234567;
    c.DvSql = 2;
    c.CallSign = "JA1ABC/P";
    c.DsqlCode = 42;
    c.Remark = "north field";
    return c;
}

class CloneConversionTest : public ::testing::Test {
protected:
    CloneConversionTest()
    {
        // The template has to be cleared and filled before it is copied: blanks is what ToMemory
        // gives to channels that receive no row, and what the tests compare such channels with.
        memory::ClearTables(memory::BlankTemplate);
        memorylists::FillBlankTemplate();
        blanks = memory::BlankTemplate;
        tables = blanks;
        UseModel(ModelDual);
        core::ScanSet[core::RxMain] = {};
        core::ScanSet[core::RxSub] = {};
    }

    // The template and the scan sets outlive the fixture, so they are cleared here lest a later
    // test starts with this one's values.
    ~CloneConversionTest() override
    {
        memory::ClearTables(memory::BlankTemplate);
        core::ScanSet[core::RxMain] = {};
        core::ScanSet[core::RxSub] = {};
    }

    // Loads a whole default image of region 0 over the current one. Rows planted earlier are lost,
    // so switch the model before calling PutRow.
    void UseModel(int m)
    {
        model = m;
        LoadDefaultImage(m, 0, image);
    }

    void PutPc(int index) { memory::MemChannel(tables, index) = SampleChannel(FreqOfPc(index)); }

    // Plants a used channel in an image row. A freq of 0 means "use FreqOfRow(row)". The bank
    // place is passed on without a range check, which lets a test plant a place such as {2, 150}.
    void PutRow(int row, BankPlace place, uint32_t freq = 0, std::string_view name = "RX")
    {
        datCh channel(&image);
        // Loading first keeps the fields not set below at what the row already held, and makes
        // this row the one that StoreCurrent writes to.
        channel.Load(sheet::KindCloneCh, row);
        channel.Used = 1;
        channel.Freq = freq != 0 ? freq : FreqOfRow(row);
        channel.Mode = 5;
        channel.Filter = 2;
        channel.Skip = 0;
        channel.SubName = SubName(name);
        channel.CallSign = "DL2XYZ  ";
        channel.BankGroup = place.group;
        channel.BankCh = place.channel;
        channel.StoreCurrent();
    }

    datCh Row(int row)
    {
        datCh channel(&image);
        channel.Load(sheet::KindCloneCh, row);
        return channel;
    }

    const memchtable& Pc(int index) const { return memory::MemChannel(tables, index); }
    const memchtable& Blank(int index) const { return memory::MemChannel(blanks, index); }

    ConversionResult ToClone(const PcToReceiverOptions& options = {})
    {
        return ConvertMemoryToClone(options, tables, image, model);
    }

    // The tables are both input and output: names, SEL and remarks to be kept are read from them
    // before the image's channels take their place.
    ConversionResult ToMemory(const ReceiverToPcOptions& options)
    {
        return ConvertCloneToMemory(options, image, model, tables, blanks);
    }

    memory::cmap_eepPc blanks;
    memory::cmap_eepPc tables;
    cmcEeprom image;
    int model = ModelDual;
};

// --- which channels land where --------------------------------------------

// Image row `row` holds PC channel `pc` at `place`, or is empty (pc < 0)
// without a bank.
struct RowLanding {
    int row;
    int pc;
    BankPlace place;
};

// One run of ToClone: the PC channels in use beforehand, and the image rows to look at afterwards.
struct ToCloneCase {
    const char* name;
    PcToReceiverOptions options;
    std::vector<int> pcInUse;
    std::vector<RowLanding> rows;
};

class ChannelsToClone : public CloneConversionTest, public ::testing::WithParamInterface<ToCloneCase> {};

TEST_P(ChannelsToClone, LandInTheirRows)
{
    const ToCloneCase& c = GetParam();
    for (int index : c.pcInUse)
        PutPc(index);
    // Every memory row starts out used and with a bank, so a row expected to be empty proves that
    // the conversion cleared it. Row 250, for example, starts as bank 2, channel 50.
    for (int row = 0; row < 1000; ++row)            // a full image before
        PutRow(row, {row / 100 % 21, row % 100});
    // An all-default result means no channel was reported as left out.
    EXPECT_EQ(ToClone(c.options), ConversionResult{});
    for (const RowLanding& landing : c.rows) {
        SCOPED_TRACE("row " + std::to_string(landing.row));
        const datCh channel = Row(landing.row);
        EXPECT_EQ(channel.Used, landing.pc >= 0 ? 1 : 0);
        if (landing.pc >= 0) {
            EXPECT_EQ(channel.Freq, FreqOfPc(landing.pc));
        }
        EXPECT_EQ(ReadBankPlace(image, landing.row), landing.place);
    }
}

// In bank mode the used channels are packed into rows in order of their index, whatever order they
// were planted in. The place is index / 100 and index % 100, so 250 becomes {2, 50} and 2099
// becomes {20, 99}. From 2100 on there is no bank in the image, so those channels follow unbanked,
// or are dropped when extraBanks is off. Without bank mode the index is the row, and channels 1000
// and 2105 have no row, which is not reported.
INSTANTIATE_TEST_SUITE_P(
    Options, ChannelsToClone,
    ::testing::Values(
        ToCloneCase{"BankModeFillsRowsInBankOrder",
                    {},
                    {2105, 250, 5, 2099, 2500},
                    {{0, 5, {0, 5}}, {1, 250, {2, 50}}, {2, 2099, {20, 99}}, {3, 2105, NoBank}, {4, 2500, NoBank},
                     {5, -1, NoBank}, {999, -1, NoBank}}},
        ToCloneCase{"BankModeWithoutExtraBanksLeavesBanks21To25Out",
                    {.extraBanks = false},
                    {2105, 250, 5},
                    {{0, 5, {0, 5}}, {1, 250, {2, 50}}, {2, -1, NoBank}}},
        ToCloneCase{"WithoutBankModeRowNIsPcChannelN",
                    {.bankMode = false},
                    {5, 250, 999, 1000, 2105},
                    {{5, 5, NoBank}, {250, 250, NoBank}, {999, 999, NoBank}, {0, -1, NoBank}, {6, -1, NoBank}}}),
    testing_support::CaseName());

TEST_F(CloneConversionTest, ChannelsBeyondTheImagesThousandAreLeftOutAndReported)
{
    // The 1005 channels have the even indexes 0 to 2008, and 2100 makes 1006, six more than the
    // rows hold. Row 999 therefore gets index 999 * 2 = 1998, which is bank 19, channel 98.
    for (int index = 0; index < 1005; ++index)
        PutPc(index * 2);                           // every other channel of banks 0..20
    PutPc(2100);
    // The first flag reports channels that did not fit into the image.
    EXPECT_EQ(ToClone(), (ConversionResult{true, false}));
    EXPECT_EQ(Row(999).Freq, FreqOfPc(1998));
    EXPECT_EQ(ReadBankPlace(image, 999), (BankPlace{19, 98}));
    for (int row = 0; row < 1000; ++row)
        ASSERT_NE(Row(row).Freq, FreqOfPc(2100));

    // Without bank mode the indexes from 1000 up are outside the conversion by definition, so
    // leaving them out raises no flag.
    PcToReceiverOptions banksOff;
    banksOff.bankMode = false;
    EXPECT_EQ(ToClone(banksOff), ConversionResult{});
}

TEST_F(CloneConversionTest, ChannelsGoWithTheirDataAndSubNameButNotTheirPcName)
{
    PutPc(207);
    ToClone();
    datCh channel = Row(0);
    // Redirects the channel read from the image to the PC tables, so that storing it as memory
    // channel 0 allows one comparison of the whole record with the original.
    channel.SetSource(&tables);
    channel.Store(sheet::KindMemCh, 0);
    memchtable expected = Pc(207);
    expected.Name = "";
    expected.Sel = 0;
    expected.Remark = "";
    EXPECT_EQ(Pc(0), expected);
    // Reads the raw record as well, so the stored position and the space padding are checked
    // without going through datCh.
    EXPECT_EQ(ReadChars(image, ChannelRecordAt(0) + RecName, ChannelNameLength), "TWR-1 ");
}

// --- Receiver --> PC ------------------------------------------------------

// PC channel `pc` holds image row `row`, or is blank (row < 0).
struct PcLanding {
    int pc;
    int row;
};

// A freq of 0 selects FreqOfRow(row). With used set to false the row keeps its record and bank
// place but is marked empty.
struct ImageRow {
    int row;
    BankPlace place;
    uint32_t freq = 0;
    bool used = true;
};

struct ToMemoryCase {
    const char* name;
    ReceiverToPcOptions options;
    std::vector<ImageRow> rows;
    std::vector<PcLanding> channels;
};

class ChannelsToMemory : public CloneConversionTest, public ::testing::WithParamInterface<ToMemoryCase> {};

TEST_P(ChannelsToMemory, LandInTheirPcChannels)
{
    const ToMemoryCase& c = GetParam();
    // Puts channels 0, 7, 14 and so on in use beforehand. Among the channels expected to be blank,
    // 7, 350 and 2100 are multiples of 7, so they show that old contents are really cleared.
    for (int index = 0; index < memory::MemChCount; index += 7)
        PutPc(index);
    for (const ImageRow& row : c.rows) {
        PutRow(row.row, row.place, row.freq);
        // Set after PutRow, which marks the row used; a set bit means empty. The record underneath
        // stays, which is how a stale bank place comes about.
        SetRowBit(image, EmptyBitmap, row.row, !row.used);
    }
    EXPECT_EQ(ToMemory(c.options), ConversionResult{});
    for (const PcLanding& landing : c.channels) {
        SCOPED_TRACE("PC channel " + std::to_string(landing.pc));
        if (landing.row < 0) {
            EXPECT_EQ(Pc(landing.pc), Blank(landing.pc));
        } else {
            EXPECT_EQ(Pc(landing.pc).Used, 1);
            EXPECT_EQ(Pc(landing.pc).Freq, FreqOfRow(landing.row));
        }
    }
}

constexpr ReceiverToPcOptions BankMode = {.bankMode = true};

// Takes a pointer to one of the bool members, so a case can switch off a single option and leave
// the others as in BankMode.
ReceiverToPcOptions BankModeWithout(bool ReceiverToPcOptions::* option)
{
    ReceiverToPcOptions options = BankMode;
    options.*option = false;
    return options;
}

// Bank 2, channel 7 lands in 2 * 100 + 7 = 207, and rows without a bank fill up from 2100. A bank
// channel of 150 must be treated as no bank, not spill over into 350 or wrap to 250. Of two rows
// with the same place the later one wins, but an empty row never displaces a used one. The
// 3300000000 Hz rows are dropped without a report. Without bank mode bank places are ignored, and
// row 1000 is not a memory channel.
INSTANTIATE_TEST_SUITE_P(
    Options, ChannelsToMemory,
    ::testing::Values(
        ToMemoryCase{"BankModeBankLetterIsBankNumber",
                     BankMode,
                     {{0, {2, 7}}, {1, {0, 0}}, {2, NoBank}, {3, {20, 99}}},
                     {{207, 0}, {0, 1}, {2100, 2}, {2099, 3}, {2, -1}, {7, -1}, {2101, -1}}},
        ToMemoryCase{"BankModeWithoutExtraBanksLeavesUnbankedChannelsOut",
                     BankModeWithout(&ReceiverToPcOptions::extraBanks),
                     {{0, {2, 7}}, {2, NoBank}},
                     {{207, 0}, {2100, -1}}},
        ToMemoryCase{"ABankChannelAbove99MeansNoBank",
                     BankMode,
                     {{0, {2, 150}}},
                     {{2100, 0}, {350, -1}, {250, -1}}},
        ToMemoryCase{"ALaterRowInTheSameSlotWins",
                     BankMode,
                     {{0, {2, 7}}, {5, {2, 7}}},
                     {{207, 5}}},
        ToMemoryCase{"AnEmptyRowWithAStaleBankPlaceOverwritesNothing",
                     BankMode,
                     {{0, {2, 7}}, {3, {2, 7}, 0, false}, {4, {2, 8}, 0, false}},
                     {{207, 0}, {208, -1}}},
        ToMemoryCase{"AFrequencyAboveTheHighestIsLeftOut",
                     BankMode,
                     {{0, {2, 7}, 3300000000u}, {1, NoBank, 3300000000u}},
                     {{207, -1}, {2100, -1}}},
        ToMemoryCase{"WithoutBankModeRowNIsPcChannelN",
                     {.bankMode = false},
                     {{0, {2, 7}}, {999, NoBank}, {1000, NoBank}},
                     {{0, 0}, {999, 999}, {207, -1}, {1000, -1}}}),
    testing_support::CaseName());

TEST_F(CloneConversionTest, ChannelsWithoutABankFillBanks21To25)
{
    // Banks 21 to 25 are channels 2100 to 2599, 500 in all. The 250 unbanked rows fill them in row
    // order, so row 249 lands in 2349 and the next channel stays blank.
    for (int row = 0; row < 250; ++row)
        PutRow(row, NoBank);
    EXPECT_EQ(ToMemory(BankMode), ConversionResult{});
    EXPECT_EQ(Pc(2100).Freq, FreqOfRow(0));
    EXPECT_EQ(Pc(2299).Freq, FreqOfRow(199));
    EXPECT_EQ(Pc(2349).Freq, FreqOfRow(249));
    EXPECT_EQ(Pc(2350), Blank(2350));
    EXPECT_EQ(Pc(2599), Blank(2599));

    // Makes 501 unbanked rows, one more than the extra banks hold. Row 499 takes the last channel,
    // 2599, and row 500 is left out, which sets the second flag.
    for (int row = 250; row < 501; ++row)
        PutRow(row, NoBank);
    EXPECT_EQ(ToMemory(BankMode), (ConversionResult{false, true}));
    EXPECT_EQ(Pc(2599).Freq, FreqOfRow(499));
}

// Channels that receive no row become entirely blank even while the keep options are on: those
// options apply to a channel that is replaced by a row, not to one that is emptied. Row 5 lands in
// channel 5 by its row number, or in channel 1 by its place {0, 1}.
TEST_F(CloneConversionTest, ConvertedChannelsReplaceEveryPcChannel)
{
    PutPc(0);
    PutPc(2599);
    PutRow(5, {0, 1});
    for (const bool bankMode : {false, true}) {
        ReceiverToPcOptions options;            // keeps names, SEL and remarks
        options.bankMode = bankMode;
        ToMemory(options);
        EXPECT_EQ(Pc(0), Blank(0));
        EXPECT_EQ(Pc(2599), Blank(2599));
        EXPECT_EQ(Pc(bankMode ? 1 : 5).Freq, FreqOfRow(5));
    }
}

struct NameCase {
    const char* name;
    bool keepName, subNameToName, keepSel, keepRemark;
    const char* expectedName;
    uint8_t expectedSel;
    const char* expectedRemark;
};

class NameOptions : public CloneConversionTest, public ::testing::WithParamInterface<NameCase> {};

// PC channel 0 and image row 0 are both in use, and without bank mode one replaces the other, so
// each field shows which side it was taken from. The sub name and frequency come from the row
// whatever the options say.
TEST_P(NameOptions, DecideNameSelAndRemark)
{
    const NameCase& c = GetParam();
    PutPc(0);
    PutRow(0, NoBank, 0, "TWR");
    ReceiverToPcOptions options{.bankMode = false};
    options.keepName = c.keepName;
    options.subNameToName = c.subNameToName;
    options.keepSel = c.keepSel;
    options.keepRemark = c.keepRemark;
    ToMemory(options);
    EXPECT_EQ(Pc(0).Name, c.expectedName);
    EXPECT_EQ(Pc(0).Sel, c.expectedSel);
    EXPECT_EQ(Pc(0).Remark, c.expectedRemark);
    EXPECT_EQ(Pc(0).SubName, SubName("TWR"));
    EXPECT_EQ(Pc(0).Freq, FreqOfRow(0));
}

// The first case ticks both name options and expects the PC name, so keepName goes before
// subNameToName. A sub name used as the name loses its padding: TWR and three spaces become "TWR".
INSTANTIATE_TEST_SUITE_P(
    Options, NameOptions,
    ::testing::Values(NameCase{"KeepAll", true, true, true, true, "Airport tower, north runway", 1, "north field"},
                      NameCase{"SubNameToName", false, true, false, false, "TWR", 0, ""},
                      NameCase{"NeitherEmptiesTheName", false, false, true, false, "", 1, ""}),
    testing_support::CaseName());

TEST_F(CloneConversionTest, BankNamesFollowTheBankMode)
{
    struct Case {
        bool bankMode, keep;
        std::vector<std::pair<int, std::string>> names;
    };
    const Case cases[] = {
        {true, false, {{0, "A"}, {2, "C"}, {8, "J"}, {20, "Y"}, {21, ""}, {25, ""}}},
        {false, false, {{0, "0"}, {9, "9"}, {10, ""}, {25, ""}}},
        {true, true, {{0, "Air"}, {25, "Air"}}},
    };
    for (const Case& c : cases) {
        // Each case overwrites the names, so they are set again to show whether this one kept or
        // replaced them.
        for (memory::banktable& bank : tables.Bank)
            bank.Name = "Air";
        ReceiverToPcOptions options;
        options.bankMode = c.bankMode;
        options.keepBankNames = c.keep;
        ToMemory(options);
        for (const auto& [bank, name] : c.names)
            EXPECT_EQ(tables.Bank[static_cast<std::size_t>(bank)].Name, name) << "bank " << bank;
    }
}

// --- both ways ------------------------------------------------------------

TEST_F(CloneConversionTest, PcToImageToPcKeepsEveryFieldBothStoresHold)
{
    // Channels 0 and 207 return to their own slots, where the old name, SEL and remark are still
    // found, so they can be compared whole. Channel 2599 loses its bank and returns in 2100, where
    // those fields differ, so only its frequency is compared.
    PutPc(0);
    PutPc(207);
    PutPc(2599);
    tables.Bank[2].Name = "Aviation";
    const memory::cmap_eepPc before = tables;
    ToClone();
    ReceiverToPcOptions back = BankMode;
    ToMemory(back);
    EXPECT_EQ(Pc(0), before.Bank[0].Ch[0]);
    EXPECT_EQ(Pc(207), before.Bank[2].Ch[7]);
    EXPECT_EQ(Pc(2100).Freq, FreqOfPc(2599));     // no bank: back in the first extra bank
    EXPECT_EQ(tables.Bank[2].Name, "Aviation");
}

TEST_F(CloneConversionTest, TheSingleModelHasNoCallSigns)
{
    UseModel(ModelSingle);
    // Marks the call sign area with a value the conversion would not leave there by chance; for
    // this model the bytes must come through untouched.
    for (int address = CallSigns; address < FixedArea; ++address)
        image.SetByte(address, 0xAB);
    const cmcEeprom before = image;
    PutPc(0);
    // A used range makes the conversion write scan edge rows too, so their call signs are covered
    // as well.
    tables.Scan[0] = {1, "Air", 118000000, 137000000, 0};
    ToClone();
    for (int address = CallSigns; address < FixedArea; ++address)
        ASSERT_EQ(image.GetByte(address), before.GetByte(address)) << address;
    EXPECT_EQ(Row(0).Freq, FreqOfPc(0));

    ToMemory({.bankMode = false});
    memchtable withoutCallSign = SampleChannel(FreqOfPc(0));
    withoutCallSign.CallSign = "        ";
    EXPECT_EQ(Pc(0), withoutCallSign);

    // The conversion back removed the call sign from channel 0, so it is planted again along with
    // a fresh image. Row 1000 is the lower edge of the range, and its call sign must be blank.
    UseModel(ModelDual);
    PutPc(0);
    ToClone();
    EXPECT_EQ(ReadChars(image, CallSigns, CallSignLength), "JA1ABC/P");
    EXPECT_EQ(ReadChars(image, CallSigns + CallSignLength * 1000, CallSignLength), "        ");
}

TEST_F(CloneConversionTest, BankSelectFlagsTravelForTheModelsReceivers)
{
    for (const int m : {ModelSingle, ModelDual}) {
        SCOPED_TRACE(m);
        UseModel(m);
        core::ScanSet[core::RxMain].banksel[3] = 1;
        // The image has no flag for the extra banks. Bank 22 therefore has nowhere to go, and
        // converting back clears it on the PC.
        core::ScanSet[core::RxMain].banksel[22] = 1;
        core::ScanSet[core::RxSub].banksel[20] = 1;
        // 0x77 is neither 0 nor 1, so finding it again proves that the single model's conversion
        // did not write the sub receiver's byte.
        image.SetByte(BankSelectSub + 20, 0x77);
        ToClone();
        EXPECT_EQ(image.GetByte(BankSelectMain + 3), 1);
        EXPECT_EQ(image.GetByte(BankSelectMain + 4), 0);
        EXPECT_EQ(image.GetByte(BankSelectSub + 20), m == ModelDual ? 1 : 0x77);

        // Only the main flags are cleared here. The sub flag of bank 20 stays set from above, so
        // the single model keeps it, while the dual model reads it back from the image.
        core::ScanSet[core::RxMain] = {};
        core::ScanSet[core::RxMain].banksel[22] = 1;
        core::ScanSet[core::RxSub].banksel[5] = 1;
        image.SetByte(BankSelectMain + 20, 1);
        ReceiverToPcOptions options = BankMode;
        options.bankSelect = true;
        ToMemory(options);
        EXPECT_EQ(core::ScanSet[core::RxMain].banksel[3], 1);
        EXPECT_EQ(core::ScanSet[core::RxMain].banksel[20], 1);
        EXPECT_EQ(core::ScanSet[core::RxMain].banksel[22], 0);
        EXPECT_EQ(core::ScanSet[core::RxSub].banksel[5], m == ModelDual ? 0 : 1);
        EXPECT_EQ(core::ScanSet[core::RxSub].banksel[20], 1);
        // Without this, the flag of sub bank 5 left by the single model would go into the dual
        // model's image and come back as 1 where 0 is expected.
        core::ScanSet[core::RxSub] = {};
    }
}

TEST_F(CloneConversionTest, ProgramScanRangesBecomeSkippedFmEdgeChannels)
{
    // Range n occupies rows 1000 + 2n and 1001 + 2n: range 0 has rows 1000 and 1001, and the
    // unused range 49 must leave row 1099 empty.
    tables.Scan[0] = {1, "Air band", 100000000, 200000000, 1};
    tables.Scan[49] = {0, "unused", 300000000, 400000000, 0};
    PutRow(1002, NoBank);                                       // range 1 unused on the PC
    ToClone();
    for (const auto& [row, freq] : {std::pair{1000, 100000000u}, {1001, 200000000u}}) {
        const datCh edge = Row(row);
        EXPECT_EQ(edge.Used, 1);
        EXPECT_EQ(edge.Freq, freq);
        EXPECT_EQ(edge.Mode, 5);
        EXPECT_EQ(edge.Filter, 2);
        EXPECT_EQ(edge.Skip, 1);
        EXPECT_EQ(edge.Att, 0);
        EXPECT_EQ(edge.Ts, 15);
        EXPECT_EQ(edge.Ctcss, 10);
        EXPECT_EQ(edge.UnitId, 1);
        EXPECT_EQ(edge.CancellerFreq, 2280);
        EXPECT_EQ(std::string(edge.SubName.begin(), edge.SubName.end()), "      ");
        EXPECT_EQ(ReadBankPlace(image, row), NoBank);
    }
    EXPECT_EQ(Row(1002).Used, 0);
    EXPECT_EQ(Row(1099).Used, 0);

    struct Case {
        bool keepName, keepAtt;
        std::string name;
        int32_t att;
    };
    // The image carries neither the range's name nor its attenuator setting; the edge rows above
    // have Att 0 although the range has 1. What is not kept from the PC therefore becomes an empty
    // name and an Att of 2.
    for (const Case& c : {Case{true, true, "Air band", 1}, Case{false, false, "", 2}}) {
        // The previous case may have overwritten both fields, so they are put back before each
        // conversion.
        tables.Scan[0].Name = "Air band";
        tables.Scan[0].Att = 1;
        ReceiverToPcOptions options;
        options.scanEdges = true;
        options.keepEdgeName = c.keepName;
        options.keepEdgeAtt = c.keepAtt;
        ToMemory(options);
        EXPECT_EQ(tables.Scan[0], (memory::scantable{1, c.name, 100000000, 200000000, c.att}));
        EXPECT_EQ(tables.Scan[49], blanks.Scan[49]);
    }

    // With one edge missing, the range takes the frequency that is left for both its ends.
    SetRowBit(image, EmptyBitmap, 1000, true);                  // only the upper edge left
    ToMemory({.memoryChannels = false, .scanEdges = true});
    EXPECT_EQ(tables.Scan[0].FreqLow, 200000000u);
    EXPECT_EQ(tables.Scan[0].FreqHigh, 200000000u);
}

TEST_F(CloneConversionTest, SkipAndAutoModeRangesGoAndComeBack)
{
    tables.Skip[0] = {1, "Pager", 152000000, 153000000, 1};
    tables.Skip[1] = {1, "Off", 160000000, 161000000, 0};
    tables.Auto[0] = {1, "Marine", 156000000, 162000000, 5, 9, 2, 0, 1000};
    tables.Auto[1] = {0, "unused", 10000, 20000, 0, 0, 0, 0, 0};
    const memory::cmap_eepPc before = tables;
    ToClone();
    EXPECT_EQ(image.GetByte(SkipTable), 1);
    EXPECT_EQ(ReadU32(image, SkipTable + 1), 152000000u);
    // Entry 1 is switched off but still in use: its last field, at byte 9 of the entry, is 0.
    EXPECT_EQ(image.GetByte(SkipTable + SkipEntrySize + 9), 0);
    EXPECT_EQ(ReadU32(image, AutoModeTable), 156000000u);
    // An unused auto-mode entry is written with frequency 0, not with the 10000 it has on the PC,
    // and reads back as a blank entry.
    EXPECT_EQ(ReadU32(image, AutoModeTable + AutoModeEntrySize), 0u);

    // Entry 2 was unused when the image was made, so the conversion has to blank this later value.
    tables.Skip[2] = {1, "stale", 1, 2, 1};
    ReceiverToPcOptions options{.memoryChannels = false, .skipAreas = true, .autoMode = true};
    ToMemory(options);
    EXPECT_EQ(tables.Skip[0], before.Skip[0]);
    EXPECT_EQ(tables.Skip[1], before.Skip[1]);
    EXPECT_EQ(tables.Skip[2], blanks.Skip[2]);
    EXPECT_EQ(tables.Auto[0], before.Auto[0]);
    EXPECT_EQ(tables.Auto[1], blanks.Auto[1]);

    options.keepSkipName = false;
    options.keepAutoModeName = false;
    ToMemory(options);
    EXPECT_EQ(tables.Skip[0].Name, "");
    EXPECT_EQ(tables.Auto[0].Name, "");
    EXPECT_EQ(tables.Auto[0].FreqHigh, 162000000u);
}

TEST_F(CloneConversionTest, PartsNotTickedStayAsTheyWere)
{
    for (int index = 0; index < memory::MemChCount; index += 3)
        PutPc(index);
    tables.Scan[0] = {1, "Air", 118000000, 137000000, 0};
    tables.Skip[0] = {1, "Pager", 152000000, 153000000, 1};
    tables.Auto[0] = {1, "Marine", 156000000, 162000000, 5, 9, 2, 0, 1000};
    PutRow(0, {2, 7});
    core::ScanSet[core::RxMain].banksel[1] = 1;
    const cmcEeprom imageBefore = image;
    // With all seven parts off, the image must stay the same byte for byte although the tables
    // hold something for several of them.
    ToClone({false, false, false, false, false, false, false});
    EXPECT_TRUE(image.IsEqual(imageBefore));

    // The image now disagrees with the PC's flag for bank 1, so a transfer would show as a change
    // from 1 to 0.
    image.SetByte(BankSelectMain + 1, 0);
    const memory::cmap_eepPc tablesBefore = tables;
    // bankMode and bankSelect are ticked, but without memoryChannels they have no effect.
    ReceiverToPcOptions nothing{.memoryChannels = false, .bankMode = true, .bankSelect = true};
    ToMemory(nothing);
    EXPECT_TRUE(tables.Bank == tablesBefore.Bank);
    EXPECT_TRUE(tables.Scan == tablesBefore.Scan);
    EXPECT_TRUE(tables.Skip == tablesBefore.Skip);
    EXPECT_TRUE(tables.Auto == tablesBefore.Auto);
    EXPECT_EQ(core::ScanSet[core::RxMain].banksel[1], 1);
}

} // namespace
