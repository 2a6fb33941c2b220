/*
 * Tests the spec strings that describe a sheet, written as a state in brackets, a name and
 * parameters after the first comma. One test picks the sheet class from the state, one splits a
 * spec into its parts and one builds specs from number lists. The last test installs an event bus
 * and checks that committing a cell edit reaches a listener.
 */
#include "app/sheet/SheetFactory.h"

#include "app/sheet/cmcEvMan.h"
#include "support/FakeClock.h"
#include "support/ManualTimerService.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using sheet::SheetClass;

TEST(SheetFactory, PicksTheSheetClassByTheStateComparedExactly)
{
    struct Case {
        const char* spec;
        SheetClass sheetClass;
    };
    // The state has to match character for character: other case or a blank before the bracket
    // falls back to cuiSheet, as an unknown or absent state does. The sheet name does not help,
    // since GI_Sheet_Mch appears with both results.
    for (const Case& c : {
             Case{"[St_ChBank]GI_Sheet_Mch, 0, 0, 0, 0, 0, 0, 0", SheetClass::iuiSh_ColCutDyxVora},
             Case{"[St_ChBankMcm]GI_Sheet_Mcm, 0, 0, 0, 0, 0, 0", SheetClass::iuiSh_ColCutDyxVoraMCM},
             Case{"[St_ChCLMch]GI_Sheet_CLMch,1,100", SheetClass::iuiSh_ColCutDyxVoraCL},
             Case{"[St_ProgScan]GI_Sheet_ScPg", SheetClass::iuiSh_VoraProgScan},
             Case{"[St_CLCommon]GI_Sheet_VoraCommon,0", SheetClass::iuiSh_Common},
             Case{"[St_Common]GI_Sheet_Common", SheetClass::iuiSh_Common},
             Case{"[St_Clone]GI_Sheet_CLSkip", SheetClass::cuiSheet},
             Case{"GI_Sheet_P25UnitIdList", SheetClass::cuiSheet},
             Case{"[St_Unknown]GI_Sheet_ScSk", SheetClass::cuiSheet},
             Case{"[st_chbank]GI_Sheet_Mch", SheetClass::cuiSheet},
             Case{"[St_ChBank ]GI_Sheet_Mch", SheetClass::cuiSheet},
             // A bracket after the first ',' belongs to the parameters.
             Case{"GI_Sheet_Mch,[St_ChBank]", SheetClass::cuiSheet},
             Case{"", SheetClass::cuiSheet},
         })
        EXPECT_EQ(sheet::SheetClassForSpec(c.spec), c.sheetClass) << c.spec;
}

TEST(SheetFactory, SplitsASpecIntoStateNameAndParameters)
{
    struct Case {
        const char* spec;
        const char* state;
        const char* name;
        const char* params;
    };
    // Parameters are kept as written, including the blank after the comma. Without a closing
    // bracket the state runs up to the comma and the name stays empty.
    for (const Case& c : {
             Case{"[St_ChCLMch]GI_Sheet_CLMch,1,100", "St_ChCLMch", "GI_Sheet_CLMch", "1,100"},
             Case{"[St_ChBank]GI_Sheet_Mch, 3, 4", "St_ChBank", "GI_Sheet_Mch", " 3, 4"},
             Case{"GI_Sheet_ScAt", "", "GI_Sheet_ScAt", ""},
             Case{"GI_Sheet_Common,", "", "GI_Sheet_Common", ""},
             Case{"[St_Clone]", "St_Clone", "", ""},
             Case{"[Open GI_Sheet_ScBk,0", "Open GI_Sheet_ScBk", "", "0"},
         }) {
        const sheet::SheetSpecParts parts = sheet::SplitSheetSpec(c.spec);
        EXPECT_EQ(parts.state, c.state) << c.spec;
        EXPECT_EQ(parts.name, c.name) << c.spec;
        EXPECT_EQ(parts.params, c.params) << c.spec;
    }
}

TEST(SheetFactory, FormatsTheSpecsOfTheEditors)
{
    const int bankView[] = {0, 1, 1, 0, 25, -1, 100};
    EXPECT_EQ(sheet::FormatNumberList("[St_ChBank]", "GI_Sheet_Mch", bankView),
              "[St_ChBank]GI_Sheet_Mch, 0, 1, 1, 0, 25, -1, 100");
    EXPECT_EQ(sheet::FormatNumberList("", "GI_Sheet_ScPg", {}), "GI_Sheet_ScPg");
}

void Record(void* user, const sheet::cmcEvent& event)
{
    // The user pointer must be the vector that was given to AddListener; the cast cannot check it.
    static_cast<std::vector<uint32_t>*>(user)->push_back(event.number);
}

TEST(SheetFactory, CommittingCellEditsSendsTheCommitEventAtOnce)
{
    testing_support::FakeClock clock;
    testing_support::ManualTimerService timers(clock);
    sheet::cmcEvMan bus(timers);
    sheet::InstallEvMan(&bus);
    std::vector<uint32_t> got;
    bus.AddListener(Record, &got);
    sheet::CommitCellEdit();
    // The clock has not been advanced, so an event that was merely posted would be missing here.
    EXPECT_EQ(got, std::vector<uint32_t>{21});
    // The listener goes before its vector does, and the global bus pointer is cleared before the
    // local bus is destroyed.
    bus.RemoveListener(Record, &got);
    sheet::InstallEvMan(nullptr);
}

} // namespace
