#pragma once

#include <string>

namespace clonetransfer {

// The message a clone job's result code is told with: its head line, an
// empty line and the check list lines that fit the code; empty for success
// and for a job the program cancelled.
std::string CloneErrorText(int code);

} // namespace clonetransfer
