#pragma once

#include <string>

namespace sheet {

// The choice lists of the value cells and the character chart, as a piece
// of the built-in text block (BuiltinText): each list under its "_Style"
// (no value line), "_BasicCell" and "_Cells" keys, in the block's order.
std::string BuiltinChoiceListLines();

} // namespace sheet
