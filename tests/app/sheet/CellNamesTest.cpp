/*
 * Pins the numbers behind the category and cell names of the sheet definitions, the channel kind
 * and data source of a category, and the fault texts for names and numbers that do not exist. Two
 * tables drive the lookups row by row, and a failing row prints the name it belongs to. The last
 * test runs each failing call inside FaultMessageOf and compares the whole message.
 */
#include "app/sheet/CellNames.h"

#include "support/InternalFaultTrap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::FaultMessageOf;

TEST(CellNames, CategoriesHaveTheirIndexKindAndSource)
{
    struct Case {
        const char* name;
        int index;
        sheet::ChannelKind kind;
        sheet::CellSource source;
    };
    using sheet::CellSource;
    const Case cases[] = {
        {"CT_Null", 0, sheet::KindNone, CellSource::LiveTables},
        {"CT_PopupMenu", 1, sheet::KindNone, CellSource::LiveTables},
        {"CT_PopupMenuCL", 2, sheet::KindNone, CellSource::CloneImage},
        {"CT_Mch", 3, sheet::KindMemCh, CellSource::LiveTables},
        {"CT_ScPg", 4, sheet::KindProgScan, CellSource::LiveTables},
        {"CT_ScAt", 5, sheet::KindAutoMode, CellSource::LiveTables},
        {"CT_ScSk", 6, sheet::KindSkip, CellSource::LiveTables},
        {"CT_Mcm", 7, sheet::KindMcmCh, CellSource::LiveTables},
        {"CT_ScBk", 8, sheet::KindBankName, CellSource::LiveTables},
        {"CT_CLMch", 9, sheet::KindCloneCh, CellSource::CloneImage},
        {"CT_CLBankCh", 10, sheet::KindCloneBankSlot, CellSource::CloneImage},
        {"CT_CLSkip", 11, sheet::KindCloneSkip, CellSource::CloneImage},
        {"CT_CLAuto", 12, sheet::KindCloneAutoMode, CellSource::CloneImage},
        {"CT_P25UnitIdList", 13, sheet::KindP25UnitId, CellSource::LiveTables},
        {"CT_P25TGIDList", 14, sheet::KindP25Tgid, CellSource::LiveTables},
        {"", 15, sheet::KindNone, CellSource::LiveTables},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(sheet::LookupCategory(test.name), test.index) << test.name;
        // Kind and source are asked for by the expected number, not by what LookupCategory
        // returned, so a wrong name lookup does not drag these two checks down with it.
        EXPECT_EQ(sheet::CategoryKind(test.index), test.kind) << test.name;
        EXPECT_EQ(sheet::CategorySource(test.index), test.source) << test.name;
    }
}

TEST(CellNames, CellsHaveTheIndexesTheDefinitionsUse)
{
    struct Case {
        const char* name;
        int index;
    };
    const Case cases[] = {
        {"CL_Null", 0}, {"FlexMark", 3}, {"CL_Menu_Clone_Info", 20}, {"CL_Terminal_Menu_View_ClearBuf", 30},
        {"CL_Check_MemoryCH0", 33}, {"CL_Check_MemoryCH9", 42}, {"CL_Check_MemoryCHS", 43}, {"CL_Check_BankCHA", 44},
        {"CL_Check_BankCHJ", 52}, {"CL_Check_BankCHY", 64}, {"CallSheet", 65}, {"CL_PMenu_Edit", 67},
        {"CL_PMenu_CarryUp", 70}, {"CL_PMenu_MemoryWrite", 76}, {"CL_Misc_ChNo_Bank_0Base", 80}, {"CL_Mch_Freq", 90},
        {"CL_Mch_Tsql", 100}, {"CL_Mch_Ap25unitidHex", 110}, {"CL_ScAt_FreqL", 120}, {"CL_ScSk_Enable", 130},
        {"CL_Mcm_Tsql", 140}, {"CL_Mcm_Ap25unitidHex", 150}, {"CL_FBits", 157}, {"CL_CLMch_Dup", 160},
        {"CL_CLMch_Dtcsp", 170}, {"CL_Mch_Bank_Group", 180}, {"CL_CLSkip_FreqH", 190},
        {"CL_P25UnitIdList_IdHex", 200}, {"CL_Common_MemoryName", 210}, {"CL_Common_WxCh", 220},
        {"CL_Common_DV_Monitor", 230}, {"CL_Common_COMMENT", 240}, {"", 241},
    };
    for (const Case& test : cases)
        EXPECT_EQ(sheet::LookupCell(test.name), test.index) << test.name;
    // The constants used in code have to agree with the name lookup: the table above gives 90 for
    // the name CL_Mch_Freq too.
    EXPECT_EQ(sheet::CL_Mch_Freq, 90);
    EXPECT_EQ(sheet::CellNone, 241);
}

TEST(CellNames, UnknownNamesAreDefinitionFaults)
{
    // Both lookups compare case: CT_Mch and CL_Mch_Freq exist, yet these spellings fault.
    EXPECT_EQ(FaultMessageOf([] { sheet::LookupCategory("CT_MCH"); }), "Cannot use the specified category.\n'CT_MCH'");
    EXPECT_EQ(FaultMessageOf([] { sheet::LookupCell("cl_mch_freq"); }), "Cannot use the specified cell.\n'cl_mch_freq'");
    // 15 is the highest category in the table above, so 16 and -1 lie just outside the range on
    // either side.
    EXPECT_EQ(FaultMessageOf([] { sheet::CategoryKind(16); }), "Unknown Cell Category. (16)");
    EXPECT_EQ(FaultMessageOf([] { sheet::CategorySource(-1); }), "Unknown Cell Category. (-1)");
}

} // namespace
