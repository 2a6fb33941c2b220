#pragma once

#include <filesystem>
#include <optional>

namespace dtmf {

// What the DTMF logic asks of a receiver's DTMF window: to show the selected
// entry in its edits, and (the MAIN window, whose file dialogs both use) to
// choose an action's file. Each window installs itself for its receiver;
// until then nothing is shown and no file is chosen.
class DtmfView {
public:
    virtual ~DtmfView() = default;
    virtual void SetDialogData() {}
    // The open dialog of a program or document (action 1) or of a WAV file
    // (action 2), opened in the folder; nullopt when cancelled.
    virtual std::optional<std::filesystem::path> AskActionFile(int /*action*/, const std::filesystem::path& /*folder*/)
    {
        return std::nullopt;
    }
};

DtmfView& View(int rx);
// nullptr restores the default.
void InstallDtmfView(int rx, DtmfView* view);

} // namespace dtmf
