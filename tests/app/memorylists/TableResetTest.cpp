/*
 * Checks the blank template and the reset of single entries to the defaults for a frequency, both
 * in the PC tables and in a clone image. The fixture gives BlankTemplate, BandMem and the band
 * records of blankImage known values; tests then dirty an entry, reset it through ResetLive or
 * ResetImage and compare the outcome. A reset keeps the used flag and the name, sets the
 * frequency, and takes the other settings from the band that the fake band plan reports or from
 * the blank entry. The tables are globals, so the fixture clears them before and after each test.
 */
#include "app/memorylists/TableReset.h"

#include "app/core/BandMem.h"
#include "app/core/StateSizes.h"
#include "app/image/ImageFields.h"
#include "app/image/ImageLayout.h"
#include "app/memory/LiveTables.h"
#include "app/sheet/ChannelKind.h"
#include "app/sheet/CloneChannelCoding.h"
#include "app/sheet/cmcClipCh.h"
#include "support/FakeBandPlan.h"
#include "support/MemoryChannelRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using image::cmcEeprom;
using memory::BlankTemplate;
using memory::LiveTables;
using sheet::datCh;
using testing_support::BlankChannel;

// These fit the fixture's bandOf: below 495000 is band 0, below 3000000000 band 6, below
// 3200000000 band 12, and anything higher 13.
constexpr uint32_t InBand0 = 150000;
constexpr uint32_t InBand6 = 146000000;
// Above 2147483647, so frequencies need the full unsigned 32-bit range.
constexpr uint32_t InBand12 = 3100000000u;
constexpr uint32_t InNoBand = 3250000000u;

memory::memchtable FilledChannel(const std::string& name)
{
    // Recognisable leftovers: a field that a reset or paste fails to overwrite makes the
    // comparison of whole records fail.
    memory::memchtable c;
    c.Used = 1;
    c.Name = name;
    c.SubName = {'O', 'L', 'D', ' ', ' ', ' '};
    c.Freq = 433500000;
    c.Dup = 2;
    c.Offset = 1600000;
    c.Mode = 7;
    c.Filter = 2;
    c.Att = 1;
    c.Ts = 3;
    c.Sel = 1;
    c.Skip = 1;
    c.ToneType = 1;
    c.Ctcss = 20;
    c.Dtcs = 30;
    c.DtcsP = 1;
    c.Canceller = 1;
    c.CancellerFreq = 500;
    c.P25Sql = 2;
    c.Nac = 77;
    c.Tgid = 88;
    c.UnitId = 99;
    c.DvSql = 1;
    c.CallSign = "CALL    ";
    c.DsqlCode = 5;
    c.Remark = "remark";
    return c;
}

// A band's channel data in a clone image: MAIN's half of its band record.
void PutBandRecord(cmcEeprom& image, int band, uint32_t freq, int mode, int filter, int ts, uint32_t offset)
{
    datCh record;
    record.Freq = freq;
    record.Mode = mode;
    record.Filter = filter;
    record.Ts = ts;
    record.Offset = offset;
    // From here on the values are the same in each band's record, so they cannot tell bands apart;
    // the parameters can.
    record.Ctcss = 10;
    record.Dtcs = 1;
    record.CancellerFreq = 2280;
    record.UnitId = 1;
    sheet::WriteChannelData(record, image, image::layout::BandRecordAt(band, core::RxMain));
}

class TableResetTest : public ::testing::Test {
protected:
    TableResetTest()
    {
        memory::ClearTables(BlankTemplate);
        memory::ClearTables(LiveTables);
        memorylists::FillBlankTemplate();
        // Counted from 0, positions 1, 2, 4, 5 and 6 hold mode, filter, offset, step and user
        // step. Band 6 thus gives mode 5, filter 2, offset 600000, step 15 and user step 7000.
        core::BandMem[core::RxMain][0] = {0, 2, 1, 0, 0, 8, 100};
        core::BandMem[core::RxMain][6] = {0, 5, 2, 0, 600000, 15, 7000};
        // Each lookup is recorded in asked, so a test can check which frequency was looked up, for
        // which receiver and how often.
        bandPlan.bandOf = [this](uint32_t f, int rx) {
            asked.push_back({f, rx});
            return f < 495000 ? 0 : f < 3000000000u ? 6 : f < 3200000000u ? 12 : 13;
        };
        // A reset that finds no matching band loads an empty row of the blank image, so the
        // channel rows are all marked empty.
        for (int row = 0; row < image::layout::ChannelRowCount; ++row)
            image::SetRowBit(blankImage, image::layout::EmptyBitmap, row, true);
        PutBandRecord(blankImage, 0, InBand0, 2, 1, 8, 0);
        // The record's own 145000000 differs from InBand6, so a reset that copied the record's
        // frequency instead of the requested one would be noticed.
        PutBandRecord(blankImage, 6, 145000000, 5, 2, 15, 600000);
    }

