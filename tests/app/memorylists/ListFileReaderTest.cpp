/*
 * Checks how list files are split into lines, searched by section and key, and cut into CSV
 * fields. The earlier tests hand bytes to Loaded, which writes them to disk and gives back a
 * loaded cmcLoadFile. That object keeps a current line and a section mark which decide where the
 * next search begins, so calls on one file depend on the calls before them. The later tests need
 * no file and call the CSV helpers and the import report directly.
 */
#include "app/memorylists/CsvFields.h"
#include "app/memorylists/cmcLoadFile.h"

#include "ListFileFixture.h"

#include <gtest/gtest.h>

namespace memorylists_testing {
namespace {

using memorylists::cmcLoadFile;
using memorylists::CsvRow;
using memorylists::SplitCsvRow;

class ListFileReaderTest : public ListFileFixture {
protected:
    // Each call overwrites the same list.txt, so the disk holds the bytes of the latest call.
    // Load's result is dropped here; a test that needs it asks Opened() or loads again.
    cmcLoadFile Loaded(const std::string& bytes)
    {
        cmcLoadFile file;
        file.Load(Write("list.txt", bytes));
        return file;
    }
};

TEST_F(ListFileReaderTest, LinesEndWithCrLfLfOrCrAndTheLastNeedsNoEnd)
{
    // The \r\n pair counts as one line end, so the empty line at index 4 comes from the doubled
    // \r\n after "four".
    cmcLoadFile file = Loaded("one\r\ntwo\nthree\rfour\r\n\r\nlast");
    EXPECT_TRUE(file.Opened());
    ASSERT_EQ(file.LineCount(), 6);
    EXPECT_EQ(file.LineAt(3), "four");
    EXPECT_EQ(file.LineAt(4), "");
    EXPECT_EQ(file.LineAt(5), "last");
    EXPECT_EQ(file.LineAt(6), "");

    // The empty list.txt exists, yet loading it fails just as a missing file does.
    EXPECT_FALSE(Loaded("").Load(Path("list.txt")));
    cmcLoadFile missing;
    EXPECT_FALSE(missing.Load(Path("absent.txt")));
    EXPECT_FALSE(missing.Opened());
    EXPECT_EQ(missing.FileName(), "");
}

TEST_F(ListFileReaderTest, ValuesAreFoundInTheirSectionWhateverTheOrderAndGaps)
{
    cmcLoadFile file = Loaded("[Type]\r\nAPPVER=2.20-000\r\n\r\n  app =  ZN-DYXKest  \r\n[Other]\r\nDATA=x\r\n");
    ASSERT_TRUE(file.EnterSection("[TYPE]"));
    // APPVER also starts with APP and comes first, so the lookup must match the whole key. The
    // value keeps its leading spaces and loses its trailing ones.
    EXPECT_EQ(file.GetValue("APP", true), "  ZN-DYXKest");
    file.GoToMark();
    EXPECT_EQ(file.GetValue("DATA", true), "");
    EXPECT_EQ(file.Current(), 1);
    EXPECT_FALSE(file.EnterSection("[Missing]"));
}

TEST_F(ListFileReaderTest, SearchesEndAtTheEndOfTheFile)
{
    cmcLoadFile file = Loaded("[Type]\r\nKEY=1\r\nOTHER=2\r\n");
    ASSERT_TRUE(file.FindLine("OTHER", false));
    EXPECT_FALSE(file.NextLine());
    // Searches run forward from the current line and do not wrap, so lines above it are out of
    // reach until Rewind.
    EXPECT_FALSE(file.FindLine("[Type]", false));
    EXPECT_FALSE(file.FindLine("KEY", false));
    // A key whose name only starts another line's name ends at the end too.
    file.Rewind();
    EXPECT_EQ(file.GetValue("OTHE", false), "");
    EXPECT_EQ(file.Current(), 0);
}

TEST_F(ListFileReaderTest, ACsvBlockRunsFromTheHeaderAfterCsvToTheNextSection)
{
    cmcLoadFile file = Loaded("[A]\r\nNAME=x\r\nCSV\r\n\r\nh1,h2\r\nr1\r\n\r\nr2\r\n[B]\r\nCSV\r\n[C]\r\n");
    ASSERT_TRUE(file.EnterSection("[A]"));
    // Lines before CSV and blank lines are passed over, and [B] ends the block. The rows are
    // string_views that own no text, so keep the file alive while using them.
    const cmcLoadFile::CsvBlock block = file.SectionCsvBlock();
    EXPECT_EQ(block.header, "h1,h2");
    EXPECT_EQ(block.rows, (std::vector<std::string_view>{"r1", "r2"}));
    ASSERT_TRUE(file.EnterSection("[B]"));
    // CSV is followed directly by [C], which must not be taken for the header.
    EXPECT_TRUE(file.SectionCsvBlock().header.empty());
    ASSERT_FALSE(file.EnterSection("[C]"));
}

TEST_F(ListFileReaderTest, HeaderNamesFindColumnsAndShortRowsGiveEmptyFields)
{
    const CsvRow header = SplitCsvRow("CH No; Frequency ;Name;frequency", ';');
    // Index 1 is the first of two matching columns; case and surrounding blanks do not count.
    EXPECT_EQ(memorylists::FindCsvColumn(header, "frequency"), 1);
    EXPECT_EQ(memorylists::FindCsvColumn(header, " CH NO "), 0);
    EXPECT_EQ(memorylists::FindCsvColumn(header, "Mode"), -1);
    EXPECT_EQ(memorylists::FindCsvColumn(SplitCsvRow("", ','), "CH No"), -1);

    const CsvRow row = SplitCsvRow("05;;", ';');
    const auto name = memorylists::GetCsvFieldByName(row, header, "Name");
    EXPECT_TRUE(name.present);
    EXPECT_EQ(name.text, "");
    const auto frequency = memorylists::GetCsvFieldByName(row, header, "Frequency");
    EXPECT_TRUE(frequency.present);
    const auto mode = memorylists::GetCsvFieldByName(row, header, "Mode");
    EXPECT_FALSE(mode.present);
}

TEST_F(ListFileReaderTest, TextsWithTheSeparatorOrALeadingQuoteReadBackAsWritten)
{
    // Both separators are run because "a,b" holds the separator only under ',' and "a;b" only
    // under ';'.
    for (char separator : {',', ';'}) {
        for (std::string text : {"a,b", "a;b", "\"quoted\" x", "say \"hi\"", "plain", "", "\"", ",\"\","}) {
            const std::string row = "01" + std::string(1, separator) + memorylists::QuoteCsvField(text, separator) +
                                    std::string(1, separator) + "end";
            const CsvRow fields = SplitCsvRow(row, separator);
            // Three fields show that a separator inside the text did not split it, and the
            // assertion guards the indexing below.
            ASSERT_EQ(fields.size(), 3u) << row;
            EXPECT_EQ(fields[1], text) << row;
            EXPECT_EQ(fields[2], "end") << row;
        }
    }
    // A field that only looks quoted is read as it stands.
    EXPECT_EQ(SplitCsvRow("\"Big\" one,x", ','), (CsvRow{"\"Big\" one", "x"}));
    // The opening quote is never closed, so the comma still splits and the quote stays in the
    // text.
    EXPECT_EQ(SplitCsvRow("\"open,x", ','), (CsvRow{"\"open", "x"}));
}

TEST_F(ListFileReaderTest, TheOtherListSeparatorIsFoundFromTheHeader)
{
    EXPECT_EQ(memorylists::DetectListSeparator("CH No,Name", "CH No", ','), ',');
    EXPECT_EQ(memorylists::DetectListSeparator("CH No;Name", "CH No", ','), ';');
    EXPECT_EQ(memorylists::DetectListSeparator("CH No,Name", "CH No", ';'), ',');
    EXPECT_EQ(memorylists::DetectListSeparator("Channel,Name", "CH No", ','), 0);
}

TEST_F(ListFileReaderTest, ImportResultsShowTheirMessagesInOrder)
{
    // The failure flag wins over the counts: 3 and 4 are not reported beside the format error.
    memorylists::ReportImportResult(context, true, 3, 4);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{FormatError});
    memorylists::ReportImportResult(context, false, 3, 4);
    EXPECT_EQ(TakeMessages(), (std::vector<std::string>{ReadAsBlank, Corrected}));
    memorylists::ReportImportResult(context, false, 0, 0);
    EXPECT_TRUE(TakeMessages().empty());
}

} // namespace
} // namespace memorylists_testing
