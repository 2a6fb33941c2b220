#pragma once

#include "app/cells/cmcCellCapsule.h"
#include "app/core/FontSpec.h"
#include "app/sheet/cmcCellObj.h"
#include "app/sheet/cmcEvMan.h"
#include "app/sheet/cmcGTex.h"
#include "app/sheetwindow/GridGeometry.h"
#include "app/sheetwindow/SheetGridView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class RegistryHelper;
}

namespace sheetwindow {

// Keys as the grid reports them: the class library's virtual key codes.
enum VirtualKey : int {
    VkBack = 8,
    VkReturn = 13,
    VkEscape = 27,
    VkPrior = 33,
    VkNext = 34,
    VkEnd = 35,
    VkHome = 36,
    VkLeft = 37,
    VkUp = 38,
    VkRight = 39,
    VkDown = 40,
    VkF1 = 112,
    VkF12 = 123,
};

struct ShiftState {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

enum class MouseButton { Left, Right, Middle };

// Directions of a timed scroll while the mouse is dragged past the grid.
enum ScrollDirection : unsigned {
    ScrollLeft = 1,
    ScrollRight = 2,
    ScrollUp = 4,
    ScrollDown = 8,
};

// The paper a sheet is laid out for: its pixels per inch against the
// screen's (the same for a preview page) and the page's width in its pixels.
struct PrintDevice {
    int pixelsPerInch = 96;
    int screenPixelsPerInch = 96;
    int pageWidth = 0;
};

// The cell engine a sheet hands its capsules to: mode 0 asks for the
// display, mode 1 runs a command; gives the edit request.
using SheetCellEngine = int (*)(void* data, cells::cmcCellCapsule& capsule, int mode);
int StandardCellEngine(void* data, cells::cmcCellCapsule& capsule, int mode);

// A spreadsheet built at run time from a sheet definition of a keyed text
// table (the "_Style", "_BasicCell" and "_Cells" keys of its name): the
// cells, their layout and stored column widths, the cursor over the
// selectable cells, range selection, keys, mouse and menu picks turned into
// commands of the cell engine, in-place editing and the painting of every
// cell. The grid, the editor and the window come through SheetGridView, so
// that the logic runs without a window. GUI thread only.
class cuiSheet {
public:
    // Flags of a cell-table entry.
    static constexpr unsigned EntryMayRange = 0x01;
    static constexpr unsigned EntrySelected = 0x02;
    static constexpr unsigned EntryHighlight = 0x04;

    enum RangeMode { RangeNone = 0, RangeCell = 1, RangeLine = 2 };

    // Repaint filters of RepaintMatching.
    enum RepaintFilter : unsigned {
        SameCellAndNumber = 1,
        SameCategory = 2,
        SameCell = 4,
        SameNumber = 8,
        SameCategoryNear = 16,
        Always = 32,
        NumberNotBelow = 64,
        NumberNotAbove = 128,
    };

    // baseCapsule (copied) becomes the parent of every capsule the sheet
    // hands to the engine; the requested cell id and number name the cell
    // the cursor starts on.
    cuiSheet(const cells::cmcCellCapsule* baseCapsule, int cellId, int number, sheet::cmcGTex& texts,
             std::string name);
    virtual ~cuiSheet();
    cuiSheet(const cuiSheet&) = delete;
    cuiSheet& operator=(const cuiSheet&) = delete;

    // Parameters, spec and options, set before Build.
    virtual std::string SetParams(std::string_view params);
    void SetSpec(std::string_view spec) { spec_ = std::string(spec); }
    const std::string& GetSpec() const { return spec_; }
    const std::string& Name() const { return name_; }
    sheet::cmcGTex& TextTable() const { return texts_; }
    void SetCellEngine(SheetCellEngine engine, void* data);
    void SetCompact(bool compact);
    bool Compact() const { return options_ & OptionCompact; }
    void SetFixedFontSize(int size) { fixedFontSize_ = size; }
    // Lays the sheet out and paints it for paper: at the printer's
    // resolution, with the style's print font ratio, the stored screen
    // widths scaled to the printed font, no cursor, the printed colours and
    // marks, and no stored widths written.
    void SetPrinter(const PrintDevice& device);
    // The font size in percent on the screen; a printed sheet scales the
    // widths stored at that size.
    void SetFontPercent(int percent) { fontPercent_ = percent; }
    int FontPercent() const { return fontPercent_; }
    void SetInitialSelection(int col, int row, int leftCol, int topRow);
    // Where the column widths are kept; none keeps none.
    void SetWidthStore(const core::RegistryHelper* store) { widthStore_ = store; }
    void SkipWidthLoadOnce() { skipWidthLoadOnce_ = true; }

    // Builds the cells on the view and places the cursor.
    void Build(SheetGridView& view);
    virtual void ChangeSpec(std::string_view spec);
    void ResetScroll();

