#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// How a write of a whole file ended; true when the file was replaced.
// Opening fails when no temporary file can be made beside the file (its
// folder is missing or closed to the user, or the file's place holds a
// symbolic link that leads nowhere) or it cannot take the file's place (a
// folder stands there); writing fails when the bytes cannot be written.
struct WriteResult {
    enum class Failure { None, Open, Write };
    Failure failure = Failure::None;

    explicit operator bool() const { return failure == Failure::None; }
};

// Replaces a file as a whole: the bytes go to a temporary file beside it,
// are flushed to disk, and the temporary file is renamed over the old one, so
// a crash leaves either the old file or the new one, never half of either.
// A symbolic link in the file's place stays: the file it leads to is
// replaced; a link that leads to no file is refused. No folder is created:
// a file in a missing folder cannot be written. On failure the old file is
// untouched and error (when given) says why.
//
// The temporary file is named "<file>.tmp-<pid>-<six characters>" after the
// writing process, so that one a crash left behind can be told from one
// still being written. Each write first removes those that ended processes
// left in the folder (see RemoveStaleTemporaryFiles).
WriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                std::string* error = nullptr);

// Makes an empty temporary file beside the file, named as those of
// WriteFileAtomically, for a writer that writes it by name and renames it
// over the file once it is complete (or removes it); first removes those
// that ended processes left in the folder. Nullopt when it cannot be made.
std::optional<std::filesystem::path> CreateTemporaryFileBeside(const std::filesystem::path& file);

// Removes from the folder the temporary files that writes left when their
// process ended in the middle of a write; those of writes still under way
// stay, and so do files of other names. A temporary file whose writer's
// process number has been taken by another process stays until that
// process ends.
void RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

// The whole file as bytes; nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

} // namespace platform
