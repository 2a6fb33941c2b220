#pragma once

#include "app/rxlogic/MemoryEditorHooks.h"

#include <string>

namespace memory {
struct memchtable;
}

namespace rxlogic {

// Moves a receiver's tuning into a memory channel of the live tables and a
// channel's settings into a receiver. The memory-channel editor forwards its
// write, clear and apply operations here; the windows hear of every changed
// channel through their hooks.

// In use, the receiver's frequency (the parked one while SUB may not run),
// duplex, mode, filter, attenuator, step, tone, canceller, P25 and DV
// settings. Name, sub name, select mark, skip and remark stay.
void ChannelFromReceiver(int rx, memory::memchtable& record);

// Stores the running receiver into the channel under the name. A receiver
// that does not run (frequency 0) has nothing to store: the channel, the
// windows and the modified flag stay as they are, and the result is false.
bool WriteChannel(int rx, MemoryLocation where, const std::string& name);
// Open sheet edits are committed first.
bool MemoryWrite(int rx, MemoryLocation where, const std::string& name);

// Back to the blank channel.
void ClearChannel(MemoryLocation where);

// Mode, filter, attenuator, tone, canceller, P25 and DV settings of the
// channel; not its frequency, duplex or step.
void ApplyChannelSettings(int rx, const memory::memchtable& record);

// The channel of the live tables; any other bank or channel is an internal
// fault.
memory::memchtable& LiveChannel(MemoryLocation where);

} // namespace rxlogic
