// cuiSheet: construction, the definition and the layout of the grid, and
// the stored column widths.
#include "app/sheetwindow/cuiSheet.h"

#include "app/cells/indActiveCell.h"
#include "app/core/AnsiCodePage.h"
#include "app/core/InternalFault.h"
#include "app/core/RegistryHelper.h"
#include "app/sheet/CellNames.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/SheetFactory.h"
#include "app/sheetwindow/CellTextLines.h"
#include "app/sheetwindow/EditorSheetFont.h"
#include "app/sheetwindow/SheetColours.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace sheetwindow {
namespace {

// Padding added to a measured text, multiplied by Scale(). At a scale of 1 a text 40 pixels wide
// asks for a column of 48.
constexpr int MeasureMarginX = 8;
constexpr int MeasureMarginY = 2;
// The default of the editors' font size settings.
constexpr int EditorFontPercent = 80;

// The subkeys of the stored column widths, by definition name.
struct StoredWidthKey {
    std::string_view name;
    std::string_view subkey;
};
// WidthKey takes the first entry whose name matches. GI_Sheet_CLMch and GI_Sheet_ScanEdge share
// one subkey, so widths saved from one of these sheets are loaded by the other.
constexpr StoredWidthKey WidthKeys[] = {
    {"GI_Sheet_Mch", "\\Display\\memory\\colwidth"},
    {"GI_Sheet_ScPg", "\\Display\\console\\compo\\meter\\program\\colwidth"},
    {"GI_Sheet_ScAt", "\\Display\\setting\\automode\\colwidth"},
    {"GI_Sheet_ScSk", "\\Display\\console\\compo\\meter\\skiparea\\colwidth"},
    {"GI_Sheet_ScBk", "\\Display\\console\\compo\\meter\\banksel\\colwidth"},
    {"GI_Sheet_Mcm", "\\Display\\multichmon\\colwidth"},
    {"GI_Sheet_CLMch", "\\Clone\\Display\\memory\\colwidth"},
    {"GI_Sheet_ScanEdge", "\\Clone\\Display\\memory\\colwidth"},
    {"GI_Sheet_BankCH", "\\Clone\\Display\\bank\\colwidth"},
    {"GI_Sheet_CLSkip", "\\Clone\\Display\\skiparea\\colwidth"},
    {"GI_Sheet_CLAuto", "\\Clone\\Display\\automode\\colwidth"},
};

// The decimal number after the item's first '=' (or blank); 0 without one.
int NumberAfter(std::string_view item, char separator)
{
    const std::size_t at = item.find(separator);
    if (at == std::string_view::npos)
        return 0;
    std::string_view digits = item.substr(at + 1);
    // from_chars accepts no leading blanks, so they are stripped here.
    while (!digits.empty() && digits.front() == ' ')
        digits.remove_prefix(1);
    int value = 0;
    // The return code is not looked at: reading stops at the first character that is no digit, and
    // value stays 0 when there is no digit at all.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

std::string_view ValueAfter(std::string_view item)
{
    // The result is a view into the item's own text, so it must be copied if it is to outlive the
    // definition line. An item without '=' and one with nothing after it both give an empty view.
    const std::size_t at = item.find('=');
    return at == std::string_view::npos ? std::string_view() : item.substr(at + 1);
}

bool IsLeadByte(unsigned char c)
{
    // First bytes of the two-byte characters of the Japanese code page. On other code pages each
    // byte stands for itself, so no byte counts as a lead byte.
    return core::CurrentAnsiCodePage() == core::AnsiCodePage::Japanese
           && ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC));
}

} // namespace

// The engine a sheet gets when none was set before Build. It needs no data pointer. Mode 1 carries
// out a command; AutoFitColumn passes 0 when it wants nothing but the text of a cell.
int StandardCellEngine(void*, cells::cmcCellCapsule& capsule, int mode)
{
    return cells::indActiveCell::Process(capsule, mode == 1);
}

