/*
 * Checks the CSV export and import of the Scan, Skip and Auto tables. Tests export full or a few
 * set entries, or write CSV text by hand, import it, and compare the tables and the recorded
 * message boxes with what is expected. Columns are found by name, and trouble is graded: an
 * unreadable setting may be corrected, an entry lacking something it needs turns blank, and a file
 * without a No column is refused with the tables unchanged.
 */
#include "app/memorylists/RangeCsvFiles.h"

#include "ListFileFixture.h"
#include "support/FullListTables.h"

#include <gtest/gtest.h>

#include <memory>

namespace memorylists_testing {
namespace {

using memory::cmap_eepPc;

class RangeCsvFilesTest : public ListFileFixture {
protected:
    RangeCsvFilesTest()
    {
        testing_support::FillFullListTables(*full);
    }

    std::unique_ptr<cmap_eepPc> full = std::make_unique<cmap_eepPc>();
    // Copied after the base constructor has filled BlankTemplate, so each test starts from blank
    // entries rather than zeroed ones.
    std::unique_ptr<cmap_eepPc> tables = std::make_unique<cmap_eepPc>(memory::BlankTemplate);
};

TEST_F(RangeCsvFilesTest, EveryTableComesBackFromItsFileUnderEitherLocale)
{
    // Decimal and list separator differ in each pair; otherwise a frequency such as 118,000000
    // would itself contain the list separator.
    for (auto [decimal, list] : {std::pair{'.', ','}, std::pair{',', ';'}}) {
        UseSeparators(decimal, list);
        ASSERT_TRUE(memorylists::ExportProgScanCsv(*full, Path("scan.csv"), context));
        ASSERT_TRUE(memorylists::ExportSkipCsv(*full, Path("skip.csv"), context));
        ASSERT_TRUE(memorylists::ExportAutoModeCsv(*full, Path("auto.csv"), context));
        ASSERT_TRUE(memorylists::ImportProgScanCsv(*tables, Path("scan.csv"), context));
        ASSERT_TRUE(memorylists::ImportSkipCsv(*tables, Path("skip.csv"), context));
        ASSERT_TRUE(memorylists::ImportAutoModeCsv(*tables, Path("auto.csv"), context));
        EXPECT_TRUE(TakeMessages().empty());
        EXPECT_EQ(tables->Scan, full->Scan);
        EXPECT_EQ(tables->Skip, full->Skip);
        EXPECT_EQ(tables->Auto, full->Auto);
        // Exporting the imported Auto table must repeat the file byte for byte, so no value may be
        // rounded on its way through the text.
        ASSERT_TRUE(memorylists::ExportAutoModeCsv(*tables, Path("again.csv"), context));
        EXPECT_EQ(Read("again.csv"), Read("auto.csv"));
    }
}

TEST_F(RangeCsvFilesTest, FilesAreWrittenAsTheFormatGivesThem)
{
    // Edges are held in Hz and written in MHz with six decimals; the last value, 2, is written as
    // '-' under ATT.
    tables->Scan[0] = {1, "Air", 118000000, 137000000, 2};
    // The struct's order differs from the file's: after the edges come mode 6 (WFM), step 18
    // (50kHz), filter 4 (230k), offset 0 and user step 12500, written in kHz as 12.500.
    tables->Auto[1] = {1, "Broadcast", 76000000, 108000000, 6, 18, 4, 0, 12500};
    ASSERT_TRUE(memorylists::ExportProgScanCsv(*tables, Path("scan.csv"), context));
    ASSERT_TRUE(memorylists::ExportAutoModeCsv(*tables, Path("auto.csv"), context));
    const std::string scan = Read("scan.csv");
    const std::string scanStart = "No,Name,Frequency Low,Frequency High,ATT\r\n00,Air,118.000000,137.000000,-\r\n"
                                  "01,,,,\r\n02,,,,\r\n";
    EXPECT_EQ(scan.substr(0, scanStart.size()), scanStart);
    // A header and rows 00 to 49 make 51 lines, because unused entries get a row too.
    EXPECT_EQ(std::count(scan.begin(), scan.end(), '\n'), 51);
    const std::string autoStart = "No,Name,Frequency Low,Frequency High,Offset,Mode,Filter,TS,User TS\r\n"
                                  "00,,,,,,,,\r\n01,Broadcast,76.000000,108.000000,0.000000,WFM,230k,50kHz,12.500\r\n";
    EXPECT_EQ(Read("auto.csv").substr(0, autoStart.size()), autoStart);
}

TEST_F(RangeCsvFilesTest, HandWrittenFilesReadByTheirColumnNames)
{
    // Semicolons are accepted although the context says ',', and both 118,000000 and 10.0 read as
    // decimals. The unknown Colour column is ignored. Row 50 lies past the last entry, 49, and is
    // passed over without a message.
    Write("scan.csv", "ATT;frequency high;No;Frequency Low;Name;Colour\n-;137,000000;00;118,000000;Air;red\n"
                      "on;20.0;5;10.0;;\n;;07;;x\n\n-;1;50;1;1");
    Write("skip.csv", "No,Frequency Low,Frequency High,Enable\r\n03,100.0,101.0,\r\n04,100.0,,ON\r\n");
    Write("auto.csv", "No,Frequency Low,Frequency High,User TS,Mode\r\n09,1.0,2.0,12.5,USB");
    // Entry 7 starts in use, so row 07 has to blank it. With both edges empty the row counts as
    // unused and is not reported.
    tables->Scan[7] = {1, "old", 1000000, 2000000, 0};
    ASSERT_TRUE(memorylists::ImportProgScanCsv(*tables, Path("scan.csv"), context));
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(tables->Scan[0], (memory::scantable{1, "Air", 118000000, 137000000, 2}));
    EXPECT_EQ(tables->Scan[5], (memory::scantable{1, "", 10000000, 20000000, 1}));
    EXPECT_EQ(tables->Scan[7], memory::BlankTemplate.Scan[0]);

    // An empty Enable enables; an entry without its high edge comes back
    // blank.
    ASSERT_TRUE(memorylists::ImportSkipCsv(*tables, Path("skip.csv"), context));
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{ReadAsBlank});
    EXPECT_EQ(tables->Skip[3], (memory::skiptable{1, "", 100000000, 101000000, 1}));
    EXPECT_EQ(tables->Skip[4], memory::BlankTemplate.Skip[0]);

