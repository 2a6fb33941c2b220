#pragma once

#include <string_view>

namespace sheet {

// The built-in text block of the keyed text table (cmcGTex): the program's
// message texts, file-dialog filters and printer texts, the pop-up menus,
// the sheets, the choice lists and the cell models, each key followed by its
// value lines and a lone "#", closed by "#End_Of_Ovl". Built once, then
// constant; lines ended by "\n".
std::string_view BuiltinText();

} // namespace sheet
