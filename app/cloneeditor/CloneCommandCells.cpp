/*
 * Carries out the command cells of the clone window on one cuiMain, held in a file-wide pointer
 * because the hooks given to the cell engine take no editor argument. The same path serves
 * choosing an item and asking for its state: Run picks a handler by the cell's number, actions
 * happen only on Enter, and item flags are set on either pass. Where a handler does both, the
 * flags are read after the action, so they show its outcome.
 */
#include "app/cloneeditor/CloneCommandCells.h"

#include "app/cloneeditor/cuiMain.h"
#include "app/core/TextHelpers.h"
#include "app/sheet/CellNames.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"
#include "app/sheet/datCh.h"

#include <string>

namespace cloneeditor {
namespace {

using cells::cmcCellCapsule;
using namespace sheet;

cuiMain* attached = nullptr;

// Both conditions are needed: RunItem sets key mode and the Enter command together, while
// QueryItemState sets neither, so a mere state query must not trigger an action.
bool Entered(const cmcCellCapsule& c)
{
    return c.keyMode && c.command == cells::CmdEnter;
}

// A recent file: "&n name", disabled while empty, and hidden then unless it
// is the first.
void RecentFile(cmcCellCapsule& c, cuiMain& editor, int n)
{
    // GetPath gives an empty string past the end of the list, so Enter on an unused slot opens
    // nothing and falls through to the caption code.
    const std::string path = editor.Recent().GetPath(n);
    if (Entered(c) && !path.empty()) {
        editor.OpenFile(path);
        return;
    }
    const std::string name = editor.Recent().GetDisplayName(n, editor.CurrentDirectory());
    // The list counts from 0 and the caption from 1: n = 0 with a.icf gives "&1 a.icf". Ampersands
    // in the name are escaped so that only the digit becomes the access key.
    c.valueText = "&" + std::to_string(n + 1) + " " + core::EscapeAmpersand(name);
    c.itemCaptionFromValue = true;
    c.itemDisabled = path.empty();
    c.itemHidden = path.empty() && n != 0;
}

void ViewItem(cmcCellCapsule& c, cuiMain& editor, CloneView view)
{
    if (Entered(c))
        editor.ToggleView(view);
    c.itemChecked = editor.IsViewOn(view);
    c.itemHidden = !editor.IsViewAvailable(view);
}

void FontSizeItem(cmcCellCapsule& c, cuiMain& editor, int percent)
{
    if (Entered(c))
        editor.SetFontSize(percent);
    // The match is exact, so a stored size that equals no item's number leaves every size item
    // unchecked.
    c.itemChecked = editor.Options().fontSize == percent;
    c.itemRadio = true;
}

void CloneTransfer(cmcCellCapsule& c, cuiMain& editor, void (cuiMain::*command)())
{
    // The order of the test matters: StopActivitiesForClone stops reception, so it may run only
    // once Enter is certain. When it refuses, it has already told the user and the transfer is
    // skipped.
    if (Entered(c) && StopActivitiesForClone(editor.Prompts(), editor.View()))
        (editor.*command)();
}

// The current sheet is printed with both print options on.
void PrintCurrent(cmcCellCapsule& c, cuiMain& editor)
{
    cuiMainView& view = editor.View();
    if (Entered(c) && view.CanPrintCurrentSheet()) {
        editor.PrintOptions() = {1, 1};
        view.PrintCurrentSheet();
    }
    c.itemDisabled = !view.CanPrintCurrentSheet();
}

// "Bank CH" is offered when a channel lies in a bank, "All" otherwise.
void PrintAll(cuiMain& editor)
{
    const std::optional<ClonePrintOptions> chosen = editor.View().AskPrintAll(CloneHasBankedChannel(editor.Image()));
    // Without a choice the print options keep their earlier values and nothing is printed.
    if (!chosen)
        return;
    editor.PrintOptions() = *chosen;
    editor.View().PrintAllSheets();
}

void InfoComment(cmcCellCapsule& c, cuiMain& editor)
{
    std::array<char, 16> comment = editor.InfoComment();
    c.FixedTextCell(comment);
}

void Run(cmcCellCapsule& c, cuiMain& editor)
{
    const bool enter = Entered(c);
    cuiMainView& view = editor.View();
    // The number's meaning depends on the cell: a 0-based list index for recent files, a
    // percentage for font sizes.
    const int number = c.cell->number;
    switch (c.cell->cell) {
    case CL_Menu_File_New: if (enter) editor.FileNew(); break;
    case CL_Menu_File_Open: if (enter) editor.OpenFileDialog(); break;
    case CL_Menu_File_Save: if (enter) editor.Save(); break;
    case CL_Menu_File_SaveAs: if (enter) editor.SaveAsDialog(); break;
    case CL_Menu_File_Print_Current: PrintCurrent(c, editor); break;
    case CL_Menu_File_Print_All: if (enter) PrintAll(editor); break;
    case CL_Menu_File_Recent: RecentFile(c, editor, number); break;
    case CL_Menu_File_Close: if (enter) view.CloseWindow(); break;
    case CL_Menu_View_TSQL: ViewItem(c, editor, CloneView::Tsql); break;
    case CL_Menu_View_Canceler: ViewItem(c, editor, CloneView::Canceller); break;
    case CL_Menu_View_DV: ViewItem(c, editor, CloneView::Dv); break;
    case CL_Menu_View_P25: ViewItem(c, editor, CloneView::P25); break;
    case CL_Menu_View_FontSize: FontSizeItem(c, editor, number); break;
    case CL_Menu_View_ToolBar:
        if (enter)
            editor.ToggleToolBar();
        c.itemChecked = editor.Options().toolBar != 0;
        break;
    case CL_Menu_Clone_Read: CloneTransfer(c, editor, &cuiMain::CloneRead); break;
    case CL_Menu_Clone_Write: CloneTransfer(c, editor, &cuiMain::CloneWrite); break;
    case CL_Menu_Clone_Info: if (enter) EvMan().Send(EvOpenCloneInfo); break;
    case CL_CloneInfo_Comment: InfoComment(c, editor); break;
    case CL_Menu_Convert_Import: if (enter) view.ShowConversion(1); break;
    case CL_Menu_Convert_Export: if (enter) view.ShowConversion(0); break;
    case CallSheet:
        // A sheet cell may lack a parameter, so it is tested before being dereferenced.
        if (enter && c.cell->parameter)
            editor.OpenSheet(*c.cell->parameter);
        break;
    default: break;
    }
}

void CloneDataTouched()
{
    if (!attached)
        return;
    attached->StartTreeDelay();
    attached->IsModified();
}

uint8_t CloneViewGroups()
{
    return attached ? attached->ViewGroups() : 0;
}

bool ClonePrintsInAll(bool bankPage)
{
    return attached && attached->PrintsInAll(bankPage);
}

} // namespace

// The pointer is not owned. Pass nullptr before the attached editor is destroyed, or the hooks
// would go on using it.
void AttachCloneEditor(cuiMain* editor)
{
    attached = editor;
}

void RunCloneCommandCell(cmcCellCapsule& capsule)
{
    if (attached)
        Run(capsule, *attached);
}

// The prompts and images come from the argument, but the four functions act on the attached
// editor, so the same editor has to be attached as well. The result holds addresses into the
// editor and must not outlive it.
cells::CellServices CloneEditorCellServices(cuiMain& editor)
{
    return {&editor.Prompts(), &editor.Image(), &editor.Defaults(), CloneDataTouched, RunCloneCommandCell,
            CloneViewGroups, ClonePrintsInAll};
}

} // namespace cloneeditor
