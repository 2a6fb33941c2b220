#pragma once

#include <cstdint>
#include <optional>

namespace core {

// A program-scan edge pair as the built-in defaults give it (in use, no name).
struct ProgScanEdge {
    uint32_t low;
    uint32_t high;
    uint8_t att;            // 0 off, 1 on, 2 unchanged
};

// An auto-mode entry as the built-in defaults give it (in use, no name).
struct AutoModeEntry {
    uint32_t low;
    uint32_t high;
    int32_t mode;
    int32_t ts;
    int32_t filter;
    int32_t offset;
    int32_t userTs;
};

// An auto-mode entry's mode is checked as a mode at this frequency.
inline constexpr uint32_t AutoModeCheckFrequency = 10000;

struct ModeFilter {
    int32_t mode;
    int32_t filter;
};

// What the settings store uses of the memory lists: the live program-scan
// and auto-mode tables and the mode and filter fix-ups. The memory lists
// implement it.
class MemoryListServices {
public:
    static constexpr int ProgramScanEntryCount = 50;
    static constexpr int AutoModeEntryCount = 100;

    virtual ~MemoryListServices() = default;

    // Entry index of the program-scan table: in use with an empty name and
    // these edges, or (nullopt) not in use.
    virtual void SetProgramScanEntry(int index, std::optional<ProgScanEdge> edge) = 0;
    // Entry index of the auto-mode table, likewise.
    virtual void SetAutoModeEntry(int index, std::optional<AutoModeEntry> entry) = 0;
    virtual ModeFilter GetAutoModeModeFilter(int index) const = 0;
    virtual void SetAutoModeModeFilter(int index, ModeFilter value) = 0;

    // The filter the mode allows in place of the one asked for.
    virtual int FixFilterForMode(int mode, int filter) const = 0;
    // A mode usable at the frequency: unusable LSB, USB and CW become AM,
    // DV and P25 become FM; any other mode stays.
    virtual int FixModeForFrequency(uint32_t frequency, int mode) const = 0;
    // The same, by the receiver's own mode availability.
    virtual int FixModeForReceiver(uint32_t frequency, int mode, int rx) const = 0;
};

} // namespace core