int SheetFontPercent(std::string_view state)
{
    // The memory, monitor and clone editors' sheets take the font size
    // setting of their editor, 80 % until one lends it.
    for (std::string_view own : {"St_ChBank", "St_ChBankMcm", "St_ChCLMch", "St_CLCommon", "St_Clone"}) {
        if (state == own)
            return EditorSheetFont::For(state).value_or(EditorFontPercent);
    }
    // A state outside the list ignores the editors' font setting and goes by the code page alone.
    return core::CurrentAnsiCodePage() == core::AnsiCodePage::Japanese ? 80 : 72;
}

// The base capsule is copied into an object the sheet owns, and a null one stays null. The sheet
// listens to the bus from here on, but HandleEvent drops events until there is a view and Build
// has finished.
cuiSheet::cuiSheet(const cells::cmcCellCapsule* baseCapsule, int cellId, int number, sheet::cmcGTex& texts,
                   std::string name)
    : texts_(texts),
      name_(std::move(name)),
      baseCapsule_(baseCapsule ? std::make_unique<cells::cmcCellCapsule>(*baseCapsule) : nullptr),
      requestedCell_(cellId),
      requestedNumber_(number),
      titleColour_(clGrayText)
{
    sheet::EvMan().AddListener(OnEvent, this);
}

cuiSheet::~cuiSheet()
{
    // The listener is removed first, so that no event reaches a sheet that is being taken down.
    sheet::EvMan().RemoveListener(OnEvent, this);
    if (view_ && !Compact())
        SaveColWidths();
    // The view's address goes out as a plain number that tells listeners which sheet has gone.
    sheet::EvMan().Send(sheet::EvSheetDestroyed, 0, reinterpret_cast<intptr_t>(view_));
}

std::string cuiSheet::SetParams(std::string_view params)
{
    params_ = std::string(params);
    return params_;
}

void cuiSheet::SetCellEngine(SheetCellEngine engine, void* data)
{
    engine_ = engine;
    engineData_ = data;
}

// A compact sheet neither loads nor saves column widths in LayoutCells, and RunCellCommand reduces
// its commands to picking a cell. Set it before Build, because the layout already depends on it.
void cuiSheet::SetCompact(bool compact)
{
    options_ = compact ? (options_ | OptionCompact) : (options_ & ~OptionCompact);
}

// Must come before Build: the basic cell's font and the loading of the widths both depend on
// printing_.
void cuiSheet::SetPrinter(const PrintDevice& device)
{
    printing_ = true;
    // Both resolutions are divisors further on, so they are kept at 1 or more.
    device_ = {std::max(1, device.pixelsPerInch), std::max(1, device.screenPixelsPerInch), device.pageWidth};
    const int screen = device_.screenPixelsPerInch;
    // The scale rounds down and the rule width rounds up. With 600 pixels per inch against 96 on
    // the screen, the scale is 600 / 96 = 6 and the rule is 695 / 96 = 7 pixels wide.
    printerScale_ = std::max(1, device_.pixelsPerInch / screen);
    ruleWidth_ = std::max(1, (device_.pixelsPerInch + screen - 1) / screen);
}

// Just remembers the position for Build. It takes precedence over the requested cell as long as
// its column is not negative and it lies inside the grid.
void cuiSheet::SetInitialSelection(int col, int row, int leftCol, int topRow)
{
    initialCell_ = {col, row};
    initialTopLeft_ = {leftCol, topRow};
}

