#pragma once

namespace rxlogic {

// The dual-receiver model's watch modes: single watch switches the SUB
// receiver off, diversity combines both receivers (and needs single watch).

// on: single watch; does nothing on the single-receiver model or when the
// SUB receiver is already in the state asked for.
void SetSingleWatch(bool on);
// Does nothing when diversity is already as asked; switching it on forces
// single watch.
void SetDiversity(bool on);

bool IsDiversityActive();
bool IsDiversityDualWatch();
// The receiver reports diversity, it is active, MAIN hears a frequency
// above 49999999 Hz and up to 1300000000 Hz, in FM, DV or P25.
bool IsDiversityEffective();
bool IsSubWatchOn();

// A clone transfer runs: every window of the control bar's cache is disabled.
void SetCloneBusy(bool on);

} // namespace rxlogic
