#pragma once

#include "app/rxlogic/OperationSound.h"

#include <cstdint>

namespace panels {

// The key layer: panels report key presses and releases with their key
// code and mouse button, editors, menus, the repeat and the shortcuts inject
// codes. A code is looked up, given its receiver and argument, replaced by
// what the receiver's current activity allows, preceded by its
// pre-operation, run, and answered with the key sound of its result. All of
// it in the GUI thread; an injected code has run when the call returns.

inline constexpr uint8_t ButtonLeft = 0;
inline constexpr uint8_t ButtonRight = 1;
inline constexpr uint8_t ButtonMiddle = 2;

struct KeyLayerState {
    uint16_t pendingKey;        // the code the next ExecutePanelKey runs
    uint16_t heldKey;           // the code whose key is pressed now
    uint8_t heldButton;
    uint16_t highlightedKey;    // the key the panels draw pressed
    uint16_t operation;         // the operation being dispatched
    uint8_t operatedReceiver;   // its receiver, 0 MAIN or 1 SUB
    uint8_t argument;           // its argument
    uint8_t menuParameter;      // stored by a popup before it injects its code
    uint8_t longPressArmed;     // set by MCL and MW, read by the long press
};

extern KeyLayerState KeyLayer;

// A key was pressed; nothing runs yet.
void PanelKeyDown(uint16_t code, uint8_t button);
// The key was released: true when the panel owning it acts itself,
// otherwise the key's code has run when the cursor was still on it.
bool PanelKeyUp(uint16_t code, uint8_t button);
void InjectPanelKey(uint16_t code, uint8_t button);
void ExecutePanelKey();
uint8_t CallOperation(uint16_t operation);
using rxlogic::PlayOperationSound;
void ResetPanelKeyState();
void ArmLongPress();
void DisarmLongPress();

} // namespace panels
