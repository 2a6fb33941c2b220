// A menu bar from a definition of the program's text table, under the
// offscreen platform: its items take their states when a command on a cell
// is done, take and drop sub-items over the bus, and run their cells on the
// cell a pop-up menu works on.
#include "CloneEditorFixture.h"
#include "app/cloneeditor/gui/DefinitionMenuBar.h"
#include "app/sheet/CellNames.h"
#include "app/sheet/EventNumbers.h"

#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

using cloneeditor::DefinitionMenuBar;
using cloneeditor::ItemDefinition;

// A window whose cells are the terminal menu's: it notes every run and
// checks "Log..." while its flag is set.
class RecordingOwner final : public cells::CellOwner {
public:
    // One call of RunOwnCell. Items also run their cells to learn their states, so the list holds
    // refreshes, with entered false, as well as choices.
    struct Run {
        int cell;
        bool entered;
        int contextCell;            // the parent context's cell, -1 for none
    };

    // Returning false says that the cell is not this owner's. The range test relies on the
    // terminal menu's cells having consecutive numbers from Log to Setting.
    bool RunOwnCell(cells::cmcCellCapsule& capsule) override
    {
        const int cell = capsule.cell->cell;
        if (cell < sheet::CL_Terminal_Menu_File_Log || cell > sheet::CL_Terminal_Menu_Option_Set)
            return false;
        // A choice by the user arrives in key mode with the enter command; a query for the item's
        // state does not.
        const bool entered = capsule.keyMode && capsule.command == cells::CmdEnter;
        const int context = capsule.parentCapsule ? capsule.parentCapsule->cell->cell : -1;
        runs.push_back({cell, entered, context});
        // The check mark is the answer to a state query, so it is given on each run of this cell,
        // chosen or not.
        if (cell == sheet::CL_Terminal_Menu_File_Log)
            capsule.itemChecked = logging;
        return true;
    }

    bool logging = false;
    std::vector<Run> runs;
};

// Needs only the environment's texts and bus, not the editor. The QMenuBar is a member, so a
// DefinitionMenuBar that is local to a test is destroyed before the bar it fills.
class DefinitionMenuBarTest : public cloneeditor_testing::CloneEditorEnvironment<cloneeditor_testing::ManualTimers> {
protected:
    QStringList Captions(const QList<QAction*>& actions) const
    {
        // A submenu's captions follow its item in parentheses. Separators have an empty text,
        // which gives the doubled bar in "&Log...||&Close".
        QStringList captions;
        for (QAction* action : actions) {
            captions.append(action->text());
            if (QMenu* sub = QMenu::menuInAction(action))
                captions.append("(" + Captions(sub->actions()).join('|') + ")");
        }
        return captions;
    }

    // Works only while the bar is built from GI_Menu_Terminal, where Log is the first item of the
    // first menu.
    QAction* TerminalLogItem() const { return QMenu::menuInAction(bar.actions()[0])->actions()[0]; }

    QMenuBar bar;
    RecordingOwner owner;
};

TEST_F(DefinitionMenuBarTest, ItemsTakeTheirStatesWhenACommandOnACellIsDone)
{
    ItemDefinition definition(sheet::GTex(), "GI_Menu_Terminal", ItemDefinition::Shape::Menu);
    DefinitionMenuBar menu(bar, definition, &owner);
    EXPECT_FALSE(TerminalLogItem()->isChecked());

    owner.logging = true;
    // Changing the flag alone leaves the item as it was; the bar asks the cell again only on the
    // event below.
    EXPECT_FALSE(TerminalLogItem()->isChecked());
    bus.Send(sheet::EvCommandDone);
    EXPECT_TRUE(TerminalLogItem()->isChecked());
}

