#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace memorylists {

// The built-in TV-channel tables that fill a memory bank, in the order of
// the memory editor's "Preset TV CH" menu.
inline constexpr int TvPresetCount = 18;
inline constexpr int TvPresetLength = 100;

// One TV channel: its frequency (0 ends the table), its name (the channel
// label right-aligned in two places, then "CH", zero-terminated) and mode
// (WFM, or AM for the French system).
struct TvPresetEntry {
    uint32_t Freq;
    char Name[8];
    int32_t Mode;
};

// Preset 0..17; any other is an internal fault.
const std::array<TvPresetEntry, TvPresetLength>& TvPresetTable(int preset);
// The preset's name, as the text table holds it (GI_AppMess_Tv_Ch_Type).
std::string TvPresetName(int preset);

// Refills the bank of the live tables: every channel first becomes the blank
// entry, then the preset's channels, in order from the bank's first, come in
// named after the TV channel (its first four characters also as the sub
// name), in the preset's mode with its widest filter and a 50 kHz step.
void LoadTvPreset(int kind, int bank, int preset);

} // namespace memorylists
