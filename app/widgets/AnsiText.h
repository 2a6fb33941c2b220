#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

class QComboBox;

namespace widgets {

// The program's 8-bit text (the ANSI code page in force) as a widget shows it.
QString FromAnsi(std::string_view text);
// What a widget holds as the program's 8-bit text; a character the code
// page lacks becomes '?'.
std::string ToAnsi(const QString& text);
// The box's items replaced by the texts, the one at selected chosen (none
// when -1).
void SetAnsiItems(QComboBox& box, const std::vector<std::string>& items, int selected);

} // namespace widgets
