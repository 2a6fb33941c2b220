#pragma once

#include "app/core/Prompts.h"

#include <string_view>

namespace core {

// What the program says when a file cannot be written or read: the list
// files and the settings alike.
inline constexpr std::string_view FileOpenErrorText = "File Open Error.";

// Tells it in a box with the warning icon and OK; the details, when given,
// follow on lines of their own.
void ShowFileOpenError(Prompts& prompts, std::string_view details = {});

} // namespace core
