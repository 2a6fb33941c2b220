#pragma once

#include "app/core/Prompts.h"

#include <string_view>

namespace sheet {

// Asks the question that the key's value lines of the program's text table
// (GTex) hold, joined with "\n", in a warning box with OK and Cancel; the
// button pressed.
core::PromptAnswer ConfirmGTexMessage(core::Prompts& prompts, std::string_view key);

} // namespace sheet
