#pragma once

#include <cstdint>

namespace panels {

// Operation results: they choose the key sound.
inline constexpr uint8_t ResultSilent = 0;
inline constexpr uint8_t ResultAccepted = 1;     // "BEEP_OK"
inline constexpr uint8_t ResultRefused = 2;      // "BEEP_ERR"
inline constexpr uint8_t ResultMemoryDone = 3;   // "BEEP_WC"
inline constexpr uint8_t ResultEntryDone = 4;    // "BEEP_EXIT"

// A handler reads the receiver and argument of the operation being
// dispatched (KeyLayer) and returns its result.
using OperationHandler = uint8_t (*)();

struct OperationRow {
    uint16_t operation;
    OperationHandler handler;   // nullptr: the operation's handler is not here yet; it runs nothing
};

// Operations 0 to 185 in order; 88, 113 and 114 have a second row that is
// never reached.
inline constexpr int OperationRowCount = 189;
extern const OperationRow OperationHandlerTable[OperationRowCount];

uint8_t OpNone();
uint8_t OpRefuse();
uint8_t OpAccept();

} // namespace panels
