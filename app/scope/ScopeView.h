#pragma once

#include "app/core/Prompts.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace scope {

// What the band-scope engine asks of the window that shows it: whether its
// plot is on screen, its step timer (on from the scope's start to its stop),
// redraws, the log's save dialog and the message boxes. The scope panel
// installs one; until then nothing is shown, no file is chosen and messages
// go nowhere.
class ScopeView {
public:
    virtual ~ScopeView() = default;
    virtual bool IsPlotVisible() const { return false; }
    virtual void SetStepTimer(bool /*on*/) {}
    // The plot and the scope's display items.
    virtual void RequestRedraw() {}
    // The plot alone: a new sweep frame or history column.
    virtual void RedrawPlot() {}
    // Starts the 200-ms blink of the save indicator.
    virtual void StartSaveBlink() {}
    // The save dialog of the CSV log, opened in the folder: the chosen file,
    // nullopt when cancelled.
    virtual std::optional<std::filesystem::path> AskLogFileName(const std::filesystem::path& /*folder*/)
    {
        return std::nullopt;
    }
    virtual void ShowMessage(std::string_view /*text*/, core::PromptIcon /*icon*/) {}
};

ScopeView& View();
// nullptr restores the default.
void InstallScopeView(ScopeView* view);

} // namespace scope
