#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Replaces a file as a whole: the bytes go to a temporary file beside it,
// are flushed to disk, and the temporary file is renamed over the old one, so
// a crash leaves either the old file or the new one, never half of either.
// A symbolic link in the file's place stays: the file it leads to is
// replaced. Missing parent folders are created. On failure the old file is
// untouched and error (when given) says why.
//
// The temporary file is named "<file>.tmp-<pid>-<six characters>" after the
// writing process, so that one a crash left behind can be told from one
// still being written.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// Removes the temporary files that writes of the file left beside it when
// their process ended in the middle of a write; those of writes still under
// way stay. A temporary file whose writer's process number has been taken by
// another process stays until that process ends.
void RemoveStaleTemporaryFiles(const std::filesystem::path& path);

// The whole file as bytes; nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

} // namespace platform
