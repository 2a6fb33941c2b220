// cuiSheet: painting one cell of the grid.
#include "app/sheetwindow/cuiSheet.h"

#include "app/sheetwindow/CellTextLines.h"
#include "app/sheetwindow/PrintedMarks.h"
#include "app/sheetwindow/SheetColours.h"

#include <algorithm>
#include <cmath>

namespace sheetwindow {
namespace {

constexpr core::ColorValue RuleGrey = 0x808080;
constexpr core::ColorValue PrintedDark = 0x606060;
constexpr int MarkWarning = 4;
// QtCellCanvas::DrawMark tests for the same number to draw its error image, so the two constants
// must stay equal.
constexpr int MarkError = 5;

// The tint of the cursor row: seven parts window colour, one part text.
core::ColorValue Tint(core::ColorValue window, core::ColorValue text)
{
    core::ColorValue tint = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const unsigned w = (window >> shift) & 0xFF;
        const unsigned t = (text >> shift) & 0xFF;
        // Each colour byte is mixed by itself, and the 4 rounds the division by 8: window 0xFF
        // with text 0 gives (1785 + 4) / 8 = 223.
        tint |= ((7 * w + t + 4) / 8) << shift;
    }
    return tint;
}

// The lower part of a cell, where 'Q' rules and lower fills start.
int LowerPartTop(const CellRect& rect)
{
    // Multiplying first matters in integers: a height of 20 gives 14, while 7 / 10 alone would be
    // 0.
    return rect.top + rect.Height() * 7 / 10;
}

// A cell of the window colour or white; every other cell prints dark.
bool PrintsWhite(CellCanvas& canvas, const sheet::cmcCellObj& cell)
{
    return cell.colour == clWindow || canvas.Resolve(cell.colour) == White;
}

} // namespace

// The order of the tests sets the precedence: paper, selection, cursor row, then the cell's own
// colour. Selection colours are returned unresolved because PaintCell compares the result with
// clHighlight and clBtnFace to choose the font colour.
core::ColorValue cuiSheet::Background(CellCanvas& canvas, GridCell at, const sheet::cmcCellObj& cell,
                                      bool looksSelected, bool gridFocused) const
{
    if (printing_)
        return PrintsWhite(canvas, cell) ? White : PrintedDark;
    if (looksSelected && !View().EditorShown())
        return gridFocused || Compact() ? clHighlight : clBtnFace;
    if ((options_ & OptionColorSelectLine) && !Compact() && at.row == Cursor().row && at.col >= Geometry().FixedCols())
        return Tint(canvas.Resolve(clWindow), canvas.Resolve(0x80000008));
    return cell.colour;
}

// A rule is at least one screen pixel wide, printed too, and lies inside
// the cell along its bottom or right edge.
void cuiSheet::PaintRules(CellCanvas& canvas, const sheet::cmcCellObj& cell, const CellRect& rect,
                          bool joinedRight) const
{
    const core::ColorValue colour = PrintsWhite(canvas, cell) ? (printing_ ? Black : RuleGrey) : White;
    const int width = ruleWidth_;
    if (cell.lookFlags & sheet::cmcCellObj::LookBottomRule)
        canvas.FillRect({rect.left, rect.bottom - width, rect.right, rect.bottom}, colour);
    // The next cell continues this one, so a right rule here would cut through the joined area.
    if (joinedRight)
        return;
    if (cell.RightRule() == 1)
        canvas.FillRect({rect.right - width, rect.top, rect.right, rect.bottom}, colour);
    else if (cell.RightRule() == 2)
        canvas.FillRect({rect.right - width, LowerPartTop(rect), rect.right, rect.bottom}, colour);
}

// Draws the lines from top to bottom and returns where the last one ends, which PaintMarks uses to
// place a mark behind the text.
int cuiSheet::PaintText(CellCanvas& canvas, const sheet::cmcCellObj& cell, const std::string& text,
                        const CellRect& rect, core::ColorValue colour) const
{
    const TextExtent whole = MeasureText(canvas, text);
    int y = rect.top + static_cast<int>(std::trunc(Scale() + 0.5));
    if (cell.AlignV() == 1)
        y = rect.top + (rect.Height() + 1 - whole.height) / 2;
    else if (cell.AlignV() == 2)
        y = static_cast<int>(std::trunc(rect.bottom + 1 - whole.height - Scale() - 1 + 0.5)) - 1;
    int end = rect.left;
    for (const std::string_view line : CellTextLines(text)) {
        const TextExtent extent = canvas.MeasureLine(line);
        int x = rect.left + static_cast<int>(std::trunc(4 * Scale() + 0.5));
        if (cell.AlignH() == 1)
            x = rect.left + (rect.Width() + 1 - extent.width) / 2;
        else if (cell.AlignH() == 2)
            x = static_cast<int>(std::trunc(rect.right + 1 - extent.width - 4 * Scale() + 0.5)) - 1;
        // Text wider than the cell starts at the left edge, so its beginning stays visible and the
        // end is clipped.
        end = canvas.TextOut(std::max(x, rect.left), y, line, rect, colour);
        y += extent.height;
    }
    return end;
}

