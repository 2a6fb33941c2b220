#pragma once

#include <string_view>

namespace core {

enum class PromptIcon { Error, Warning, Information, Question };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No, Retry };

// The button of a box that Enter presses unless another is chosen: its
// first one.
constexpr PromptAnswer FirstButton(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::YesNo:
    case PromptButtons::YesNoCancel:
        return PromptAnswer::Yes;
    case PromptButtons::RetryCancel:
        return PromptAnswer::Retry;
    default:
        return PromptAnswer::Ok;
    }
}

// The program's message boxes. Logic that asks or tells the user takes one
// in; the windows implement it with modal message boxes captioned with the
// application title, and tests hand in a fake that records the question and
// gives a chosen answer. Texts are 8-bit text in the ANSI code page, lines
// split at "\n".
class Prompts {
public:
    virtual ~Prompts() = default;
    // Shows the text and waits for the user; the button pressed. Enter
    // presses the first button.
    PromptAnswer Show(std::string_view text, PromptIcon icon, PromptButtons buttons)
    {
        return Ask(text, icon, buttons, FirstButton(buttons));
    }
    // The same, Enter pressing the default button given (one of the box's).
    PromptAnswer Show(std::string_view text, PromptIcon icon, PromptButtons buttons, PromptAnswer defaultButton)
    {
        return Ask(text, icon, buttons, defaultButton);
    }

protected:
    virtual PromptAnswer Ask(std::string_view text, PromptIcon icon, PromptButtons buttons,
                             PromptAnswer defaultButton) = 0;
};

} // namespace core
