#pragma once

#include "app/sheetwindow/CellCanvas.h"
#include "app/sheetwindow/SheetPages.h"

#include <functional>
#include <string>
#include <string_view>

namespace core {
class RegistryHelper;
}

namespace sheetwindow {

class cuiSheet;

// What sheets are printed on: a printer or a preview page. The canvas
// measures at the surface's resolution and paints when the surface draws.
class PageSurface {
public:
    virtual ~PageSurface() = default;
    virtual CellCanvas& Canvas() = 0;
    virtual int PixelsPerInch() const = 0;
    virtual int ScreenPixelsPerInch() const = 0;
    // The width of the paper in the surface's pixels.
    virtual int PageWidth() const = 0;
    // Starts the next sheet of paper.
    virtual void NewPage() = 0;
};

// The texts of the frame around every page: the program's title at the
// top right, the maker at the bottom right, in the frame font's points.
struct PageFrameTexts {
    std::string appTitle;
    std::string maker;
    int points = 14;
};

// The column widths the user left on the screen, which printed sheets
// take: where they are stored, and the font size in percent of the sheets
// they were stored from. Without a store the measured widths print.
struct ScreenColWidths {
    const core::RegistryHelper* store = nullptr;
    int fontPercent = 100;
};

// Prints sheets page by page: for a spec it lays a fresh sheet out on the
// surface at the print font size, cuts its grid into pages, shrinks the
// font (at most three times) for a block that still does not fit, frames
// every page and paints the block's cells. The same engine counts the
// pages, fills the preview's list and draws a preview page, so the preview
// shows what the printer prints.
class SheetPaginator {
public:
    struct Options {
        bool countOnly = true;
        // Stop at a sheet that may not print (CanPrintInAll) or once the
        // flag is set.
        bool checkPrintable = true;
        const bool* cancel = nullptr;
        // Each page as it is laid out.
        std::function<void(const PrintedPage&)> addPage;
    };

    SheetPaginator(PageSurface& surface, PageFrameTexts texts, ScreenColWidths widths = {});

    // The pages of the spec's sheet within the printable rectangle at the
    // font size in points; printed unless counting only.
    int PrintSheet(std::string_view spec, const CellRect& printable, int fontPoints, const Options& options);
    // A page was printed: the next one needs a new sheet of paper.
    bool PageStarted() const { return pageStarted_; }

    // Draws a page of the list as the printer would, its block stretched to
    // the printed block's proportions. False for a page that cannot be
    // drawn (an empty block).
    bool DrawPreviewPage(const PrintedPage& page, int fontPoints);

    // Draws (unless measuring) the title bar and the maker's bar around the
    // printable rectangle; gives the inner rectangle left for the block.
    CellRect PageFrame(const cuiSheet& sheet, const CellRect& printable, bool measureOnly);

private:
    int FixedFontSize(int fontPoints) const;

    PageSurface& surface_;
    PageFrameTexts texts_;
    ScreenColWidths widths_;
    bool pageStarted_ = false;
};

} // namespace sheetwindow
