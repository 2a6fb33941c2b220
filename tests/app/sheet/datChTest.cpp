/*
 * Moves datCh records between their two sources, the in-memory tables and a clone image, and
 * checks what survives. Load fixes a record's kind and row, the test changes fields, and Store,
 * StoreCurrent or StoreReload writes them back, after which either the fields or the raw image
 * bytes are compared. The fixture gives each test its own tables and image, while LiveTables,
 * ScanSet and ScanSetReceiver are shared by the whole process. Further tests cover bank conflicts,
 * frequency checks, row ranges and two lookups that work without a record.
 */
#include "app/sheet/datCh.h"

#include "app/core/ScanSet.h"
#include "app/image/BankSlotIndex.h"
#include "app/image/ImageFields.h"
#include "app/image/ImageLayout.h"
#include "app/sheet/ChannelKind.h"
#include "app/sheet/ScanSetReceiver.h"
#include "support/FakeBandPlan.h"
#include "support/InternalFaultTrap.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using image::cmcEeprom;
using sheet::datCh;
using testing_support::FaultMessageOf;
using namespace image::layout;

// The fields an entry of the kind holds, as text, so that records compare
// by what their kind carries and failures read well.
std::string FieldsOf(int kind, const datCh& r)
{
    std::ostringstream s;
    s << "used " << int(r.Used);
    switch (kind) {
    case sheet::KindProgScan:
        s << " '" << r.ScanName << "' " << r.ScanLow << "-" << r.ScanHigh << " att " << r.ScanAtt;
        break;
    // The clone kind shares the text of its table counterpart, name included, so the two records
    // of a clone case also have to agree on the name.
    case sheet::KindAutoMode:
    case sheet::KindCloneAutoMode:
        s << " '" << r.AutoName << "' " << r.AutoLow << "-" << r.AutoHigh << " offset " << r.AutoOffset << " mode "
          << r.AutoMode << " filter " << r.AutoFilter << " ts " << r.AutoTs << " user " << r.AutoUserTs;
        break;
    case sheet::KindSkip:
    case sheet::KindCloneSkip:
        s << " '" << r.SkipName << "' " << r.SkipLow << "-" << r.SkipHigh << " on " << int(r.SkipEnable);
        break;
    case sheet::KindBankName:
        s << " '" << r.BankName << "' sel " << int(r.BankSel);
        break;
    case sheet::KindP25UnitId:
    case sheet::KindP25Tgid:
        s << " id " << r.P25Id << " '" << r.P25IdName << "'";
        break;
    // Serves the channel kinds and also kind 0, with which a later test compares whole records.
    default:
        s << " '" << r.Name << "' '" << std::string(r.SubName.begin(), r.SubName.end()) << "' " << r.Freq << " dup "
          << r.Dup << " offset " << r.Offset << " classes " << r.FreqStepClass << "/" << r.OffsetStepClass << " mode "
          << r.Mode << " filter " << r.Filter << " att " << int(r.Att) << " ts " << r.Ts << " sel " << int(r.Sel)
          << " skip " << r.Skip << " tone " << r.ToneType << " " << r.Ctcss << " " << r.Dtcs << " pol " << int(r.DtcsP)
          << " canceller " << r.Canceller << "/" << r.CancellerFreq << " p25 " << r.P25Sql << "/" << r.Nac << "/"
          << r.Tgid << "/" << r.UnitId << " dv " << r.DvSql << " '" << r.CallSign << "' " << r.DsqlCode << " '"
          << r.Remark << "' bank " << r.BankGroup << "/" << r.BankCh << " vsc " << int(r.Vsc);
    }
    return s.str();
}

// A channel with every field set to something other than a default.
void SetChannel(datCh& r)
{
    r.Used = 1;
    r.Name = "Airport tower";
    r.SubName = {'T', 'W', 'R', '-', '1', ' '};
    r.Freq = 118700000;
    r.Dup = 1;
    r.Offset = 600000;
    r.Mode = 2;
    r.Filter = 1;
    r.Att = 1;
    r.Ts = 16;
    r.Sel = 1;
    r.Skip = 2;
    r.ToneType = 5;
    r.Ctcss = 12;
    r.Dtcs = 23;
    r.DtcsP = 1;
    r.Canceller = 2;
    r.CancellerFreq = 1500;
    r.P25Sql = 1;
    r.Nac = 0x293;
    r.Tgid = 4000;
    r.UnitId = 1234567;
    r.DvSql = 2;
    r.CallSign = "JA1ABC/P";
    r.DsqlCode = 42;
    r.Remark = "runway 34";
    // Group 255 means no bank, and the bank channel that goes with it is 0. Cases that need a
    // bank, or the step classes, which are not set here, assign them after this call.
    r.BankGroup = 255;
    r.BankCh = 0;
    r.Vsc = 0;
}