// Ties the sheet to its view and brings up the grid: definition, layout, cursor, then the menu.
// The sheet keeps a pointer to the view and does not own it.
void cuiSheet::Build(SheetGridView& view)
{
    view_ = &view;
    if (!engine_)
        SetCellEngine(StandardCellEngine, nullptr);
    // While this is set, HandleEvent ignores the bus, so no repaint runs over a table that is half
    // filled.
    building_ = 1;
    CreateControls();
    // A remembered position can lie outside the grid now defined. Dropping it here lets
    // PlaceInitialCursor search for the requested cell instead.
    if (initialCell_.col >= colCount_ || initialCell_.row >= rowCount_)
        initialCell_ = {-1, -1};
    PlaceInitialCursor();
    const GridCell cursor = Cursor();
    // If the cursor found no selectable cell to rest on, the grid is disabled.
    View().SetGridEnabled(IsSelectable(cursor.col, cursor.row));
    building_ = 0;
    View().InvalidateAll();
    LoadCellMenu(cursor.col, cursor.row, false);
}

void cuiSheet::CreateControls()
{
    // The style line is read before Rebuild, which already uses the fixed counts, the range mode
    // and the print font ratio from it.
    ApplyItems(texts_.GetLine(name_ + "_Style", 0), false);
    Rebuild();
    GridGeometry& grid = Geometry();
    grid.SetFixed(std::min(fixedCols_, colCount_ - 1), std::min(fixedRows_, rowCount_ - 1));
    View().GeometryChanged();
    PlaceCursor(0, 0);
    for (int row = 0; row < rowCount_; ++row) {
        for (int col = 0; col < colCount_; ++col) {
            if (IsSelectable(col, row)) {
                PlaceCursor(col, row);
                // Setting row to the count ends the outer loop as well, so the cursor stays on the
                // first selectable cell, searched row by row from the top.
                row = rowCount_;
                break;
            }
        }
    }
    CursorStep(0, 0);
}

// Uses the remembered position if there is one, otherwise looks for the requested cell and number.
// If neither leads to a selectable cell, the cursor stays where CreateControls put it.
void cuiSheet::PlaceInitialCursor()
{
    if (initialCell_.col < 0 && requestedCell_ != 0) {
        for (int row = 0; row < rowCount_; ++row) {
            for (int col = 0; col < colCount_; ++col) {
                const sheet::cmcCellObj& cell = GetCell(col, row);
                // The numbers in the table already include numberBase_, so requestedNumber_ is
                // compared with the shifted number.
                if (IsSelectable(col, row) && cell.cell == requestedCell_ && cell.number == requestedNumber_) {
                    MoveCursor(col, row);
                    return;
                }
            }
        }
    } else if (initialCell_.col >= 0 && IsSelectable(initialCell_.col, initialCell_.row)) {
        Geometry().SetLeftCol(initialTopLeft_.col);
        Geometry().SetTopRow(initialTopLeft_.row);
        PlaceCursor(initialCell_.col, initialCell_.row);
    }
}

// Cuts a definition line into its parenthesised items and hands them on one by one:
// "(FixedCols=1)(FixedRows=2)" gives "FixedCols=1" and then "FixedRows=2". An item runs to the
// first ')', so a further '(' inside it is plain text. An item that is never closed is dropped.
void cuiSheet::ApplyItems(std::string_view text, bool loopLine)
{
    std::size_t open = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (IsLeadByte(c)) {
            // Steps over the second byte of a two-byte character. That byte can itself lie in the
            // lead byte range, and would then swallow the character after it, such as a closing
            // ')'.
            ++i;
        } else if (c == '(' && open == std::string_view::npos) {
            open = i + 1;
        } else if (c == ')' && open != std::string_view::npos) {
            const std::string_view item = text.substr(open, i - open);
            open = std::string_view::npos;
            if (loopLine)
                LoopItem(item);
            else
                StyleItem(item);
        }
    }
}

