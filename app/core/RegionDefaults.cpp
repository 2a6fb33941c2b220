#include "app/core/RegionDefaults.h"

#include "app/core/BandDefaults.h"
#include "app/core/BandMem.h"
#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/DefaultTableCodes.h"
#include "app/core/InternalFault.h"
#include "app/core/Ram.h"
#include "app/core/ScanSet.h"
#include "app/core/SettingTables.h"
#include "app/core/SettingsStore.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"

#include <iterator>
#include <span>
#include <vector>

namespace core {
namespace {

using namespace table_codes;

constexpr uint8_t AttUnchanged = 2;
constexpr int HomeBand[ReceiverCount] = {6, 8};
constexpr int ProgNoOfRegion0[ReceiverCount] = {0, 1};
// The modes of the mode-stack groups, in stack order.
constexpr int ModeStackGroupMode[ModeStackCount] = {USB, AM, CW, FM, WFM, DV, P25};

const ProgScanEdge ProgScanRegion0[] = {
    {531000, 1620000, AttUnchanged},        {50000000, 54000000, AttUnchanged},
    {76000000, 89900000, AttUnchanged},     {95750000, 107750000, AttUnchanged},
    {118000000, 142000000, AttUnchanged},   {144000000, 146000000, AttUnchanged},
    {156000000, 157425000, AttUnchanged},   {175750000, 221750000, AttUnchanged},
    {430000000, 440000000, AttUnchanged},   {475750000, 769750000, AttUnchanged},
    {800000000, 1000000000, AttUnchanged},  {1260000000, 1300000000, AttUnchanged},
    {2400000000u, 2450000000u, AttUnchanged},
};

const ProgScanEdge ProgScanOtherRegions[] = {
    {144000000, 1300000000, AttUnchanged},
};

constexpr AutoModeEntry Auto(uint32_t low, uint32_t high, int32_t mode, int32_t ts, int32_t filter, int32_t offset = 0)
{
    return {low, high, mode, ts, filter, offset, DefaultUserStep};
}

// The long list, for receivers whose band plan has no excluded ranges.
const AutoModeEntry AutoModeLongList[] = {
    Auto(10000, 289999, FM, 8, F15k), Auto(290000, 494999, AM, 8, F6k),
    Auto(495000, 1624999, AM, 11, F6k), Auto(1625000, 1809999, AM, 8, F6k),
    Auto(1810000, 1824999, CW, 4, F2k8), Auto(1825000, 1907499, AM, 8, F6k),
    Auto(1907500, 1912499, CW, 4, F2k8), Auto(1912500, 3499999, AM, 8, F6k),
    Auto(3500000, 3524999, CW, 4, F2k8), Auto(3525000, 3574999, LSB, 4, F2k8),
    Auto(3575000, 3746999, AM, 8, F6k), Auto(3747000, 3753999, LSB, 4, F2k8),
    Auto(3754000, 3790999, AM, 8, F6k), Auto(3791000, 3804999, LSB, 4, F2k8),
    Auto(3805000, 6999999, AM, 8, F6k), Auto(7000000, 7029999, CW, 4, F2k8),
    Auto(7030000, 7099999, LSB, 4, F2k8), Auto(7100000, 10099999, AM, 8, F6k),
    Auto(10100000, 10149999, CW, 4, F2k8), Auto(10150000, 13999999, AM, 8, F6k),
    Auto(14000000, 14099999, CW, 4, F2k8), Auto(14100000, 14349999, USB, 4, F2k8),
    Auto(14350000, 18067999, AM, 8, F6k), Auto(18068000, 18109999, CW, 4, F2k8),
    Auto(18110000, 18167999, USB, 4, F2k8), Auto(18168000, 20999999, AM, 8, F6k),
    Auto(21000000, 21149999, CW, 4, F2k8), Auto(21150000, 21449999, USB, 4, F2k8),
    Auto(21450000, 24889999, AM, 8, F6k), Auto(24890000, 24929999, CW, 4, F2k8),
    Auto(24930000, 24989999, USB, 4, F2k8), Auto(24990000, 27999999, AM, 8, F6k),
    Auto(28000000, 28199999, CW, 4, F2k8), Auto(28200000, 28999999, USB, 4, F2k8),
    Auto(29000000, 29699999, FM, 8, F15k), Auto(29700000, 29999999, AM, 8, F6k),
    Auto(30000000, 35529999, FM, 12, F15k), Auto(35530000, 49999999, AM, 8, F6k),
    Auto(50000000, 50099999, CW, 4, F2k8), Auto(50100000, 50499999, USB, 4, F2k8),
    Auto(50500000, 50999999, AM, 8, F6k), Auto(51000000, 53999999, FM, 15, F15k),
    Auto(54000000, 75999999, FM, 8, F15k), Auto(76000000, 95749999, WFM, 19, F230k),
    Auto(95750000, 107999999, WFM, 18, F230k), Auto(108000000, 135999999, AM, 16, F6k),
    Auto(136000000, 143999999, FM, 12, F15k), Auto(144000000, 145999999, FM, 15, F15k),
    Auto(146000000, 156024999, FM, 12, F15k), Auto(156025000, 156512499, FM, 13, F15k),
    Auto(156512500, 175749999, FM, 16, F15k), Auto(175750000, 221799999, WFM, 18, F230k),
    Auto(221800000, 250999999, AM, 19, F6k), Auto(251000000, 253862499, FM, 13, F15k),
    Auto(253862500, 254962499, FM, 13, F6k), Auto(254962500, 254999999, FM, 13, F15k),
    Auto(255000000, 261999999, AM, 19, F6k), Auto(262000000, 265999999, FM, 13, F15k),
    Auto(266000000, 270999999, AM, 19, F6k), Auto(271000000, 274999999, FM, 13, F15k),
    Auto(275000000, 335999999, AM, 19, F6k), Auto(336000000, 380212499, FM, 13, F15k),
    Auto(380212500, 381312499, FM, 13, F6k), Auto(381312500, 382099999, FM, 13, F15k),
    Auto(382100000, 429999999, FM, 13, F15k, 5000000), Auto(430000000, 439999999, FM, 15, F15k, 5000000),
    Auto(440000000, 475749999, FM, 13, F15k, 5000000), Auto(475750000, 769799999, WFM, 18, F230k, 5000000),
    Auto(769800000, 779124999, FM, 13, F15k), Auto(779125000, 787874999, WFM, 20, F230k),
    Auto(787875000, 797124999, FM, 13, F15k), Auto(797125000, 805874999, WFM, 20, F230k),
    Auto(805875000, 859999999, FM, 13, F15k), Auto(860000000, 888999999, FM, 9, F15k),
    Auto(889000000, 914999999, FM, 13, F15k), Auto(915000000, 939999999, FM, 9, F15k),
    Auto(940000000, 960099999, WFM, 16, F230k), Auto(960100000, 1259999999, WFM, 16, F230k, 20000000),
    Auto(1260000000, 1300000000, FM, 15, F15k, 20000000), Auto(1300000001, 3299999999u, FM, 15, F15k),
};
static_assert(std::size(AutoModeLongList) == 80);

// The entries of the short list that the long one does not have.
const AutoModeEntry AutoModeShortListOwn[] = {
    Auto(251000000, 252899999, FM, 13, F15k), Auto(255100000, 335999999, AM, 19, F6k),
    Auto(336000000, 379899999, FM, 13, F15k), Auto(805875000, 914899999, FM, 13, F15k),
};

// The short list, for receivers whose band plan excludes ranges: spans of the
// long list and of its own entries.
const std::vector<AutoModeEntry>& AutoModeShortList()
{
    static const std::vector<AutoModeEntry> list = [] {
        const std::span<const AutoModeEntry> longList(AutoModeLongList);
        const std::span<const AutoModeEntry> own(AutoModeShortListOwn);
        const std::span<const AutoModeEntry> pieces[] = {
            longList.subspan(0, 53), own.subspan(0, 3), longList.subspan(64, 8), own.subspan(3, 1), longList.subspan(77, 3),
        };
        std::vector<AutoModeEntry> entries;
        for (const auto piece : pieces)
            entries.insert(entries.end(), piece.begin(), piece.end());
        return entries;
    }();
    return list;
}

void SetProgramScanDefaults(int region, MemoryListServices& lists)
{
    const std::span<const ProgScanEdge> edges = region == 0 ? std::span<const ProgScanEdge>(ProgScanRegion0)
                                                            : std::span<const ProgScanEdge>(ProgScanOtherRegions);
    for (int i = 0; i < MemoryListServices::ProgramScanEntryCount; ++i)
        lists.SetProgramScanEntry(i, i < static_cast<int>(edges.size()) ? std::optional(edges[static_cast<size_t>(i)]) : std::nullopt);
    for (int rx = 0; rx < ReceiverCount; ++rx)
        ScanSet[rx].ProgNo = region == 0 ? ProgNoOfRegion0[rx] : 0;
}

void TakeBandDefaults(int rx, int region)
{
    for (int band = 0; band < BandCount; ++band) {
        const BandDefault& d = GetBandDefault(region, band);
        BandMem[rx][band] = {d.Freq, d.Mode, d.Filter, d.Dup, d.Offset, d.Ts, d.UserTs};
    }
    const int home = HomeBand[rx];
    const bandmem_s& tuning = BandMem[rx][home];
    sys_s& s = Sys[rx];
    s.Freq = tuning.Freq;
    s.Mode = tuning.Mode;
    s.Filter = tuning.Filter;
    s.Dup = tuning.Dup;
    s.Ts = tuning.Ts;
    s.Band = home;
    Ram.rx[rx].DupOffsetHz = tuning.Offset;
    Ram.rx[rx].UserTsHz = tuning.UserTs;
}

// A receiver that cannot run where it is tuned keeps Freq 0; one that runs
// gets a mode and filter it can use there.
void ValidateTuning(int rx, const RegionDefaultsContext& context)
{
    sys_s& s = Sys[rx];
    ram_rx_s& run = Ram.rx[rx];
    if (context.tuning.IsOutOfRange(s.Freq, rx) != 0) {
        s.Freq = 0;
        run.ParkedFreq = 0;
        return;
    }
    run.ParkedFreq = s.Freq;
    s.Freq = 0;
    if (context.tuning.IsSubRangeBlocked(rx))
        return;
    s.Freq = run.ParkedFreq;
    run.ParkedFreq = 0;
    const int mode = context.lists.FixModeForReceiver(s.Freq, s.Mode, rx);
    if (mode != s.Mode)
        context.tuning.ApplyModeAndFilter(rx, mode, GetDefaultFilterForMode(mode), s.Att);
    context.tuning.ApplyModeAndFilter(rx, s.Mode, context.lists.FixFilterForMode(s.Mode, s.Filter), s.Att);
}

// A mode the frequency allows (by fixMode) and a filter the mode allows.
template <typename FixMode>
ModeFilter FixModeAndFilter(ModeFilter value, const MemoryListServices& lists, FixMode fixMode)
{
    const int mode = fixMode(value.mode);
    if (mode != value.mode)
        value = {mode, GetDefaultFilterForMode(mode)};
    value.filter = lists.FixFilterForMode(value.mode, value.filter);
    return value;
}

void ValidateBandMemory(int rx, const MemoryListServices& lists)
{
    for (int band = 0; band < BandCount; ++band) {
        bandmem_s& memory = BandMem[rx][band];
        const uint32_t frequency = GetBandDefault(Ram.Region, band).Freq;
        const ModeFilter fixed = FixModeAndFilter({memory.Mode, memory.Filter}, lists,
                                                  [&](int mode) { return lists.FixModeForReceiver(frequency, mode, rx); });
        memory.Mode = fixed.mode;
        memory.Filter = fixed.filter;
    }
}

void ValidateAutoModeTable(MemoryListServices& lists)
{
    for (int i = 0; i < MemoryListServices::AutoModeEntryCount; ++i) {
        const ModeFilter fixed = FixModeAndFilter(lists.GetAutoModeModeFilter(i), lists,
                                                  [&](int mode) { return lists.FixModeForFrequency(AutoModeCheckFrequency, mode); });
        lists.SetAutoModeModeFilter(i, fixed);
    }
}

} // namespace

void SetDefaultAutoModeTable(int region, bool bandPlanFlag, MemoryListServices& lists)
{
    std::span<const AutoModeEntry> entries;
    if (region == 0)
        entries = bandPlanFlag ? std::span<const AutoModeEntry>(AutoModeLongList) : std::span<const AutoModeEntry>(AutoModeShortList());
    for (int i = 0; i < MemoryListServices::AutoModeEntryCount; ++i)
        lists.SetAutoModeEntry(i, i < static_cast<int>(entries.size()) ? std::optional(entries[static_cast<size_t>(i)]) : std::nullopt);
}

void ApplyRegionDefaults(int region, const RegionDefaultsContext& context)
{
    if (region < 0 || region >= RegionCount)
        RaiseInternalFault("Region variant " + std::to_string(region) + " is unknown.");
    if (!context.restored.programScanRestored) {
        context.restored.programScanRestored = 1;
        SetProgramScanDefaults(region, context.lists);
    }
    if (!context.restored.autoModeRestored) {
        context.restored.autoModeRestored = 1;
        SetDefaultAutoModeTable(region, context.bandPlanFlag, context.lists);
    }
    if (region != Ram.Region || ForceRegionDefaults) {
        Ram.Region = region;
        ForceRegionDefaults = 0;
        for (int rx = 0; rx < ReceiverCount; ++rx)
            TakeBandDefaults(rx, region);
    }
    for (int rx = 0; rx < ReceiverCount; ++rx)
        ValidateTuning(rx, context);
    for (int rx = 0; rx < ReceiverCount; ++rx)
        ValidateBandMemory(rx, context.lists);
    if (Ram.Region != 0) {
        for (sys_s& s : Sys)
            s.Msk = s.Train = 0;
    }
    for (int stack = 0; stack < ModeStackCount; ++stack)
        Common.MstackFilter[stack] = context.lists.FixFilterForMode(ModeStackGroupMode[stack], Common.MstackFilter[stack]);
    ValidateAutoModeTable(context.lists);
    SetSendFlag();
}

} // namespace core
