#pragma once

#include <cstdint>

namespace sheet {

// The receiver (0 MAIN, 1 SUB) whose scan settings the scan settings dialog
// showed last; the bank-selection cells read and write that receiver's
// bank-scan flags.
extern uint8_t ScanSetReceiver;

} // namespace sheet
