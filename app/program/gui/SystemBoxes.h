#pragma once

namespace program {

// The libraries' own message boxes (the system boxes of the platform layer)
// open as message boxes without an owner window, on the GUI thread.
void InstallSystemBoxes();

} // namespace program
