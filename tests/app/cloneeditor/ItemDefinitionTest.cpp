/*
 * Checks how the menu, toolbar and tree definitions of the program's text table become items, and
 * how those items act on the clone editor. Outline and MenuStates flatten an item tree into lines
 * of text, parents before children, so that a whole definition or all its states fit one
 * comparison. RunItem and QueryItemState reach the editor through the cell services that the
 * fixture installs, and the recording view shows what the editor then asked for. Many tests
 * address items by index, which ties them to the order of the definition's lines, separators
 * included.
 */
#include "app/cloneeditor/ItemDefinition.h"

#include "CloneEditorFixture.h"
#include "app/core/Ram.h"
#include "app/image/BankSlotIndex.h"
#include "app/sheet/CellNames.h"
#include "app/sheet/datCh.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A channel in use in bank A.
void PlaceBankedChannel(image::cmcEeprom& image)
{
    sheet::datCh channel(&image);
    // Load picks the row that StoreCurrent writes back, so the fields are set between the two
    // calls.
    channel.Load(sheet::KindCloneCh, 0);
    channel.Used = 1;
    channel.Freq = 145000000;
    channel.BankGroup = 0;
    channel.BankCh = 0;
    channel.StoreCurrent();
}

using cloneeditor::DefinitionItem;
using cloneeditor::ItemDefinition;
using cloneeditor::ItemState;

// Expands the list of cell names into one case each, so that a failed comparison shows names
// instead of numbers. A cell outside the list gives an empty string.
constexpr const char* CellNameOf(int cell)
{
    switch (cell) {
#define DYX_CELL_CASE(name) \
    case sheet::name: return #name;
        DYX_CELL_NAMES(DYX_CELL_CASE)
#undef DYX_CELL_CASE
    default: return "";
    }
}

// "depth caption = cell[number]:parameter #image" for every item, depth
// first.
void Outline(const std::vector<DefinitionItem>& items, int depth, std::vector<std::string>& lines)
{
    for (const DefinitionItem& item : items) {
        std::string line = std::to_string(depth) + " " + item.caption;
        // CL_Null counts as a command and is printed, as for "&File". An item with no command at
        // all, such as a separator or "Font &Size", gets no " = " part.
        if (item.HasCommand())
            line += std::string(" = ") + CellNameOf(item.cell->cell);
        // The cell is read even for items without a command, so each item must have one. Number 0
        // is left out, which is why the first recent file has no bracket while the next ones show
        // [1] to [3].
        if (item.cell->number != 0)
            line += "[" + std::to_string(item.cell->number) + "]";
        // In a menu the parameter is the shortcut, as in ":Ctrl+N"; in the tree it is the sheet to
        // open.
        if (item.cell->parameter)
            line += ":" + *item.cell->parameter;
        // A negative index means that the item has no image; 0 is a valid image and is printed.
        if (item.imageIndex >= 0)
            line += " #" + std::to_string(item.imageIndex);
        lines.push_back(line);
        Outline(item.children, depth + 1, lines);
    }
}

std::vector<std::string> Outline(const ItemDefinition& definition)
{
    std::vector<std::string> lines;
    Outline(definition.Items(), 0, lines);
    return lines;
}

class ItemDefinitions : public cloneeditor_testing::CloneEditorFixture {};