// GoogleTest builds a new fixture for each test, so changes to these tables and this image cannot
// reach the next one. Records get the tables or the image by address and must not outlive them.
// The band plan is not handed to a record, yet IsOutOfRange answers through its hook.
class datChTest : public ::testing::Test {
protected:
    datChTest() { memory::ClearTables(tables); }

    memory::cmap_eepPc tables;
    cmcEeprom image{image::ImageSize};
    testing_support::FakeBandPlan bandPlan;
};

TEST_F(datChTest, EveryKindMovesInAndOutOfItsTableUnchanged)
{
    struct Case {
        const char* what;
        int kind;
        int row;
        bool inImage;
        std::function<void(datCh&)> set;
    };
    // The written record is the expected value, so a setter may only leave fields as the table can
    // return them. Most cases use the last row of their table. The P25 unit ID and the final case
    // have Used 0: the contents of an entry not in use must survive as well.
    const Case cases[] = {
        {"memory channel", sheet::KindMemCh, 2599, false, SetChannel},
        {"monitor channel", sheet::KindMcmCh, 249, false,
         [](datCh& r) { SetChannel(r); r.SubName.fill(' '); r.Sel = 0; r.Skip = 0; }},
        {"program-scan pair", sheet::KindProgScan, 49, false,
         [](datCh& r) { r.ScanName = "airband"; r.ScanLow = 118000000; r.ScanHigh = 137000000; r.ScanAtt = 2; }},
        {"auto-mode range", sheet::KindAutoMode, 99, false,
         [](datCh& r) {
             r.AutoName = "broadcast"; r.AutoLow = 76000000; r.AutoHigh = 108000000; r.AutoOffset = 1000000;
             r.AutoMode = 6; r.AutoFilter = 4; r.AutoTs = 26; r.AutoUserTs = 12345;
         }},
        {"skip range", sheet::KindSkip, 49, false,
         [](datCh& r) { r.SkipName = "pager"; r.SkipLow = 152000000; r.SkipHigh = 153000000; r.SkipEnable = 1; }},
        {"bank name", sheet::KindBankName, 25, false, [](datCh& r) { r.BankName = "Marine"; r.BankSel = 1; }},
        {"P25 unit ID", sheet::KindP25UnitId, 99, false, [](datCh& r) { r.Used = 0; r.P25Id = 9999999; r.P25IdName = "Dispatch"; }},
        {"P25 talkgroup", sheet::KindP25Tgid, 249, false, [](datCh& r) { r.P25Id = 65535; r.P25IdName = "Fire"; }},
        {"clone channel", sheet::KindCloneCh, 999, true,
         [](datCh& r) {
             SetChannel(r);
             r.Name.clear();        // a clone channel's only name is the sub name
             r.Remark.clear();
             r.Sel = 0;
             r.Skip = 3;
             r.FreqStepClass = 0;   // 118.7 MHz and 600 kHz share the 5 kHz class
             r.OffsetStepClass = 0;
             r.BankGroup = 20;
             r.BankCh = 99;
             r.Vsc = 1;
         }},
        {"clone scan edge", sheet::KindCloneCh, 1099, true,
         [](datCh& r) {
             // 162.5125 MHz is 32502.5 steps of 5 kHz, so it cannot belong to class 0, and class 1
             // is expected. The blanks are written out because the image returns fixed-width text:
             // eight spaces for the call sign and six for the sub name, not empty strings.
             r.Used = 1; r.Freq = 162512500; r.Mode = 5; r.Filter = 2; r.Ts = 9; r.Ctcss = 1; r.Dtcs = 1;
             r.FreqStepClass = r.OffsetStepClass = 1; r.CallSign = "        "; r.SubName.fill(' ');
             r.BankGroup = 255;
         }},
        {"clone skip area", sheet::KindCloneSkip, 49, true,
         [](datCh& r) { r.SkipLow = 152000000; r.SkipHigh = 153000000; r.SkipEnable = 1; }},
        {"clone auto-mode entry", sheet::KindCloneAutoMode, 99, true,
         [](datCh& r) {
             r.AutoLow = 76000000; r.AutoHigh = 108000000; r.AutoOffset = 1000000; r.AutoMode = 8; r.AutoFilter = 4;
             r.AutoTs = 26; r.AutoUserTs = 12345;
         }},
        {"unused clone auto-mode entry", sheet::KindCloneAutoMode, 0, true,
         [](datCh& r) { r.Used = 0; r.AutoHigh = 108000000; r.AutoMode = 3; }},
    };
    for (const Case& c : cases) {
        datCh written;
        written.SetSource(c.inImage ? sheet::ChannelSource(&image) : sheet::ChannelSource(&tables));
        c.set(written);
        written.Store(c.kind, c.row);

        // A second record over the same source starts with default fields, so nothing can match
        // merely because it was left over from the write.
        datCh read(written.Source());
        read.Load(c.kind, c.row);
        EXPECT_EQ(FieldsOf(c.kind, read), FieldsOf(c.kind, written)) << c.what;
        EXPECT_EQ(read.Kind(), c.kind);
        EXPECT_EQ(read.Row(), c.row);
    }
}

