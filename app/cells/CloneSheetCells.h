#pragma once

#include "app/cells/cmcCellCapsule.h"

namespace cells {

// The cells of the clone window that work on the clone image without a
// table row behind them: the data-check cells, which mark a sheet's page
// with the warning or error icon for what its channels hold, and the
// common-setting cells, which edit the image's settings blocks.

// Runs the check cell over its page of the clone image; false when the
// cell is no check cell.
bool RunCloneCheckCell(cmcCellCapsule& capsule, int cell);

// Runs the common-setting cell for the receiver (0 MAIN, 1 SUB); false when
// the cell is no common-setting cell.
bool RunCommonSettingCell(cmcCellCapsule& capsule, int cell, int receiver);

} // namespace cells
