#pragma once

#include <string_view>

namespace sheet {

// The built-in text block of the keyed text table (cmcGTex): the program's
// message texts, file-dialog filters and printer texts, each key followed by
// its value lines and a lone "#", closed by "#End_Of_Ovl". Constant data,
// lines ended by "\n".
std::string_view BuiltinText();

} // namespace sheet
