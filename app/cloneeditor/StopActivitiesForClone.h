#pragma once

#include "app/core/Prompts.h"

namespace cloneeditor {

// The windows a refusal of a clone transfer brings forward.
class CloneActivityWindows {
public:
    virtual ~CloneActivityWindows() = default;
    // Focuses the band scope's window, or the receiver panel when it is
    // hidden.
    virtual void FocusScope() {}
    // Shows and focuses the recording window.
    virtual void ShowRecording() {}
};

// Run before a clone read or write. Refuses (false, nothing changed) while
// the receiver is not powered, while the band scope saves its data to file
// or while either receiver records audio, each time with a message. Else it
// stops, for MAIN and then SUB, the scan, the multi-channel monitor (MAIN),
// the band scope, the pocket beep, the priority watch, the weather alert,
// AFC and DTMF decoding, disables the windows for the transfer (the
// clone-busy state) and gives true.
bool StopActivitiesForClone(core::Prompts& prompts, CloneActivityWindows& windows);

} // namespace cloneeditor