// Items are recognised by how they begin, except NoPrint, which must match in full. Unknown items
// are passed over without an error.
void cuiSheet::StyleItem(std::string_view item)
{
    const std::string_view value = ValueAfter(item);
    if (item.starts_with("TitleString")) {
        if (!value.empty()) {
            title_ = std::string(value);
            hasTitle_ = true;
        }
    } else if (item.starts_with("TitleColor")) {
        core::LookupColorName(value, titleColour_);
    } else if (item.starts_with("TitleFont")) {
        titleFont_ = std::make_unique<core::FontSpec>(basic_.font ? *basic_.font : core::FontSpec());
        core::ParseFontSpec(value, *titleFont_);
    } else if (item.starts_with("FixedCols")) {
        fixedCols_ = NumberAfter(item, '=');
    } else if (item.starts_with("FixedRows")) {
        fixedRows_ = NumberAfter(item, '=');
    } else if (item == "NoPrint") {
        options_ |= OptionNoPrint;
    } else if (item.starts_with("PrintFontRatio")) {
        printFontRatio_ = NumberAfter(item, '=');
    } else if (item.starts_with("MultiSelect")) {
        // Any value other than Cell or Line switches range selection off.
        rangeMode_ = value == "Cell" ? RangeCell : value == "Line" ? RangeLine : RangeNone;
    } else if (item.starts_with("ColSizing")) {
        options_ |= OptionColSizing;
    } else if (item.starts_with("ColorSelectLine")) {
        options_ |= OptionColorSelectLine;
    }
}

// Items of the control lines that start with ':'. Loop items note the number of the control line
// itself, so the body of a loop starts one line below loopStart_.
void cuiSheet::LoopItem(std::string_view item)
{
    if (item.starts_with("LoopFrom")) {
        const std::size_t blank = item.find(' ');
        // Without a count after the blank the loop is not opened at all, and its lines are laid
        // out once.
        if (blank == std::string_view::npos || blank + 1 >= item.size())
            return;
        loopStart_ = currentLine_;
        loopCount_ = std::max(1, NumberAfter(item, ' '));
    } else if (item.starts_with("LoopTo")) {
        loopEnd_ = currentLine_;
    } else if (item.starts_with("SelectON")) {
        // Applies to the rows appended from now on; AppendRow stores the flag with each row.
        selectFlag_ = 1;
    } else if (item.starts_with("SelectOFF")) {
        selectFlag_ = 0;
    }
}

// Reads the definition again and replaces all cells. Pointers and references into the old table
// are invalid afterwards.
void cuiSheet::Rebuild()
{
    // The basic cell comes first, because counting and parsing the other cells fall back on it.
    LoadBasicCell();
    LoadCells(name_ + "_Cells");
    table_.clear();
    table_.resize(static_cast<std::size_t>(colCount_) * static_cast<std::size_t>(rowCount_));
    for (CellEntry& entry : table_) {
        entry.cell = std::make_unique<sheet::cmcCellObj>();
        // The cells point at the member basic_, whose address stays the same when LoadBasicCell
        // assigns it a new value.
        entry.cell->parent = &basic_;
    }
    GridGeometry& grid = Geometry();
    const int unit = static_cast<int>(Scale());
    grid.SetSize(colCount_, rowCount_, unit, unit);
    // At least one column and one row are left out of the fixed part, whatever the style line asks
    // for.
    grid.SetFixed(std::min(fixedCols_, colCount_ - 1), std::min(fixedRows_, rowCount_ - 1));
    // Start beyond the last column and row, so that the first selectable cell lowers them; they
    // keep these values if there is none.
    firstSelectableCol_ = colCount_;
    firstSelectableRow_ = rowCount_;
    LayoutCells(name_ + "_Cells");
    // The base is added after the layout and not during it: a repeated row takes its numbers from
    // the row above, which would otherwise bring the base along and have it added twice.
    for (CellEntry& entry : table_)
        entry.cell->number += numberBase_;
    basic_.number += numberBase_;
    View().GeometryChanged();
}

