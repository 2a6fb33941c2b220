#pragma once

#include "app/core/cmcBuff.h"
#include "app/image/cmcEeprom.h"

#include <cstdint>

namespace clonetransfer {

// The clone jobs.
enum CloneJob : int32_t {
    CloneJobIdCheck = 1,
    CloneJobRead = 2,
    CloneJobWrite = 3,
};

// The result codes of a clone job; their texts are the lines of
// GI_Mess_CloneErr_Head, by code.
enum CloneResultCode : int32_t {
    CloneOk = 0,
    CloneCannotOpen = 2,        // the receiver's port is not open
    CloneNoAnswer = 5,          // a step time-out expired
    CloneIllegalData = 6,       // a malformed frame or line, a bad checksum
    CloneCountError = 7,        // the receiver's line count differs
    CloneNotEnoughData = 8,     // requested addresses left without data
    CloneOverflow = 9,          // data outside the image or the ranges
    CloneWriteRefused = 10,     // the write was not acknowledged with E6 00
    CloneIllegalInformation = 11,
    CloneIncompatibleModel = 14,   // the receiver is of another model
    CloneBadImage = 15,            // the image read has no usable header
    CloneCommError = 17,        // the link reported a communication error
    CloneCancelled = -1,        // the program ended the job (it is closing); told nowhere
};

// What a clone job ends with; handed to the job's completion handler, which
// copies what it keeps.
struct dst_CDrv_Result {
    int32_t job = 0;
    int32_t result = CloneCannotOpen;
    // The model codes and information bytes the receiver identified with.
    int32_t modelCode1 = 0;
    int32_t modelCode2 = 0;
    core::cmcBuff information;
    // The image read, or the copy being written.
    image::cmcEeprom image;
    // Bit (address mod 8) of byte (address / 8) is set for every address a
    // read received.
    core::cmcBuff received;
};

} // namespace clonetransfer