TEST_F(ItemDefinitions, TheMainMenuHasItsItemsCommandsAndShortcuts)
{
    const ItemDefinition menu(sheet::GTex(), "GI_Menu_Main", ItemDefinition::Shape::Menu);
    const std::vector<std::string> expected = {
        "0 &File = CL_Null",
        "1 &New = CL_Menu_File_New:Ctrl+N",
        "1 &Open... = CL_Menu_File_Open:Ctrl+O",
        "1 &Save = CL_Menu_File_Save:Ctrl+S",
        "1 Save &As... = CL_Menu_File_SaveAs",
        "1 -",
        "1 &Print = CL_Null",
        "2 &Current Sheet... = CL_Menu_File_Print_Current",
        "2 &All... = CL_Menu_File_Print_All",
        "1 -",
        "1 Recent File = CL_Menu_File_Recent",
        "1 Recent File = CL_Menu_File_Recent[1]",
        "1 Recent File = CL_Menu_File_Recent[2]",
        "1 Recent File = CL_Menu_File_Recent[3]",
        "1 -",
        "1 &Close = CL_Menu_File_Close",
        "0 &View = CL_Null",
        "1 &TSQL/DTCS = CL_Menu_View_TSQL",
        "1 &Canceller = CL_Menu_View_Canceler",
        "1 &DV = CL_Menu_View_DV",
        "1 &P25 = CL_Menu_View_P25",
        "1 -",
        "1 Font &Size",
        "2 &1 (Small) = CL_Menu_View_FontSize[64]",
        "2 &2 = CL_Menu_View_FontSize[72]",
        "2 &3 (Standard) = CL_Menu_View_FontSize[80]",
        "2 &4 = CL_Menu_View_FontSize[96]",
        "2 &5 (Big) = CL_Menu_View_FontSize[120]",
        "1 -",
        "1 Toolbar = CL_Menu_View_ToolBar",
        "0 &Clone = CL_Null",
        "1 &Read <- Receiver = CL_Menu_Clone_Read",
        "1 &Write -> Receiver = CL_Menu_Clone_Write",
        "1 -",
        "1 &Information = CL_Menu_Clone_Info",
        "1 -",
        "0 &Option = CL_Null",
        "1 &Convert = CL_Null",
        "2 &PC -> Receiver = CL_Menu_Convert_Import",
        "2 &Receiver -> PC = CL_Menu_Convert_Export",
    };
    EXPECT_EQ(Outline(menu), expected);
    EXPECT_EQ(menu.Items()[0].children[0].shortcut, "Ctrl+N");
    // Index 3 is Save As, which has no parameter in the list above and therefore an empty
    // shortcut.
    EXPECT_EQ(menu.Items()[0].children[3].shortcut, "");
}

TEST_F(ItemDefinitions, ToolButtonsStandInTheOrderOfTheirLines)
{
    const ItemDefinition bar(sheet::GTex(), "GI_ToolBar_Main", ItemDefinition::Shape::ToolBar);
    std::vector<std::string> expected = {
        "0 New = CL_Menu_File_New #0",
        "0 Open = CL_Menu_File_Open #1",
        "0 Save = CL_Menu_File_Save #2",
        "0 -",
        "0 Clone Read = CL_Menu_Clone_Read #7",
        "0 Clone Write = CL_Menu_Clone_Write #8",
        "0 Clone Info. = CL_Menu_Clone_Info #9",
        "0 -",
        "0 Convert PC -> Receiver = CL_Menu_Convert_Import #13",
        "0 Convert Receiver -> PC = CL_Menu_Convert_Export #14",
    };
    // The definition ends in ten more separators, and they become items like any others.
    expected.insert(expected.end(), 10, "0 -");
    EXPECT_EQ(Outline(bar), expected);
}