// The font items are appended to the basic cell's own line and so are parsed after it. With
// fontPercent_ at 80 the text added is "{(Font=,,,%80,,,)}"; a fixed size of 12 gives
// "{(Font=,,,12,,,)}".
void cuiSheet::LoadBasicCell()
{
    std::string line = texts_.GetLine(name_ + "_BasicCell", 0);
    char font[48];
    if (fixedFontSize_ != 0)
        std::snprintf(font, sizeof font, "{(Font=,,,%d,,,)}", fixedFontSize_);
    else
        std::snprintf(font, sizeof font, "{(Font=,,,%%%d,,,)}", fontPercent_);
    line += font;
    if (printing_ && printFontRatio_ != 100) {
        std::snprintf(font, sizeof font, "{(Font=,,,%%%d,,,)}", printFontRatio_);
        line += font;
    }
    // Starts from a fresh cell, so that nothing of an earlier definition survives a Rebuild.
    basic_ = sheet::cmcCellObj();
    basic_.ParseNext(line, nullptr, nullptr);
}

void cuiSheet::AppendRow(int line)
{
    // Rows of a repeated loop get the same line number again. LayoutRow recognises a copy by two
    // neighbouring rows with equal numbers.
    rows_.push_back({line, selectFlag_});
}

// Parses the line cell by cell into one probe until nothing is left. It passes no counters, so
// counters_ is not advanced before LayoutRow parses the same cells for good.
int cuiSheet::CountCells(const std::string& text) const
{
    if (text.empty())
        return 0;
    sheet::cmcCellObj probe;
    std::string rest = text;
    int count = 0;
    do {
        rest = probe.ParseNext(rest, nullptr, &basic_, true);
        ++count;
    } while (!rest.empty());
    return count;
}

void cuiSheet::LoadCells(const std::string& key)
{
    loopStart_ = loopEnd_ = loopCount_ = -1;
    int widest = 0;
    rows_.clear();
    selectFlag_ = 1;
    int body = 0;
    for (int n = 0;; ++n) {
        currentLine_ = n;
        const std::string line = texts_.GetLine(key, n);
        // The one way out of the loop: each definition has to end with a line that starts with
        // '#'.
        if (line.starts_with('#'))
            break;
        // Skipped lines are dropped before they are looked at, control lines included. The counter
        // is used up here, so a later Rebuild skips nothing unless it is set again.
        if (linesToSkip_ > 0) {
            --linesToSkip_;
            continue;
        }
        if (line.starts_with(':')) {
            ApplyItems(std::string_view(line).substr(1), true);
            if (loopStart_ >= 0 && loopEnd_ >= 0 && loopCount_ > 0) {
                // The body was appended once while it was read, so a count of 3 adds two more
                // passes.
                for (int repeat = 1; repeat < loopCount_; ++repeat) {
                    for (int l = loopStart_ + 1; l <= loopStart_ + body; ++l)
                        AppendRow(l);
                }
                loopStart_ = loopEnd_ = loopCount_ = -1;
                body = 0;
            }
            continue;
        }
        widest = std::max(widest, CountCells(line));
        AppendRow(n);
        // Counts the rows since LoopFrom, and stays 0 outside a loop.
        body = (loopStart_ < 0 || loopEnd_ >= 0) ? 0 : body + 1;
    }
    // Later code takes the counts minus one as the last column and row, so an empty grid is
    // refused here.
    if (widest == 0 || rows_.empty())
        core::RaiseInternalFault("Illegal Cell assign");
    colCount_ = widest;
    rowCount_ = static_cast<int>(rows_.size());
}

// Lines stack up: the width is that of the widest line, the height the sum. Lines of 30 by 12 and
// 45 by 12 give 45 by 24.
TextExtent cuiSheet::MeasureText(CellCanvas& canvas, std::string_view text) const
{
    TextExtent whole;
    for (const std::string_view line : CellTextLines(text)) {
        const TextExtent extent = canvas.MeasureLine(line);
        whole.width = std::max(whole.width, extent.width);
        whole.height += extent.height;
    }
    return whole;
}

