/*
 * Checks the text of the CSV exports and the log file that grows with each call. Fields are
 * written with CsvField and read back with the separate reader CsvRows, so the quoting is proved
 * by a round trip. The log test builds the expected text alongside and compares it with the whole
 * file.
 */
#include "app/digital/CallRecordCsv.h"
#include "app/digital/CallRecordLog.h"
#include "platform/AtomicFile.h"
#include "support/TempFolder.h"

#include "CsvRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using digital_testing::CsvRows;

TEST(CallRecordCsvTest, PlainFieldsStayAsTheyAreAndOthersReadBackTheSame)
{
    const std::vector<std::string> texts = {"JA1XYZ", "", "1,5", "say \"hi\"", "a;b", "two\r\nlines", "  "};
    // Both separators are needed: 1,5 must be quoted only with the comma and a;b only with the
    // semicolon.
    for (const char separator : {',', ';'}) {
        std::string line;
        for (std::size_t i = 0; i < texts.size(); ++i)
            line += (i > 0 ? std::string(1, separator) : "") + digital::CsvField(texts[i], separator);
        line += "\r\n";
        const auto rows = CsvRows(line, separator);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], texts) << separator;
    }
    EXPECT_EQ(digital::CsvField("JA1XYZ", ','), "JA1XYZ");
    EXPECT_EQ(digital::CsvField("1,5", ';'), "1,5");
    EXPECT_EQ(digital::CsvField("1;5", ';'), "\"1;5\"");
}

TEST(CallRecordCsvTest, AnEmptyExportIsTheHeaderAndAHundredEmptyLines)
{
    const std::string text = digital::DvCsvExport({}, ';');
    const std::string header = "Frequency;Mode;Caller;/;Called;Rx RPT1;Rx RPT2;Status;Received date;BK;EMR\r\n";
    // Eleven fields have ten separators between them, and the export has its 100 rows even without
    // a call.
    std::string expected = header;
    for (int i = 0; i < 100; ++i)
        expected += std::string(10, ';') + "\r\n";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(digital::P25CsvHeader(','), "Frequency,Mode,Call Type,Unit ID,Unit ID Name,TGID,TGID Name,Received date,EMR\r\n");
}

TEST(CallRecordLogTest, StartEmptiesTheFileAndEveryCallIsWrittenAtOnce)
{
    testing_support::TempFolder folder;
    const auto file = folder / "log.csv";
    // With old contents in place, a Start that appended would fail the comparisons below.
    ASSERT_TRUE(platform::WriteFileAtomically(file, "old contents that must go\r\n"));
    digital::CallRecordLog log;
    ASSERT_TRUE(log.Start(file, "H\r\n"));
    EXPECT_TRUE(log.IsLogging());
    std::string expected = "H\r\n";
    for (int i = 0; i < 500; ++i) {
        const std::string line = "call " + std::to_string(i) + "\r\n";
        log.LogCall(line);
        expected += line;
        // Read while logging is still on, so a line kept back in a buffer would be noticed.
        if (i % 100 == 0) {
            EXPECT_EQ(platform::ReadWholeFile(file), expected);
        }
    }
    EXPECT_EQ(log.LogCount(), 500);
    log.ToggleLog();
    EXPECT_FALSE(log.IsLogging());
    EXPECT_EQ(log.LogCount(), 0);
    log.LogCall("after\r\n");
    EXPECT_EQ(platform::ReadWholeFile(file), expected);
    // The parent folder does not exist, so Start fails and logging stays off.
    EXPECT_FALSE(log.Start(folder / "missing" / "log.csv", "H\r\n"));
    EXPECT_FALSE(log.IsLogging());
}

} // namespace
