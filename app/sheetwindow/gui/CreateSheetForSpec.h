#pragma once

#include <string_view>

class QWidget;

namespace sheetwindow {

class SheetWindow;

// The sheet window for a spec on the parent, of the class its state
// chooses, with its spec and parameters; the caller builds it (Build) and
// deletes it (or leaves it to the parent).
SheetWindow* CreateSheetForSpec(QWidget* parent, std::string_view spec);

} // namespace sheetwindow
