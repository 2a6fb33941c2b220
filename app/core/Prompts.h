#pragma once

#include <string_view>

namespace core {

enum class PromptIcon { Error, Warning, Information, Question };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No, Retry };

// The program's message boxes. Logic that asks or tells the user takes one
// in; the windows implement it with modal message boxes captioned with the
// application title, and tests hand in a fake that records the question and
// gives a chosen answer. Texts are 8-bit text in the ANSI code page, lines
// split at "\n".
class Prompts {
public:
    virtual ~Prompts() = default;
    // Shows the text and waits for the user; the button pressed.
    virtual PromptAnswer Show(std::string_view text, PromptIcon icon, PromptButtons buttons) = 0;
};

} // namespace core
