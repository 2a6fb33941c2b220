#include "app/rxlogic/DialStep.h"

#include "app/core/BandMem.h"
#include "app/core/Ram.h"
#include "app/core/Sys.h"
#include "app/memory/LiveTables.h"
#include "app/rxlogic/AutoModeTable.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/BandMemory.h"
#include "app/rxlogic/BandPlan.h"
#include "app/rxlogic/EngineHooks.h"

#include <algorithm>
#include <optional>

namespace rxlogic {
namespace {

constexpr uint64_t Top32 = 0xFFFFFFFF;
constexpr int LastSnappingStep = 23;        // the 1M and 10M steps never snap
constexpr int Step833 = 10;
constexpr uint64_t Block833 = 25000;        // channels at 0, 8333 and 16666 Hz of each block
constexpr uint64_t Channel833 = 8333;
constexpr int64_t LastChannel833 = 2;
// An auto-mode range whose mode cannot be used at its upper end counts as
// ending here.
constexpr uint64_t UnusableRangeEnd = 1300000000;

uint64_t StepHz(const StepChoice& step)
{
    if (step.index == UserStepIndex)
        return std::max<uint64_t>(step.userHz, 1);
    return TuningStepAt(step.index).hz;
}

// One step from `from`, clamped to the 32-bit range; the 8.33k step skips
// the 1-Hz gap at the end of each 25-kHz block.
uint64_t PlainStep(uint64_t from, bool up, const StepChoice& step)
{
    const uint64_t d = StepHz(step);
    uint64_t f = up ? std::min(from + d, Top32) : (from > d ? from - d : 0);
    if (step.index == Step833) {
        const uint64_t position = (f % Block833) / Channel833;
        if (up && position == LastChannel833 + 1 && f < Top32)
            ++f;
        else if (!up && position == LastChannel833 && f > 0)
            --f;
    }
    return f;
}

// The next point of the step's grid beyond `from`.
uint64_t GridStep(uint64_t from, bool up, const StepChoice& step)
{
    if (step.index == Step833) {
        int64_t block = static_cast<int64_t>(from / Block833);
        int64_t position = static_cast<int64_t>((from % Block833) / Channel833);
        if (up && ++position > LastChannel833) {
            ++block;
            position = 0;
        } else if (!up && --position < 0) {
            --block;
            position = LastChannel833;
        }
        return block < 0 ? 0 : static_cast<uint64_t>(block) * Block833 + static_cast<uint64_t>(position) * Channel833;
    }
    const uint64_t d = StepHz(step);
    if (up)
        return (from / d + 1) * d;
    if (from % d)
        return from - from % d;
    return from >= d ? from - d : 0;
}

bool Reached(uint64_t f, bool up, uint64_t bound)
{
    return up ? f >= bound : f <= bound;
}

// The first frequency of the stepping from `from` that reaches the bound.
// The steps are taken as one jump, except on the 8.33 kHz grid whose steps
// are wide enough to walk.
uint64_t StepUntil(int rx, uint64_t from, bool up, uint64_t bound, const StepChoice& step)
{
    uint64_t f = NextGridFrequency(from, rx, up, step);
    if (Reached(f, up, bound))
        return f;
    if (step.index == UserStepIndex) {
        const uint64_t d = StepHz(step);
        const uint64_t steps = ((up ? bound - from : from - bound) + d - 1) / d;
        return up ? std::min(from + steps * d, Top32) : (from > steps * d ? from - steps * d : 0);
    }
    if (step.index != Step833)
        return NextGridFrequency(up ? bound - 1 : bound + 1, rx, up, step);
    while (!Reached(f, up, bound))
        f = NextGridFrequency(f, rx, up, step);
    return f;
}

uint64_t EffectiveUpper(const memory::autotable& entry, int rx)
{
    return IsModeUnavailable(entry.FreqHigh, entry.Mode, rx) ? UnusableRangeEnd : entry.FreqHigh;
}

// A step into an auto-mode range that asks for another step is taken again
// from the start with that step, up to the range.
uint64_t EnterAutoModeRange(int rx, uint64_t from, uint64_t f, bool up, const StepChoice& current)
{
    const memory::autotable* entry = FindAutoModeEntry(f, rx);
    if (!entry)
        return f;
    const StepChoice step{entry->Ts, static_cast<uint32_t>(entry->UserTs)};
    const bool otherStep =
        step.index != current.index || (step.index == UserStepIndex && step.userHz != current.userHz);
    if (!otherStep)
        return f;
    return StepUntil(rx, from, up, up ? entry->FreqLow : EffectiveUpper(*entry, rx), step);
}

// Remainder of a modulo b, never negative.
uint64_t Modulo(int64_t a, uint64_t b)
{
    const int64_t m = static_cast<int64_t>(b);
    return static_cast<uint64_t>(((a % m) + m) % m);
}

// Walks from a stepped frequency to one the receiver can be tuned to: past
// excluded ranges, and past the end of a band on to the next band's
// remembered frequency. Gives up when it turns back twice or stands still.
class DialWalk {
public:
    DialWalk(int rx, bool up, bool withSkipAreas, int band)
        : rx_(rx), up_(up), withSkips_(withSkipAreas), band_(band) {}

    void EnterBandOf(uint64_t f) { band_ = GetBandIndex(f, rx_); }

