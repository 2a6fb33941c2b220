#pragma once

#include "app/core/Prompts.h"

namespace snapshot {

// The shots answer every message box Cancel, so that no command they
// reach goes on past a question.
class NoPrompts final : public core::Prompts {
private:
    core::PromptAnswer Ask(std::string_view, core::PromptIcon, core::PromptButtons, core::PromptAnswer) override
    {
        return core::PromptAnswer::Cancel;
    }
};

} // namespace snapshot
