#pragma once

#include "app/rxlogic/OperationSound.h"

#include <cstdint>

namespace panels {

// Operation results: they choose the key sound.
using rxlogic::ResultAccepted;
using rxlogic::ResultEntryDone;
using rxlogic::ResultMemoryDone;
using rxlogic::ResultRefused;
using rxlogic::ResultSilent;

// A handler reads the receiver and argument of the operation being
// dispatched (KeyLayer) and returns its result.
using OperationHandler = uint8_t (*)();

struct OperationRow {
    uint16_t operation;
    OperationHandler handler;
};

// Operations 0 to 185 in order; 88, 113 and 114 have a second row that is
// never reached.
inline constexpr int OperationRowCount = 189;
extern const OperationRow OperationHandlerTable[OperationRowCount];

uint8_t OpNone();
uint8_t OpRefuse();
uint8_t OpAccept();

} // namespace panels
