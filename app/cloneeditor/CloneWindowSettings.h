#pragma once

#include "app/core/RegistryHelper.h"
#include "app/core/WindowPlacement.h"

#include <cstdint>

namespace cloneeditor {

class cuiMain;

// What the clone window keeps of its own besides the editor's options.
struct CloneWindowLayout {
    core::WindowRect bounds;        // left and top NeverPlacedPosition: never placed
    int32_t splitter = 210;         // width of the tree panel
    int32_t printerFontSize = 10;   // points
};

// Reads the clone window's settings under "Clone": the layout (the size's
// defaults from the screen), the view options, the sheet font, the tool
// bar, the recent files and the current directory into the editor. A
// missing or out-of-range value reads as its default.
CloneWindowLayout LoadCloneWindowSettings(const core::RegistryHelper& registry, cuiMain& editor, int screenWidth,
                                          int screenHeight);

// Writes them back. The canceller, P25 and DV view options are written only
// while the model has them, so that a choice survives runs without the
// feature.
void SaveCloneWindowSettings(const core::RegistryHelper& registry, cuiMain& editor, const CloneWindowLayout& layout);

// At least 16 pixels of the window stay inside the work area to the right,
// to the left and at the bottom, and its title bar never goes above it.
core::WindowRect FitCloneWindow(core::WindowRect window, const core::WindowRect& workArea);

} // namespace cloneeditor