// Loading an entry and storing it unchanged has to give back the same bytes, including the spare
// bits. One record does this for a channel, a skip area and an auto-mode entry in turn.
TEST_F(datChTest, AChannelRowReadAndStoredLeavesTheImageAsItWas)
{
    const int row = 500;
    const int at = ChannelRecordAt(row);
    image::WriteU32(image, at + 0, 145000000);
    image::WriteU32(image, at + 4, 600000);
    image::WriteU16(image, at + 8, 150);
    // These bytes start at +10. The first three are one less than their fields: 14, 22 and 11 read
    // as step 15, DTCS 23 and CTCSS 12. 0x52 is mode 5 with filter 2. 0xA3 is ATT, duplex 2 and
    // tone code 3, which reads as tone 5. 0xB9 has canceller code 1 and both spare bits set. 0x29
    // 0x30 holds 0x293 (659) in its upper twelve bits, 0x0FA0 is 4000 and 0x12D687 is 1234567.
    const uint8_t rest[] = {14, 22, 11, 0x00, 0x52, 0xA3, 0xB9, 42, 0x29, 0x30, 0x0F, 0xA0, 0x12, 0xD6, 0x87, 0x55,
                            'R', 'P', 'T', '-', '1', ' '};
    image.WriteBytes(at + 10, rest);
    image::SetRowBit(image, SkipBitmap, row, true);
    image::WriteBankPlace(image, row, {3, 45});
    image::WriteChars(image, CallSigns + 8 * row, 8, "JA1ABC/P", ' ');
    // Bytes of an entry not in use still count: storing it again must not blank them.
    image::WriteU32(image, SkipTable + 10 * 7 + 1, 0x01020304); // skip area 7, not in use
    image.SetByte(AutoModeTable + 19 * 3, 1);                   // auto-mode entry 3 in use
    image.SetByte(AutoModeTable + 19 * 3 + 8, 4);               // WFM
    cmcEeprom before;
    before.Assign(image);

    datCh record(&image);
    for (auto [kind, entry] : {std::pair{sheet::KindCloneCh, row}, {sheet::KindCloneSkip, 7}, {sheet::KindCloneAutoMode, 3}}) {
        record.Load(kind, entry);
        record.StoreCurrent();
    }

    EXPECT_TRUE(image.IsEqual(before));
    record.Load(sheet::KindCloneCh, row);
    EXPECT_EQ(FieldsOf(sheet::KindCloneCh, record),
              "used 1 '' 'RPT-1 ' 145000000 dup 2 offset 600000 classes 0/0 mode 5 filter 2 att 1 ts 15 sel 0 skip 1 "
              "tone 5 12 23 pol 1 canceller 2/1500 p25 1/659/4000/1234567 dv 2 'JA1ABC/P' 42 '' bank 3/45 vsc 0");
}

