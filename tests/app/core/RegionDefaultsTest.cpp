/*
 * Checks what ApplyRegionDefaults does to the global state and to the memory lists at power-on.
 * Each test starts from an empty registry, then calls Apply, often twice: the first call builds
 * the defaults, the test changes some state, and the second shows what is kept or corrected. Fakes
 * stand in for the memory lists and the receiver logic; they record the writes, and a test
 * replaces their function members to reject a mode, a filter or a frequency.
 */
#include "app/core/RegionDefaults.h"

#include "BandMemoryExpectations.h"
#include "app/core/BandMem.h"
#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/ScanSet.h"
#include "app/core/SettingsStore.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "support/InternalFaultTrap.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <tuple>
#include <vector>

namespace {

using core::AutoModeEntry;
using core::BandMem;
using core::ModeFilter;
using core::ProgScanEdge;
using core::Ram;
using core::RxMain;
using core::RxSub;
using core::Sys;

// Mode numbers as they are stored in Sys, the band memories and the lists.
constexpr int LSB = 0, USB = 1, AM = 2, CW = 3, FM = 5, WFM = 6, DV = 7;

// The live tables and validators of the memory lists, recording what the
// store does with them. The validators change nothing unless a test says so.
class FakeLists final : public core::MemoryListServices {
public:
    // An empty edge clears the entry and still counts as a write. An index outside the table
    // throws through at() and so fails the test.
    void SetProgramScanEntry(int index, std::optional<ProgScanEdge> edge) override
    {
        programScan.at(static_cast<size_t>(index)) = edge;
        ++programScanWrites;
    }
    // Clearing an entry only resets its used mark; the old contents stay in autoMode, so readers
    // must look at autoModeUsed too.
    void SetAutoModeEntry(int index, std::optional<AutoModeEntry> entry) override
    {
        autoModeUsed.at(static_cast<size_t>(index)) = entry.has_value();
        if (entry)
            autoMode.at(static_cast<size_t>(index)) = *entry;
        ++autoModeWrites;
    }
    // Answers for unused entries as well, which lets a test place an entry directly in autoMode
    // without marking it used.
    ModeFilter GetAutoModeModeFilter(int index) const override
    {
        const AutoModeEntry& entry = autoMode.at(static_cast<size_t>(index));
        return {entry.mode, entry.filter};
    }
    void SetAutoModeModeFilter(int index, ModeFilter value) override
    {
        autoMode.at(static_cast<size_t>(index)).mode = value.mode;
        autoMode.at(static_cast<size_t>(index)).filter = value.filter;
    }
    int FixFilterForMode(int mode, int filter) const override { return fixFilter(mode, filter); }
    int FixModeForFrequency(uint32_t frequency, int mode) const override { return fixModeForFrequency(frequency, mode); }
    int FixModeForReceiver(uint32_t frequency, int mode, int rx) const override { return fixModeForReceiver(frequency, mode, rx); }

    std::array<std::optional<ProgScanEdge>, ProgramScanEntryCount> programScan{};
    std::array<AutoModeEntry, AutoModeEntryCount> autoMode{};
    std::array<bool, AutoModeEntryCount> autoModeUsed{};
    int programScanWrites = 0;
    int autoModeWrites = 0;
    // By default each validator returns the mode or filter it was given, so corrections appear
    // only where a test installs its own function.
    std::function<int(int, int)> fixFilter = [](int, int filter) { return filter; };
    std::function<int(uint32_t, int)> fixModeForFrequency = [](uint32_t, int mode) { return mode; };
    std::function<int(uint32_t, int, int)> fixModeForReceiver = [](uint32_t, int mode, int) { return mode; };
};

// The receiver logic: every set frequency is tunable, nothing is blocked.
class FakeTuning final : public core::ReceiverTuningServices {
public:
    int IsOutOfRange(uint32_t frequency, int rx) const override { return outOfRange(frequency, rx); }
    bool IsSubRangeBlocked(int rx) const override { return rx == RxSub && subBlocked; }
    // Records the call and also writes Sys, so that later steps and the test's checks see the
    // applied mode, filter and attenuator.
    void ApplyModeAndFilter(int rx, int mode, int filter, uint8_t att) override
    {
        applied.emplace_back(rx, mode, filter, att);
        Sys[rx].Mode = mode;
        Sys[rx].Filter = filter;
        Sys[rx].Att = att;
    }

