#pragma once

#include "app/cells/cmcCellCapsule.h"
#include "app/core/Prompts.h"
#include "app/image/cmcEeprom.h"

#include <cstdint>

namespace cells {

// What the cell engine reaches beyond the live tables: the message boxes of
// the channel edit operations' questions, and the clone image the clone
// editor edits with the model's default image, its template for new
// entries. The program installs them when the clone editor is set up; tests
// install their own. nullptr removes them. Reaching one with none installed
// is an internal fault. The clone editor also hears, when it asks to, that
// a cell got a command, an edit or an operation, so that it checks its data
// again.
struct CellServices {
    core::Prompts* prompts = nullptr;
    image::cmcEeprom* cloneImage = nullptr;
    image::cmcEeprom* cloneDefaults = nullptr;
    void (*cloneDataTouched)() = nullptr;
    // The clone window's command cells (its menu, tool bar and tree), which
    // the clone editor carries out.
    void (*cloneCommandCell)(cmcCellCapsule& capsule) = nullptr;
    // The clone editor's choices for its channel sheets: the View menu's
    // column groups (tone, canceller, P25 and D-STAR shown, bits 0 to 3),
    // and whether printing all takes the bank pages (true) or the memory
    // channel and scan-edge pages (false).
    uint8_t (*cloneViewGroups)() = nullptr;
    bool (*clonePrintsInAll)(bool bankPage) = nullptr;
};

void InstallCellServices(const CellServices* services);

core::Prompts& CellPrompts();
image::cmcEeprom& CloneImage();
image::cmcEeprom& CloneDefaults();
// Tells the clone editor, when one listens, that its data may have changed.
void TouchCloneData();
// Runs a command cell of the clone window through the clone editor; nothing
// when none is installed.
void RunCloneCommandCell(cmcCellCapsule& capsule);

// The clone editor's column groups for its channel sheets; none shown
// without a clone editor.
uint8_t CloneViewGroups();
// Whether printing all takes a clone sheet of bank channels or of the
// other channels; false without a clone editor.
bool ClonePrintsInAll(bool bankPage);

// Rebuilds the clone image's bank map from its channels' places, then tells
// the clone window that the map changed.
void CloneBankMapChanged();

} // namespace cells