// Codes are planted in row 0 and loaded, then fields are stored to row 1 and the codes read from
// there. The mappings are not mirror images: codes 5 and 6 load as tones 0 and 1, which store as
// codes 0 and 1.
TEST_F(datChTest, ImageCodesTranslateBothWays)
{
    // Tone codes (bits 0-3 of +15) and canceller codes (bits 0-1 of +16).
    const int toneOfCode[] = {0, 1, 2, 5, 6, 0, 1};
    const int cancellerOfCode[] = {0, 2, 1};
    datCh record(&image);
    for (int code = 0; code < 7; ++code) {
        image.SetByte(ChannelRecordAt(0) + 15, static_cast<uint8_t>(code));
        record.Load(sheet::KindCloneCh, 0);
        EXPECT_EQ(record.ToneType, toneOfCode[code]) << "tone code " << code;
    }
    for (int code = 0; code < 3; ++code) {
        image.SetByte(ChannelRecordAt(0) + 16, static_cast<uint8_t>(code));
        record.Load(sheet::KindCloneCh, 0);
        EXPECT_EQ(record.Canceller, cancellerOfCode[code]) << "canceller code " << code;
    }

    // Tones 3 and 4 have no image code and fall to 0. Tones 5 and 6 map to codes 3 and 4, which
    // load back as 5 and 6.
    const int toneCodeOf[] = {0, 1, 2, 0, 0, 3, 4, 0};     // 7 is out of range
    for (int tone = 0; tone < 8; ++tone) {
        record.ToneType = tone;
        record.Store(sheet::KindCloneCh, 1);
        EXPECT_EQ(image.GetByte(ChannelRecordAt(1) + 15) & 0x0F, toneCodeOf[tone]) << "tone " << tone;
    }
    const int cancellerCodeOf[] = {0, 2, 1, 0};
    for (int canceller = 0; canceller < 4; ++canceller) {
        record.Canceller = canceller;
        record.Store(sheet::KindCloneCh, 1);
        EXPECT_EQ(image.GetByte(ChannelRecordAt(1) + 16) & 0x03, cancellerCodeOf[canceller]) << "canceller " << canceller;
    }
}

// Load writes to the image here: a code it cannot read is replaced in place, and the other bits of
// the byte are kept. Mode code 12 becomes 5, so 0xC3 turns into 0x53; tone code 9 becomes 0, so
// 0x99 turns into 0x90; canceller code 3 becomes 0, so 0x1B turns into 0x18.
TEST_F(datChTest, ReadingAChannelRepairsCodesTheProgramCannotRead)
{
    const int at = ChannelRecordAt(30);
    // The row must count as in use, because an empty channel is read from a band record and not
    // from its own bytes.
    image::SetRowBit(image, EmptyBitmap, 30, false);
    image.SetByte(at + 14, 0xC3);       // mode code 12, filter 3
    image.SetByte(at + 15, 0x99);       // ATT, duplex 1, tone code 9
    image.SetByte(at + 16, 0x1B);       // canceller code 3, spare bits 3 and 4

    datCh record(&image);
    record.Load(sheet::KindCloneCh, 30);

    EXPECT_EQ(image.GetByte(at + 14), 0x53);
    EXPECT_EQ(image.GetByte(at + 15), 0x90);
    EXPECT_EQ(image.GetByte(at + 16), 0x18);
    EXPECT_EQ(record.Mode, 5);
    EXPECT_EQ(record.Filter, 3);
    EXPECT_EQ(record.ToneType, 0);
    EXPECT_EQ(record.Canceller, 0);
}

