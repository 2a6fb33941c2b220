#pragma once

#include "app/core/RegistryHelper.h"

#include <filesystem>

namespace program {

// The preset memory files that come with the program.
inline constexpr const char* kPresetFiles[] = {"preset_j.mch", "preset_e.mch", "preset_e2.mch", "preset_e3.mch"};

// At the first start after an installation (the machine's install date
// differs from the one the user's settings recorded at the last end), copies
// the preset memory files from the program's folder into the user's data
// folder, and points a stored memory file path that named a preset in the
// program's folder at its copy. A file the user already has in the data
// folder is kept. Reads the machine's install date into the operating
// state, which the settings save records for the user.
void CopyPresetFilesAfterInstallation(const core::RegistryHelper& registry, const std::filesystem::path& programFolder,
                                      const std::filesystem::path& dataFolder);

} // namespace program
