#pragma once

#include "app/core/Dtmf.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace dtmf {

// What a remote action does outside the decoder: show a message, open a file
// as the desktop does, play a sound. The windows install the answers (the
// message window and the sound player); until then a message and a sound go
// nowhere, and files are opened by the system layer. Everything a sender on
// the frequency can trigger goes through here, with no command line built
// from any text.
class DtmfActionHooks {
public:
    virtual ~DtmfActionHooks() = default;
    // Shows the text, as plain text, in the message window.
    virtual void ShowMessage(const std::string& /*text*/) {}
    // Starts the executable file with parameter as its one argument, or
    // opens the document with the desktop's opener; a failure is ignored.
    virtual void ShellOpen(const std::filesystem::path& file, const std::string& parameter);
    // Plays the WAV file without waiting, replacing a sound still playing.
    virtual void PlaySound(const std::filesystem::path& /*file*/) {}
    // The folder that relative paths resolve against and that a started
    // program gets as its argument.
    virtual std::filesystem::path ProgramFolder() const;
};

DtmfActionHooks& ActionHooks();
// nullptr restores the defaults.
void InstallDtmfActionHooks(DtmfActionHooks* hooks);

// The actions of an entry (core::DtmfActionEntry::Action).
inline constexpr int32_t ActionMessage = 0;
inline constexpr int32_t ActionShell = 1;
inline constexpr int32_t ActionSound = 2;

// The entry's action: ActionMessage shows Path as a message; ActionShell
// opens the file Path names, ActionSound plays it, each only when the file
// exists (a relative name lies in the program's folder); nothing is
// reported when it does not.
void RunDtmfAction(const core::DtmfActionEntry& entry);

} // namespace dtmf