    bool FindTunable(uint64_t& f)
    {
        int turns = 2;
        std::optional<uint64_t> previous;
        do {
            f = SkipExcluded(f);
            if (GetBandIndex(f, rx_) != band_ && !EnterNextBand(f))
                return false;
            if (previous) {
                if (f == *previous)
                    return false;
                const bool turnedBack = up_ ? f < *previous : f > *previous;
                if (turnedBack && --turns == 0)
                    return false;
            }
            previous = f;
        } while (!IsTunable(f, rx_, withSkips_));
        return true;
    }

private:
    // The step of a band at f (the auto-mode range's when one holds f; the
    // USER step's size is the band's); with auto mode on, f is first
    // aligned to it.
    uint64_t BandStep(int band, uint64_t& f) const
    {
        StepChoice step{core::Sys[rx_].Ts, static_cast<uint32_t>(core::Ram.rx[rx_].UserTsHz)};
        if (const core::bandmem_s* memory = BandMemoryOf(rx_, band))
            step = {memory->Ts, static_cast<uint32_t>(memory->UserTs)};
        if (const memory::autotable* entry = FindAutoModeEntry(f, rx_))
            step.index = entry->Ts;
        const uint64_t m = StepHz(step);
        if (step.index != UserStepIndex && core::Sys[rx_].Auto)
            f = up_ ? (f + m - 1) / m * m : f / m * m;
        return m;
    }

    // Past the excluded range that holds f, on f's grid of the band's step;
    // 0 when f is outside the receiver's range or every band.
    uint64_t SkipExcluded(uint64_t f) const
    {
        if (IsTunable(f, rx_, withSkips_))
            return f;
        const std::optional<ClosedRange> range = FindExclusion(f, rx_, withSkips_);
        if (!range)
            return 0;
        const uint64_t m = BandStep(GetBandIndex(f, rx_), f);
        Engines().MarkScanJumped(rx_);
        if (up_)
            return f > range->last ? f : f + m * ((range->last - f) / m + 1);
        if (f < range->first)
            return f;
        const uint64_t back = m * ((f - range->first) / m + 1);
        return f >= back ? f - back : 0;
    }

    int FollowingBand(int band) const
    {
        const int first = FirstBand[rx_];
        const int last = LastBand[rx_];
        if (up_)
            return band < first || band >= last ? first : band + 1;
        return band > last || band <= first ? last : band - 1;
    }

    // The next band in the direction whose remembered frequency can be
    // tuned; f becomes the point of that frequency's grid nearest the band's
    // edge it enters by.
    bool EnterNextBand(uint64_t& f)
    {
        int band = band_;
        for (int tries = LastBand[rx_] - FirstBand[rx_]; tries >= 0; --tries) {
            band = FollowingBand(band);
            const uint32_t remembered = core::BandMem[rx_][band].Freq;
            if (IsTunable(remembered, rx_, withSkips_)) {
                band_ = band;
                f = PointNearEdge(band, remembered);
                return true;
            }
        }
        return false;
    }

    uint64_t PointNearEdge(int band, uint64_t f) const
    {
        const uint64_t m = BandStep(band, f);
        if (up_) {
            const uint64_t start = BandStart(band, rx_);
            return start + Modulo(static_cast<int64_t>(f) - static_cast<int64_t>(start), m);
        }
        const uint64_t last = BandEnd(band, rx_) - 1;
        return last - Modulo(static_cast<int64_t>(last) - static_cast<int64_t>(f), m);
    }

    int rx_;
    bool up_;
    bool withSkips_;
    int band_;
};

bool OutsideEdges(uint64_t f, const ScanArea& area)
{
    return f < area.lower || f > area.upper;
}

// Settles a stepped frequency on a tunable one; a running program or auto
// memory-write scan keeps it between its edges, wrapping once.
uint32_t Settle(int rx, uint32_t from, uint64_t f, bool up)
{
    const EngineHooks& engines = Engines();
    const int kind = engines.ScanKind(rx);
    const bool scanning = kind == ScanProgram || kind == ScanAutoMw;
    const ScanArea area = scanning ? engines.ScanEdges(rx) : ScanArea{};
    const bool edged = scanning && !area.allAreas;
    DialWalk walk(rx, up, scanning, GetBandIndex(from, rx));
    bool edgesWrapped = false;
    for (;;) {
        if (edged && OutsideEdges(f, area)) {
            f = up ? area.lower : area.upper;
            Engines().MarkScanJumped(rx);
            walk.EnterBandOf(f);
            edgesWrapped = true;
        }
        if (!walk.FindTunable(f))
            return from;
        if (!(edged && OutsideEdges(f, area)))
            return static_cast<uint32_t>(f);
        if (edgesWrapped)
            return from;
    }
}

} // namespace

uint64_t NextGridFrequency(uint64_t from, int rx, bool up, const StepChoice& step)
{
    uint8_t& snap = core::Ram.rx[rx].SnapToStepGrid;
    if (step.index > LastSnappingStep)
        snap = 0;
    if (!snap && (!core::Sys[rx].Auto || step.index == UserStepIndex))
        return PlainStep(from, up, step);
    snap = 0;
    return GridStep(from, up, step);
}

uint32_t ComputeDialStep(int rx, bool up)
{
    const uint32_t from = core::Sys[rx].Freq;
    const StepChoice step{core::Sys[rx].Ts, static_cast<uint32_t>(core::Ram.rx[rx].UserTsHz)};
    uint64_t f = NextGridFrequency(from, rx, up, step);
    f = EnterAutoModeRange(rx, from, f, up, step);
    return Settle(rx, from, f, up);
}

} // namespace rxlogic
