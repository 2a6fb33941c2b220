#pragma once

#include "app/core/Prompts.h"

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// Message boxes that record what they were asked. The test's function gives
// each answer; unless the test sets one, every box gets the answer chosen at
// construction.
class FakePrompts final : public core::Prompts {
public:
    struct Shown {
        std::string text;
        core::PromptIcon icon;
        core::PromptButtons buttons;
        // The button Enter presses.
        core::PromptAnswer defaultButton;
    };

    explicit FakePrompts(core::PromptAnswer always = core::PromptAnswer::Ok)
        : answer([always](const Shown&) { return always; })
    {
    }

    // The texts of the boxes shown so far, and none from now on.
    std::vector<std::string> TakeTexts()
    {
        std::vector<std::string> texts;
        for (const Shown& box : shown)
            texts.push_back(box.text);
        shown.clear();
        return texts;
    }

    std::function<core::PromptAnswer(const Shown&)> answer;
    std::vector<Shown> shown;

private:
    core::PromptAnswer Ask(std::string_view text, core::PromptIcon icon, core::PromptButtons buttons,
                           core::PromptAnswer defaultButton) override
    {
        shown.push_back({std::string(text), icon, buttons, defaultButton});
        return answer(shown.back());
    }
};

} // namespace testing_support
