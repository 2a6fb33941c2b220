#pragma once

#include "app/core/Prompts.h"

#include <functional>

class QWidget;

namespace widgets {

// The message boxes one window asks for, shown by the program's boxes: each
// is owned by and centred on that window, or on the window of its own that
// is active (one of its dialogs), even when no window is active at that
// moment, as right after a file dialog has closed.
class WindowPrompts final : public core::Prompts {
public:
    // window: the window that asks, looked up when a box opens.
    WindowPrompts(core::Prompts& boxes, std::function<QWidget*()> window);

private:
    core::PromptAnswer Ask(std::string_view text, core::PromptIcon icon, core::PromptButtons buttons,
                           core::PromptAnswer defaultButton) override;

    core::Prompts& boxes_;
    std::function<QWidget*()> window_;
};

} // namespace widgets