    // A result other than 0 means that the receiver cannot tune there; here only frequency 0 is
    // refused.
    std::function<int(uint32_t, int)> outOfRange = [](uint32_t frequency, int) { return frequency == 0 ? 1 : 0; };
    bool subBlocked = false;
    std::vector<std::tuple<int, int, int, uint8_t>> applied;
};

// Gives each test a freshly loaded global state plus fakes that live as long as the test. The load
// must come before Apply, because it marks the region as unknown and thereby makes the first Apply
// build everything.
class RegionDefaultsTest : public testing::Test {
protected:
    void SetUp() override
    {
        core::LoadAllSettings(registry); // an empty registry: region unknown
        core::ResetRunState();
        core::SendFlags = 0;
    }

    // Apply writes its results back into restored, so a second call in the same test finds the
    // tables marked as restored.
    void Apply(int region, bool bandPlanFlag = true)
    {
        core::ApplyRegionDefaults(region, {lists, tuning, restored, bandPlanFlag});
    }

    // Collects entries up to the first unused one, then checks that no used entry follows it. The
    // used entries must form one block from index 0.
    std::vector<AutoModeEntry> UsedAutoModeEntries() const
    {
        std::vector<AutoModeEntry> used;
        for (size_t i = 0; i < lists.autoMode.size() && lists.autoModeUsed[i]; ++i)
            used.push_back(lists.autoMode[i]);
        for (size_t i = used.size(); i < lists.autoMode.size(); ++i)
            EXPECT_FALSE(lists.autoModeUsed[i]) << "entry " << i << " follows the unused ones";
        return used;
    }

