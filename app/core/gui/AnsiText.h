#pragma once

#include <QString>

#include <string_view>

namespace core {

// The program's 8-bit text (the ANSI code page in force) as a widget shows it.
QString FromAnsi(std::string_view text);

} // namespace core
