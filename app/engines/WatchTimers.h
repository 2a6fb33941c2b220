#pragma once

#include "app/core/cmcTick.h"

#include <cstdint>

namespace engines {

// The elapsed-time meters and settle times that the scan, the priority
// watch and the weather alert share, and the P25 station gate of the two
// watches.

// The period of the engines' own tasks.
inline constexpr int EngineTaskMs = 50;
// A meter restarted with this counts as idle; t ms have passed when at most
// this minus t ms remain.
inline constexpr int IdleMeterMs = 1000000;

bool Elapsed(core::cmcTick& meter, int ms);
// How long a found signal is left to settle: longer in P25.
int SettleTime(int rx);

// A watch's P25 station-connect statuses, current and previous (MAIN only):
// on MAIN no check interrupts a station connection, except one that has just
// changed from leaving to connected.
void ReadStationStatus(int rx, int32_t (&status)[2]);
bool IsStationFree(const int32_t (&status)[2]);
// At the end of a step a connection counts as the previous status too.
void SettleStationStatus(int32_t (&status)[2]);

} // namespace engines
