// cuiSheet: commands of the cell engine from keys, the mouse, menu picks and
// the in-place editor, and the events of the bus.
#include "app/sheetwindow/cuiSheet.h"

#include "app/sheet/EventNumbers.h"
#include "app/sheetwindow/SheetColours.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace sheetwindow {
namespace {

// The pause before each repeat of a command shrinks from 30 ms by 6 ms a time: 30, 24, 18, 12, 6,
// then none, 90 ms altogether.
constexpr int FirstRepeatDelayMs = 30;
constexpr int RepeatDelayStepMs = 6;
// A command never asks for more repeats than this; the engine's repeats end
// after one or two.
constexpr int MostRepeats = 100;
// How many pixels from a column's border a double click still counts as a click on that border.
constexpr int BorderReach = 4;
// Multiplying the key code by 256 keeps key commands apart from the characters GridKeyPress
// passes: code 37 becomes 9472, beyond any one-byte character.
constexpr int CommandLeft = VkLeft * 256;
constexpr int CommandRight = VkRight * 256;

} // namespace

// The bus calls a plain function; the user pointer is the sheet that the constructor registered.
void cuiSheet::OnEvent(void* user, const sheet::cmcEvent& event)
{
    static_cast<cuiSheet*>(user)->HandleEvent(event);
}

void cuiSheet::HandleEvent(const sheet::cmcEvent& event)
{
    // Before and during Build there is no complete table to search or repaint.
    if (!view_ || Building())
        return;
    // Carries nothing but the value to compare; the matching rule passed along decides which field
    // counts.
    sheet::cmcCellObj given;
    switch (event.number) {
    case sheet::EvRedrawAllCells:
        RefreshAll();
        break;
    case 14:
        given.category = static_cast<int32_t>(event.a);
        RepaintMatching(SameCategory, given);
        break;
    case 15:
        given.cell = static_cast<int32_t>(event.a);
        RepaintMatching(SameCell, given);
        break;
    case sheet::EvRedrawRow:
    case 17:
    case 18:
        given.category = sheet::CT_Null;
        // These three events carry the number in b, not in a. They repaint the cells with that
        // number, with numbers up to it (17), or with numbers from it upwards (18).
        given.number = static_cast<int32_t>(event.b);
        RepaintMatching(event.number == sheet::EvRedrawRow ? SameNumber
                        : event.number == 17                ? NumberNotAbove
                                                            : NumberNotBelow,
                        given);
        break;
    case sheet::EvCommitEdits:
        CommitEdit();
        break;
    default:
        break;
    }
}

void cuiSheet::ClearStatus()
{
    sheet::EvMan().SendText(sheet::EvStatusText, clWindowText, clBtnFace, "");
}

void cuiSheet::SendCommandDone()
{
    sheet::EvMan().Send(sheet::EvCommandDone);
}

int cuiSheet::RunEngine(cells::cmcCellCapsule& capsule, int mode)
{
    return engine_(engineData_, capsule, mode);
}

// Describes one cell to the engine. The capsule points into the table and at the sheet's base
// capsule, so it must not be kept beyond a Rebuild.
void cuiSheet::FillCapsule(cells::cmcCellCapsule& capsule, int col, int row) const
{
    capsule.parentCapsule = baseCapsule_.get();
    capsule.cell = &GetCell(col, row);
    if (GridCell{col, row} == Cursor())
        capsule.stateFlags |= cells::cmcCellCapsule::StateSelected;
    capsule.sheetSpec = spec_;
    capsule.sheetParameters = params_;
    if (RangeShown() && anchor_.row >= 0) {
        // The ends of the range are given as cell numbers, not rows, read from the first column
        // that is not fixed. They are put in order: an anchor at number 7 and a cursor at 3 give 3
        // to 7.
        const int firstCol = Geometry().FixedCols();
        const int a = GetCell(firstCol, anchor_.row).number;
        const int b = GetCell(firstCol, Cursor().row).number;
        capsule.rangeFlags |= cells::cmcCellCapsule::RangeGiven;
        capsule.rangeFirst = std::min(a, b);
        capsule.rangeLast = std::max(a, b);
    }
}

