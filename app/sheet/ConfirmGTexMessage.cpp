/*
 * Fetches a key's text from the table and passes it to the caller's prompt object for an answer.
 */
#include "app/sheet/ConfirmGTexMessage.h"

#include "app/core/TextHelpers.h"
#include "app/sheet/cmcGTex.h"

namespace sheet {

core::PromptAnswer ConfirmGTexMessage(core::Prompts& prompts, std::string_view key)
{
    return prompts.Show(core::JoinGTexValues(GTex(), key), core::PromptIcon::Warning, core::PromptButtons::OkCancel);
}

} // namespace sheet