void cuiSheet::PaintMarks(CellCanvas& canvas, const cells::cmcCellCapsule& capsule, const CellRect& rect,
                          int textEnd, int alignH)
{
    // An error takes precedence when both state flags are set.
    const bool error = capsule.stateFlags & cells::cmcCellCapsule::StateError;
    if (!error && !(capsule.stateFlags & cells::cmcCellCapsule::StateWarning))
        return;
    // On paper a mark is half the cell high, whatever the resolution; on the
    // screen it is the image list's.
    const int width = printing_ ? rect.Height() / 2 : canvas.MarkSize();
    const int h = width / 8;
    // Position 1 is the left edge, 2 the right edge and 3 directly behind the text. Without a
    // position from the capsule, right-aligned text gets its mark on the left and other text gets
    // it behind.
    int position = capsule.iconPosition != 0 ? capsule.iconPosition : alignH == 2 ? 1 : 3;
    // With right at 100 and a width of 12, text ending beyond 87 leaves no room behind it, so the
    // mark goes to the right edge at x = 87.
    if (position == 3 && textEnd > rect.right - width - 1)
        position = 2;
    const int x = position == 1 ? rect.left + h : position == 3 ? textEnd : rect.right - width - 1;
    if (printing_)
        DrawPrintedMark(canvas, error, x, rect.bottom - width - h, width);
    else
        canvas.DrawMark(error ? MarkError : MarkWarning, x, rect.bottom - width - 1);
}

// Paints in layers: background, rules, the engine's fill, text and finally the mark. The later
// font colour choices override the earlier ones.
void cuiSheet::PaintCell(CellCanvas& canvas, GridCell at, const CellRect& cellRect, bool gridFocused)
{
    GridGeometry& grid = Geometry();
    if (table_.empty() || Building() || grid.ColWidth(at.col) < 1 || grid.RowHeight(at.row) < 1)
        return;
    CellRect rect = cellRect;
    // A joined cell shows the content of the first cell of its run. With columns 3 and 4 joined,
    // painting 4 ends at column 2 and widens the rectangle left by the widths of 3 and 2.
    int col = at.col;
    while (col > 0 && (GetCell(col, at.row).lookFlags & sheet::cmcCellObj::LookJoined))
        rect.left -= grid.ColWidth(--col);
    const sheet::cmcCellObj& cell = GetCell(col, at.row);
    const bool joinedRight = at.col + 1 < colCount_
                             && (GetCell(at.col + 1, at.row).lookFlags & sheet::cmcCellObj::LookJoined);
    const bool data = cell.cell != sheet::CellNone;
    std::string text = cell.GetText();
    // One blank, appended rather than assigned: the compiler's overlap check
    // misreads an assignment to the empty string here.
    if (data && text.empty())
        text.push_back(' ');
    const bool looksSelected = !printing_ && LooksSelected(col, at.row);
    const core::ColorValue background = Background(canvas, {col, at.row}, cell, looksSelected, gridFocused);
    canvas.FillRect(rect, background);
    PaintRules(canvas, cell, rect, joinedRight);
    core::FontSpec font = cell.font ? *cell.font : basic_.font ? *basic_.font : core::FontSpec();
    if (looksSelected && background == clHighlight)
        font.color = clHighlightText;
    if (data) {
        paintCapsule_.Clear();
        FillCapsule(paintCapsule_, col, at.row);
        paintCapsule_.drawing = true;
        // Assigned outright before RunEngine; the state flags that PaintMarks tests are read after
        // the run.
        paintCapsule_.stateFlags = looksSelected ? cells::cmcCellCapsule::StateSelected : 0;
        RunEngine(paintCapsule_, 0);
        text = paintCapsule_.valueText;
        if (paintCapsule_.fill != cells::CellFill::None) {
            CellRect fill = rect;
            if (paintCapsule_.fill == cells::CellFill::LowerPart)
                fill.top = LowerPartTop(rect);
            canvas.FillRect(fill, paintCapsule_.fillColour);
        }
        if (paintCapsule_.greyText && !looksSelected)
            font.color = cells::cmcCellCapsule::GreyText;
    }
    // These greys would hardly show on the button face used for a selection without focus.
    if (looksSelected && background == clBtnFace
        && (font.color == clBtnFace || font.color == clSilver || font.color == clGrayText))
        font.color = clWindow;
    // Comes after all other colour choices, so printed text is black on white cells and white on
    // dark ones.
    if (printing_)
        font.color = background == White ? Black : White;
    canvas.SetFont(font);
    const int textEnd = PaintText(canvas, cell, text, rect, font.color);
    // Without data the engine has not run for this cell, and paintCapsule_ may still hold another
    // cell's result.
    if (data)
        PaintMarks(canvas, paintCapsule_, rect, textEnd, cell.AlignH());
}

} // namespace sheetwindow