    ~TableResetTest() override
    {
        memory::ClearTables(LiveTables);
        memory::ClearTables(BlankTemplate);
    }

    void ResetLive(int kind, int row, uint32_t f)
    {
        memorylists::ResetEntryForFrequency(&LiveTables, &BlankTemplate, kind, row, f);
    }
    // Defaults come from the band records in blankImage here, where ResetLive gets them from
    // BandMem.
    void ResetImage(int kind, int row, uint32_t f)
    {
        memorylists::ResetEntryForFrequency(&image, &blankImage, kind, row, f);
    }

    // Loads through a new datCh, so the checks see what was stored in the image and not values
    // left in the object used for the setup.
    datCh CloneEntry(int kind, int row)
    {
        datCh entry(&image);
        entry.Load(kind, row);
        return entry;
    }

    struct Asked {
        uint32_t f;
        int rx;
        bool operator==(const Asked&) const = default;
    };

    testing_support::FakeBandPlan bandPlan;
    std::vector<Asked> asked;
    cmcEeprom blankImage{image::ImageSize};
    cmcEeprom image{image::ImageSize};
};

TEST_F(TableResetTest, TheBlankTemplateHoldsTheBlankEntryOfEveryTable)
{
    const memory::memchtable channel = BlankChannel();
    // ASSERT_EQ ends the test at the first differing entry, so one wrong default does not log a
    // failure for each channel.
    for (const memory::banktable& bank : BlankTemplate.Bank) {
        EXPECT_EQ(bank.Name, "");
        EXPECT_EQ(bank.ActiveCh, 0);
        for (const memory::memchtable& c : bank.Ch)
            ASSERT_EQ(c, channel);
    }
    for (const memory::mcmbanktable& bank : BlankTemplate.McmBank) {
        EXPECT_EQ(bank.Name, "");
        for (const memory::memchtable& c : bank.Ch)
            ASSERT_EQ(c, channel);
    }
    // A blank entry is not all zeros: both edges stand at 10000 and the attenuator value is 2.
    for (const memory::scantable& e : BlankTemplate.Scan)
        ASSERT_EQ(e, (memory::scantable{0, "", 10000, 10000, 2}));
    // Step 15 and user step 5000 are also what a reset falls back on outside the band memory.
    for (const memory::autotable& e : BlankTemplate.Auto)
        ASSERT_EQ(e, (memory::autotable{0, "", 10000, 10000, 0, 15, 0, 0, 5000}));
    for (const memory::skiptable& e : BlankTemplate.Skip)
        ASSERT_EQ(e, (memory::skiptable{0, "", 10000, 10000, 0}));
    for (const memory::p25idtable& e : BlankTemplate.P25UnitId)
        ASSERT_EQ(e, (memory::p25idtable{0, 1, ""}));
    for (const memory::p25idtable& e : BlankTemplate.P25Tgid)
        ASSERT_EQ(e, (memory::p25idtable{0, 0, ""}));
}

