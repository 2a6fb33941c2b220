#pragma once

#include "app/core/Prompts.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace core {

// Keeps work with unsaved changes that nobody is there to save (a signal
// ends the program) in a new file of the folder: "NAME (recovered).EXT", or
// "NAME (recovered 2).EXT" and on when that name is taken, never over a file
// that exists. `write` writes the work to the path given and says whether it
// could. The prompts are told which file holds it, after `what`, the
// sentence that says what has changed, or that it could not be kept.
void KeepInRecoveryFile(Prompts& prompts, const std::filesystem::path& folder, const std::string& name,
                        std::string_view extension, std::string_view what,
                        const std::function<bool(const std::filesystem::path&)>& write);

} // namespace core
