#pragma once

#include <cstdint>
#include <optional>

namespace rxlogic {

// The band plan: which frequencies a receiver may be tuned to. Bands run
// between fixed edges, each receiver has its receiving range, and parts of
// the bands are excluded by region variant (the region's excluded ranges
// while the tuner's band-plan flag does not bypass them, the cellular block
// in region 14 or while the receiver reports one). While a program or auto
// memory-write scan runs, the user's enabled skip areas are excluded too.
// Frequencies are taken 64 bits wide so that a step beyond the top of the
// 32-bit range is simply outside every band.

struct TuningStepEntry {
    const char* label;
    uint32_t hz;
};

inline constexpr int TuningStepCount = 27;
// The user step: its size is the receiver's user step of the band; the
// table's 5000 Hz only stands in where noted.
inline constexpr int UserStepIndex = 26;
extern const TuningStepEntry TuningStepTable[TuningStepCount];
// Row index of the table; any other index is an internal fault.
const TuningStepEntry& TuningStepAt(int index);

inline constexpr int NoBand = 13;
inline constexpr int FirstBand[2] = {0, 3};    // MAIN, SUB
inline constexpr int LastBand[2] = {11, 10};

// 0 to 11, or NoBand.
int GetBandIndex(uint64_t frequency, int rx);
// The first frequency of a band and the end (excluded) of it.
uint32_t BandStart(int band, int rx);
uint64_t BandEnd(int band, int rx);

// 0 tunable, 1 outside the receiver's range or every band, 2 inside an
// excluded range (skip areas not counted).
int IsOutOfRange(uint64_t frequency, int rx);

// An excluded stretch, both ends included.
struct ClosedRange {
    uint64_t first;
    uint64_t last;
};

// The excluded range that holds the frequency, if any.
std::optional<ClosedRange> FindExclusion(uint64_t frequency, int rx, bool withSkipAreas);

bool IsTunable(uint64_t frequency, int rx, bool withSkipAreas);

} // namespace rxlogic