    // Definition and layout.
    virtual void StyleItem(std::string_view item);
    virtual void LoopItem(std::string_view item);
    virtual void Rebuild();
    virtual void LoadBasicCell();
    virtual void LoadCells(const std::string& key);
    virtual void LayoutCells(const std::string& key);
    virtual void BeginRow(int row);
    virtual void BeginCell(int col, int row);
    virtual std::string GetTitle() const { return title_; }
    virtual bool CanPrint() const { return !(options_ & OptionNoPrint); }
    virtual bool CanPrintInAll() const { return CanPrint(); }
    virtual void MouseUp(MouseButton button, ShiftState shift, int x, int y);
    virtual void LoadColWidths();
    virtual void SaveColWidths();

    // What the definition gave.
    bool HasTitle() const { return hasTitle_; }
    const std::string& TitleText() const { return title_; }
    const core::FontSpec* TitleFont() const { return titleFont_.get(); }
    core::ColorValue TitleColour() const { return titleColour_; }
    const sheet::cmcCellObj& BasicCell() const { return basic_; }
    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    bool ColSizing() const { return options_ & OptionColSizing; }

    // Cell access; outside the table an internal fault.
    uint8_t& GetCellEntry(int col, int row);
    sheet::cmcCellObj& GetCell(int col, int row);
    const sheet::cmcCellObj& GetCell(int col, int row) const;
    bool IsSelectable(int col, int row) const;
    int GetCurrentNumber() const;
    GridCell Cursor() const;
    bool RangeShown() const { return state_ & StateRangeShown; }

    // Cursor and selection.
    void SelectCell(int category, int cellId, int number);
    void MoveCursor(int col, int row);
    void PlaceCursor(int col, int row);
    bool SelectAtPoint(int x, int y, bool testOnly);
    int FindSelectableLeft(int col, int row) const;
    void CursorStep(int dx, int dy);
    void ClearRange();
    void UpdateRange(int col, int row);
    void RepaintMatching(unsigned filter, const sheet::cmcCellObj& cell);
    void RefreshAll();

    // Commands and editing.
    void RunCellCommand(int col, int row, int key, int argument, const std::string* text);
    void StartEdit(int col, int row, const std::string& text, int selectionStart, int selectionLength);
    void EndEdit(bool refocus);
    void CommitEdit();
    void LoadCellMenu(int col, int row, bool force);
    // A pick of the pop-up menu's item whose cell id is given.
    void MenuPick(int cellId);
    void AutoFitColumn(int col);
    void LimitColWidths();

    // The grid's events.
    bool GridKeyDown(int key, ShiftState shift);
    void GridKeyPress(int character);
    // The editor's key-down; true when the key was used up.
    bool EditorKeyDown(int key, ShiftState shift);
    void GridMouseDown(MouseButton button, ShiftState shift, int x, int y);
    void GridMouseMove(int x, int y);
    void GridDoubleClick(int x, int y);
    // A click or a drag onto the cell; Shift extends a range.
    bool GridSelectCell(int col, int row, ShiftState shift = {});
    // The editor lost the focus: it commits, unless Esc is closing it.
    void EditorFocusLost();
    void GridFocusGained();
    void GridFocusLost();
    void GridCompositionStart();
    void GridTimedScroll(unsigned directions);
    void PaintCell(CellCanvas& canvas, GridCell cell, const CellRect& rect, bool gridFocused);

    // The pop-up menu: the name loaded and the capsule of the cursor cell
    // for checking its items.
    const std::string& LoadedMenuName() const { return menuName_; }
    void FillCapsule(cells::cmcCellCapsule& capsule, int col, int row) const;
    int RunEngine(cells::cmcCellCapsule& capsule, int mode);

protected:
    SheetGridView& View() const { return *view_; }
    bool Built() const { return view_ != nullptr; }
    GridGeometry& Geometry() const { return view_->Geometry(); }
    bool Building() const { return building_ != 0; }
    void SetSkipLines(int lines) { linesToSkip_ = lines; }
    void SetTitle(std::string title)
    {
        title_ = std::move(title);
        hasTitle_ = true;
    }
    void SetNumberBase(int base) { numberBase_ = base; }
    // The cursor to the name cell of the entry, when it is on the category;
    // the range is cleared.
    void GoToName(int category, int nameCell, int number);
    // Moves every cell's number by the difference to the new base (not
    // below 0) and repaints, without a rebuild.
    void ShiftNumberBase(int newBase);
    sheet::cmcGTex& Texts() const { return texts_; }
    void SetWidthLoading(bool on) { widthLoading_ = on; }
    // An event of the bus: repaints, commits; a variant adds its answers.
    virtual void HandleEvent(const sheet::cmcEvent& event);

private:
    enum Option : unsigned { OptionCompact = 1, OptionNoPrint = 2, OptionColSizing = 4, OptionColorSelectLine = 8 };
    enum State : unsigned { StateInternalMove = 1, StateRangeShown = 2, StateMouseDown = 4, StateHighlightClear = 8 };