// StoreReload writes the fields and reads the same row back, so the record ends up showing what
// the image could keep. Load comes first because it sets the kind and row that StoreReload works
// on.
TEST_F(datChTest, StoringIntoACloneChannelUsesItsCoding)
{
    datCh record(&image);
    record.Load(sheet::KindCloneCh, 12);
    SetChannel(record);
    record.Ts = 26;             // the user step has no code: stored as 5 kHz
    record.Mode = 4;            // stored as FM
    record.BankGroup = 255;
    record.BankCh = 7;
    record.CallSign = "TOO-LONG-CALL";
    record.StoreReload();

    EXPECT_EQ(record.Ts, 8);
    EXPECT_EQ(record.Mode, 5);
    EXPECT_EQ(record.BankGroup, 255);
    EXPECT_EQ(record.BankCh, 0);
    EXPECT_EQ(image.GetByte(BankAssignment + 2 * 12 + 1), 0);
    EXPECT_EQ(record.CallSign, "TOO-LONG");
    EXPECT_EQ(record.Name, "");
    EXPECT_EQ(record.Remark, "");

    // Steps just outside 1 to 24 move to the nearest end: 0 becomes 1 and 25 becomes 24. The user
    // step 26 does not follow this rule and becomes 8, as checked above.
    for (auto [ts, reloaded] : {std::pair{0, 1}, {1, 1}, {24, 24}, {25, 24}}) {
        record.Ts = ts;
        record.StoreReload();
        EXPECT_EQ(record.Ts, reloaded) << ts;
    }
}

// Filling with 0xFF also sets the empty bitmap, so row 640 counts as empty. Its frequency and mode
// then come from the band record, while the names read as blanks and not as the 0xFF bytes.
TEST_F(datChTest, AnEmptyCloneChannelReadsTheFirstBandRecordWithBlankNames)
{
    image.Fill(0xFF);
    image::WriteU32(image, BandRecords, 150000);
    // Mode code 3 reads as mode 2, whereas code 5 reads as mode 5, so image codes and field values
    // are not interchangeable.
    image.SetByte(BandRecords + 14, 0x31);     // AM, 6k

    datCh record(&image);
    record.Load(sheet::KindCloneCh, 640);

    EXPECT_EQ(record.Used, 0);
    EXPECT_EQ(std::string(record.SubName.begin(), record.SubName.end()), "      ");
    EXPECT_EQ(record.CallSign, "        ");
    EXPECT_EQ(record.Freq, 150000u);
    EXPECT_EQ(record.Mode, 2);
    EXPECT_EQ(record.BankGroup, 255);
}

TEST_F(datChTest, ABankChannelAbove99MeansNoBank)
{
    image::SetRowBit(image, EmptyBitmap, 8, false);
    image.SetByte(BankAssignment + 2 * 8, 20);
    image.SetByte(BankAssignment + 2 * 8 + 1, 200);
    image::ClearBankSlotIndex(image);

    datCh record(&image);
    record.Load(sheet::KindCloneCh, 8);

    EXPECT_EQ(record.BankGroup, 255);
    EXPECT_EQ(record.BankCh, 0);
    EXPECT_FALSE(record.HasBankConflict(image));
}

// Rows 5 and 6 both claim bank 2, channel 17, and the slot index is rebuilt once both are in the
// image. Clearing Used in the record alone, with nothing stored, ends the conflict, so the answer
// depends on the record's own field as well as on the image.
TEST_F(datChTest, ABankConflictIsASlotClaimedTwice)
{
    for (int row : {5, 6}) {
        datCh record(&image);
        record.Load(sheet::KindCloneCh, row);
        record.Used = 1;
        record.BankGroup = 2;
        record.BankCh = 17;
        record.StoreCurrent();
    }
    image::RebuildBankSlotIndex(image);

    datCh record(&image);
    record.Load(sheet::KindCloneCh, 5);
    EXPECT_TRUE(record.HasBankConflict(image));
    record.Used = 0;
    EXPECT_FALSE(record.HasBankConflict(image));
}

TEST_F(datChTest, FrequencyChecksApplyOnlyToEntriesInUse)
{
    bandPlan.outOfRange = [](uint32_t f, int rx) { return rx == 0 && f < 100000 ? 1 : 0; };
    struct Case {
        uint8_t used;
        uint32_t freq;
        bool outOfRange;
        bool bad;
    };
    // The upper limit is exclusive: 3299999999 passes and 3300000000 is bad. Both exceed a signed
    // 32-bit integer, so frequencies have to stay unsigned. The two checks are separate: 99999 is
    // out of range but not bad.
    const Case cases[] = {
        {1, 3299999999u, false, false}, {1, 3300000000u, false, true}, {0, 3300000000u, false, false},
        {1, 99999, true, false},        {0, 99999, false, false},
    };
    for (const Case& c : cases) {
        datCh record;
        record.Used = c.used;
        record.Freq = c.freq;
        EXPECT_EQ(record.IsOutOfRange(), c.outOfRange) << c.freq;
        EXPECT_EQ(record.HasBadFrequency(), c.bad) << c.freq;
    }
}