TEST_F(TableResetTest, AResetOfEveryTableGivesTheBlankTemplate)
{
    for (memory::banktable& bank : LiveTables.Bank) {
        bank.Name = "bank";
        for (memory::memchtable& c : bank.Ch)
            c = FilledChannel("memory");
    }
    for (memory::mcmbanktable& bank : LiveTables.McmBank)
        for (memory::memchtable& c : bank.Ch)
            c = FilledChannel("monitor");
    LiveTables.Scan.fill({1, "scan", 1, 2, 1});
    LiveTables.Auto.fill({1, "auto", 1, 2, 6, 3, 4, 5, 6});
    LiveTables.Skip.fill({1, "skip", 1, 2, 1});
    LiveTables.P25UnitId.fill({1, 5, "unit"});
    LiveTables.P25Tgid.fill({1, 6, "group"});

    sheet::cmcClipCh clip;
    for (int kind : {sheet::KindMemCh, sheet::KindProgScan, sheet::KindAutoMode, sheet::KindSkip, sheet::KindMcmCh,
                     sheet::KindBankName, sheet::KindP25UnitId, sheet::KindP25Tgid}) {
        const sheet::KindRows& rows = sheet::RowsOfKind(kind);
        // first and last are both included, hence the + 1: rows 0 to 9 would give 10.
        const int count = rows.last - rows.first + 1;
        // The source entries are unused, so the result also depends on copy and paste carrying
        // unused entries over instead of skipping them.
        clip.Copy(&BlankTemplate, kind, rows.first, count);
        clip.Paste(0, &LiveTables, kind, rows.first, count);
    }

    // EXPECT_TRUE on == keeps a failure from printing whole tables, as EXPECT_EQ would.
    EXPECT_TRUE(LiveTables.Bank == BlankTemplate.Bank);
    // Only the channels are compared, since the setup above changes nothing else in McmBank.
    for (size_t bank = 0; bank < memory::McmBankCount; ++bank)
        EXPECT_TRUE(LiveTables.McmBank[bank].Ch == BlankTemplate.McmBank[bank].Ch) << bank;
    EXPECT_TRUE(LiveTables.Scan == BlankTemplate.Scan);
    EXPECT_TRUE(LiveTables.Auto == BlankTemplate.Auto);
    EXPECT_TRUE(LiveTables.Skip == BlankTemplate.Skip);
    EXPECT_TRUE(LiveTables.P25UnitId == BlankTemplate.P25UnitId);
    EXPECT_TRUE(LiveTables.P25Tgid == BlankTemplate.P25Tgid);
}

TEST_F(TableResetTest, TypingZeroIntoAnEmptyChannelGives10kHzWithItsBandDefaults)
{
    // The band is looked up for 10000, not for the typed 0. That is below 495000, so band 0
    // supplies mode 2, filter 1 and step 8, and the channel stays unused.
    ResetLive(sheet::KindMemCh, 5, 0);

    memory::memchtable expected = BlankChannel();
    expected.Mode = 2;
    expected.Filter = 1;
    expected.Ts = 8;
    EXPECT_EQ(memory::MemChannel(LiveTables, 5), expected);
    EXPECT_EQ(asked, (std::vector<Asked>{{10000, core::RxMain}}));
}

TEST_F(TableResetTest, ARestartedChannelKeepsItsNameAndLosesEverythingElse)
{
    // Both tables use row 7 but different names, so a reset that reached the wrong table would be
    // noticed.
    memory::MemChannel(LiveTables, 7) = FilledChannel("Tower");
    memory::McmChannel(LiveTables, 7) = FilledChannel("Watch");
    ResetLive(sheet::KindMemCh, 7, InBand6);
    ResetLive(sheet::KindMcmCh, 7, InBand6);

    // Starting from BlankChannel makes the check cover the lost fields too: SubName, tone,
    // canceller and digital settings must be back at their blank values.
    memory::memchtable expected = BlankChannel();
    expected.Used = 1;
    expected.Freq = InBand6;
    expected.Mode = 5;
    expected.Filter = 2;
    expected.Ts = 15;
    expected.Offset = 600000;
    expected.Name = "Tower";
    EXPECT_EQ(memory::MemChannel(LiveTables, 7), expected);
    expected.Name = "Watch";
    EXPECT_EQ(memory::McmChannel(LiveTables, 7), expected);
}

TEST_F(TableResetTest, RangesAndIdsRestartFromTheirBlankEntries)
{
    LiveTables.Scan[2] = {1, "air", 1, 2, 1};
    LiveTables.Skip[3] = {1, "pager", 1, 2, 1};
    // Used is 0 here, unlike in the other entries, which shows that a reset keeps the flag as it
    // finds it.
    LiveTables.Auto[4] = {0, "band", 1, 2, 6, 3, 4, 5, 6};
    LiveTables.P25UnitId[5] = {1, 77, "unit"};
    ResetLive(sheet::KindProgScan, 2, InBand6);
    ResetLive(sheet::KindSkip, 3, InBand6);
    ResetLive(sheet::KindAutoMode, 4, InBand6);
    ResetLive(sheet::KindP25UnitId, 5, InBand6);

    // Both edges become the new frequency, so the old range is gone.
    EXPECT_EQ(LiveTables.Scan[2], (memory::scantable{1, "air", InBand6, InBand6, 2}));
    EXPECT_EQ(LiveTables.Skip[3], (memory::skiptable{1, "pager", InBand6, InBand6, 0}));
    EXPECT_EQ(LiveTables.Auto[4], (memory::autotable{0, "band", InBand6, InBand6, 5, 15, 2, 600000, 7000}));
    // An ID has no frequency: InBand6 has no effect, and 77 returns to the blank ID 1.
    EXPECT_EQ(LiveTables.P25UnitId[5], (memory::p25idtable{1, 1, "unit"}));
}

