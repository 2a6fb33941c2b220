/*
 * Checks how channel lists go to files and come back: the sectioned list files of memory banks and
 * monitor banks, and the CSV file of a single bank. The tests share a fixture with two sets of
 * tables, one filled and one blank. A typical test writes one set or hand-writes the text, reads
 * it into a set, then compares channels and the messages collected on the way. Damage to a memory
 * list runs as a parameterised suite that pairs a change of the text with the expected verdict,
 * messages and first channel. A refused file must leave the tables as they were.
 */
#include "app/memorylists/CsvFields.h"
#include "app/memorylists/McmListFile.h"
#include "app/memorylists/MemChListFile.h"

#include "ListFileFixture.h"
#include "support/FullListTables.h"
#include "support/InterruptedWriter.h"
#include "support/MemoryChannelRecords.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace memorylists_testing {
namespace {

using memory::cmap_eepPc;
using memory::memchtable;

// The 26 columns of a memory list in file order. A blank channel's row is therefore its number and
// 25 commas. FieldOfRow finds the field to replace by its position here, so the order has to match
// RepeaterRow.
const std::string MemHeader =
    "CH No,Name,Sub Name,Frequency,Dup,Offset,Mode,Filter,ATT,TS,SEL,SKIP,TONE,TSQL Frequency,DTCS Code,"
    "DTCS Polarity,Canceller,Canceller Frequency,DV SQL,DV Call Sign,DV CSQL Code,P25 SQL,P25 NAC,P25 TGID,"
    "P25 Unit ID,Remark";

// Starts from a blank channel, so what is not set here keeps the blank defaults; RepeaterRow shows
// some of them as 88.5Hz, 023, 2280Hz and unit ID 1. The channel and RepeaterRow state the same
// data twice and must be changed together, because tests look for the row in written files.
memchtable Repeater()
{
    memchtable c = testing_support::BlankChannel();
    c.Used = 1;
    c.Name = "Local";
    // A sub name fills a fixed width of six with blanks behind it. The padding is not written, so
    // the row holds just LOC.
    c.SubName = {'L', 'O', 'C', ' ', ' ', ' '};
    // Frequency and offset are held in Hz and written in MHz with six decimals: 145500000 becomes
    // 145.500000, and the offset 600000 becomes 0.600000.
    c.Freq = 145500000;
    c.Dup = 2;
    c.Offset = 600000;
    // Mode, filter and step are raw codes: 5 is written as FM, 2 as 15k and 13 as 12.5kHz.
    c.Mode = 5;
    c.Filter = 2;
    c.Ts = 13;
    c.Sel = 1;
    c.ToneType = 1;
    // The file holds the NAC as hexadecimal digits without a prefix, here 293.
    c.Nac = 0x293;
    c.Remark = "Repeater";
    return c;
}

// The text of Repeater() as channel 00 under a decimal point and a comma between fields. A test
// that searches for it needs the file written with those separators and with all the optional
// columns switched on.
const std::string RepeaterRow = "00,Local,LOC,145.500000,DUP+,0.600000,FM,15k,OFF,12.5kHz,ON,OFF,TSQL,88.5Hz,023,"
                                "Normal,OFF,2280Hz,OFF,,0,OFF,293,0,1,Repeater";

// Gives each test its own pair of tables, so a test may overwrite either of them without touching
// the next one.
class ChannelListFileTest : public ListFileFixture {
protected:
    ChannelListFileTest()
    {
        // The filled set serves as the source of exports, and also as the open data that a refused
        // read must not change.
        full = std::make_unique<cmap_eepPc>();
        testing_support::FillFullListTables(*full);
        // A copy of the blank template, so a test can compare against BlankTemplate to show that
        // nothing was read.
        tables = std::make_unique<cmap_eepPc>(memory::BlankTemplate);
    }

    // Every bank of the full tables, written and read back into blank
    // tables; then the read tables written again.
    void ExpectRoundTrip(bool (*write)(const cmap_eepPc&, const std::filesystem::path&,
                                       const memorylists::ListFileContext&),
                         bool (*read)(cmap_eepPc&, const std::filesystem::path&, const memorylists::ListFileContext&))
    {
        // The format comes in as a pair of functions, so one helper serves both list kinds; the
        // caller compares the banks, as only it knows which ones the format carries. A failed
        // ASSERT here leaves the helper but not the calling test.
        ASSERT_TRUE(write(*full, Path("first"), context));
        ASSERT_TRUE(read(*tables, Path("first"), context));
        EXPECT_TRUE(TakeMessages().empty());
        ASSERT_TRUE(write(*tables, Path("second"), context));
        // Comparing bytes also finds a value that the reader takes but alters, since the second
        // file would then differ from the first.
        EXPECT_EQ(Read("second"), Read("first"));
    }

