/*
 * Wraps the sheet that MakeSheetForSpec makes for the spec in a new window on the parent.
 */
#include "app/sheetwindow/gui/CreateSheetForSpec.h"

#include "app/sheetwindow/SheetForSpec.h"
#include "app/sheetwindow/gui/SheetWindow.h"

namespace sheetwindow {

SheetWindow* CreateSheetForSpec(QWidget* parent, std::string_view spec)
{
    return new SheetWindow(parent, MakeSheetForSpec(spec));
}

} // namespace sheetwindow
