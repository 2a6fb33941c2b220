#pragma once

#include <string>

namespace platform {

enum class SystemBoxIcon { Information, Warning, Error };

// The system's message box without an owner window, as a library shows it:
// text, caption and icon, one OK button. A library has no windows, so the
// program that loads it shows the box: it installs a handler, which runs in
// the thread that shows the box. Without a handler the caption and text go to
// standard error.
using SystemBoxHandler = void (*)(const std::string& text, const std::string& caption, SystemBoxIcon icon);

// nullptr restores the default.
void SetSystemBoxHandler(SystemBoxHandler handler);

void ShowSystemBox(const std::string& text, const std::string& caption, SystemBoxIcon icon);

} // namespace platform
