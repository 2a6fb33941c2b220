#pragma once

#include "app/core/Prompts.h"

#include <functional>
#include <string>

class QWidget;

namespace program {

// The program's message boxes: modal, over the given window, captioned with
// the application title as it is when the box opens.
class MessageBoxPrompts final : public core::Prompts {
public:
    using Caption = std::function<std::string()>;

    explicit MessageBoxPrompts(Caption caption, QWidget* parent = nullptr);

    core::PromptAnswer Show(std::string_view text, core::PromptIcon icon, core::PromptButtons buttons) override;

private:
    Caption caption_;
    QWidget* parent_;
};

} // namespace program
