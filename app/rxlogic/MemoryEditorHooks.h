#pragma once

#include <string_view>

namespace rxlogic {

// A memory channel: bank 0 to 25, channel 0 to 99.
struct MemoryLocation {
    int bank = 0;
    int channel = 0;
};

// The memory-channel editor as the receiver logic and the dialogs reach it:
// its bank, the channels its RX Entry and MW keys act on, the commit of open
// sheet edits, the news of a changed channel, its overwrite question and
// the clearing of a bank. The editor
// installs itself; until then nothing is shown and a question is answered
// with yes.
class MemoryEditorHooks {
public:
    virtual ~MemoryEditorHooks() = default;

    virtual void SelectBank(int /*bank*/) {}
    // The channel the editor's RX Entry recalls and the one its MW writes.
    virtual MemoryLocation RxEntryChannel() const { return {}; }
    virtual MemoryLocation MwChannel() const { return {}; }
    // Open sheet editors commit their pending cell edits.
    virtual void CommitPendingEdits() {}
    // A channel of the live tables was written or cleared.
    virtual void ChannelChanged(MemoryLocation /*where*/) {}
    // Shows the keyed text in a warning box with OK and Cancel; true on OK.
    virtual bool ConfirmGTexMessage(std::string_view /*key*/) { return true; }
    // Back to the blank channels of the bank (its name stays).
    virtual void ClearBank(int /*bank*/) {}
};

// The hooks in force: the installed ones, else the defaults.
MemoryEditorHooks& MemoryEditor();

// nullptr restores the defaults.
void InstallMemoryEditorHooks(MemoryEditorHooks* hooks);

} // namespace rxlogic
