#pragma once

#include "app/core/MemoryListServices.h"
#include "app/memory/LiveTables.h"

namespace memory {

// What the settings store reaches of the memory lists: the program-scan and
// auto-mode tables of a memory map (LiveTables in the program) and the mode
// and filter fix-ups of ModeFixups.h.
class LiveTableServices final : public core::MemoryListServices {
public:
    explicit LiveTableServices(cmap_eepPc& tables = LiveTables);

    // An entry given edges is in use with an empty name; nullopt only clears
    // its in-use flag.
    void SetProgramScanEntry(int index, std::optional<core::ProgScanEdge> edge) override;
    void SetAutoModeEntry(int index, std::optional<core::AutoModeEntry> entry) override;
    core::ModeFilter GetAutoModeModeFilter(int index) const override;
    void SetAutoModeModeFilter(int index, core::ModeFilter value) override;

    int FixFilterForMode(int mode, int filter) const override;
    int FixModeForFrequency(uint32_t frequency, int mode) const override;
    int FixModeForReceiver(uint32_t frequency, int mode, int rx) const override;

private:
    cmap_eepPc& tables_;
};

} // namespace memory
