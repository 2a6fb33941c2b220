#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Starting programs and opening documents, never through a shell: the
// program gets its arguments as they are, one by one, so no text ever
// becomes a command line. The started program runs on its own; the program
// does not wait for it (a child that ends is collected in the background).

// Starts the program file with the arguments; false when it could not be
// started.
bool StartProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments);

// Opens a file as the desktop does: an executable file is started with
// parameter as its one argument; any other file is handed to the desktop's
// opener ("xdg-open", found on the PATH) as its one argument. False when
// nothing could be started.
bool ShellOpen(const std::filesystem::path& file, const std::string& parameter);

} // namespace platform