    struct RowAttr {
        int32_t line;
        uint8_t flags;   // bit 0: the row may take part in a line range
    };
    struct CellEntry {
        std::unique_ptr<sheet::cmcCellObj> cell;
        uint8_t flags = EntryMayRange;
    };

    static void OnEvent(void* user, const sheet::cmcEvent& event);
    void CreateControls();
    void ApplyItems(std::string_view text, bool loopLine);
    void PlaceInitialCursor();
    void AppendRow(int line);
    int CountCells(const std::string& text) const;
    void LayoutRow(int row, int& previousLine, std::string& text, CellCanvas& canvas);
    void MeasureCell(const sheet::cmcCellObj& cell, int col, int row, CellCanvas& canvas);
    TextExtent MeasureText(CellCanvas& canvas, std::string_view text) const;
    std::string WidthKey() const;
    int WidthRow() const;
    bool TakesPartInWidths(int col) const;
    int PrintedColWidth(int col, int32_t stored, double factor) const;
    double PrintedWidthFactor() const;
    double Scale() const { return printerScale_; }
    void SetSelected(int col, int row, bool on);
    void UpdateHighlights();
    void SetHighlight(int col, int row, bool on);
    bool LooksSelected(int col, int row) const;
    bool StepSearch(int dx, int dy, bool wrap, GridCell& position) const;
    bool NearestSearch(int dx, int dy, GridCell& position) const;
    void ScrollBackToFixed();
    // Puts the grid's cursor on the cell, scrolled into view, and repaints
    // the rows it leaves and enters.
    void SetGridCursor(GridCell cell);
    void RepaintRow(int row);
    void RebuildKeptRange(const cells::cmcCellCapsule& capsule);
    int RowOfNumber(int cellId, int number) const;
    void RunCompactChoice(int col, int row);
    void PaintMarks(CellCanvas& canvas, const cells::cmcCellCapsule& capsule, const CellRect& rect, int textEnd,
                    int alignH);
    core::ColorValue Background(CellCanvas& canvas, GridCell at, const sheet::cmcCellObj& cell, bool looksSelected,
                                bool gridFocused) const;
    void PaintRules(CellCanvas& canvas, const sheet::cmcCellObj& cell, const CellRect& rect, bool joinedRight) const;
    int PaintText(CellCanvas& canvas, const sheet::cmcCellObj& cell, const std::string& text, const CellRect& rect,
                  core::ColorValue colour) const;
    void ClearStatus();
    void SendCommandDone();

    sheet::cmcGTex& texts_;
    std::string name_;
    std::unique_ptr<cells::cmcCellCapsule> baseCapsule_;
    SheetCellEngine engine_ = nullptr;
    void* engineData_ = nullptr;
    int requestedCell_;
    int requestedNumber_;
    std::string params_;
    int numberBase_ = 0;
    int building_ = 0;
    GridCell lastMouseCell_{-1, -1};
    int fixedFontSize_ = 0;
    bool printing_ = false;
    PrintDevice device_;
    double printerScale_ = 1.0;
    // The printer pixels that cover one screen pixel: a rule's width.
    int ruleWidth_ = 1;
    GridCell initialCell_{-1, -1};
    GridCell initialTopLeft_{-1, -1};
    std::string spec_;
    bool hasTitle_ = false;
    std::string title_;
    std::unique_ptr<core::FontSpec> titleFont_;
    core::ColorValue titleColour_;
    int fixedCols_ = 0;
    int fixedRows_ = 0;
    int printFontRatio_ = 100;
    int fontPercent_ = 100;
    int rangeMode_ = RangeNone;
    uint8_t options_ = 0;
    int firstSelectableCol_ = 0;
    int firstSelectableRow_ = 0;
    GridCell editing_{-1, -1};
    bool holdEditorCommit_ = false;
    GridCell menuCell_{-1, -1};
    std::string menuName_;
    std::vector<RowAttr> rows_;
    int linesToSkip_ = 0;
    int currentLine_ = 0;
    int rowCount_ = 0;
    int colCount_ = 0;
    int loopStart_ = -1;
    int loopEnd_ = -1;
    int loopCount_ = -1;
    uint8_t selectFlag_ = 1;
    bool skipWidthLoadOnce_ = false;
    bool widthLoading_ = false;
    sheet::CellCounters counters_{};
    sheet::cmcCellObj basic_;
    std::vector<CellEntry> table_;
    cells::cmcCellCapsule paintCapsule_;
    GridCell keyMemory_{0, 0};
    GridCell anchor_{-1, -1};
    uint8_t state_ = 0;
    bool shiftHeld_ = false;
    const core::RegistryHelper* widthStore_ = nullptr;
    SheetGridView* view_ = nullptr;
};

// The font percentage of sheets in a state: the printed and pop-up sheets.
int SheetFontPercent(std::string_view state);

} // namespace sheetwindow