// The common path for keys, characters, menu picks and edited text. It runs the engine on a cell,
// follows its redirects to other cells, opens a chooser or editor if the result asks for one, and
// then brings the range up to date.
void cuiSheet::RunCellCommand(int col, int row, int key, int argument, const std::string* text)
{
    if (Compact()) {
        if (key == cells::CmdEnter || key == cells::CmdDoubleClick)
            RunCompactChoice(col, row);
        return;
    }
    int delay = FirstRepeatDelayMs;
    cells::cmcCellCapsule capsule;
    FillCapsule(capsule, col, row);
    capsule.keyMode = true;
    capsule.command = key;
    capsule.operation = argument;
    // Typed text takes the place of the command: the engine sees a closed editor and the text, and
    // no key.
    if (text) {
        capsule.keyMode = false;
        capsule.command = 0;
        capsule.editState = cells::cmcCellCapsule::EditClosed;
        capsule.typedText = *text;
    }
    for (int run = 0;; ++run) {
        const int result = RunEngine(capsule, 1);
        GridCell cell{col, row};
        // The engine may name another cell to go on with. The cursor moves there first, so that an
        // editor opened below and the next repeat both work on that cell.
        if (capsule.redirect) {
            SelectCell(capsule.category, capsule.cellIndex, capsule.number);
            cell = Cursor();
        }
        if (result == cells::EditPopupOpened)
            View().OpenChooser(capsule);
        else if (result == cells::EditOpenEditor)
            StartEdit(cell.col, cell.row, capsule.valueText, capsule.caret, capsule.selection);
        const int repeat = capsule.redirect ? capsule.redirectCommand : 0;
        // The check comes after the run, so the engine is called at most 101 times: once, and then
        // 100 repeats.
        if (repeat == 0 || run == MostRepeats)
            break;
        if (delay > 0) {
            // Paints before the pause, so that each step of the repeats can be seen.
            View().PaintPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            delay = std::max(0, delay - RepeatDelayStepMs);
        }
        // Each repeat starts with an empty capsule, so that no redirect or typed text from the
        // last run is taken for a new one.
        capsule = cells::cmcCellCapsule();
        FillCapsule(capsule, cell.col, cell.row);
        capsule.keyMode = true;
        capsule.command = repeat;
        col = cell.col;
        row = cell.row;
    }
    // The capsule of the last run decides. If it returned a range, that range is selected again;
    // otherwise the selection falls back to the cursor.
    if (rangeMode_ != RangeNone && (capsule.rangeFlags & cells::cmcCellCapsule::RangeReturned)) {
        RebuildKeptRange(capsule);
    } else {
        ClearRange();
        const GridCell cursor = Cursor();
        UpdateRange(cursor.col, cursor.row);
    }
    SendCommandDone();
}

// Searches from the top and returns the first match, or -1 if there is none.
int cuiSheet::RowOfNumber(int cellId, int number) const
{
    for (int row = 0; row < rowCount_; ++row) {
        for (int col = 0; col < colCount_; ++col) {
            const sheet::cmcCellObj& cell = GetCell(col, row);
            if (cell.cell == cellId && cell.number == number)
                return row;
        }
    }
    return -1;
}

void cuiSheet::RebuildKeptRange(const cells::cmcCellCapsule& capsule)
{
    const GridCell cursor = Cursor();
    const sheet::cmcCellObj& current = GetCell(cursor.col, cursor.row);
    const int low = std::min(capsule.rangeFirst, capsule.rangeLast);
    const int high = std::max(capsule.rangeFirst, capsule.rangeLast);
    // The cursor stays at one end, and the anchor goes to the other: for numbers 3 to 7 with the
    // cursor on 3, the anchor belongs to 7. A cursor on neither low nor high gets the low end as
    // its anchor.
    const int otherEnd = current.number == low ? high : low;
    ClearRange();
    for (int row = 0; row < rowCount_; ++row) {
        for (int col = 0; col < colCount_; ++col) {
            const sheet::cmcCellObj& cell = GetCell(col, row);
            // Comparing the cell id as well keeps other columns with numbers in the same span out
            // of the selection.
            if (cell.cell == current.cell && cell.number >= low && cell.number <= high)
                SetSelected(col, row, true);
        }
    }
    const int anchorRow = RowOfNumber(current.cell, otherEnd);
    // If no cell has the other end's number, the range is anchored in the cursor's own row.
    anchor_ = {cursor.col, anchorRow >= 0 ? anchorRow : cursor.row};
    state_ |= StateRangeShown;
    UpdateHighlights();
}

// Passes the picked cell on to the cell the compact sheet was opened for. The engine runs on a
// copy of the base capsule, with the picked cell as its parent.
void cuiSheet::RunCompactChoice(int col, int row)
{
    cells::cmcCellCapsule item;
    FillCapsule(item, col, row);
    cells::cmcCellCapsule pick = baseCapsule_ ? *baseCapsule_ : cells::cmcCellCapsule();
    pick.parentCapsule = &item;
    pick.editState = cells::cmcCellCapsule::ItemPicked;
    pick.keyMode = false;
    pick.command = 0;
    // Without a base cell there is nobody to take the choice, but the host is hidden all the same.
    if (pick.cell)
        RunEngine(pick, 1);
    View().HideHost();
}

