#pragma once

namespace program {

// Internal faults end the program with an error box captioned with the
// program's file name (from a thread other than the GUI thread, the message
// goes to standard error instead).
void InstallFaultBox();

} // namespace program