// The three fields are first planted in the table row, to show that Load drops them, and then set
// in the record, to show that Store drops them too.
TEST_F(datChTest, MonitorChannelsReadAndWriteNoSelectMarkSkipOrSubName)
{
    memory::memchtable& channel = memory::McmChannel(tables, 30);
    channel.Used = 1;
    channel.Sel = 1;
    channel.Skip = 2;
    channel.SubName = {'A', 'B', 'C', 'D', 'E', 'F'};

    datCh record(&tables);
    record.Load(sheet::KindMcmCh, 30);
    EXPECT_EQ(record.Sel, 0);
    EXPECT_EQ(record.Skip, 0);
    EXPECT_EQ(std::string(record.SubName.begin(), record.SubName.end()), "      ");

    record.Load(sheet::KindMemCh, 0);
    SetChannel(record);
    record.Store(sheet::KindMcmCh, 30);
    EXPECT_EQ(channel.Sel, 0);
    EXPECT_EQ(channel.Skip, 0);
    EXPECT_EQ(std::string(channel.SubName.begin(), channel.SubName.end()), "      ");
    EXPECT_EQ(channel.Name, "Airport tower");
}

TEST_F(datChTest, ChannelsMoveBetweenMemoryAndCloneImage)
{
    datCh record(&tables);
    SetChannel(record);
    record.Store(sheet::KindMemCh, 0);

    // Changing the source keeps the fields, and that is what carries a channel from the tables
    // into the image.
    record.SetSource(&image);
    record.Store(sheet::KindCloneCh, 3);
    datCh clone(&image);
    clone.Load(sheet::KindCloneCh, 3);
    EXPECT_EQ(clone.Name, "");
    EXPECT_EQ(std::string(clone.SubName.begin(), clone.SubName.end()), "TWR-1 ");
    EXPECT_EQ(clone.Freq, 118700000u);
    EXPECT_EQ(clone.Remark, "");

    // The way back does not recover the name and remark, which the image had no place for; step 16
    // has an image code and survives.
    clone.SetSource(&tables);
    clone.Store(sheet::KindMemCh, 1);
    const memory::memchtable& back = memory::MemChannel(tables, 1);
    EXPECT_EQ(back.Name, "");
    EXPECT_EQ(back.Remark, "");
    EXPECT_EQ(back.CallSign, "JA1ABC/P");
    EXPECT_EQ(back.Ts, 16);
}

// The flag is not kept with the bank's name: it belongs to the ScanSet entry that ScanSetReceiver
// selects. Receivers 0 and 1 get the flags 0 and 1, which lets rx serve as the expected value. The
// loop ends on receiver 1, so the later store goes there.
TEST_F(datChTest, BankNamesCarryTheBankScanFlagOfTheScanSettingsReceiver)
{
    core::ScanSet[0].banksel[4] = 0;
    core::ScanSet[1].banksel[4] = 1;
    tables.Bank[4].Name = "Air";
    datCh record(&tables);
    for (uint8_t rx : {0, 1}) {
        sheet::ScanSetReceiver = rx;
        record.Load(sheet::KindBankName, 4);
        EXPECT_EQ(record.BankName, "Air");
        EXPECT_EQ(record.BankSel, rx);
    }
    record.BankSel = 0;
    record.StoreCurrent();
    EXPECT_EQ(core::ScanSet[1].banksel[4], 0);
    // The selector is global and would otherwise carry over into later tests.
    sheet::ScanSetReceiver = 0;
}

TEST_F(datChTest, TheReadOnlyAndEmptyKindsWriteNothing)
{
    cmcEeprom before;
    before.Assign(image);
    datCh record(&image);
    SetChannel(record);
    record.Store(sheet::KindCloneBankSlot, 5);
    record.Store(sheet::KindCloneBandDefault, 0);
    record.Store(sheet::KindNone, 0);       // a record of kind 0
    EXPECT_TRUE(image.IsEqual(before));
    EXPECT_EQ(record.Row(), 0);

    // Loading a bank slot resets the fields that SetChannel filled, so the record compares equal
    // to a new one.
    record.Load(sheet::KindCloneBankSlot, 2099);
    EXPECT_EQ(FieldsOf(0, record), FieldsOf(0, datCh()));
}