TEST_F(ItemDefinitions, TheTreeOpensEveryPageOfTheImage)
{
    ItemDefinition tree(sheet::GTex(), "GI_Tree_Main", ItemDefinition::Shape::Tree);
    const std::vector<std::string> outline = Outline(tree);
    ASSERT_EQ(outline.size(), 40u);
    EXPECT_EQ(outline[0], "0 ZN-RKest = CallSheet:GI_Sheet_TreeTop #0");
    EXPECT_EQ(outline[3], "3   0 -  99 = CallSheet:[St_ChCLMch]GI_Sheet_CLMch,0,0 #2");
    // The numbers after the sheet's name are the page and its first row: page 9 begins at row 900.
    // Banks continue the page count from 11 for A to 31 for Y.
    EXPECT_EQ(outline[12], "3 900 - 999 = CallSheet:[St_ChCLMch]GI_Sheet_CLMch,9,900 #2");
    EXPECT_EQ(outline[13], "3 Program scan edge = CallSheet:[St_ChCLMch]GI_Sheet_ScanEdge,10,1000 #2");
    EXPECT_EQ(outline[14], "2 Bank CH = CallSheet:GI_Sheet_TreeTop #1");
    EXPECT_EQ(outline[15], "3 A = CallSheet:[St_ChCLMch]GI_Sheet_BankCH,11,0 #2");
    EXPECT_EQ(outline[35], "3 Y = CallSheet:[St_ChCLMch]GI_Sheet_BankCH,31,0 #2");
    EXPECT_EQ(outline[36], "1 Skip Area = CallSheet:[St_Clone]GI_Sheet_CLSkip #2");
    EXPECT_EQ(outline[38], "1 Common Setting = CallSheet:[St_CLCommon]GI_Sheet_VoraCommon,0 #2");
    EXPECT_EQ(outline[39], "1 Common Setting = CallSheet:[St_CLCommon]GI_Sheet_Common,0 #2");
    // The root has a parameter, but in a tree that names a sheet, so it must not turn up as a
    // shortcut.
    EXPECT_EQ(tree.Items().front().shortcut, "");
    // The model-specific items carry their flags.
    const DefinitionItem* dual = tree.FindBySpec("[St_CLCommon]GI_Sheet_VoraCommon,0");
    const DefinitionItem* single = tree.FindBySpec("[St_CLCommon]GI_Sheet_Common,0");
    ASSERT_TRUE(dual && single);
    // Both items have the caption "Common Setting", so only the spec and the flags tell them
    // apart: flag 1 marks the dual receiver's page and flag 0 the single receiver's.
    EXPECT_TRUE(dual->cell->Flag(1));
    EXPECT_FALSE(dual->cell->Flag(0));
    EXPECT_TRUE(single->cell->Flag(0));

    // Choosing a node opens its sheet.
    cloneeditor::RunItem(*tree.FindBySpec("[St_Clone]GI_Sheet_CLAuto"));
    EXPECT_EQ(view.openedSheets, std::vector<std::string>{"[St_Clone]GI_Sheet_CLAuto"});
}

TEST_F(ItemDefinitions, ALineDeeperByTwoLevelsBelongsToTheItemMadeLast)
{
    sheet::cmcGTex texts;
    // B is indented by four spaces and C by two. B skips a level but still becomes a child of A,
    // and C then stands beside it at depth 1, not above it. D, without indentation, starts a new
    // top item. The table is local, so the program's own texts stay as they are.
    texts.SetBuiltinText("#T_BasicCell\n{}\n#T_Body\n+A\n    +B\n  +C\n+D\n#\n#End_Of_Ovl\n");
    const ItemDefinition menu(texts, "T", ItemDefinition::Shape::Menu);
    EXPECT_EQ(Outline(menu), (std::vector<std::string>{"0 A", "1 B", "1 C", "0 D"}));
}

