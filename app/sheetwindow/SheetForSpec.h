#pragma once

#include "app/sheetwindow/cuiSheet.h"

#include <memory>
#include <string_view>

namespace sheetwindow {

// The sheet of the class the spec's state chooses (SheetClassForSpec) on
// the program's text table, with the spec's definition name, spec and
// parameters given, not yet built.
std::unique_ptr<cuiSheet> MakeSheetForSpec(std::string_view spec);

} // namespace sheetwindow