void cuiSheet::StartEdit(int col, int row, const std::string& text, int selectionStart, int selectionLength)
{
    ClearRange();
    PlaceCursor(col, row);
    CellRect rect = Geometry().CellRectOf({col, row});
    // A cell with no visible area gets no editor.
    if (rect.Width() < 1 || rect.bottom - rect.top - 1 <= 0)
        return;
    const sheet::cmcCellObj& cell = GetCell(col, row);
    EditorPlace place;
    place.font = cell.font ? *cell.font : basic_.font ? *basic_.font : core::FontSpec();
    CellCanvas& canvas = View().MeasuringCanvas();
    canvas.SetFont(place.font);
    const int textHeight = canvas.MeasureLine("A").height;
    // In a cell taller than one line the editor shrinks to the text height and follows the cell's
    // vertical alignment. In a height of 30 with a text of 16, case 1 moves the top down by 7, and
    // case 2 puts the editor one pixel above the bottom.
    if (textHeight < rect.Height()) {
        switch (cell.AlignV()) {
        case 1: rect.top += (rect.Height() - textHeight) / 2; break;
        case 2: rect.top = rect.bottom - textHeight - 1; break;
        default: break;
        }
        rect.bottom = rect.top + textHeight;
    }
    place.rect = rect;
    place.text = text;
    place.selectionStart = selectionStart;
    place.selectionLength = selectionLength;
    // Remembered apart from the cursor, so that CommitEdit writes to this cell even if the cursor
    // has moved on.
    editing_ = {col, row};
    View().ShowEditor(place);
}

void cuiSheet::EndEdit(bool refocus)
{
    if (!View().EditorShown())
        return;
    // The focus goes to the grid while the editor is still shown. If the view reports that through
    // EditorFocusLost, the text is committed, unless holdEditorCommit_ is set.
    if (refocus)
        View().FocusGrid();
    View().HideEditor();
}

void cuiSheet::CommitEdit()
{
    if (!view_ || !View().EditorShown())
        return;
    // Text and cell are copied first, because closing the editor and running the engine may change
    // both.
    const std::string text = View().EditorText();
    const GridCell cell = editing_;
    // Hiding the editor can take its focus away; the flag keeps that from committing the same text
    // a second time.
    holdEditorCommit_ = true;
    View().HideEditor();
    holdEditorCommit_ = false;
    // The editor is closed before the engine runs, so that an engine that
    // wants the value typed again can open it afresh.
    RunCellCommand(cell.col, cell.row, cells::CmdEnter, 0, &text);
}

void cuiSheet::EditorFocusLost()
{
    if (!holdEditorCommit_)
        CommitEdit();
}

// Returns true when the key is used up and false when the editor should handle it itself.
bool cuiSheet::EditorKeyDown(int key, ShiftState shift)
{
    ClearStatus();
    if (!View().EditorShown())
        return GridKeyDown(key, shift);
    switch (key) {
    case VkReturn:
    case VkUp:
    case VkDown:
        CommitEdit();
        // The text is committed before the cursor moves, so it goes to the cell that was edited.
        if (key != VkReturn)
            CursorStep(0, key == VkUp ? -1 : 1);
        return true;
    case VkEscape:
        // Escape discards the text: with the flag set, the loss of focus in EndEdit commits
        // nothing.
        holdEditorCommit_ = true;
        EndEdit(true);
        holdEditorCommit_ = false;
        return true;
    case VkPrior:
    case VkNext:
        CommitEdit();
        return GridKeyDown(key, shift);
    default:
        return false;
    }
}