// Lets a cell widen its column or heighten its row when its look flags ask for it. Sizes only grow
// here, so a column ends up as wide as its most demanding cell.
void cuiSheet::MeasureCell(const sheet::cmcCellObj& cell, int col, int row, CellCanvas& canvas)
{
    canvas.SetFont(cell.font ? *cell.font : basic_.font ? *basic_.font : core::FontSpec());
    if (!(cell.lookFlags & (sheet::cmcCellObj::LookWiden | sheet::cmcCellObj::LookHeighten)))
        return;
    const TextExtent extent = MeasureText(canvas, cell.GetText());
    GridGeometry& grid = Geometry();
    // Adding 0.5 before cutting off the fraction rounds to the nearest pixel.
    const int width = static_cast<int>(std::trunc(Scale() * MeasureMarginX + 0.5 + extent.width));
    const int height = static_cast<int>(std::trunc(Scale() * MeasureMarginY + 0.5 + extent.height));
    if ((cell.lookFlags & sheet::cmcCellObj::LookWiden) && grid.ColWidth(col) < width)
        grid.SetColWidth(col, width);
    if ((cell.lookFlags & sheet::cmcCellObj::LookHeighten) && grid.RowHeight(row) < height)
        grid.SetRowHeight(row, height);
}

// Fills one row of the table. The text and cellsInRow belong to the caller and carry over from row
// to row, so that a copied row knows how many cells its model had.
void cuiSheet::LayoutRow(int row, int& cellsInRow, std::string& text, CellCanvas& canvas)
{
    const int line = rows_[static_cast<std::size_t>(row)].line;
    BeginRow(row);
    // A loop of one line gives neighbours with the same line number, and these are copied. A loop
    // of two lines gives 2, 3, 2, 3, where each row is parsed again and counters_ runs on.
    const bool copy = row > 0 && line == rows_[static_cast<std::size_t>(row) - 1].line;
    GridGeometry& grid = Geometry();
    if (copy) {
        grid.SetRowHeight(row, grid.RowHeight(row - 1));
    } else {
        text = texts_.GetLine(name_ + "_Cells", line);
        cellsInRow = 0;
    }
    // The value is 0 or 1 and is or-ed into the flags as it is, which relies on EntryMayRange
    // being the lowest bit.
    const uint8_t mayRange = rangeMode_ != RangeNone && (rows_[static_cast<std::size_t>(row)].flags & 1);
    for (int col = 0; col < colCount_ && (copy ? col < cellsInRow : !text.empty()); ++col) {
        BeginCell(col, row);
        sheet::cmcCellObj& cell = GetCell(col, row);
        if (copy) {
            cell = GetCell(col, row - 1);
            // Each copy counts one up from the row above: a model with number 0 is followed by 1,
            // 2 and so on.
            ++cell.number;
        } else {
            text = cell.ParseNext(text, &counters_, &basic_);
            MeasureCell(cell, col, row, canvas);
            cellsInRow = col + 1;
        }
        if (cell.IsSelectable()) {
            // Column and row are lowered independently, so the two may come from different cells.
            firstSelectableCol_ = std::min(firstSelectableCol_, col);
            firstSelectableRow_ = std::min(firstSelectableRow_, row);
        }
        uint8_t& flags = GetCellEntry(col, row);
        flags = static_cast<uint8_t>((flags & ~EntryMayRange) | mayRange);
    }
}

void cuiSheet::LayoutCells(const std::string&)
{
    CellCanvas& canvas = View().MeasuringCanvas();
    int cellsInRow = 0;
    std::string text;
    for (int row = 0; row < rowCount_; ++row)
        LayoutRow(row, cellsInRow, text, canvas);
    if (Compact())
        return;
    // Normally stored widths replace the measured ones. With the flag set, the measured widths are
    // stored instead, for this one layout.
    if (!skipWidthLoadOnce_)
        LoadColWidths();
    else
        SaveColWidths();
    skipWidthLoadOnce_ = false;
}

