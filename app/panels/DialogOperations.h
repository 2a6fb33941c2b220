#pragma once

#include <cstdint>

namespace panels {

// The operations that open the option dialogs and the scan settings
// dialog's panels for the receiver of the operation being dispatched
// (KeyLayer). Each returns its result (OperationTable.h).

uint8_t OpScanSet();
uint8_t OpUserTs();
uint8_t OpOffsetDialog();
uint8_t OpToneDialog();
uint8_t OpDtcsDialog();
uint8_t OpTrainDialog();
uint8_t OpDigitalSqlDialog();
uint8_t OpScanSetProgram();
uint8_t OpScanSetAutoMw();
uint8_t OpScanSetMemory();
uint8_t OpScanSetPriority();
uint8_t OpScanSetWxAlert();
uint8_t OpScanSetScopeFreq();
uint8_t OpScanSetScopeTime();

} // namespace panels
