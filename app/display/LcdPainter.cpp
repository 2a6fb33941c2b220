/*
 * Keeps the painter in force: Painter() hands out the installed one, or the do-nothing default
 * when none is installed.
 */
#include "app/display/LcdPainter.h"

#include "app/core/Installed.h"

namespace display {
namespace {

LcdPainter noPanels;
core::Installed<LcdPainter> installedPainter;

} // namespace

LcdPainter& Painter()
{
    return installedPainter.Or(noPanels);
}

void InstallLcdPainter(LcdPainter* painter)
{
    installedPainter.Install(painter);
}

} // namespace display
