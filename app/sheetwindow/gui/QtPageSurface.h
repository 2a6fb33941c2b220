#pragma once

#include "app/sheetwindow/SheetPaginator.h"
#include "app/sheetwindow/gui/QtCellCanvas.h"

class QPainter;
class QPrinter;

namespace sheetwindow {

// A page surface over a Qt painter (a printer's or a preview bitmap's) at
// the given pixels per inch; without a painter it only measures. A printer
// given starts a new sheet of paper on NewPage.
class QtPageSurface final : public PageSurface {
public:
    QtPageSurface(QPainter* painter, int pixelsPerInch, QPrinter* printer = nullptr);

    CellCanvas& Canvas() override { return canvas_; }
    int PixelsPerInch() const override { return pixelsPerInch_; }
    int ScreenPixelsPerInch() const override;
    void NewPage() override;

private:
    QtCellCanvas canvas_;
    int pixelsPerInch_;
    QPrinter* printer_;
};

// The screen's logical pixels per inch, vertically.
int ScreenPixelsPerInch();

} // namespace sheetwindow
