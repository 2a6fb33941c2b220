/*
 * Decides which band a frequency falls in and whether it may be tuned, from constant tables, the
 * region settings and the user's skip areas. IsOutOfRange tests the receiver's range and the bands
 * first, then the region and cellular exclusions. FindExclusion and IsTunable start from its
 * result and add the skip areas on request. The settings are read on each call, so a change of
 * region takes effect at once.
 */
#include "app/rxlogic/BandPlan.h"

#include "app/core/InternalFault.h"
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/memory/LiveTables.h"
#include "app/rxlogic/ControlBarState.h"

#include <algorithm>
#include <span>
#include <string>

namespace rxlogic {

// A row's position is the step's number. The dial stepping tests for 10 as the 8.33k step and
// never snaps above 23, and the user step is row 26, so inserting or moving rows means changing
// those numbers too.
const TuningStepEntry TuningStepTable[TuningStepCount] = {
    {"1", 1},         {"10", 10},       {"20", 20},       {"50", 50},       {"100", 100},
    {"500", 500},     {"1k", 1000},     {"2.5k", 2500},   {"5k", 5000},     {"6.25k", 6250},
    {"8.33k", 8333},  {"9k", 9000},     {"10k", 10000},   {"12.5k", 12500}, {"15k", 15000},
    {"20k", 20000},   {"25k", 25000},   {"30k", 30000},   {"50k", 50000},   {"100k", 100000},
    {"125k", 125000}, {"150k", 150000}, {"200k", 200000}, {"500k", 500000}, {"1M", 1000000},
    {"10M", 10000000}, {"USER", 5000},
};

namespace {

constexpr uint64_t Above32Bits = uint64_t{1} << 32;

// Band i runs from edge i to edge i + 1; edge 4 depends on the region and
// edge 3 on the receiver.
constexpr uint64_t BandEdges[core::BandCount + 1] = {
    10000,     495000,    1625000,   30000000,  0,          108000000,  136000000,
    255100000, 382100000, 769800000, 960100000, 1300000001, 3300000000,
};
constexpr uint64_t SubEdge3 = 50000000;

struct ReceiverRange {
    uint64_t lowest;
    uint64_t highest;
};
// Both ends are included here, unlike in the band edges: MAIN's 3299999999 is the last hertz
// before the final edge.
constexpr ReceiverRange Range[2] = {{10000, 3299999999}, {50000000, 1300000000}};

// An excluded range, the end excluded.
struct ExcludedRange {
    uint64_t first;
    uint64_t end;
};

constexpr ExcludedRange Region0[] = {
    {252900000, 255100000}, {261900000, 266100000}, {270900000, 275100000}, {379900000, 382100000},
    {411900000, 415100000}, {809900000, 834100000}, {859900000, 889100000}, {914900000, 960100000},
};
// Starts ending in 1 keep the frequency just below tunable: 52000000 Hz is allowed, 52000001 to
// 87999999 Hz are excluded, and 88000000 Hz is allowed again.
constexpr ExcludedRange Region1[] = {
    {30000000, 50000000}, {52000001, 88000000}, {136000000, 144000000},
    {146000001, 430000000}, {440000001, 1240000000}, {1300000001, Above32Bits},
};
constexpr ExcludedRange Region2[] = {
    {30000000, 50000000}, {52000001, 144000000}, {146000001, 430000000},
    {440000001, 1240000000}, {1300000001, Above32Bits},
};
constexpr ExcludedRange Region13[] = {
    {30000000, 50200000}, {51200001, 87500000}, {108000000, 144000000},
    {146000001, 430000000}, {440000001, 1240000000}, {1300000001, Above32Bits},
};
constexpr ExcludedRange CellularExclusionTable[] = {
    {810000000, 851000000}, {867000000, 896000000}, {1811000000, 1852000000},
    {1868000000, 1897000000}, {2305900000, 2357000000}, {2812000000, 2853000000},
    {2869000000, 2898000000}, {3109800000, 3136000000}, {3154800000, 3181000000},
};
constexpr int CellularRegion = 14;

uint64_t Edge4()
{
    switch (core::Ram.Region) {
    case 1: case 2: case 3: case 4: case 5: case 7: case 10: case 12:
        return 88000000;
    case 13:
        return 87500000;
    default:
        return 76000000;
    }
}

// Edges must be read through here, because the table holds 0 for edge 4 and MAIN's value for edge
// 3. An edge ends one band and starts the next, so for SUB band 2 reaches up to 50 MHz.
uint64_t Edge(int i, int rx)
{
    if (i == 3 && rx == core::RxSub)
        return SubEdge3;
    if (i == 4)
        return Edge4();
    return BandEdges[i];
}

std::span<const ExcludedRange> RegionExclusions()
{
    switch (core::Ram.Region) {
    case 0: return Region0;
    case 1: return Region1;
    case 2: return Region2;
    case 13: return Region13;
    default: return {};
    }
}

std::optional<ClosedRange> FindIn(std::span<const ExcludedRange> ranges, uint64_t frequency)
{
    for (const ExcludedRange& range : ranges) {
        // The end is excluded in the tables but included in the result, hence the minus one on
        // return.
        if (frequency >= range.first && frequency < range.end)
            return ClosedRange{range.first, range.end - 1};
    }
    return std::nullopt;
}

std::optional<ClosedRange> FindPlanExclusion(uint64_t frequency)
{
    // The cellular ranges are searched before the bypass flag is looked at, so the flag cannot
    // lift them. With Region6 set, a region's own ranges can apply as well.
    const bool cellular = core::Ram.Region == CellularRegion || core::Ram.Region6;
    if (cellular) {
        if (auto range = FindIn(CellularExclusionTable, frequency))
            return range;
    }
    if (!ControlBar.ExclusionBypass)
        return FindIn(RegionExclusions(), frequency);
    return std::nullopt;
}

std::optional<ClosedRange> FindSkipArea(uint64_t frequency)
{
    for (const memory::skiptable& skip : memory::LiveTables.Skip) {
        if (!skip.Used || !skip.Enable)
            continue;
        // The two limits may be stored in either order. Where areas overlap, the first in the
        // table is returned, so the frequency after its end may still lie in another area.
        const uint64_t first = std::min(skip.FreqLow, skip.FreqHigh);
        const uint64_t last = std::max(skip.FreqLow, skip.FreqHigh);
        if (frequency >= first && frequency <= last)
            return ClosedRange{first, last};
    }
    return std::nullopt;
}

} // namespace

const TuningStepEntry& TuningStepAt(int index)
{
    if (index < 0 || index >= TuningStepCount)
        core::RaiseInternalFault("Tuning step " + std::to_string(index) + " is not in the table.");
    return TuningStepTable[index];
}

int GetBandIndex(uint64_t frequency, int rx)
{
    for (int band = 0; band < core::BandCount; ++band) {
        if (frequency >= Edge(band, rx) && frequency < Edge(band + 1, rx))
            return band;
    }
    return NoBand;
}

// The cast loses nothing, since the highest edge, 3300000000, fits in 32 bits. The band must be 0
// to 11; NoBand would read past the edges.
uint32_t BandStart(int band, int rx)
{
    return static_cast<uint32_t>(Edge(band, rx));
}

uint64_t BandEnd(int band, int rx)
{
    return Edge(band + 1, rx);
}

int IsOutOfRange(uint64_t frequency, int rx)
{
    const ReceiverRange& range = Range[rx == core::RxSub ? core::RxSub : core::RxMain];
    if (frequency < range.lowest || frequency > range.highest || GetBandIndex(frequency, rx) == NoBand)
        return 1;
    return FindPlanExclusion(frequency) ? 2 : 0;
}

std::optional<ClosedRange> FindExclusion(uint64_t frequency, int rx, bool withSkipAreas)
{
    switch (IsOutOfRange(frequency, rx)) {
    // An empty result also stands for a frequency outside the range or the bands. The dial walk
    // therefore asks IsTunable first and takes an empty result after that as outside.
    case 1:
        return std::nullopt;
    case 2:
        return FindPlanExclusion(frequency);
    default:
        return withSkipAreas ? FindSkipArea(frequency) : std::nullopt;
    }
}

bool IsTunable(uint64_t frequency, int rx, bool withSkipAreas)
{
    return IsOutOfRange(frequency, rx) == 0 && !(withSkipAreas && FindSkipArea(frequency));
}

} // namespace rxlogic