TEST_F(ItemDefinitions, ACollapsedNodeShowsTheMarksBelowIt)
{
    ItemDefinition tree(sheet::GTex(), "GI_Tree_Main", ItemDefinition::Shape::Tree);
    // A channel of bank C above the highest frequency: its page and bank C.
    sheet::datCh channel(&editor.Image());
    // Row 150 lies on the page for 100 to 199, the second child of the channel node. Bank group 2
    // is bank C, the third child of the bank node, with page number 11 + 2 = 13.
    channel.Load(sheet::KindCloneCh, 150);
    channel.Used = 1;
    channel.Freq = 3300000000u;
    channel.BankGroup = 2;
    channel.BankCh = 0;
    channel.StoreCurrent();
    // The index is rebuilt from the stored channels before the check, so that the first slot of
    // bank C leads to row 150.
    image::RebuildBankSlotIndex(editor.Image());
    const cloneeditor::cuiMain::CheckResult check = editor.CheckData();
    // The one bad channel counts twice, once for each page that shows it.
    EXPECT_EQ(check.errors, 2);
    EXPECT_EQ(check.errorSpecs, (std::vector<std::string>{"[St_ChCLMch]GI_Sheet_CLMch,1,100",
                                                          "[St_ChCLMch]GI_Sheet_BankCH,13,0"}));

    DefinitionItem& root = tree.Items().front();
    DefinitionItem& memory = root.children.front();
    DefinitionItem& all = memory.children[0];
    DefinitionItem& banks = memory.children[1];
    // The bank node is left collapsed on purpose; it is the case under test, and the expanded
    // channel node is its counterpart.
    root.expanded = memory.expanded = all.expanded = true;
    // Marks are cleared before each round, so that one left from the round before cannot pass for
    // a new one. An overlay of -1 means no mark.
    const auto mark = [&] {
        cloneeditor::ClearMarks(root);
        return cloneeditor::MarkNodes(root, check.errorSpecs, 0);
    };
    // The result counts the two pages found, although three nodes carry a mark: the collapsed bank
    // node shows the one of bank C as well.
    EXPECT_EQ(mark(), 2);
    EXPECT_EQ(banks.overlay, 0);
    EXPECT_EQ(banks.children[2].overlay, 0);
    EXPECT_EQ(all.children[1].overlay, 0);
    EXPECT_EQ(all.overlay, -1);

    // Once the bank node is open, its child can be seen, so the mark stays on bank C alone.
    banks.expanded = true;
    mark();
    EXPECT_EQ(banks.overlay, -1);
    EXPECT_EQ(banks.children[2].overlay, 0);
    EXPECT_EQ(banks.children[1].overlay, -1);
}

// Every menu item as "caption" plus what differs from an enabled, visible,
// unchecked item.
std::vector<std::string> MenuStates(const std::vector<DefinitionItem>& items)
{
    std::vector<std::string> states;
    for (const DefinitionItem& item : items) {
        // The caption is taken from the state and not from the item, because a command may replace
        // it, as the recent files do.
        const ItemState state = cloneeditor::QueryItemState(item);
        std::string text = state.caption;
        text += state.enabled ? "" : " disabled";
        text += state.visible ? "" : " hidden";
        text += state.checked ? " checked" : "";
        text += state.radio ? " radio" : "";
        states.push_back(text);
        // The children's lines follow their parent's directly, so the tests can cut a menu out of
        // the flat list by counting.
        const std::vector<std::string> below = MenuStates(item.children);
        states.insert(states.end(), below.begin(), below.end());
    }
    return states;
}

struct MenuStateCase {
    const char* name;
    int model;
    int region;
    bool dv;
    bool p25;
    // The states of the View menu's items (from "&TSQL/DTCS" on).
    std::vector<std::string> view;
};

