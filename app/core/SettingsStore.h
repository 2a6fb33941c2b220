#pragma once

#include "app/core/RegistryHelper.h"
#include "app/core/SettingDesc.h"

#include <cstdint>

namespace core {

// Set when the stored region variant was missing or out of range, so that
// the next power-on rebuilds the band memories; until then a save stores the
// region as unknown again.
extern uint8_t ForceRegionDefaults;

// One row: a missing value or an integer outside the row's range loads as
// the default, a missing text as empty.
void LoadSettingRow(const RegistryHelper& registry, const SettingDesc& row);
void SaveSettingRow(const RegistryHelper& registry, const SettingDesc& row);

// The whole load, once before the windows are shown: version clean-up, every
// row of the three tables, the region, both band memories, the audio values
// and the DTMF actions. Values taken from the registry are checked here, so
// that every index among them (band, bank, channel) is in range.
void LoadAllSettings(const RegistryHelper& registry);

// The whole save, once at the end, in one write of the store. On the
// single-receiver model it leaves alone what only the dual-receiver model
// uses: every SUB value, Diversity, Dual and Main, AudMix, the D-STAR and
// P25 settings, and MAIN's DV and P25 scan choices.
void SaveAllSettings(const RegistryHelper& registry);

} // namespace core