TEST_F(DefinitionMenuBarTest, AnItemTakesSubItemsFromAnotherDefinitionAndDropsThem)
{
    ItemDefinition definition(sheet::GTex(), "GI_Menu_Main", ItemDefinition::Shape::Menu);
    DefinitionMenuBar menu(bar, definition);
    const cloneeditor::SubItemsRequest request{"GI_Menu_Terminal", &owner};

    // The request travels as an address in the event's integer argument, so it must stay alive
    // during Send. The items are there as soon as Send returns.
    bus.Send(sheet::EvMenuAddItems, sheet::CL_Menu_Clone_Info, reinterpret_cast<intptr_t>(&request));
    // Index 3 in the Clone menu, since the separator after Read and Write counts as an action.
    QAction* information = QMenu::menuInAction(bar.actions()[2])->actions()[3];
    ASSERT_EQ(information->text(), "&Information");
    ASSERT_NE(QMenu::menuInAction(information), nullptr);
    EXPECT_EQ(Captions(QMenu::menuInAction(information)->actions()).join('|'),
              "&File|(&Log...||&Close)|&View|(Buffer &Clear)|&Option|(&Setting...)");
    QMenu::menuInAction(QMenu::menuInAction(information)->actions()[1])->actions()[0]->trigger();
    // The owner also logs the state queries made while the items were added, so the search skips
    // to the first run that was a real choice.
    const auto chosen = std::find_if(owner.runs.begin(), owner.runs.end(), [](const auto& run) { return run.entered; });
    ASSERT_NE(chosen, owner.runs.end());
    EXPECT_EQ(chosen->cell, sheet::CL_Terminal_Menu_View_ClearBuf);

    bus.Send(sheet::EvMenuClearItems, sheet::CL_Menu_Clone_Info);
    EXPECT_TRUE(QMenu::menuInAction(information)->actions().isEmpty());
    // Starts the log afresh, so that an entry after the next event could come only from an item
    // that was not dropped.
    owner.runs.clear();
    bus.Send(sheet::EvCommandDone);
    EXPECT_TRUE(owner.runs.empty()) << "the dropped items' cells are gone";
}

TEST_F(DefinitionMenuBarTest, ItemsRunOnTheCellThatTheSheetOfTheMenuAnswers)
{
    ItemDefinition definition(sheet::GTex(), "GI_Menu_Terminal", ItemDefinition::Shape::Menu);
    DefinitionMenuBar menu(bar, definition, &owner);
    QMenu* file = QMenu::menuInAction(bar.actions()[0]);
    sheet::cmcCellObj underCursor;
    underCursor.cell = sheet::CL_Mch_Name;
    // Plays the sheet that opened the pop-up menu. It answers for one menu only, so the items of
    // the other menus find no context cell and are logged with -1.
    struct Sheet {
        const QMenu* menu;
        const sheet::cmcCellObj* cell;
        static void OnEvent(void* user, const sheet::cmcEvent& event)
        {
            const auto& self = *static_cast<Sheet*>(user);
            // The event carries the menu's address as a number, which is compared and not
            // followed. The answer is the pointer to the cell, not a copy of the cell, so
            // underCursor has to outlive the trigger.
            if (event.number == sheet::EvAskCellUnderCursor && reinterpret_cast<const QMenu*>(event.a) == self.menu)
                sheet::EvMan().AnswerData(&self.cell, sizeof self.cell);
        }
    } answering{file, &underCursor};
    bus.AddListener(Sheet::OnEvent, &answering);

    TerminalLogItem()->trigger();
    // The bus outlives this test's local variables and knows the listener by the address of
    // answering, so it is removed before that goes out of scope.
    bus.RemoveListener(Sheet::OnEvent, &answering);

    // The choice, then the refresh after it: the items of that menu on the
    // answered cell, those of the other menus on none.
    std::vector<std::tuple<int, bool, int>> runs;
    for (const RecordingOwner::Run& run : owner.runs)
        runs.emplace_back(run.cell, run.entered, run.contextCell);
    const auto choice = std::find(runs.begin(), runs.end(), std::tuple(sheet::CL_Terminal_Menu_File_Log, true, int(sheet::CL_Mch_Name)));
    ASSERT_NE(choice, runs.end());
    // From the entry after the choice to the end the list must match exactly, so an extra or
    // missing query in the refresh fails the test. Earlier queries, such as those from building
    // the bar, are ignored.
    EXPECT_EQ(std::vector(choice + 1, runs.end()),
              (std::vector<std::tuple<int, bool, int>>{{sheet::CL_Terminal_Menu_File_Log, false, sheet::CL_Mch_Name},
                                                       {sheet::CL_Terminal_Menu_File_Exit, false, sheet::CL_Mch_Name},
                                                       {sheet::CL_Terminal_Menu_View_ClearBuf, false, -1},
                                                       {sheet::CL_Terminal_Menu_Option_Set, false, -1}}));
}

} // namespace