TEST_F(ItemDefinitions, MenuItemStatesFollowTheModelAndTheEditor)
{
    const std::vector<std::string> fonts = {"Font &Size", "&1 (Small) radio", "&2 radio", "&3 (Standard) checked radio",
                                            "&4 radio", "&5 (Big) radio", "-", "Toolbar checked"};
    const auto withFonts = [&](std::vector<std::string> views) {
        views.push_back("-");
        views.insert(views.end(), fonts.begin(), fonts.end());
        return views;
    };
    // The single receiver hides DV and P25 even with both options present. The dual one shows each
    // only with its option, and region 6 hides the canceller there, while region 0 does not. A
    // hidden item keeps its check mark, since the stored choice is not changed.
    const MenuStateCase cases[] = {
        {"single receiver", image::ModelSingle, 0, true, true,
         withFonts({"&TSQL/DTCS checked", "&Canceller checked", "&DV hidden checked", "&P25 hidden checked"})},
        {"dual receiver with DV", image::ModelDual, 6, true, false,
         withFonts({"&TSQL/DTCS checked", "&Canceller hidden checked", "&DV checked", "&P25 hidden checked"})},
        {"dual receiver with both options", image::ModelDual, 0, true, true,
         withFonts({"&TSQL/DTCS checked", "&Canceller checked", "&DV checked", "&P25 checked"})},
    };
    const ItemDefinition menu(sheet::GTex(), "GI_Menu_Main", ItemDefinition::Shape::Menu);
    const ItemDefinition bar(sheet::GTex(), "GI_ToolBar_Main", ItemDefinition::Shape::ToolBar);
    std::vector<std::string> buttons;
    for (const DefinitionItem& button : bar.Items())
        buttons.push_back(button.caption);
    for (const MenuStateCase& c : cases) {
        SCOPED_TRACE(c.name);
        core::Ram.Region = c.region;
        core::Ram.DvOption = c.dv;
        core::Ram.P25Option = c.p25;
        // Region and options are set first, so that the new document and the queries after it find
        // them in place.
        SetModel(c.model);
        const std::vector<std::string> states = MenuStates(menu.Items());
        // The File menu takes positions 0 to 15. View itself is at 16 and is skipped below, so its
        // 13 items are 17 to 29.
        const std::vector<std::string> file(states.begin(), states.begin() + 16);
        // With no recent files, the first entry stays visible but disabled and the other three are
        // hidden.
        EXPECT_EQ(file, (std::vector<std::string>{
                            "&File", "&New", "&Open...", "&Save", "Save &As...", "-", "&Print",
                            "&Current Sheet... disabled", "&All...", "-", "&1  disabled", "&2  disabled hidden",
                            "&3  disabled hidden", "&4  disabled hidden", "-", "&Close"}));
        const std::vector<std::string> viewItems(states.begin() + 17, states.begin() + 30);
        EXPECT_EQ(viewItems, c.view);
        // Every tool button is enabled and up on every model.
        EXPECT_EQ(MenuStates(bar.Items()), buttons);
    }
}

TEST_F(ItemDefinitions, RecentFilesAndViewChoicesChangeTheirItems)
{
    const ItemDefinition menu(sheet::GTex(), "GI_Menu_Main", ItemDefinition::Shape::Menu);
    const std::vector<DefinitionItem>& file = menu.Items()[0].children;
    const std::vector<DefinitionItem>& viewMenu = menu.Items()[1].children;
    editor.SetCurrentDirectory("/data/clone");
    editor.Recent().Add("/other/R&D.zcf");
    // Added last, this file comes first and gets number 1. It lies in the current directory, so
    // its name alone is shown, while the other file keeps its full path. The & in that path is
    // doubled, because a single one would mark an access key in a menu.
    editor.Recent().Add("/data/clone/first.zcf");
    view.printable = true;
    EXPECT_TRUE(cloneeditor::QueryItemState(file[5].children[0]).enabled);
    EXPECT_EQ(cloneeditor::QueryItemState(file[7]).caption, "&1 first.zcf");
    EXPECT_EQ(cloneeditor::QueryItemState(file[8]).caption, "&2 /other/R&&D.zcf");
    EXPECT_TRUE(cloneeditor::QueryItemState(file[8]).enabled);
    EXPECT_FALSE(cloneeditor::QueryItemState(file[9]).visible);

    cloneeditor::RunItem(viewMenu[0]);
    EXPECT_FALSE(cloneeditor::QueryItemState(viewMenu[0]).checked);
    // Child 3 is size 96 and child 2 the standard 80. The sizes exclude each other, so choosing
    // one has to clear the other.
    cloneeditor::RunItem(viewMenu[5].children[3]);
    EXPECT_TRUE(cloneeditor::QueryItemState(viewMenu[5].children[3]).checked);
    EXPECT_FALSE(cloneeditor::QueryItemState(viewMenu[5].children[2]).checked);
    cloneeditor::RunItem(viewMenu[7]);
    EXPECT_FALSE(cloneeditor::QueryItemState(viewMenu[7]).checked);
    // The recorded value is an optional, so this also fails if the view was never told to hide the
    // toolbar.
    EXPECT_EQ(view.toolBarShown, false);
}