// Closes the editor, then turns the key into a cursor move or a command. Returns false for keys
// the grid has no use for.
bool cuiSheet::GridKeyDown(int key, ShiftState shift)
{
    const GridCell before = Cursor();
    EndEdit(true);
    ClearStatus();
    shiftHeld_ = shift.shift;
    const bool onlyCtrl = shift.ctrl && !shift.shift && !shift.alt;
    bool used = true;
    switch (key) {
    case VkPrior: CursorStep(0, -10); break;
    case VkNext: CursorStep(0, 10); break;
    // Home and End go to the row's first and last selectable cell, with Ctrl
    // to the column's first and last one.
    case VkHome: shift.ctrl ? CursorStep(0, -rowCount_) : CursorStep(-colCount_, 0); break;
    case VkEnd: shift.ctrl ? CursorStep(0, rowCount_) : CursorStep(colCount_, 0); break;
    case VkLeft:
    case VkRight:
        CursorStep(key == VkLeft ? -1 : 1, 0);
        // At the edge, where Left or Right no longer moves the cursor, the key goes to the cell as
        // a command instead.
        if (Cursor() == before)
            RunCellCommand(before.col, before.row, key == VkLeft ? CommandLeft : CommandRight, 0, nullptr);
        break;
    case VkUp:
    case VkDown:
        // Up and Down with Ctrl alone do not move the cursor but still count as used.
        if (!onlyCtrl)
            CursorStep(0, key == VkUp ? -1 : 1);
        break;
    default:
        if (key >= VkF1 && key <= VkF12)
            RunCellCommand(before.col, before.row, key * 256, 0, nullptr);
        else
            used = false;
        break;
    }
    shiftHeld_ = false;
    return used;
}

void cuiSheet::GridKeyPress(int character)
{
    const GridCell cursor = Cursor();
    RunCellCommand(cursor.col, cursor.row, character, 0, nullptr);
}

void cuiSheet::GridMouseDown(MouseButton button, ShiftState shift, int x, int y)
{
    shiftHeld_ = shift.shift;
    if (button == MouseButton::Right) {
        // A right click keeps a range that is shown, so the menu can act on all of it. Otherwise
        // the cell under the mouse is selected first, and where that fails no menu opens.
        if (RangeShown() || SelectAtPoint(x, y, false))
            View().PopupMenuAtMouse();
        return;
    }
    state_ |= StateMouseDown;
}

void cuiSheet::MouseUp(MouseButton button, ShiftState, int, int)
{
    state_ &= ~StateMouseDown;
    shiftHeld_ = false;
    // In a compact sheet, releasing the left button already picks the cell under the cursor, by
    // way of RunCompactChoice.
    if (Compact() && button == MouseButton::Left) {
        const GridCell cursor = Cursor();
        RunCellCommand(cursor.col, cursor.row, cells::CmdDoubleClick, 0, nullptr);
    }
}

void cuiSheet::GridMouseMove(int x, int y)
{
    const GridCell at = Geometry().MouseCoord(x, y);
    // In a compact sheet the selection follows the mouse. Comparing with the last cell avoids
    // selecting again for each small movement.
    if (Compact() && at != lastMouseCell_ && !View().EditorShown())
        SelectAtPoint(x, y, false);
    lastMouseCell_ = at;
}

// Near a border in the fixed rows a double click fits a column to its contents; on the cursor's
// cell it runs the cell's command.
void cuiSheet::GridDoubleClick(int x, int y)
{
    const GridGeometry& grid = Geometry();
    const GridCell at = grid.MouseCoord(x, y);
    if (ColSizing() && at.row >= 0 && at.row < grid.FixedRows() && at.col >= grid.FixedCols()) {
        const CellRect rect = grid.CellRectOf(at);
        // A click just right of a border means the column before it. Columns of width 0 are passed
        // over, so the one fitted is the visible one. With the left edge at 100, x = 103 still
        // counts.
        if (x - rect.left <= BorderReach) {
            for (int col = at.col - 1; col >= grid.FixedCols(); --col) {
                if (grid.ColWidth(col) > 0) {
                    AutoFitColumn(col);
                    break;
                }
            }
        } else if (rect.right - 1 - x <= BorderReach) {
            AutoFitColumn(at.col);
        }
    } else if (ColSizing() && at.col < 0 && grid.FixedRows() > 0) {
        // Right of the grid there is no cell to hit, so the border is that of the last column with
        // a width above 0. Columns further left are not tried.
        for (int col = colCount_ - 1; col >= grid.FixedCols(); --col) {
            if (grid.ColWidth(col) == 0)
                continue;
            const CellRect rect = grid.CellRectOf({col, grid.FixedRows() - 1});
            if (x >= rect.right && x - rect.right <= BorderReach)
                AutoFitColumn(col);
            break;
        }
    }
    if (at.col < 0)
        return;
    // A click on a cell that cannot be selected counts for the selectable one to its left, and it
    // must already hold the cursor.
    const int col = FindSelectableLeft(at.col, at.row);
    if (col >= 0 && GridCell{col, at.row} == Cursor())
        RunCellCommand(col, at.row, cells::CmdDoubleClick, 0, nullptr);
}

