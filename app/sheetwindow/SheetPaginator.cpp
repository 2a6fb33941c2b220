/*
 * Lays a sheet out on a page surface, plans its pages once and then measures, shrinks and draws
 * them block by block. PrintSheet can hand each page's description to a callback, and
 * DrawPreviewPage later redraws from such a description, fitting its own layout to the recorded
 * block. Both build a fresh sheet per layout, since a changed font size needs a new one.
 */
#include "app/sheetwindow/SheetPaginator.h"

#include "app/sheetwindow/PrintGridView.h"
#include "app/sheetwindow/SheetColours.h"
#include "app/sheetwindow/SheetForSpec.h"
#include "app/sheetwindow/cuiSheet.h"

#include <cstdlib>
#include <memory>

namespace sheetwindow {
namespace {

constexpr int FitAttempts = 3;

// A sheet for the spec laid out on the surface with the fixed font size and
// the widths of the screen.
struct LaidOutSheet {
    LaidOutSheet(PageSurface& surface, std::string_view spec, int fixedFontSize, const ScreenColWidths& widths)
        : view(surface.Canvas()),
          sheet(MakeSheetForSpec(spec))
    {
        // Printer, font and widths are all set before Build, which lays the sheet out on the view.
        sheet->SetPrinter({surface.PixelsPerInch(), surface.ScreenPixelsPerInch(), surface.PageWidth()});
        sheet->SetFixedFontSize(fixedFontSize);
        sheet->SetFontPercent(widths.fontPercent);
        sheet->SetWidthStore(widths.store);
        sheet->Build(view);
    }

    GridGeometry& Grid() { return view.Geometry(); }

    // Declared before the sheet so that it is constructed first and destroyed last, outliving the
    // sheet built on it.
    PrintGridView view;
    std::unique_ptr<cuiSheet> sheet;
};

} // namespace

SheetPaginator::SheetPaginator(PageSurface& surface, PageFrameTexts texts, ScreenColWidths widths)
    : surface_(surface),
      texts_(std::move(texts)),
      widths_(widths)
{
}

int SheetPaginator::FixedFontSize(int fontPoints) const
{
    // Dividing by -72 gives the negative height that stands for character pixels: 10 points at 300
    // pixels per inch is 3000 / -72, truncated to -41.
    return fontPoints * surface_.PixelsPerInch() / -72;
}

CellRect SheetPaginator::PageFrame(const cuiSheet& sheet, const CellRect& printable, bool measureOnly)
{
    const int h = std::abs(texts_.points * surface_.PixelsPerInch() / 72);
    const CellRect inner = FrameInner(printable, h);
    // Measuring ends here, before the canvas or its font is touched.
    if (measureOnly)
        return inner;
    CellCanvas& canvas = surface_.Canvas();
    core::FontSpec font = sheet.TitleFont() ? *sheet.TitleFont() : core::FontSpec();
    font.height = -h;
    font.style = 0;
    font.color = Black;
    canvas.SetFont(font);
    const int a = FrameUnit(h);
    const CellRect clip{printable.left, printable.top, printable.right + 1, printable.bottom + 1};
    const auto rightAligned = [&](const std::string& text, int y) {
        // Measures with the canvas's current font, so it may only be called after SetFont above.
        canvas.TextOut(printable.right - canvas.MeasureLine(text).width - 1, y, text, clip, Black);
    };
    canvas.TextOut(printable.left, printable.top, sheet.GetTitle(), clip, Black);
    rightAligned(texts_.appTitle, printable.top);
    canvas.FillRect({printable.left, printable.top + h + a, printable.right, printable.top + h + 2 * a}, Black);
    rightAligned(texts_.maker, printable.bottom - h - 1);
    canvas.FillRect({printable.left, printable.bottom - h - 2 * a, printable.right, printable.bottom - h - a}, Black);
    return inner;
}

int SheetPaginator::PrintSheet(std::string_view spec, const CellRect& printable, int fontPoints,
                               const Options& options)
{
    int f = FixedFontSize(fontPoints);
    auto laid = std::make_unique<LaidOutSheet>(surface_, spec, f, widths_);
    const CellRect inner = PageFrame(*laid->sheet, printable, true);
    // Planned once at the starting font size; later shrinking changes the cells' sizes but not
    // which columns and rows share a page.
    const PagePlan plan = PlanPages(*laid->sheet, laid->Grid(), inner.Width(), inner.Height());
    // Asked before every measurement, so a cancel takes effect between attempts as well as between
    // pages; without checkPrintable the cancel flag is ignored.
    const auto stopped = [&] {
        return options.checkPrintable && (!laid->sheet->CanPrintInAll() || (options.cancel && *options.cancel));
    };
    int pages = 0;
    int firstRow = laid->Grid().FixedRows();
    for (int rows : plan.rowBlocks) {
        int firstCol = laid->Grid().FixedCols();
        for (int cols : plan.colBlocks) {
            CellRect block;
            // Allows three smaller layouts; the fourth measurement is accepted even if the block
            // is still too large. Both f and laid live outside the page loops, so a font shrunk
            // for one page stays shrunk for the pages after it.
            for (int attempt = 0; attempt <= FitAttempts; ++attempt) {
                if (!laid)
                    laid = std::make_unique<LaidOutSheet>(surface_, spec, f, widths_);
                if (stopped())
                    return pages;
                block = DrawBlock(*laid->sheet, laid->Grid(), nullptr, inner, firstCol, firstRow, cols, rows);
                if (attempt == FitAttempts || BlockFits(block, inner))
                    break;
                f = ShrunkFontHeight(f, ShrinkFactor(block, inner));
                // An empty laid makes the next attempt build the sheet again with the new f.
                laid.reset();
            }
            if (!options.countOnly) {
                // pageStarted_ outlives the call, so a second sheet printed by the same paginator
                // begins on a new page, while the very first page needs no NewPage.
                if (pageStarted_)
                    surface_.NewPage();
                PageFrame(*laid->sheet, printable, false);
                DrawBlock(*laid->sheet, laid->Grid(), &surface_.Canvas(), inner, firstCol, firstRow, cols, rows);
                pageStarted_ = true;
            }
            // Called when only counting too, with the block as last measured, which
            // FitPreviewBlock later takes as its target.
            if (options.addPage)
                options.addPage({std::string(spec), printable, block, firstCol, firstRow, cols, rows});
            ++pages;
            firstCol += cols;
        }
        firstRow += rows;
    }
    return pages;
}

bool SheetPaginator::DrawPreviewPage(const PrintedPage& page, int fontPoints)
{
    LaidOutSheet laid(surface_, page.spec, FixedFontSize(fontPoints), widths_);
    const CellRect inner = PageFrame(*laid.sheet, page.printable, false);
    const CellRect measured =
        DrawBlock(*laid.sheet, laid.Grid(), nullptr, inner, page.firstCol, page.firstRow, page.colCount, page.rowCount);
    // The fit has to come between measuring and painting, as it changes the grid's sizes. The
    // frame is already drawn by now, so a refusal leaves a page with a frame and no cells.
    if (!FitPreviewBlock(laid.Grid(), page, measured))
        return false;
    DrawBlock(*laid.sheet, laid.Grid(), &surface_.Canvas(), inner, page.firstCol, page.firstRow, page.colCount,
              page.rowCount);
    return true;
}

} // namespace sheetwindow
