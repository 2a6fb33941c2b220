#pragma once

#include "app/rxlogic/ToneEncoding.h"
#include "app/scope/ScopeEngine.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace core {
struct sys_s;
}

namespace program {

// The command flush hands the whole operating state to the link library
// whenever the send flag is set; the library's setters drop values equal to
// the ones they hold, so only real changes reach the receiver. It then polls
// what the display shows (busy, meters, diversity status, decoders) while
// the link is powered. It runs every 10 ms and in every heartbeat tick.

// Set by the band-scope engine when a sweep is to be (re)started; cleared at
// the end of every flush.
using scope::ScopeStartFlag;

void CommandFlush();
// The next flush passes the whole state.
void MarkAllDirty();
// Clears the scope levels, each receiver's busy copy and S-meter, and
// centres the centre meters (power-on and power-off).
void ResetReceiverStatus();

void FlushFrequencies();
void FlushReceiverSettings();
void FlushScopeStart();
void FlushSqlDelayAndSpeaker();
void FlushDsp();
void PollReceiverStatus();
void ClearChangeFlags();

// The values passed to the link for the settings whose encoding differs
// from the stored field.
int32_t DiversityValue();
uint32_t TunedFrequency(int rx);
int32_t CtcssValue(const core::sys_s& sys);
int32_t DtcsValue(const core::sys_s& sys);
int32_t ToneCancellerValue(const core::sys_s& sys);
using rxlogic::CallSignSetOf;

} // namespace program
