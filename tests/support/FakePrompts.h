#pragma once

#include "app/core/Prompts.h"

#include <string>
#include <vector>

namespace testing_support {

// Message boxes that record what they were asked and give a chosen answer.
class FakePrompts final : public core::Prompts {
public:
    struct Shown {
        std::string text;
        core::PromptIcon icon;
        core::PromptButtons buttons;
    };

    core::PromptAnswer Show(std::string_view text, core::PromptIcon icon, core::PromptButtons buttons) override
    {
        shown.push_back({std::string(text), icon, buttons});
        return answer;
    }

    core::PromptAnswer answer = core::PromptAnswer::Ok;
    std::vector<Shown> shown;
};

} // namespace testing_support
