#pragma once

#include "app/core/Prompts.h"

#include <functional>
#include <string>

class QWidget;

namespace program {

// The program's message boxes: modal, owned by the window that asks (the
// active window, in which the user acted; while none is, the given one)
// and centred on it, captioned with the application title as it is when
// the box opens.
class MessageBoxPrompts final : public core::Prompts {
public:
    using Caption = std::function<std::string()>;

    // idleOwner: the owner while no window is active.
    explicit MessageBoxPrompts(Caption caption, QWidget* idleOwner = nullptr);

    // While on, nobody is taken to be there to answer a box (a signal ends
    // the program): each box's caption and text go to the standard error
    // instead, and the box counts as answered by its Escape key.
    static void AnswerUnattended(bool on);
    // While unattended: writes the caption (when there is one) and the text
    // to the standard error and gives true; otherwise false.
    static bool TellUnattended(std::string_view caption, std::string_view text);

private:
    core::PromptAnswer Ask(std::string_view text, core::PromptIcon icon, core::PromptButtons buttons,
                           core::PromptAnswer defaultButton) override;


    Caption caption_;
    QWidget* idleOwner_;
};

} // namespace program
