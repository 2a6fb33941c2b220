#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Replaces a file as a whole: the bytes go to a temporary file beside it,
// are flushed to disk, and the temporary file is renamed over the old one, so
// a crash leaves either the old file or the new one, never half of either.
// Missing parent folders are created. On failure the old file is untouched
// and error (when given) says why.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// The whole file as bytes; nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

} // namespace platform