TEST_F(ItemDefinitions, ChoosingAnItemRunsItsCommand)
{
    const ItemDefinition menu(sheet::GTex(), "GI_Menu_Main", ItemDefinition::Shape::Menu);
    const std::vector<DefinitionItem>& file = menu.Items()[0].children;
    const std::vector<DefinitionItem>& convert = menu.Items()[3].children[0].children;
    editor.SetCurrentDirectory(folder.Path().string());

    // No open answer is set, so the dialog counts as cancelled and only the folder it was given is
    // checked.
    cloneeditor::RunItem(file[1]);
    EXPECT_EQ(view.dialogFolders, std::vector<std::string>{folder.Path().string()});
    // An untitled document has no path to write to, so Save asks for one like Save As. The answer
    // is still unset, and the document stays untitled.
    cloneeditor::RunItem(file[2]);
    EXPECT_EQ(view.offeredNames, std::vector<std::string>{"Untitled"});
    view.saveAnswer = (folder / "menu.zcf").string();
    cloneeditor::RunItem(file[3]);
    EXPECT_EQ(editor.GetFilePath(), (folder / "menu.zcf").string());
    // Save of a titled document writes without asking.
    cloneeditor::RunItem(file[2]);
    // The two names come from the first Save and from Save As; the second Save added none.
    EXPECT_EQ(view.offeredNames.size(), 2u);

    cloneeditor::RunItem(file[5].children[0]);
    // The view cannot print yet, so running the item must do nothing, even when it is run directly
    // and not through a menu that would disable it.
    EXPECT_EQ(view.currentSheetsPrinted, 0);
    view.printable = true;
    cloneeditor::RunItem(file[5].children[0]);
    EXPECT_EQ(view.currentSheetsPrinted, 1);
    EXPECT_EQ(editor.PrintOptions().allChannels, 1);
    EXPECT_EQ(editor.PrintOptions().bankChannels, 1);
    // Print all: cancelled, then the choices taken.
    cloneeditor::RunItem(file[5].children[1]);
    EXPECT_EQ(view.allSheetsPrinted, 0);
    // A channel in a bank makes the editor preselect the banks in the dialog, hence false for the
    // first call and true for the second.
    PlaceBankedChannel(editor.Image());
    view.printChoice = cloneeditor::ClonePrintOptions{0, 1};
    cloneeditor::RunItem(file[5].children[1]);
    EXPECT_EQ(view.printAllBanks, (std::vector<bool>{false, true}));
    EXPECT_EQ(view.allSheetsPrinted, 1);
    EXPECT_EQ(editor.PrintOptions().allChannels, 0);
    EXPECT_EQ(editor.PrintOptions().bankChannels, 1);

    // The channel is a change: New asks first.
    prompts.answer = [](const auto&) { return core::PromptAnswer::No; };
    cloneeditor::RunItem(file[0]);
    EXPECT_TRUE(editor.IsUntitled());
    // One question in the whole test so far: answering No lets New drop the changes, and the
    // earlier commands raised no box.
    EXPECT_EQ(prompts.shown.size(), 1u);
    // Save As put menu.zcf on the recent list, so its first entry brings the file back although
    // New left the document untitled.
    cloneeditor::RunItem(file[7]);
    EXPECT_EQ(editor.GetFilePath(), (folder / "menu.zcf").string());

    cloneeditor::RunItem(file[12]);
    EXPECT_EQ(view.closed, 1);
    cloneeditor::RunItem(convert[0]);
    cloneeditor::RunItem(convert[1]);
    // Import stands first in the menu but asks for panel 1, and export for panel 0.
    EXPECT_EQ(view.conversionPanels, (std::vector<int>{1, 0}));
}

} // namespace