    ASSERT_TRUE(memorylists::ImportAutoModeCsv(*tables, Path("auto.csv"), context));
    // Columns missing from the file take the blank entry's values: step 15, filter 0 and offset 0.
    // USB reads as mode 1 and 12.5 kHz as 12500.
    EXPECT_EQ(tables->Auto[9], (memory::autotable{1, "", 1000000, 2000000, 1, 15, 0, 0, 12500}));
}

// A skip range whose Enable is left empty is enabled unreported; one whose
// Enable is a word neither name reads as disabled, counted.
TEST_F(RangeCsvFilesTest, AnEmptyEnableEnablesAndAnUnknownWordDisables)
{
    ASSERT_TRUE(memorylists::ImportSkipCsv(*tables, Fixture("empty-enable.csv"), context));
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(tables->Skip[0], (memory::skiptable{1, "Empty", 100000000, 101000000, 1}));
    EXPECT_EQ(tables->Skip[1], (memory::skiptable{1, "Off", 102000000, 103000000, 0}));

    ASSERT_TRUE(memorylists::ImportSkipCsv(*tables, Fixture("unreadable-enable.csv"), context));
    // The message is Corrected and not ReadAsBlank because the entry stays in use with its name
    // and edges; just its enable value becomes 0.
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{Corrected});
    EXPECT_EQ(tables->Skip[0], (memory::skiptable{1, "Unknown", 100000000, 101000000, 0}));
}

TEST_F(RangeCsvFilesTest, AnAutoModeFileWithoutModesBlanksItsEntries)
{
    Write("auto.csv", "No,Frequency Low,Frequency High\r\n00,1.0,2.0\r\n");
    ASSERT_TRUE(memorylists::ImportAutoModeCsv(*tables, Path("auto.csv"), context));
    // Both edges are valid, yet the entry is blanked: a missing Mode has no default to fall back
    // on, unlike a missing TS or Filter.
    EXPECT_EQ(tables->Auto[0], memory::BlankTemplate.Auto[0]);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{ReadAsBlank});
}

TEST_F(RangeCsvFilesTest, AFileThatCannotBeReadOrHasNoNumberColumnIsRefused)
{
    Write("nonumber.csv", "Index,Frequency Low\r\n00,1.0\r\n");
    Write("empty.csv", "");
    Write("binary.csv", std::string("\0\1\2,\xff\r\n\x80", 9));
    // A regular file that is used below as if it were a folder, so the export path cannot be
    // created.
    Write("blocker", "");
    const auto before = std::make_unique<cmap_eepPc>(*full);
    EXPECT_FALSE(memorylists::ImportProgScanCsv(*full, Path("absent.csv"), context));
    // A file that cannot be opened gives FileOpenError; one that opens but has no usable header
    // gives FormatError.
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{FileOpenError});
    for (const char* name : {"nonumber.csv", "empty.csv", "binary.csv"}) {
        EXPECT_FALSE(memorylists::ImportProgScanCsv(*full, Path(name), context));
        EXPECT_FALSE(memorylists::ImportSkipCsv(*full, Path(name), context));
        EXPECT_FALSE(memorylists::ImportAutoModeCsv(*full, Path(name), context));
        // One message from each of the three importers.
        EXPECT_EQ(TakeMessages(), std::vector<std::string>(3, FormatError)) << name;
    }
    EXPECT_EQ(full->Scan, before->Scan);
    EXPECT_EQ(full->Skip, before->Skip);
    EXPECT_EQ(full->Auto, before->Auto);
    EXPECT_FALSE(memorylists::ExportSkipCsv(*full, Path("blocker") / "skip.csv", context));
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{FileOpenError});
}

} // namespace
} // namespace memorylists_testing
