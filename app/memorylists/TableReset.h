#pragma once

#include "app/sheet/datCh.h"

#include <cstdint>

namespace memorylists {

// Starting values of table entries, given through the channel data record.
// The band defaults come from the band plan (BandPlanLookup.h) and the MAIN
// receiver's band memory.

// Writes the blank entry of every table into BlankTemplate: nothing in use,
// frequencies 10 kHz, the tones, steps and IDs a fresh channel starts with,
// empty bank names. Called once when the memory editor is created, before
// any reset, read or validation.
void FillBlankTemplate();

// Restarts the entry at (kind, row) of the target from a typed frequency (0
// stands for 10 kHz): the entry keeps its names, its in-use flag and, for a
// clone channel, its bank place; every other field comes from the blank
// source (BlankTemplate for the tables, the default image for the clone
// kinds), then the frequency and, when the frequency lies in one of the
// twelve bands, that band's defaults: the MAIN band memory's mode, filter,
// step and offset for the tables, the image's band record for the clone
// kinds.
void ResetEntryForFrequency(sheet::ChannelSource target, sheet::ChannelSource blank, int kind, int row,
                            uint32_t frequency);

} // namespace memorylists
