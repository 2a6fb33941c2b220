#pragma once

#include <filesystem>

namespace platform {

// Where the program keeps its files on Linux. Each can be moved by an
// environment variable, which is how tests keep to a temporary folder.
//   configuration: DYX_CONFIG_DIR, else $XDG_CONFIG_HOME/dyxkest, else ~/.config/dyxkest
//   runtime:       DYX_RUNTIME_DIR, else $XDG_RUNTIME_DIR/dyxkest, else /tmp/dyxkest-<uid>
// Both are created on first use.
std::filesystem::path ConfigFolder();
std::filesystem::path RuntimeFolder();

// The user's documents folder: XDG_DOCUMENTS_DIR from the environment or
// from user-dirs.dirs in the XDG configuration folder, else ~/Documents.
// Not created here.
std::filesystem::path DocumentsFolder();

// The user's home folder ($HOME, else the password database).
std::filesystem::path HomeFolder();

} // namespace platform
