#pragma once

#include "app/cells/cmcCellCapsule.h"
#include "app/sheet/cmcCellObj.h"

#include <cstdint>
#include <string>

namespace cells {

// Result flags handed to the capsule's callback.
enum CellResultFlags : uint32_t {
    ResultDone = 0x01,
    ResultTableEntry = 0x08,       // the cell refers to a table entry
    ResultBankChanged = 0x20,      // a bank assignment changed
};

// The cell value engine: gives every cell with a data reference its value
// text, look, edit behaviour and commands. It loads the entry the cell points
// at into a channel record, runs the cell's handler with the capsule's
// command or typed text, writes changes back and posts the events that tell
// the editors; the capsule returns what the caller must do next. Holds no
// state. GUI thread only.
class indActiveCell {
public:
    // The edit request of the run (EditRequest).
    static int Process(cmcCellCapsule& capsule, bool notify);
};

// Runs the engine once for the cell and the command on a fresh capsule,
// giving the value text.
std::string RunActiveCellText(const sheet::cmcCellObj& cell, int32_t command);

} // namespace cells
