#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace widgets {

// The program's 8-bit text (the ANSI code page in force) as a widget shows it.
QString FromAnsi(std::string_view text);
// What a widget holds as the program's 8-bit text; a character the code
// page lacks becomes '?'.
std::string ToAnsi(const QString& text);

} // namespace widgets
