/*
 * Checks that the lists P25UnitId and P25Tgid survive a trip through their text file and that
 * faulty input is handled in a fixed way. Tests write from full or from hand-made text and read
 * into tables, then compare the lists with full or BlankTemplate and the recorded message boxes
 * with the expected ones. A bad ID blanks its entry and is reported, while a file whose type or
 * columns are wrong is refused with both lists untouched.
 */
#include "app/memorylists/P25IdListFile.h"

#include "ListFileFixture.h"
#include "support/FullListTables.h"

#include <gtest/gtest.h>

#include <memory>

namespace memorylists_testing {
namespace {

using memory::cmap_eepPc;
using memory::p25idtable;

class P25IdListFileTest : public ListFileFixture {
protected:
    P25IdListFileTest() { testing_support::FillFullListTables(*full); }

    bool ReadFile(const std::string& text)
    {
        Write("list.pid", text);
        return memorylists::ReadP25IdFile(*tables, Path("list.pid"), context);
    }

    std::unique_ptr<cmap_eepPc> full = std::make_unique<cmap_eepPc>();
    // The base constructor has already run when members are initialised, so BlankTemplate is
    // filled by the time this copy is made.
    std::unique_ptr<cmap_eepPc> tables = std::make_unique<cmap_eepPc>(memory::BlankTemplate);
};

TEST_F(P25IdListFileTest, BothListsComeBackFromTheFileUnderEitherLocale)
{
    for (auto [decimal, list] : {std::pair{'.', ','}, std::pair{',', ';'}}) {
        UseSeparators(decimal, list);
        ASSERT_TRUE(memorylists::WriteP25IdFile(*full, Path("first.pid"), context));
        ASSERT_TRUE(memorylists::ReadP25IdFile(*tables, Path("first.pid"), context));
        EXPECT_TRUE(TakeMessages().empty());
        EXPECT_EQ(tables->P25UnitId, full->P25UnitId);
        EXPECT_EQ(tables->P25Tgid, full->P25Tgid);
        ASSERT_TRUE(memorylists::WriteP25IdFile(*tables, Path("second.pid"), context));
        EXPECT_EQ(Read("second.pid"), Read("first.pid"));
    }
}

TEST_F(P25IdListFileTest, TheFileIsWrittenAsTheFormatGivesIt)
{
    // The file holds 12 characters of a name: "Dispatch desk 1" is cut to "Dispatch des".
    tables->P25UnitId[0] = {1, 4711, "Dispatch desk 1"};
    // A TGID of 0 is a real entry. The used flag, not the ID, decides whether a row carries fields
    // or just its number and a separator.
    tables->P25Tgid[2] = {1, 0, "All call"};
    ASSERT_TRUE(memorylists::WriteP25IdFile(*tables, Path("list.pid"), context));
    const std::string text = Read("list.pid");
    const std::string start = "[Type]\r\nAPP=ZN-DYXVora\r\nAPPVER=2.20-000\r\nDATA=P25 ID List\r\n[Unit ID]\r\nCSV\r\n"
                              "No,ID,ID Name\r\n001,4711,Dispatch des\r\n002,\r\n";
    EXPECT_EQ(text.substr(0, start.size()), start);
    EXPECT_NE(text.find("\r\n100,\r\n[TGID]\r\nCSV\r\nNo,ID,ID Name\r\n001,\r\n002,\r\n003,0,All call\r\n"),
              std::string::npos);
    // 4 lines for [Type], 3 + 100 for [Unit ID] and 3 + 250 for [TGID] make 360.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 360);
}

TEST_F(P25IdListFileTest, AHandWrittenListReadsToItsEntries)
{
    // Each section brings its own separator and column order: ';' in [TGID], ',' in [Unit ID].
    // Section names and the DATA value ignore case. Numbers 000 and 251 fall outside the 250 TGID
    // rows.
    ASSERT_TRUE(ReadFile("[type]\nAPP = ZN-DYXKest\nDATA=p25 id list\n[TGID]\nCSV\nID Name;No;ID\nFire;7;1001\n"
                         ";000;5\n;251;5\nNo ID;8;\n;9;0x20\n[Unit ID]\nCSV\nNo,ID\n1,77\n2,12345678\n"));
    // No counts from 1, so row 7 lands at index 6.
    EXPECT_EQ(tables->P25Tgid[6], (p25idtable{1, 1001, "Fire"}));
    EXPECT_EQ(tables->P25Tgid[7], memory::BlankTemplate.P25Tgid[7]);
    // 0x20 is read as hexadecimal, giving 32.
    EXPECT_EQ(tables->P25Tgid[8], (p25idtable{1, 32, ""}));
    EXPECT_EQ(tables->P25UnitId[0], (p25idtable{1, 77, ""}));
    // An ID out of range leaves its entry blank instead of an entry in use.
    EXPECT_EQ(tables->P25UnitId[1], memory::BlankTemplate.P25UnitId[1]);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{ReadAsBlank});
}

TEST_F(P25IdListFileTest, UnreadableAndOutOfRangeIdsLeaveTheirEntriesBlankAndAreCounted)
{
    // 65535 is accepted and 70000 is not. A rejected ID discards the row's name too, so the whole
    // entry equals the blank one.
    ASSERT_TRUE(ReadFile("[Type]\r\nAPP=ZN-DYXVora\r\nDATA=P25 ID List\r\n[TGID]\r\nCSV\r\nNo,ID,ID Name\r\n"
                         "001,70000,Too big\r\n002,abc,Garbled\r\n003,65535,Last\r\n"));
    EXPECT_EQ(tables->P25Tgid[0], memory::BlankTemplate.P25Tgid[0]);
    EXPECT_EQ(tables->P25Tgid[1], memory::BlankTemplate.P25Tgid[1]);
    EXPECT_EQ(tables->P25Tgid[2], (p25idtable{1, 65535, "Last"}));
    EXPECT_EQ(tables->P25UnitId, memory::BlankTemplate.P25UnitId);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{ReadAsBlank});
}

