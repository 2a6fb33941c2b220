#pragma once

#include "app/core/Prompts.h"

#include <functional>
#include <string>
#include <vector>

namespace program_testing {

// Message boxes answered by the test: each question is recorded and the
// answer comes from the test's function (Cancel unless set).
class ScriptedPrompts final : public core::Prompts {
public:
    struct Shown {
        std::string text;
        core::PromptIcon icon;
        core::PromptButtons buttons;
    };

    std::function<core::PromptAnswer(const Shown&)> answer = [](const Shown&) { return core::PromptAnswer::Cancel; };
    std::vector<Shown> shown;

    core::PromptAnswer Show(std::string_view text, core::PromptIcon icon, core::PromptButtons buttons) override
    {
        shown.push_back({std::string(text), icon, buttons});
        return answer(shown.back());
    }
};

} // namespace program_testing