// Decides whether the cursor may go to a cell, and returns the answer. Moves the sheet makes
// itself, marked by StateInternalMove, are allowed without tests, events or menu loading.
bool cuiSheet::GridSelectCell(int col, int row, ShiftState shift)
{
    ClearStatus();
    shiftHeld_ = shift.shift;
    bool may = true;
    if (!(state_ & StateInternalMove)) {
        // While a range is shown, the cursor may go only to cells whose row allows ranges.
        may = IsSelectable(col, row) && (!RangeShown() || (GetCellEntry(col, row) & EntryMayRange));
        // Cursor() still gives the old cell here, so a click on the current cell posts no event.
        if (may && GridCell{col, row} != Cursor()) {
            const sheet::cmcCellObj& cell = GetCell(col, row);
            const int32_t reference[3] = {cell.category, cell.cell, cell.number};
            sheet::EvMan().PostData(sheet::EvCursorMoved, reference, sizeof reference);
        }
        if (may) {
            LoadCellMenu(col, row, false);
            UpdateRange(col, row);
        }
    }
    shiftHeld_ = false;
    EndEdit(true);
    return may;
}

void cuiSheet::GridFocusGained()
{
    const GridCell cursor = Cursor();
    // Forced, so that the menu is loaded afresh even if the cursor is on the same cell as before.
    LoadCellMenu(cursor.col, cursor.row, true);
    RefreshAll();
}

void cuiSheet::GridFocusLost()
{
    // Forgets the cell, so that the next LoadCellMenu is not skipped as a repeat.
    menuCell_ = {-1, -1};
    SendCommandDone();
    RefreshAll();
}

void cuiSheet::GridCompositionStart()
{
    const GridCell cursor = Cursor();
    RunCellCommand(cursor.col, cursor.row, cells::CmdCompositionStart, 0, nullptr);
}

void cuiSheet::GridTimedScroll(unsigned directions)
{
    // Opposite directions cancel out: left and right together give 0.
    const int dx = ((directions & ScrollRight) ? 1 : 0) - ((directions & ScrollLeft) ? 1 : 0);
    const int dy = ((directions & ScrollDown) ? 1 : 0) - ((directions & ScrollUp) ? 1 : 0);
    CursorStep(dx, dy);
}

// Loads the popup menu of a cell if the grid has the focus. Unless forced, it skips a cell it has
// just handled, and a cell without a menu name leaves the previous menu in place.
void cuiSheet::LoadCellMenu(int col, int row, bool force)
{
    if (!View().HasFocus() || (!force && GridCell{col, row} == menuCell_))
        return;
    menuCell_ = {col, row};
    const std::string name = GetCell(col, row).GetPopupName().value_or("");
    if (force || (name != menuName_ && !name.empty())) {
        menuName_ = name;
        View().LoadPopupMenu(name);
    }
    SendCommandDone();
}

void cuiSheet::MenuPick(int cellId)
{
    const GridCell cursor = Cursor();
    // The picked entry travels as the operation, with command 0.
    RunCellCommand(cursor.col, cursor.row, 0, cellId, nullptr);
}

// Sets a column to the width of its widest text, which may also make it narrower, unlike the
// measuring during layout.
void cuiSheet::AutoFitColumn(int col)
{
    CellCanvas& canvas = View().MeasuringCanvas();
    const GridGeometry& grid = Geometry();
    const auto margin = [this](int width) { return static_cast<int>(std::trunc(Scale() * 8 + 0.5 + width)); };
    int widest = 0;
    for (int row = 0; row < rowCount_; ++row) {
        const sheet::cmcCellObj& cell = GetCell(col, row);
        std::string text;
        if (row < grid.FixedRows()) {
            // A heading whose right neighbour is joined to it spreads over more than this column,
            // so its width is not counted.
            if (col + 1 < colCount_ && (GetCell(col + 1, row).lookFlags & sheet::cmcCellObj::LookJoined))
                continue;
            text = cell.GetText();
        } else if (cell.cell != sheet::CellNone) {
            cells::cmcCellCapsule capsule;
            FillCapsule(capsule, col, row);
            // Mode 0 asks the engine for the text the cell shows now, without carrying out a
            // command.
            RunEngine(capsule, 0);
            text = capsule.valueText;
        } else {
            continue;
        }
        canvas.SetFont(cell.font ? *cell.font : basic_.font ? *basic_.font : core::FontSpec());
        // An empty text still counts with its margin, which is 8 pixels at a scale of 1.
        widest = std::max(widest, margin(text.empty() ? 0 : MeasureText(canvas, text).width));
    }
    Geometry().SetColWidth(col, widest);
    View().GeometryChanged();
}

} // namespace sheetwindow
