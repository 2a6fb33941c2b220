#pragma once

#include <filesystem>
#include <string_view>

namespace core {

// The user's data folder: "Zarn/ZN-DYXKest_Vora" under the documents
// folder; empty when there is no documents folder. Not created here.
std::filesystem::path GetUserDataFolder();

// The generation class of the running system, which callers compare with
// thresholds (3 or more: the newer sound players are there): this system
// offers everything the newest class, 255, stands for.
int GetOsVersionClass();

// The folder of the installed program, which nothing the user records may be
// written into.
std::filesystem::path GetProgramFilesFolder();

// True when path is folder or lies below it: a trailing separator is ignored
// on both, case is ignored, and the folder must end at a separator of the
// path ("/opt/x" is not under "/op"). False when either is empty.
bool IsPathUnder(std::string_view path, std::string_view folder);
bool IsInProgramFiles(std::string_view path);

} // namespace core