void cuiSheet::BeginRow(int) {}

void cuiSheet::BeginCell(int, int) {}

// Switches the sheet to another specification. The style line is not read again, since Rebuild
// leaves that to CreateControls.
void cuiSheet::ChangeSpec(std::string_view spec)
{
    // WidthKey goes by spec_, so the widths must be saved before the new specification is set, or
    // they would land under its key.
    SaveColWidths();
    const sheet::SheetSpecParts parts = sheet::SplitSheetSpec(spec);
    SetSpec(spec);
    SetParams(parts.params);
    Rebuild();
    View().InvalidateAll();
}

void cuiSheet::ResetScroll()
{
    GridGeometry& grid = Geometry();
    grid.SetTopRow(0);
    grid.SetLeftCol(0);
    grid.ScrollIntoView(Cursor());
    View().GeometryChanged();
}

// An unlisted definition gives an empty key, on which loading and saving both do nothing.
std::string cuiSheet::WidthKey() const
{
    const std::string name = sheet::SplitSheetSpec(spec_).name;
    for (const StoredWidthKey& key : WidthKeys) {
        if (key.name == name)
            return core::SettingsKey(key.subkey);
    }
    return "";
}

// The first row after the fixed rows: its cells tell what a column holds.
int cuiSheet::WidthRow() const
{
    // Stays inside the grid even if all rows are fixed: 2 fixed rows out of 2 give row 1.
    return std::min(fixedRows_, rowCount_ - 1);
}

bool cuiSheet::TakesPartInWidths(int col) const
{
    // A column with no selectable cell in that row keeps its measured width; it is neither stored,
    // loaded nor limited.
    return IsSelectable(col, WidthRow());
}

void cuiSheet::LoadColWidths()
{
    const std::string key = WidthKey();
    if (!widthStore_ || key.empty())
        return;
    // Tells LimitColWidths to leave the window's width out of its upper limit.
    widthLoading_ = true;
    const double factor = printing_ ? PrintedWidthFactor() : 1.0;
    for (int col = 0; col < colCount_; ++col) {
        if (!TakesPartInWidths(col))
            continue;
        const int32_t width = widthStore_->RegReadInt(platform::Hive::CurrentUser, key, std::to_string(col));
        // A result of -1 leaves the column at its measured width.
        if (width != -1)
            Geometry().SetColWidth(col, printing_ ? PrintedColWidth(col, width, factor) : width);
    }
    // The limits are in screen pixels and would cut printed columns far too short.
    if (!printing_)
        LimitColWidths();
    widthLoading_ = false;
}

// A width stored on the screen, on paper: scaled by the factor, at most the
// width the column measured, or three fifths of the page for the names and
// remarks of channels, which may be widened beyond their sample text.
int cuiSheet::PrintedColWidth(int col, int32_t stored, double factor) const
{
    const int cell = GetCell(col, WidthRow()).cell;
    const bool wideText = cell == sheet::CL_Mch_Name || cell == sheet::CL_Mch_Remk || cell == sheet::CL_Mcm_Name
                          || cell == sheet::CL_Mcm_Remk;
    const int limit = wideText ? device_.pageWidth * 3 / 5 : Geometry().ColWidth(col);
    const double width = std::trunc(stored * factor + 0.5);
    // The comparison is made on the double, so a product too large for an int goes to the limit
    // before the cast. With a factor of 6.25, a stored 100 becomes 625, or 500 if the limit is
    // 500.
    return width < 0 || width > limit ? limit : static_cast<int>(width);
}

