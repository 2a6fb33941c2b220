#pragma once

#include <QString>

#include <string_view>

namespace widgets {

// A file-dialog filter of the program's texts ("Text files (*.txt)|*.txt|
// All files (*.*)|*.*": description and pattern, alternating) as Qt's file
// dialogs take it ("Text files (*.txt);;All files (*.*)").
QString FileDialogFilter(std::string_view filter);

} // namespace widgets
