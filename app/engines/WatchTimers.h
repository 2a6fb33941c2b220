#pragma once

#include "app/core/cmcTick.h"

namespace engines {

// The elapsed-time meters and settle times that the scan, the priority
// watch and the weather alert share.

// The period of the engines' own tasks.
inline constexpr int EngineTaskMs = 50;
// A meter restarted with this counts as idle; t ms have passed when at most
// this minus t ms remain.
inline constexpr int IdleMeterMs = 1000000;

bool Elapsed(core::cmcTick& meter, int ms);
// How long a found signal is left to settle: longer in P25.
int SettleTime(int rx);

} // namespace engines
