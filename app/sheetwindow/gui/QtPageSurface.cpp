/*
 * Joins a painter's canvas with the page's resolution and width; page breaks go to the printer, if
 * there is one.
 */
#include "app/sheetwindow/gui/QtPageSurface.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>

#include <cmath>

namespace sheetwindow {

int ScreenPixelsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 96;
}

QtPageSurface::QtPageSurface(QPainter* painter, int pixelsPerInch, int pageWidth, QPrinter* printer)
    : canvas_(painter),
      pixelsPerInch_(pixelsPerInch),
      pageWidth_(pageWidth),
      printer_(printer)
{
}

int QtPageSurface::ScreenPixelsPerInch() const
{
    // The qualification selects the free function; without it the method would call itself.
    return sheetwindow::ScreenPixelsPerInch();
}

void QtPageSurface::NewPage()
{
    if (printer_)
        printer_->newPage();
}

} // namespace sheetwindow