    std::unique_ptr<cmap_eepPc> full;
    std::unique_ptr<cmap_eepPc> tables;
};

TEST_F(ChannelListFileTest, EveryBankComesBackFromItsListFileUnderEitherLocale)
{
    // The separators change as a pair: with a decimal comma, 145,500000 would fall apart into two
    // fields unless the list separator became a semicolon.
    for (auto [decimal, list] : {std::pair{'.', ','}, std::pair{',', ';'}}) {
        UseSeparators(decimal, list);
        ExpectRoundTrip(memorylists::WriteMemChFile, memorylists::ReadMemChFile);
        EXPECT_EQ(tables->Bank, full->Bank);
        ExpectRoundTrip(memorylists::WriteMcmFile, memorylists::ReadMcmFile);
        EXPECT_EQ(tables->McmBank, full->McmBank);
    }
}

TEST_F(ChannelListFileTest, AListFileIsWrittenLineByLineAsTheFormatGivesIt)
{
    tables->Bank[0].Name = "Local";
    tables->Bank[0].ActiveCh = 4;
    tables->Bank[0].Ch[0] = Repeater();
    ASSERT_TRUE(memorylists::WriteMemChFile(*tables, Path("list.mch"), context));
    const std::string text = Read("list.mch");
    // Channel 00 is the repeater and channel 01 is blank, so the expected start covers the head,
    // the bank's keys, the column row, a full row and an empty row. Lines end in CR LF.
    const std::string start = "[Type]\r\nAPP=ZN-DYXVora\r\nAPPVER=2.20-000\r\nDATA=Memory CH\r\nDATAVER=1.00-00\r\n"
                              "[BANK00]\r\nBANKNAME=Local\r\nACTIVECH=4\r\nCSV\r\n" +
                              MemHeader + "\r\n" + RepeaterRow + "\r\n01" + std::string(25, ',') + "\r\n";
    EXPECT_EQ(text.substr(0, start.size()), start);
    // The last of the 26 banks is unnamed and still gets its section with empty or zero keys.
    EXPECT_NE(text.find("\r\n[BANK25]\r\nBANKNAME=\r\nACTIVECH=0\r\nCSV\r\n"), std::string::npos);
    // The head has 5 lines. Each bank has 105: its section line, BANKNAME, ACTIVECH, CSV, the
    // column row and 100 channels, blank ones included. That makes 5 + 26 * 105 = 2735 line ends.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5 + 26 * 105);
    // The first LF has to be the one that follows the first CR, so no bare LF comes before it.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);

    // Switching the three groups off drops their columns from the file altogether instead of
    // leaving them empty.
    context.cancellerColumns = context.dvColumns = context.p25Columns = false;
    ASSERT_TRUE(memorylists::ExportMcmBankCsv(*tables, Path("bank.csv"), 0, context));
    // A monitor bank has no Sub Name, SEL or SKIP column, which leaves 14 columns and so 13 commas
    // in a blank row. Its rows count from 01, not from 00.
    const std::string csv = "CH No,Name,Frequency,Dup,Offset,Mode,Filter,ATT,TS,TONE,TSQL Frequency,DTCS Code,"
                            "DTCS Polarity,Remark\r\n01,,,,,,,,,,,,,\r\n02,,,,,,,,,,,,,\r\n";
    EXPECT_EQ(Read("bank.csv").substr(0, csv.size()), csv);
}

TEST_F(ChannelListFileTest, AHandWrittenListReadsToItsChannels)
{
    // Mixes what a hand-written file may contain: another application name in lower case, a
    // lower-case section with one digit, LF and CR LF line ends, blanks around values, banks out
    // of order and a column row that lists just some of the columns.
    Write("hand.mch", "[Type]\r\nAPP=zn-dyxkest\r\nDATA=Memory CH\r\nDATAVER=1.00-00\r\n"
                      "[bank7]\nBANKNAME=Marine  \nACTIVECH= 16 \nCSV\nCH No,Frequency,Mode,Filter\n16,156.800000,FM,15k\n"
                      "[BANK00]\r\nACTIVECH=x\r\nBANKNAME=Airband\r\nCSV\r\nCH No,Name,Frequency,Mode,Remark\r\n"
                      "00,Tower,118.100000,AM,main\r\n\r\n03,Ground,121.900000,AM,\r\n99\r\n100,x,118.0,AM\r\n"
                      "[BANK05]\r\nBANKNAME=two digits\r\n[BANK5]\r\nBANKNAME=one digit\r\n");
    ASSERT_TRUE(memorylists::ReadMemChFile(*tables, Path("hand.mch"), context));
    // None of the oddities is reported: not the unreadable ACTIVECH, the empty line, the row 99
    // that has nothing but its number, or the row 100 beyond the bank.
    EXPECT_TRUE(TakeMessages().empty());

    memchtable tower = testing_support::BlankChannel();
    tower.Used = 1;
    tower.Name = "Tower";
    tower.Freq = 118100000;
    tower.Mode = 2;
    tower.Remark = "main";
    // Ground differs from Tower in three fields, so a copy keeps the shared ones, mode 2 for AM
    // among them, the same in both.
    memchtable ground = tower;
    ground.Name = "Ground";
    ground.Freq = 121900000;
    ground.Remark = "";
    memchtable marine = testing_support::BlankChannel();
    marine.Used = 1;
    marine.Freq = 156800000;
    marine.Mode = 5;
    marine.Filter = 2;
    EXPECT_EQ(tables->Bank[0].Name, "Airband");
    // ACTIVECH=x is no number and gives 0, while " 16 " in the other bank is read despite its
    // blanks.
    EXPECT_EQ(tables->Bank[0].ActiveCh, 0);
    EXPECT_EQ(tables->Bank[0].Ch[0], tower);
    EXPECT_EQ(tables->Bank[0].Ch[3], ground);
    EXPECT_EQ(tables->Bank[0].Ch[99], testing_support::BlankChannel());
    EXPECT_EQ(tables->Bank[7].Name, "Marine");
    EXPECT_EQ(tables->Bank[7].ActiveCh, 16);
    EXPECT_EQ(tables->Bank[7].Ch[16], marine);
    // Bank 1 has no section in the file and stays equal to the template.
    EXPECT_EQ(tables->Bank[1], memory::BlankTemplate.Bank[1]);
    // [BANK05] and [BANK5] both mean bank 5. The one-digit section, which is also the later one,
    // gives the name.
    EXPECT_EQ(tables->Bank[5].Name, "one digit");
}

TEST_F(ChannelListFileTest, AHandWrittenMonitorListReadsToItsChannels)
{
    // Rows 00 and 26 lie just outside the valid 01 to 25 and are there to be skipped. The Sub
    // Name, SEL and SKIP columns do not belong to a monitor list, so their values must not reach
    // the channels.
    Write("hand.mul", "[Type]\r\nAPP=ZN-DYXVora\r\nDATA=Multi CH Monitor\r\nDATAVER=1.00-00\r\n[BANK09]\r\n"
                      "BANKNAME=Tower\r\nACTIVECH=30\r\nCSV\r\nCH No,Name,Sub Name,Frequency,Mode,Filter,SEL,SKIP\r\n"
                      "00,zero,ZZ,118.1,AM,6k,ON,SKIP\r\n01,first,AB,118.1,AM,6k,ON,PSKIP\r\n25,last,CD,119.1,AM,6k,ON,SKIP\r\n"
                      "26,beyond,EF,120.1,AM,6k,OFF,OFF\r\n");
    ASSERT_TRUE(memorylists::ReadMcmFile(*tables, Path("hand.mul"), context));
    EXPECT_TRUE(TakeMessages().empty());
    memchtable first = testing_support::BlankChannel();
    first.Used = 1;
    first.Name = "first";
    first.Freq = 118100000;
    first.Mode = 2;
    first.Filter = 1;
    memchtable last = first;
    last.Name = "last";
    last.Freq = 119100000;
    const memory::mcmbanktable& bank = tables->McmBank[9];
    EXPECT_EQ(bank.Name, "Tower");
    // ACTIVECH=30 is beyond the 25 channels of a monitor bank and falls back to 0 without a
    // message.
    EXPECT_EQ(bank.ActiveCh, 0);
    // Row numbers are one above the index: row 01 lands in Ch[0] and row 25 in Ch[24].
    EXPECT_EQ(bank.Ch[0], first);
    EXPECT_EQ(bank.Ch[24], last);
    for (size_t c = 1; c < 24; ++c)
        EXPECT_EQ(bank.Ch[c], testing_support::BlankChannel()) << c;
}

// Texts that end in a blank once cleaned as validation cleans them, unless
// the blanks are trimmed last: the bank name and a channel's name and remark
// cut at 64 bytes on a blank, and a blank before a control character.
TEST_F(ChannelListFileTest, AMonitorListReadAndSavedTwiceGivesTheSameFile)
{
    // The blank is byte 64, so the cut at 64 bytes leaves 63 letters and a blank, and trimming
    // then leaves the 63 letters expected below.
    const std::string cutOnABlank = std::string(63, 'N') + " and more";
    const std::string blankBeforeAControl = "Tower \x01";
    Write("hand.mul", "[Type]\r\nAPP=ZN-DYXVora\r\nDATA=Multi CH Monitor\r\nDATAVER=1.00-00\r\n"
                      "[BANK00]\r\nBANKNAME=" + cutOnABlank + "\r\nACTIVECH=0\r\nCSV\r\nCH No,Name,Frequency,Mode,Remark\r\n"
                      "01," + cutOnABlank + ",118.1,AM," + blankBeforeAControl + "\r\n"
                      "[BANK01]\r\nBANKNAME=" + blankBeforeAControl + "\r\nACTIVECH=0\r\nCSV\r\nCH No,Name,Frequency,Mode,Remark\r\n"
                      "01," + blankBeforeAControl + ",118.1,AM," + cutOnABlank + "\r\n");
    // The tables go through two reads and two writes. If the first read kept a blank at the end,
    // the first file would hold it, the second read could drop it, and the two files would differ.
    ASSERT_TRUE(memorylists::ReadMcmFile(*tables, Path("hand.mul"), context));
    ASSERT_TRUE(memorylists::WriteMcmFile(*tables, Path("first.mul"), context));
    ASSERT_TRUE(memorylists::ReadMcmFile(*tables, Path("first.mul"), context));
    ASSERT_TRUE(memorylists::WriteMcmFile(*tables, Path("second.mul"), context));

    EXPECT_EQ(Read("second.mul"), Read("first.mul"));
    EXPECT_EQ(tables->McmBank[0].Name, std::string(63, 'N'));
    EXPECT_EQ(tables->McmBank[0].Ch[0].Name, std::string(63, 'N'));
    EXPECT_EQ(tables->McmBank[0].Ch[0].Remark, "Tower");
    EXPECT_EQ(tables->McmBank[1].Name, "Tower");
}

// A damaged copy of a written list and what reading it gives.
struct DamageCase {
    const char* name;
    // Takes the text of the intact written list and returns the text to read in its place.
    std::function<std::string(std::string)> damage;
    bool accepted;
    // The exact messages expected, in order; an empty list means the damage passes unreported.
    std::vector<std::string> messages;
    // Checks the tables read (only for a file that was accepted).
    std::function<void(const cmap_eepPc&)> check;
};
using testing_support::PrintTo;

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text, so a replacement may contain what it replaces:
    // ACTIVECH=0 becomes COLOUR=red, a line end and ACTIVECH=0 again, which would otherwise match
    // forever. An empty search text would never end the loop.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The list as the other locale writes it: ';' between fields, ',' as the
// decimal mark (the literal versions keep their points).
std::string OtherLocale(std::string text)
{
    // Commas must become semicolons before points become commas; the other way round, the new
    // decimal commas would turn into semicolons too.
    text = ReplaceAll(ReplaceAll(text, ",", ";"), ".", ",");
    return ReplaceAll(ReplaceAll(text, "2,20-000", "2.20-000"), "1,00-00", "1.00-00");
}

// The list with one field of the repeater's row replaced.
std::function<std::string(std::string)> FieldOfRow(const std::string& column, const std::string& value)
{
    // Captures copies, because the returned function runs long after the arguments are gone. The
    // column has to be one of MemHeader's names, as the index is used unchecked. For ATT and
    // "maybe", the part "15k,OFF," of the row becomes "15k,maybe,".
    return [column, value](std::string text) {
        const auto header = memorylists::SplitCsvRow(MemHeader, ',');
        const int index = memorylists::FindCsvColumn(header, column);
        auto fields = memorylists::SplitCsvRow(RepeaterRow, ',');
        fields[static_cast<std::size_t>(index)] = value;
        std::string row;
        for (const std::string& field : fields)
            row += (row.empty() ? "" : ",") + field;
        // The whole row is the search text, so the same value in another row, such as another OFF,
        // stays as it is.
        return ReplaceAll(text, RepeaterRow, row);
    };
}

void KeepsOnlyTheRepeater(const cmap_eepPc& tables)
{
    EXPECT_EQ(tables.Bank[0].Ch[0], Repeater());
}

// The change is applied to the expected channel, not to the tables: a case states how the result
// differs from the intact repeater.
std::function<void(const cmap_eepPc&)> RepeaterWith(std::function<void(memchtable&)> change)
{
    return [change](const cmap_eepPc& tables) {
        memchtable expected = Repeater();
        change(expected);
        EXPECT_EQ(tables.Bank[0].Ch[0], expected);
    };
}

void RepeaterBlank(const cmap_eepPc& tables)
{
    EXPECT_EQ(tables.Bank[0].Ch[0], testing_support::BlankChannel());
}

std::vector<DamageCase> DamageCases()
{
    const std::vector<std::string> none;
    // Refused as a whole: no usable head, another DATA or DATAVER value, or no CH No column. The
    // binary text is given with its length, since a plain C string would end at its first NUL.
    const std::vector<std::string> format{FormatError};
    // A channel whose frequency or mode cannot be read is blanked as a whole and reported. The cut
    // inside a bank keeps 30 characters of the row, up to "DUP+,0", so the mode is missing and the
    // same rule applies.
    const std::vector<std::string> blank{ReadAsBlank};
    // Other unreadable fields fall back one by one and the channel survives. Where the fallback
    // equals the repeater's own value, as with OFF for ATT or 1 for the unit ID, the case expects
    // the repeater unchanged and the message alone shows the correction.
    const std::vector<std::string> corrected{Corrected};
    // Empty is not the same as unreadable: an empty ATT, SEL or polarity reads as 1 without a
    // message, while an unknown word gives 0 and a message. An unreadable offset becomes 0
    // silently. A missing bank section is accepted too and leaves that bank blank.
    return {
        {"Empty", [](std::string) { return std::string(); }, false, format, nullptr},
        {"Binary", [](std::string) { return std::string("\x7f" "ELF\0\1\2\x90\xff\r\n\0[", 12); }, false, format, nullptr},
        {"CutInTheHead", [](std::string t) { return t.substr(0, t.find("DATA=")); }, false, format, nullptr},
        {"CutInABank", [](std::string t) { return t.substr(0, t.find(RepeaterRow) + 30); }, true, blank,
         RepeaterBlank},
        {"MissingBankSection", [](std::string t) { return ReplaceAll(t, "[BANK00]", "[OTHER]"); }, true, none,
         RepeaterBlank},
        {"UnknownKey", [](std::string t) { return ReplaceAll(t, "ACTIVECH=0", "COLOUR=red\r\nACTIVECH=0"); }, true, none,
         KeepsOnlyTheRepeater},
        {"OtherModel", [](std::string t) { return ReplaceAll(t, "ZN-DYXVora", "ZN-DYXKest"); }, true, none,
         KeepsOnlyTheRepeater},
        {"MonitorList", [](std::string t) { return ReplaceAll(t, "Memory CH", "Multi CH Monitor"); }, false, format,
         nullptr},
        {"OtherDataVersion", [](std::string t) { return ReplaceAll(t, "1.00-00", "2.00-00"); }, false, format, nullptr},
        {"NoChannelNumberColumn", [](std::string t) { return ReplaceAll(t, "CH No,", "Channel,"); }, false, format,
         nullptr},
        {"OtherListSeparator", OtherLocale, true, none, KeepsOnlyTheRepeater},
        {"LfLineEnds", [](std::string t) { return ReplaceAll(t, "\r\n", "\n"); }, true, none, KeepsOnlyTheRepeater},
        {"CrLineEnds", [](std::string t) { return ReplaceAll(t, "\r\n", "\r"); }, true, none, KeepsOnlyTheRepeater},
        {"NoLastLineEnd", [](std::string t) { return t.substr(0, t.size() - 2); }, true, none, KeepsOnlyTheRepeater},
        {"OverlongName", FieldOfRow("Name", std::string(70, 'n')), true, corrected,
         RepeaterWith([](memchtable& c) { c.Name = std::string(64, 'n'); })},
        {"BadFrequency", FieldOfRow("Frequency", "145.5.0"), true, blank, RepeaterBlank},
        {"BadMode", FieldOfRow("Mode", "XM"), true, blank, RepeaterBlank},
        {"BadDup", FieldOfRow("Dup", "UP"), true, corrected, RepeaterWith([](memchtable& c) { c.Dup = 0; })},
        {"BadOffset", FieldOfRow("Offset", "x"), true, none, RepeaterWith([](memchtable& c) { c.Offset = 0; })},
        {"BadFilter", FieldOfRow("Filter", "9k"), true, corrected, RepeaterWith([](memchtable& c) { c.Filter = 2; })},
        {"BadAtt", FieldOfRow("ATT", "maybe"), true, corrected, KeepsOnlyTheRepeater},
        {"EmptyAtt", FieldOfRow("ATT", ""), true, none, RepeaterWith([](memchtable& c) { c.Att = 1; })},
        {"BadStep", FieldOfRow("TS", "7kHz"), true, corrected, RepeaterWith([](memchtable& c) { c.Ts = 15; })},
        {"EmptySel", FieldOfRow("SEL", ""), true, none, KeepsOnlyTheRepeater},
        {"BadSel", FieldOfRow("SEL", "yes"), true, corrected, RepeaterWith([](memchtable& c) { c.Sel = 0; })},
        {"BadSkip", FieldOfRow("SKIP", "x"), true, corrected, KeepsOnlyTheRepeater},
        {"BadTone", FieldOfRow("TONE", "x"), true, corrected, RepeaterWith([](memchtable& c) { c.ToneType = 0; })},
        {"BadTsqlFrequency", FieldOfRow("TSQL Frequency", "x"), true, corrected, KeepsOnlyTheRepeater},
        {"BadDtcsCode", FieldOfRow("DTCS Code", "x"), true, corrected, KeepsOnlyTheRepeater},
        {"EmptyPolarity", FieldOfRow("DTCS Polarity", ""), true, none, RepeaterWith([](memchtable& c) { c.DtcsP = 1; })},
        {"BadPolarity", FieldOfRow("DTCS Polarity", "inverted"), true, corrected, KeepsOnlyTheRepeater},
        {"BadCanceller", FieldOfRow("Canceller", "x"), true, corrected, KeepsOnlyTheRepeater},
        {"BadCancellerFrequency", FieldOfRow("Canceller Frequency", "x"), true, corrected, KeepsOnlyTheRepeater},
        {"BadDvSql", FieldOfRow("DV SQL", "x"), true, corrected, KeepsOnlyTheRepeater},
        {"BadCsqlCode", FieldOfRow("DV CSQL Code", "x"), true, corrected, KeepsOnlyTheRepeater},
        {"BadP25Sql", FieldOfRow("P25 SQL", "x"), true, corrected, KeepsOnlyTheRepeater},
        {"BadNac", FieldOfRow("P25 NAC", "XYZ"), true, corrected, RepeaterWith([](memchtable& c) { c.Nac = 0; })},
        {"BadTgid", FieldOfRow("P25 TGID", "x"), true, corrected, KeepsOnlyTheRepeater},
        {"BadUnitId", FieldOfRow("P25 Unit ID", "0"), true, corrected, KeepsOnlyTheRepeater},
    };
}

class DamagedMemChFile : public ChannelListFileTest, public ::testing::WithParamInterface<DamageCase> {};

// Writes an intact list, damages its text and reads it over tables that are already filled, so
// both leftovers after an accepted read and changes after a refused one would show.
TEST_P(DamagedMemChFile, IsReadAsTheFormatSaysOrRefusedWithTheTablesAsTheyWere)
{
    tables->Bank[0].Ch[0] = Repeater();
    ASSERT_TRUE(memorylists::WriteMemChFile(*tables, Path("list.mch"), context));
    Write("list.mch", GetParam().damage(Read("list.mch")));

    // What the user had open before.
    cmap_eepPc& live = *full;
    // Copied before the read, as the read works directly on the live tables.
    const auto before = std::make_unique<cmap_eepPc>(live);
    EXPECT_EQ(memorylists::ReadMemChFile(live, Path("list.mch"), context), GetParam().accepted);
    EXPECT_EQ(TakeMessages(), GetParam().messages);
    if (GetParam().accepted)
        GetParam().check(live);
    else
        EXPECT_EQ(live.Bank, before->Bank);
}
// gtest accepts just unique parameter names made of letters, digits and underscores, and the case
// names keep to that.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedMemChFile, ::testing::ValuesIn(DamageCases()), testing_support::CaseName());

TEST_F(ChannelListFileTest, ADamagedMonitorListIsReadAsTheFormatSaysOrRefused)
{
    // A monitor list carries neither sub name nor SEL, so both are cleared first; otherwise the
    // channel read back could not equal this one.
    memchtable monitor = Repeater();
    monitor.SubName.fill(' ');
    monitor.Sel = 0;
    tables->McmBank[0].Ch[0] = monitor;
    ASSERT_TRUE(memorylists::WriteMcmFile(*tables, Path("list.mul"), context));
    const std::string good = Read("list.mul");
    const std::string row = "01,Local,145.500000";
    // Guards the cut below: if the row were not found, adding 12 to npos would wrap around and cut
    // the file in its first line.
    ASSERT_NE(good.find(row), std::string::npos);

    struct Damage {
        std::string text;
        bool accepted;
        std::vector<std::string> messages;
        // Whether the first channel still equals the monitor channel after an accepted read; false
        // expects a blank one. Not used for a refused file.
        bool monitorKept;
    };
    // Twelve characters of the row are "01,Local,145", which ends before the mode, so the channel
    // reads as blank. [BANK99] names no bank, so bank 00 counts as missing and comes out blank.
    const Damage damages[] = {
        {"", false, {FormatError}, false},
        {good.substr(0, good.find("DATAVER")), false, {FormatError}, false},
        {ReplaceAll(good, "Multi CH Monitor", "Memory CH"), false, {FormatError}, false},
        {ReplaceAll(good, "CH No,", "No,"), false, {FormatError}, false},
        {good.substr(0, good.find(row) + 12), true, {ReadAsBlank}, false},
        {ReplaceAll(good, "[BANK00]", "[BANK99]"), true, {}, false},
        {OtherLocale(good), true, {}, true},
        {ReplaceAll(good, "\r\n", "\n"), true, {}, true},
        {good.substr(0, good.size() - 2), true, {}, true},
        {ReplaceAll(good, "15k,OFF,", "15k,maybe,"), true, {Corrected}, true},
    };
    for (const Damage& damage : damages) {
        Write("damaged.mul", damage.text);
        // Taken anew in each round, because accepted files change the tables that the next round
        // starts from.
        const auto before = std::make_unique<cmap_eepPc>(*full);
        EXPECT_EQ(memorylists::ReadMcmFile(*full, Path("damaged.mul"), context), damage.accepted) << damage.text;
        EXPECT_EQ(TakeMessages(), damage.messages) << damage.text;
        if (!damage.accepted)
            EXPECT_EQ(full->McmBank, before->McmBank);
        else if (damage.monitorKept)
            EXPECT_EQ(full->McmBank[0].Ch[0], monitor) << damage.text;
        else
            EXPECT_EQ(full->McmBank[0].Ch[0], testing_support::BlankChannel()) << damage.text;
        // A monitor list must leave the memory banks alone, whether it is accepted or refused.
        EXPECT_EQ(full->Bank, before->Bank);
    }
}

TEST_F(ChannelListFileTest, AFileThatCannotBeReadIsReportedAndChangesNothing)
{
    // A list file that cannot be read has no head: a format error. A bank
    // CSV file has no head to miss: the file could not be opened.
    const auto before = std::make_unique<cmap_eepPc>(*full);
    EXPECT_FALSE(memorylists::ReadMemChFile(*full, Path("absent.mch"), context));
    EXPECT_FALSE(memorylists::ReadMcmFile(*full, Path("absent.mul"), context));
    EXPECT_EQ(TakeMessages(), std::vector<std::string>(2, FormatError));
    EXPECT_FALSE(memorylists::ImportMemBankCsv(*full, Path("absent.csv"), 3, context));
    EXPECT_FALSE(memorylists::ImportMcmBankCsv(*full, Path("absent.csv"), 3, context));
    // Exactly two messages again: taking the messages above also cleared them.
    EXPECT_EQ(TakeMessages(), std::vector<std::string>(2, FileOpenError));
    EXPECT_EQ(full->Bank, before->Bank);
    EXPECT_EQ(full->McmBank, before->McmBank);
}

// ATT, SEL and DTCS polarity left empty read as on (reverse) unreported;
// a word none of them knows reads as off (normal), counted.
TEST_F(ChannelListFileTest, EmptyTwoStateFieldsReadAsOnAndUnknownWordsAsOff)
{
    struct FieldCase {
        std::string file;
        std::vector<std::string> messages;
        // ATT, SEL and DTCS polarity of channels 00, 01 and 02.
        std::vector<std::array<uint8_t, 3>> fields;
    };
    // The second file expects a single Corrected message although three fields of its channel fall
    // back.
    const FieldCase cases[] = {
        {"empty-fields.mch", {}, {{1, 1, 1}, {1, 1, 1}, {0, 0, 0}}},
        {"unreadable-fields.mch", {Corrected}, {{0, 0, 0}}},
    };
    for (const FieldCase& c : cases) {
        ASSERT_TRUE(memorylists::ReadMemChFile(*tables, Fixture(c.file), context)) << c.file;
        EXPECT_EQ(TakeMessages(), c.messages) << c.file;
        for (std::size_t ch = 0; ch < c.fields.size(); ++ch) {
            const memchtable& channel = tables->Bank[0].Ch[ch];
            // Tells a channel that was read from one left blank, whose fields might match the
            // expected ones by chance.
            EXPECT_EQ(channel.Used, 1) << c.file << ch;
            EXPECT_EQ((std::array<uint8_t, 3>{channel.Att, channel.Sel, channel.DtcsP}), c.fields[ch]) << c.file << ch;
        }
    }
}

TEST_F(ChannelListFileTest, AWriteThatFailsIsReportedAndLeavesTheOldFile)
{
    // An ordinary file stands where the path needs a folder, so nothing below it can be created.
    Write("blocker", "old");
    EXPECT_FALSE(memorylists::WriteMemChFile(*full, Path("blocker") / "list.mch", context));
    EXPECT_FALSE(memorylists::ExportMemBankCsv(*full, Path("blocker") / "bank.csv", 0, context));
    EXPECT_FALSE(memorylists::WriteMcmFile(*full, Path("blocker") / "list.mul", context));
    EXPECT_EQ(TakeMessages(), std::vector<std::string>(3, FileOpenError));
    EXPECT_EQ(Read("blocker"), "old");

    Write("list.mch", "the old list");
    ASSERT_TRUE(memorylists::WriteMemChFile(*full, Path("list.mch"), context));
    EXPECT_EQ(Read("list.mch").substr(0, 8), "[Type]\r\n");
    // Two entries remain, blocker and list.mch, so the successful save left no temporary file
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
}

// Saves killed in the middle leave their temporary files beside the list
// and the bank file; the next save in that folder removes them.
TEST_F(ChannelListFileTest, ASaveRemovesWhatKilledSavesLeftInItsFolder)
{
    std::vector<std::filesystem::path> leftovers;
    for (const char* name : {"list.mul", "bank.csv"}) {
        testing_support::InterruptedWriter killed(Path(name), std::string(256 * 1024, 'x'));
        ASSERT_TRUE(killed.Stopped()) << name;
        killed.Kill();
        ASSERT_EQ(killed.TemporaryFiles().size(), 1u) << name;
        // The path is copied out, as the writer object ends with each turn of the loop.
        leftovers.push_back(killed.TemporaryFiles().front());
    }

    // Saves list.mul alone, yet the leftover of bank.csv in the same folder has to go as well.
    ASSERT_TRUE(memorylists::WriteMcmFile(*full, Path("list.mul"), context));

    for (const std::filesystem::path& leftover : leftovers)
        EXPECT_FALSE(std::filesystem::exists(leftover)) << leftover;
    EXPECT_EQ(Read("list.mul").substr(0, 8), "[Type]\r\n");
}

TEST_F(ChannelListFileTest, ABankCsvMovesEveryChannelToAnotherBank)
{
    ASSERT_TRUE(memorylists::ExportMemBankCsv(*full, Path("bank.csv"), 3, context));
    // The preset name and last channel show what an import replaces: the channels all come from
    // the file, while the name stays, as a bank CSV has none.
    tables->Bank[7].Name = "kept";
    tables->Bank[7].Ch[99] = Repeater();
    ASSERT_TRUE(memorylists::ImportMemBankCsv(*tables, Path("bank.csv"), 7, context));
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(tables->Bank[7].Ch, full->Bank[3].Ch);
    EXPECT_EQ(tables->Bank[7].Name, "kept");

    // Into a monitor bank: rows 01..25 fill it, without sub name, SEL or SKIP.
    ASSERT_TRUE(memorylists::ImportMcmBankCsv(*tables, Path("bank.csv"), 2, context));
    for (size_t c = 0; c < memory::McmChPerBank; ++c) {
        // Index 0 takes row 01, hence c + 1; row 00 and the rows above 25 have no place in a
        // monitor bank.
        memchtable expected = full->Bank[3].Ch[c + 1];
        expected.SubName.fill(' ');
        expected.Sel = 0;
        expected.Skip = 0;
        EXPECT_EQ(tables->McmBank[2].Ch[c], expected) << c;
    }
}

TEST_F(ChannelListFileTest, ABankCsvWithoutAChannelNumberColumnIsRefused)
{
    Write("bank.csv", "Channel,Frequency\r\n00,145.000000\r\n");
    // A file that exists but is empty counts as a format error, unlike an absent one, which is
    // reported as a file that could not be opened.
    Write("empty.csv", "");
    const auto before = std::make_unique<cmap_eepPc>(*full);
    EXPECT_FALSE(memorylists::ImportMemBankCsv(*full, Path("bank.csv"), 0, context));
    EXPECT_FALSE(memorylists::ImportMcmBankCsv(*full, Path("empty.csv"), 0, context));
    EXPECT_EQ(TakeMessages(), std::vector<std::string>(2, FormatError));
    EXPECT_EQ(full->Bank, before->Bank);
    EXPECT_EQ(full->McmBank, before->McmBank);
}

TEST_F(ChannelListFileTest, OlderCancellerTonesAreKeptOnlyWithoutACancellerColumn)
{
    Write("old.csv", "CH No,Frequency,Mode,Filter,TONE\r\n00,145.000000,FM,15k,MSK\r\n");
    Write("new.csv", "CH No,Frequency,Mode,Filter,TONE,Canceller\r\n00,145.000000,FM,15k,MSK,OFF\r\n");
    ASSERT_TRUE(memorylists::ImportMemBankCsv(*tables, Path("old.csv"), 0, context));
    // Without a Canceller column, MSK under TONE is taken as an older canceller setting: it moves
    // to Canceller as 1 and the tone type becomes 0.
    EXPECT_EQ(tables->Bank[0].Ch[0].Canceller, 1);
    EXPECT_EQ(tables->Bank[0].Ch[0].ToneType, 0);
    EXPECT_TRUE(TakeMessages().empty());
    ASSERT_TRUE(memorylists::ImportMemBankCsv(*tables, Path("new.csv"), 0, context));
    // With the column present, its OFF decides. MSK is then an unknown tone word, which accounts
    // for the one correction.
    EXPECT_EQ(tables->Bank[0].Ch[0].Canceller, 0);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{Corrected});
}

TEST_F(ChannelListFileTest, MonitorListsAndMemoryListsAreNotMistakenForEachOther)
{
    ASSERT_TRUE(memorylists::WriteMemChFile(*full, Path("list.mch"), context));
    ASSERT_TRUE(memorylists::WriteMcmFile(*full, Path("list.mul"), context));
    // The refusal rests on the DATA line in the head; the MonitorList damage case changes that
    // line alone and is refused as well.
    EXPECT_FALSE(memorylists::ReadMcmFile(*tables, Path("list.mch"), context));
    EXPECT_FALSE(memorylists::ReadMemChFile(*tables, Path("list.mul"), context));
    EXPECT_EQ(TakeMessages(), std::vector<std::string>(2, FormatError));
    EXPECT_EQ(tables->Bank, memory::BlankTemplate.Bank);
    EXPECT_EQ(tables->McmBank, memory::BlankTemplate.McmBank);
}

} // namespace
} // namespace memorylists_testing