// FaultMessageOf returns the text of the fault, so a non-empty result is the proof. The calls
// cover a row one past the end, a negative row, kind 13, a kind that does not belong to the
// record's source, and a record with no source.
TEST_F(datChTest, EntriesOutsideTheirTableAreFatal)
{
    datCh onTables(&tables);
    datCh onImage(&image);
    datCh nowhere;
    EXPECT_NE(FaultMessageOf([&] { onTables.Load(sheet::KindMemCh, 2600); }), "");
    EXPECT_NE(FaultMessageOf([&] { onTables.Load(sheet::KindP25UnitId, -1); }), "");
    EXPECT_NE(FaultMessageOf([&] { onImage.Load(sheet::KindCloneCh, 1100); }), "");
    EXPECT_NE(FaultMessageOf([&] { onImage.Load(sheet::KindCloneBandDefault, 12); }), "");
    EXPECT_NE(FaultMessageOf([&] { onTables.Load(13, 0); }), "");
    EXPECT_NE(FaultMessageOf([&] { onTables.Load(sheet::KindCloneCh, 0); }), "");
    EXPECT_NE(FaultMessageOf([&] { onImage.Store(sheet::KindMemCh, 0); }), "");
    EXPECT_NE(FaultMessageOf([&] { nowhere.Load(sheet::KindSkip, 0); }), "");
}

// The last row is inclusive: 2599 means 2600 rows, which is why loading row 2600 faults. Kinds are
// plain numbers here, so renumbering one to a different range fails the test.
TEST_F(datChTest, RowRangesOfTheKinds)
{
    struct Case {
        int kind;
        int last;
        bool editable;
    };
    const Case cases[] = {{0, 0, false},   {1, 2599, true}, {2, 49, true},  {3, 99, true},  {4, 49, true},
                          {5, 249, true},  {6, 25, false},  {7, 1099, true}, {8, 2099, true}, {9, 49, true},
                          {10, 99, true},  {11, 99, true},  {12, 249, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(sheet::RowsOfKind(c.kind).first, 0) << c.kind;
        EXPECT_EQ(sheet::RowsOfKind(c.kind).last, c.last) << c.kind;
        EXPECT_EQ(sheet::RowsOfKind(c.kind).editable, c.editable) << c.kind;
    }
}

TEST_F(datChTest, AP25IdNameComesFromTheLowestRowInUse)
{
    // FindP25IdName takes no table argument and searches LiveTables, so this global has to be
    // filled, and cleared again at the end.
    memory::ClearTables(memory::LiveTables);
    // Row 3 has the right ID but is not in use, so row 7 wins, ahead of row 200.
    memory::LiveTables.P25Tgid[3] = {0, 100, "unused"};
    memory::LiveTables.P25Tgid[7] = {1, 100, "first"};
    memory::LiveTables.P25Tgid[200] = {1, 100, "later"};
    memory::LiveTables.P25UnitId[1] = {1, 100, "unit"};

    EXPECT_EQ(sheet::FindP25IdName(100, true), "first");
    EXPECT_EQ(sheet::FindP25IdName(100, false), "unit");
    EXPECT_EQ(sheet::FindP25IdName(101, true), "");
    memory::ClearTables(memory::LiveTables);
}

TEST_F(datChTest, ABankedChannelIsOneInUseInABankWithAGoodFrequency)
{
    // A set bit marks a row as empty, so no channel is in use at the first check.
    for (int row = 0; row < ChannelRowCount; ++row)
        image::SetRowBit(image, EmptyBitmap, row, true);
    EXPECT_FALSE(sheet::CloneHasBankedChannel(image));

    datCh record(&image);
    // This is the last row, among the scan edges, so the search has to reach past the ordinary
    // channels. One hertz then decides the result: 3300000000 is rejected and 3299999999 accepted.
    record.Load(sheet::KindCloneCh, 1099);
    record.Used = 1;
    record.Freq = 3300000000u;
    record.BankGroup = 0;
    record.StoreCurrent();
    EXPECT_FALSE(sheet::CloneHasBankedChannel(image));

    record.Freq = 3299999999u;
    record.StoreCurrent();
    EXPECT_TRUE(sheet::CloneHasBankedChannel(image));
}

} // namespace