    // The order of these members matters: the store opens the folder and the registry helper works
    // on the store, so each must be built after the one it uses.
    testing_support::TempFolder folder;
    platform::Registry store{folder.Path()};
    core::RegistryHelper registry{store};
    FakeLists lists;
    FakeTuning tuning;
    core::StartupRestoreFlags restored;
};

// Turns an entry into a tuple, in the order low, high, mode, ts, filter, offset, userTs, so that
// one comparison covers it.
std::tuple<uint32_t, uint32_t, int, int, int, int, int> Fields(const AutoModeEntry& e)
{
    return {e.low, e.high, e.mode, e.ts, e.filter, e.offset, e.userTs};
}

TEST_F(RegionDefaultsTest, FirstPowerOnInRegion0BuildsTheBandMemoriesAndHomeBands)
{
    Apply(0);

    ExpectBandMemoriesOfRegion(0);
    // MAIN starts in band 6 at 145 MHz without an offset, while SUB starts in band 8 at 433 MHz
    // with an offset of 5 MHz.
    EXPECT_EQ(std::tie(Sys[RxMain].Freq, Sys[RxMain].Mode, Sys[RxMain].Filter, Sys[RxMain].Band, Sys[RxMain].Ts),
              std::make_tuple(145000000u, FM, 2, 6, 15));
    EXPECT_EQ(Ram.rx[RxMain].DupOffsetHz, 0);
    EXPECT_EQ(std::tie(Sys[RxSub].Freq, Sys[RxSub].Mode, Sys[RxSub].Filter, Sys[RxSub].Band),
              std::make_tuple(433000000u, FM, 2, 8));
    EXPECT_EQ(Ram.rx[RxSub].DupOffsetHz, 5000000);
    EXPECT_EQ(Ram.rx[RxSub].UserTsHz, 5000);
    EXPECT_EQ(core::ForceRegionDefaults, 0);
    // Comparing with the mask itself requires all of its bits, not just one.
    EXPECT_EQ(core::SendFlags & core::SendFlagBit, core::SendFlagBit);
}

TEST_F(RegionDefaultsTest, Region0FillsTheThirteenScanEdgesAndTheLongAutoModeList)
{
    Apply(0, true);

    EXPECT_EQ(restored.programScanRestored, 1);
    EXPECT_EQ(restored.autoModeRestored, 1);
    // An assertion that stops the test, because the lines below dereference both optional entries.
    ASSERT_TRUE(lists.programScan[0] && lists.programScan[12]);
    EXPECT_EQ(std::tie(lists.programScan[0]->low, lists.programScan[0]->high, lists.programScan[0]->att),
              std::make_tuple(531000u, 1620000u, uint8_t{2}));
    EXPECT_EQ(std::tie(lists.programScan[12]->low, lists.programScan[12]->high), std::make_tuple(2400000000u, 2450000000u));
    for (size_t i = 13; i < lists.programScan.size(); ++i)
        EXPECT_FALSE(lists.programScan[i]) << i;
    // With several edges to choose from, the receivers start on different ones; a region with a
    // single edge puts both on entry 0.
    EXPECT_EQ(core::ScanSet[RxMain].ProgNo, 0);
    EXPECT_EQ(core::ScanSet[RxSub].ProgNo, 1);

    const std::vector<AutoModeEntry> entries = UsedAutoModeEntries();
    ASSERT_EQ(entries.size(), 80u);
    EXPECT_EQ(Fields(entries[0]), std::make_tuple(10000u, 289999u, FM, 8, 2, 0, 5000));
    EXPECT_EQ(Fields(entries[9]), std::make_tuple(3525000u, 3574999u, LSB, 4, 0, 0, 5000));
    EXPECT_EQ(Fields(entries[67]), std::make_tuple(475750000u, 769799999u, WFM, 18, 4, 5000000, 5000));
    EXPECT_EQ(Fields(entries[79]), std::make_tuple(1300000001u, 3299999999u, FM, 15, 2, 0, 5000));
    // Each entry must begin one hertz above the end of the one before it, so every frequency in
    // the list's span belongs to one entry.
    for (size_t i = 1; i < entries.size(); ++i)
        EXPECT_EQ(entries[i].low, entries[i - 1].high + 1) << "the list covers the range without gaps, entry " << i;
}

TEST_F(RegionDefaultsTest, ShortAutoModeListWithoutTheBandPlanFlag)
{
    // This list has gaps, so neighbours are not compared as in the long one: entry 53 ends at
    // 252899999 and entry 54 begins at 255100000.
    Apply(0, false);
    const std::vector<AutoModeEntry> entries = UsedAutoModeEntries();
    ASSERT_EQ(entries.size(), 68u);
    EXPECT_EQ(Fields(entries[52]), std::make_tuple(221800000u, 250999999u, AM, 19, 1, 0, 5000));
    EXPECT_EQ(Fields(entries[53]), std::make_tuple(251000000u, 252899999u, FM, 13, 2, 0, 5000));
    EXPECT_EQ(Fields(entries[54]), std::make_tuple(255100000u, 335999999u, AM, 19, 1, 0, 5000));
    EXPECT_EQ(Fields(entries[55]), std::make_tuple(336000000u, 379899999u, FM, 13, 2, 0, 5000));
    EXPECT_EQ(Fields(entries[56]), std::make_tuple(382100000u, 429999999u, FM, 13, 2, 5000000, 5000));
    EXPECT_EQ(Fields(entries[63]), std::make_tuple(797125000u, 805874999u, WFM, 20, 4, 0, 5000));
    EXPECT_EQ(Fields(entries[64]), std::make_tuple(805875000u, 914899999u, FM, 13, 2, 0, 5000));
    EXPECT_EQ(Fields(entries[65]), std::make_tuple(960100000u, 1259999999u, WFM, 16, 4, 20000000, 5000));
    EXPECT_EQ(Fields(entries[67]), std::make_tuple(1300000001u, 3299999999u, FM, 15, 2, 0, 5000));
}

TEST_F(RegionDefaultsTest, OtherRegionsGetOneScanEdgeNoAutoModeEntriesAndNoCancellers)
{
    // Set beforehand, so that the zeros checked at the end prove that the region cleared them.
    for (core::sys_s& s : Sys)
        s.Msk = s.Train = 1;
    Apply(8);

    ASSERT_TRUE(lists.programScan[0]);
    EXPECT_EQ(std::tie(lists.programScan[0]->low, lists.programScan[0]->high, lists.programScan[0]->att),
              std::make_tuple(144000000u, 1300000000u, uint8_t{2}));
    EXPECT_FALSE(lists.programScan[1]);
    EXPECT_EQ(core::ScanSet[RxSub].ProgNo, 0);
    EXPECT_TRUE(UsedAutoModeEntries().empty());
    // Having no entries does not mean that nothing is written: the table is cleared by 100 writes.
    EXPECT_EQ(lists.autoModeWrites, 100);
    EXPECT_EQ(Ram.Region, 8);
    ExpectBandMemoriesOfRegion(8);
    EXPECT_EQ(Sys[RxMain].Freq, 146010000u);
    for (const core::sys_s& s : Sys)
        EXPECT_EQ(std::tie(s.Msk, s.Train), std::make_tuple(0, 0));
}

TEST_F(RegionDefaultsTest, AnUnknownRegionIsAnInternalFaultThatChangesNothing)
{
    // The region is checked before anything is written, so the lists stay untouched and the
    // request for defaults stays pending.
    EXPECT_EQ(testing_support::FaultMessageOf([&] { Apply(15); }), "Region variant 15 is unknown.");
    EXPECT_EQ(lists.programScanWrites + lists.autoModeWrites, 0);
    EXPECT_EQ(core::ForceRegionDefaults, 1);
}

TEST_F(RegionDefaultsTest, RestoredTablesAndAKnownRegionAreLeftAlone)
{
    Apply(0);
    // Marks both tables as restored from stored data. The counters go back to 0 so that they count
    // the second Apply alone.
    restored = {1, 1};
    lists.programScanWrites = lists.autoModeWrites = 0;
    // Values that differ from region 0's defaults, so that a rebuild by the second Apply would
    // show.
    BandMem[RxMain][3].Freq = 52000000;
    Sys[RxMain].Freq = 52000000;
    Sys[RxMain].Msk = 1;

    Apply(0);
    EXPECT_EQ(lists.programScanWrites, 0);
    EXPECT_EQ(lists.autoModeWrites, 0);
    EXPECT_EQ(BandMem[RxMain][3].Freq, 52000000u);
    EXPECT_EQ(Sys[RxMain].Freq, 52000000u);
    EXPECT_EQ(Sys[RxMain].Msk, 1); // region 0 keeps the cancellers
}

TEST_F(RegionDefaultsTest, ReceiversThatCannotRunKeepFrequencyZero)
{
    Apply(0);
    // The two receivers fail for different reasons: MAIN's frequency is out of range, while SUB's
    // is valid but SUB is blocked.
    tuning.outOfRange = [](uint32_t frequency, int rx) { return rx == RxMain && frequency == 145000000 ? 2 : 0; };
    tuning.subBlocked = true;
    Ram.rx[RxMain].ParkedFreq = 77;
    tuning.applied.clear();

    Apply(0);
    EXPECT_EQ(Sys[RxMain].Freq, 0u);
    // An unusable frequency also clears the parked one, here 77, whereas a blocked SUB moves its
    // 433 MHz there for later.
    EXPECT_EQ(Ram.rx[RxMain].ParkedFreq, 0u);
    EXPECT_EQ(Sys[RxSub].Freq, 0u);
    EXPECT_EQ(Ram.rx[RxSub].ParkedFreq, 433000000u); // waits until SUB may run
    EXPECT_TRUE(tuning.applied.empty());
}

TEST_F(RegionDefaultsTest, RunningReceiversGetAModeAndFilterTheyCanUse)
{
    Apply(0);
    Sys[RxMain].Mode = DV;
    Sys[RxMain].Filter = 1;
    Sys[RxMain].Att = 1;
    Sys[RxSub].Mode = FM;
    Sys[RxSub].Filter = 4;
    // DV is refused and becomes FM, and FM refuses filter 4 and takes 3. MAIN meets the first rule
    // and SUB the second.
    lists.fixModeForReceiver = [](uint32_t, int mode, int) { return mode == DV ? FM : mode; };
    lists.fixFilter = [](int mode, int filter) { return mode == FM && filter == 4 ? 3 : filter; };
    tuning.applied.clear();

    Apply(0);
    using Call = std::tuple<int, int, int, uint8_t>;
    // A changed mode causes two calls: MAIN's filter 1 is replaced by FM's default 2, which then
    // passes the filter check unchanged. SUB keeps its mode, so only the filter step applies.
    EXPECT_EQ(tuning.applied, (std::vector<Call>{
                                  {RxMain, FM, 2, 1}, // FM with its group's default filter
                                  {RxMain, FM, 2, 1}, // then the filter FM allows
                                  {RxSub, FM, 3, 0},
                              }));
}

TEST_F(RegionDefaultsTest, BandMemoriesModeStacksAndAutoModeEntriesAreValidated)
{
    std::vector<std::tuple<uint32_t, int>> bandChecks;
    // Refuses LSB, USB and CW on SUB alone, and records what SUB is asked about so that the
    // frequencies used can be checked.
    lists.fixModeForReceiver = [&](uint32_t frequency, int mode, int rx) {
        if (rx == RxSub)
            bandChecks.emplace_back(frequency, mode);
        return rx == RxSub && (mode == LSB || mode == USB || mode == CW) ? AM : mode;
    };
    lists.fixModeForFrequency = [](uint32_t frequency, int mode) { return frequency == 10000 && mode == DV ? FM : mode; };
    lists.fixFilter = [](int mode, int filter) { return mode == WFM ? 4 : filter; };
    // Frequency 123 is in no band's defaults, so a check made with the stored frequency would show
    // up in bandChecks.
    for (int band = 0; band < core::BandCount; ++band)
        BandMem[RxSub][band] = {123, USB, 0, 0, 0, 4, 5000};
    core::Common.MstackFilter[4] = 0;
    // The entry starts at 1 Hz, yet the validator above answers FM only for 10000 Hz, so the check
    // must be made at that frequency.
    lists.autoMode[99] = {1, 2, DV, 4, 0, 0, 5000};
    restored = {1, 1};
    // A known region with no pending request keeps Apply from rebuilding the band memories, which
    // would hide the corrections.
    Ram.Region = 0;
    core::ForceRegionDefaults = 0;
    Sys[RxSub].Freq = 145000000; // checked once for its own tuning, then band by band
    Sys[RxSub].Mode = FM;

    Apply(0);
    for (int band = 0; band < core::BandCount; ++band)
        EXPECT_EQ(std::tie(BandMem[RxSub][band].Mode, BandMem[RxSub][band].Filter), std::make_tuple(AM, 1)) << band;
    ASSERT_GE(bandChecks.size(), 13u);
    // Index 0 is SUB's own tuning, so band 3 is found at index 4.
    EXPECT_EQ(bandChecks[1 + 3], std::make_tuple(51000000u, USB)); // band 3 checked at its default frequency
    EXPECT_EQ(core::Common.MstackFilter[4], 4);                    // the WFM group
    EXPECT_EQ(std::tie(lists.autoMode[99].mode, lists.autoMode[99].filter), std::make_tuple(FM, 2));
}

} // namespace