TEST_F(P25IdListFileTest, ADamagedFileIsRefusedAndTheListsStayAsTheyWere)
{
    ASSERT_TRUE(memorylists::WriteP25IdFile(*full, Path("good.pid"), context));
    std::string good = Read("good.pid");
    // The texts fail for different reasons, from an empty file to a [Unit ID] header without its
    // No column. The replace changes good itself, so an entry added after it would see the altered
    // text.
    const std::string cases[] = {
        "",
        std::string("\0\x01\xfe[Type]\r\x80", 10),
        good.substr(0, good.find("DATA=")),
        "[Type]\r\nAPP=ZN-DYXKest\r\nAPPVER=2.20-000\r\nDATA=Memory CH\r\nDATAVER=1.00-00\r\n",
        "[Type]\r\nAPP=Other program\r\nDATA=P25 ID List\r\n",
        good.replace(good.find("No,ID,ID Name"), 2, "Number"),
    };
    *tables = *full;
    // The tables start as full here, so entries cleared before a refusal would show as a
    // difference.
    for (const std::string& text : cases) {
        EXPECT_FALSE(ReadFile(text)) << text;
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{FormatError}) << text;
        EXPECT_EQ(tables->P25UnitId, full->P25UnitId);
        EXPECT_EQ(tables->P25Tgid, full->P25Tgid);
    }
    EXPECT_FALSE(memorylists::ReadP25IdFile(*tables, Path("absent.pid"), context));
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{FormatError});
}

TEST_F(P25IdListFileTest, AFileCutShortKeepsWhatItHolds)
{
    ASSERT_TRUE(memorylists::WriteP25IdFile(*full, Path("good.pid"), context));
    const std::string good = Read("good.pid");
    // The cut leaves a whole Unit ID list and no [TGID] section, which is accepted without a
    // message.
    ASSERT_TRUE(ReadFile(good.substr(0, good.find("[TGID]"))));
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(tables->P25UnitId, full->P25UnitId);
    EXPECT_EQ(tables->P25Tgid, memory::BlankTemplate.P25Tgid);
}

} // namespace
} // namespace memorylists_testing
