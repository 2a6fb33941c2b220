#pragma once

#include <string_view>

namespace sheet {

// Pieces of the built-in text block (BuiltinText), each key followed by its
// value lines and a lone "#", lines ended by "\n".

// The fifteen list and common-settings sheets of the editors and the clone
// window, each under its "_Style", "_BasicCell" and "_Cells" keys.
std::string_view BuiltinSheetLines();

// The pop-up menus of the sheets, each under its "_BasicCell" and "_Body"
// keys.
std::string_view BuiltinPopupMenuLines();

} // namespace sheet
