/*
 * Builds the file error message, adding a line break only when there are details.
 */
#include "app/core/FileOpenError.h"

#include <string>

namespace core {

void ShowFileOpenError(Prompts& prompts, std::string_view details)
{
    std::string text(FileOpenErrorText);
    if (!details.empty())
        text += "\n" + std::string(details);
    prompts.Show(text, PromptIcon::Warning, PromptButtons::Ok);
}

} // namespace core