// Stored widths were measured in the screen's font at its percentage; the
// printed font's size in points, at the printer's pixels per inch against
// the screen's, gives their size on paper.
double cuiSheet::PrintedWidthFactor() const
{
    const core::FontSpec font = basic_.font ? *basic_.font : core::FontSpec();
    const int ppi = device_.pixelsPerInch;
    const long points = std::lround(std::abs(font.height) * 72.0 / ppi);
    const int q = std::max(1, fontPercent_ * 16 / 80);
    // Starts as a double, so no step cuts off a fraction. A font height of 83 at 600 pixels per
    // inch is 10 points; with 96 on the screen and 80 percent, q is 16 and the factor 10 * 600 /
    // 96 * 0.1 = 6.25. At 72 percent q is cut to 14 and the factor is about 7.14.
    return static_cast<double>(points) * ppi / device_.screenPixelsPerInch * 16 / q * 0.1;
}

void cuiSheet::SaveColWidths()
{
    const std::string key = WidthKey();
    // Widths on paper must not overwrite the stored ones, which are in screen pixels.
    if (!widthStore_ || key.empty() || !view_ || printing_)
        return;
    const platform::Registry::Batch batch(widthStore_->Store());
    for (int col = 0; col < colCount_; ++col) {
        if (TakesPartInWidths(col))
            widthStore_->RegWriteInt(platform::Hive::CurrentUser, key, std::to_string(col),
                                     static_cast<uint32_t>(Geometry().ColWidth(col)));
    }
}

void cuiSheet::LimitColWidths()
{
    GridGeometry& grid = Geometry();
    // A client width of 500 with 60 fixed leaves 440 as the most a column may take, so a column of
    // 600 shrinks to 440. The lower bound of 10 applies even in a very narrow window.
    const int most = widthLoading_ ? 650 : std::clamp(grid.ClientWidth() - grid.FixedWidth(), 10, 650);
    for (int col = 0; col < colCount_; ++col) {
        if (TakesPartInWidths(col))
            grid.SetColWidth(col, std::clamp(grid.ColWidth(col), 10, std::max(most, 10)));
    }
}

// Hands out the flags of a cell by reference, so callers can change them in place; the reference
// holds until the next Rebuild. Cells lie row after row: with 10 columns, column 3 of row 2 is
// entry 23.
uint8_t& cuiSheet::GetCellEntry(int col, int row)
{
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_ || table_.empty())
        core::RaiseInternalFault("Illegal Cell selection");
    return table_[static_cast<std::size_t>(row) * static_cast<std::size_t>(colCount_) + static_cast<std::size_t>(col)]
        .flags;
}

const sheet::cmcCellObj& cuiSheet::GetCell(int col, int row) const
{
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_ || table_.empty())
        core::RaiseInternalFault("Illegal Cell selection");
    return *table_[static_cast<std::size_t>(row) * static_cast<std::size_t>(colCount_) + static_cast<std::size_t>(col)]
                .cell;
}

sheet::cmcCellObj& cuiSheet::GetCell(int col, int row)
{
    // The cells are created as non-const objects in Rebuild, so casting the const away is allowed.
    return const_cast<sheet::cmcCellObj&>(std::as_const(*this).GetCell(col, row));
}

bool cuiSheet::IsSelectable(int col, int row) const
{
    // The range is tested first because GetCell raises a fault outside the grid. Callers may
    // therefore ask about column or row -1 and get false.
    return col >= 0 && row >= 0 && col < colCount_ && row < rowCount_ && GetCell(col, row).IsSelectable();
}

// Moves all cell numbers by the difference between the bases, without a new layout. Going from
// base 0 to 32 turns number 5 into 37.
void cuiSheet::ShiftNumberBase(int newBase)
{
    const int difference = newBase - numberBase_;
    numberBase_ = newBase;
    if (difference == 0)
        return;
    // Numbers are held at 0 or above when the base goes down.
    for (CellEntry& entry : table_)
        entry.cell->number = std::max(0, entry.cell->number + difference);
    basic_.number = std::max(0, basic_.number + difference);
    if (view_)
        RefreshAll();
}

} // namespace sheetwindow
