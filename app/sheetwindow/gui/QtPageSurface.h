#pragma once

#include "app/sheetwindow/SheetPaginator.h"
#include "app/sheetwindow/gui/QtCellCanvas.h"

class QPainter;
class QPrinter;

namespace sheetwindow {

// A page surface over a Qt painter (a printer's or a preview bitmap's) at
// the given pixels per inch, for paper of the given width in those pixels;
// without a painter it only measures. A printer given starts a new sheet
// of paper on NewPage.
class QtPageSurface final : public PageSurface {
public:
    QtPageSurface(QPainter* painter, int pixelsPerInch, int pageWidth, QPrinter* printer = nullptr);

    CellCanvas& Canvas() override { return canvas_; }
    int PixelsPerInch() const override { return pixelsPerInch_; }
    int ScreenPixelsPerInch() const override;
    int PageWidth() const override { return pageWidth_; }
    void NewPage() override;

private:
    QtCellCanvas canvas_;
    int pixelsPerInch_;
    int pageWidth_;
    QPrinter* printer_;
};

// The screen's logical pixels per inch, vertically.
int ScreenPixelsPerInch();

} // namespace sheetwindow
