#pragma once

#include "app/core/Prompts.h"
#include "app/image/cmcEeprom.h"

namespace cells {

// What the cell engine reaches beyond the live tables: the message boxes of
// the channel edit operations' questions, and the clone image the clone
// editor edits with the model's default image, its template for new
// entries. The program installs them when the clone editor is set up; tests
// install their own. nullptr removes them. Reaching one with none installed
// is an internal fault.
struct CellServices {
    core::Prompts* prompts = nullptr;
    cloning::cmcEeprom* cloneImage = nullptr;
    cloning::cmcEeprom* cloneDefaults = nullptr;
};

void InstallCellServices(const CellServices* services);

core::Prompts& CellPrompts();
cloning::cmcEeprom& CloneImage();
cloning::cmcEeprom& CloneDefaults();

} // namespace cells
