/*
 * Passes each question on unchanged to the program's boxes, with this window named as the asking
 * one meanwhile.
 */
#include "app/widgets/WindowPrompts.h"

#include "app/widgets/FormHelpers.h"

namespace widgets {

WindowPrompts::WindowPrompts(core::Prompts& boxes, std::function<QWidget*()> window)
    : boxes_(boxes), window_(std::move(window))
{
}

core::PromptAnswer WindowPrompts::Ask(std::string_view text, core::PromptIcon icon, core::PromptButtons buttons,
                                      core::PromptAnswer defaultButton)
{
    // Must stay a named local: it has to live until Show returns.
    const AskedBy asker(window_());
    return boxes_.Show(text, icon, buttons, defaultButton);
}

} // namespace widgets