TEST_F(TableResetTest, AFrequencyOutsideTheBandMemoryTakesTheBlankEntrysValues)
{
    // Neither band 12 nor band 13 supplies settings, so mode, filter, step and offset must be
    // those of the blank entry while the typed frequency is kept.
    for (uint32_t f : {InBand12, InNoBand}) {
        memory::MemChannel(LiveTables, 1) = FilledChannel("far");
        ResetLive(sheet::KindMemCh, 1, f);
        memory::memchtable expected = BlankChannel();
        expected.Used = 1;
        expected.Name = "far";
        expected.Freq = f;
        EXPECT_EQ(memory::MemChannel(LiveTables, 1), expected) << f;

        ResetLive(sheet::KindAutoMode, 1, f);
        EXPECT_EQ(LiveTables.Auto[1], (memory::autotable{0, "", f, f, 0, 15, 0, 0, 5000})) << f;
    }
}

TEST_F(TableResetTest, ACloneChannelRestartsFromTheBandRecordKeepingItsPlace)
{
    for (int row : {10, 1050}) {    // a memory channel and a scan edge
        datCh old(&image);
        old.Load(sheet::KindCloneCh, row);
        old.Used = 1;
        old.SubName = {'O', 'L', 'D', ' ', ' ', ' '};
        old.BankGroup = 4;
        old.BankCh = 9;
        old.ToneType = 1;
        old.Mode = 2;
        // The changed fields reach the image only through this call, so it must come before the
        // reset.
        old.StoreCurrent();

        ResetImage(sheet::KindCloneCh, row, InBand6);

        const datCh reset = CloneEntry(sheet::KindCloneCh, row);
        EXPECT_EQ(reset.Used, 1) << row;
        // A clone channel keeps its SubName, whereas a channel in the PC tables loses it.
        EXPECT_EQ(std::string(reset.SubName.begin(), reset.SubName.end()), "OLD   ") << row;
        EXPECT_EQ(reset.BankGroup, 4) << row;
        EXPECT_EQ(reset.BankCh, 9) << row;
        EXPECT_EQ(reset.Freq, InBand6) << row;
        EXPECT_EQ(reset.Mode, 5) << row;
        EXPECT_EQ(reset.Filter, 2) << row;
        EXPECT_EQ(reset.Offset, 600000u) << row;
        EXPECT_EQ(reset.ToneType, 0) << row;

        ResetImage(sheet::KindCloneCh, row, InNoBand);  // the blank image's empty row: band 0's data
        const datCh far = CloneEntry(sheet::KindCloneCh, row);
        EXPECT_EQ(far.Freq, InNoBand) << row;
        // Mode 2 and step 8 are band 0's values from the constructor; a channel in the PC tables
        // would take the blank entry's instead.
        EXPECT_EQ(far.Mode, 2) << row;
        EXPECT_EQ(far.Ts, 8) << row;
        EXPECT_EQ(far.BankCh, 9) << row;
    }
}

TEST_F(TableResetTest, ACloneAutoModeEntryTakesTheBandRecordsModeAndTheDefaultUserStep)
{
    datCh inUse(&image);
    inUse.Load(sheet::KindCloneAutoMode, 3);
    inUse.Used = 1;
    inUse.AutoLow = inUse.AutoHigh = 1000000;
    inUse.AutoMode = 2;
    inUse.AutoUserTs = 9;
    inUse.StoreCurrent();

    ResetImage(sheet::KindCloneAutoMode, 3, InBand6);

    const datCh entry = CloneEntry(sheet::KindCloneAutoMode, 3);
    EXPECT_EQ(entry.Used, 1);
    EXPECT_EQ(entry.AutoLow, InBand6);
    EXPECT_EQ(entry.AutoHigh, InBand6);
    EXPECT_EQ(entry.AutoMode, 5);
    EXPECT_EQ(entry.AutoFilter, 2);
    EXPECT_EQ(entry.AutoTs, 15);
    EXPECT_EQ(entry.AutoOffset, 600000u);
    // The user step falls to the default 5000 and not to a band value; a live Auto entry reset to
    // the same frequency gets 7000 from BandMem.
    EXPECT_EQ(entry.AutoUserTs, 5000);
}

} // namespace
