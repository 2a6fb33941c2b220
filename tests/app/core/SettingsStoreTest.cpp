/*
 * Checks how all settings travel between the registry and the global records. LoadAllSettings
 * fills the records from the rows of three descriptor tables and from separately handled parts:
 * band memories, DTMF actions, audio settings and the region. SaveAllSettings writes them back.
 * The helpers walk the descriptor tables and reach each record through its row's target pointer,
 * so most tests cover every row without naming it. The records are global and survive from test to
 * test, so the fixture overwrites the rows before each one, and a test calls Load before it relies
 * on the rest.
 */
#include "app/core/SettingsStore.h"

#include "BandMemoryExpectations.h"
#include "app/core/BandMem.h"
#include "app/core/Common.h"
#include "app/core/Dtmf.h"
#include "app/core/Ram.h"
#include "app/core/ScanSet.h"
#include "app/core/ScopeSet.h"
#include "app/core/Setting.h"
#include "app/core/SettingTables.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using core::BandMem;
using core::Ram;
using core::SettingDesc;
using core::Sys;
using platform::Hive;

constexpr Hive UserHive = Hive::CurrentUser;
// A row with this maximum has no value above its range, and adding 1 to it would wrap to 0.
constexpr uint32_t NoMaximum = std::numeric_limits<uint32_t>::max();

// The subkey brings its own leading backslash; none is added here.
std::string Root(std::string_view subkey)
{
    return std::string(core::SettingsRootKey) + std::string(subkey);
}

// MAIN's bands lie under "status" and SUB's under "status2", each band in a key named by its
// number.
std::string BandKey(int rx, int band)
{
    return Root(rx == core::RxMain ? "\\Operation\\status\\tuner\\band\\" : "\\Operation\\status2\\tuner\\band\\") + std::to_string(band);
}

std::string DtmfKey(int rx, int n)
{
    return Root(rx == core::RxMain ? "\\Setting\\dtmf\\" : "\\Setting\\dtmf2\\") + std::to_string(n);
}

// Every row of the three tables.
std::vector<const SettingDesc*> AllRows()
{
    // Holds pointers to the rows themselves, because other helpers recognise a row by its address;
    // copies would never match.
    std::vector<const SettingDesc*> rows;
    for (auto table : {core::GeneralSettingTable(), core::MainSettingTable(), core::SubSettingTable()}) {
        for (const SettingDesc& row : table)
            rows.push_back(&row);
    }
    return rows;
}

std::string RowLabel(const SettingDesc& row)
{
    return row.subkey + " " + row.name;
}

// Kind 1 is a single byte and every other integer row is read as 32 bits. A text row must go
// through Text instead, as its target is a string.
uint32_t Value(const SettingDesc& row)
{
    return row.kind == 1 ? *static_cast<const uint8_t*>(row.target) : *static_cast<const uint32_t*>(row.target);
}

// A byte row keeps the low 8 bits only. Writing 32 bits there would overwrite the fields next to
// it.
void SetValue(const SettingDesc& row, uint32_t value)
{
    if (row.kind == 1)
        *static_cast<uint8_t*>(row.target) = static_cast<uint8_t>(value);
    else
        *static_cast<uint32_t*>(row.target) = value;
}

// Valid only for rows with isText set, because the cast is not checked.
std::string& Text(const SettingDesc& row)
{
    return *static_cast<std::string*>(row.target);
}

// An in-range value other than the row's default.
uint32_t OtherThanDefault(const SettingDesc& row)
{
    // With a range of 0 to 14 and default 0 this gives 1; with default 1 it falls back to the
    // minimum, 0.
    uint32_t value = row.minimum + 1;
    if (value == row.defaultValue || value > row.maximum)
        value = row.minimum;
    if (value == row.defaultValue)
        value = row.maximum;
    return value;
}

bool IsSubDigitalRow(const SettingDesc& row)
{
    // Compares addresses, so the row must come from the tables and not be a copy.
    for (int n = core::RsFirstDigital; n <= core::RsLastDigital; ++n) {
        if (&row == core::GetReceiverSettingDescriptor(core::RxSub, n))
            return true;
    }
    return false;
}

// The whole stored state as text, for comparing two loads.
std::vector<std::string> Snapshot()
{
    std::vector<std::string> state;
    // The label goes in front of each value, so that a difference between two snapshots names its
    // row.
    for (const SettingDesc* row : AllRows())
        state.push_back(RowLabel(*row) + "=" + (row->isText ? Text(*row) : std::to_string(Value(*row))));
    for (int rx = 0; rx < core::ReceiverCount; ++rx) {
        for (const core::bandmem_s& m : BandMem[rx]) {
            for (int64_t v : {int64_t{m.Freq}, int64_t{m.Mode}, int64_t{m.Filter}, int64_t{m.Dup}, int64_t{m.Offset}, int64_t{m.Ts}, int64_t{m.UserTs}})
                state.push_back(std::to_string(v));
        }
        for (const core::DtmfActionEntry& action : core::Dtmf[rx].Actions)
            state.push_back(action.Command + "|" + action.Path + "|" + std::to_string(action.Action));
        state.push_back(std::to_string(Ram.rx[rx].DupOffsetHz) + "/" + std::to_string(Ram.rx[rx].UserTsHz));
    }
    const core::setting_s& s = core::Setting;
    state.push_back(std::to_string(s.BeepEnable) + std::to_string(s.AudMix) + s.PocketBeepFile + std::to_string(s.PocketBeepRepeat));
    state.push_back(std::to_string(Ram.Region) + "/" + std::to_string(core::ForceRegionDefaults) + "/" + std::to_string(core::Common.DualPref));
    return state;
}

// Joins a registry in a temporary folder to the global records and offers short ways to write,
// load, save and inspect single values. The folder is new for each test, so the registry starts
// empty.
class SettingsStoreTest : public testing::Test {
protected:
    // Every row starts with a value that no test stores, so that a row the
    // load skips shows.
    void SetUp() override
    {
        // The date is global too; one left by an earlier test would be saved by the next.
        core::Common.InstallDate.clear();
        // The casts to void give both branches the same type, as the conditional operator needs.
        // 0xA5 fits a byte row as well as a 32-bit one.
        for (const SettingDesc* row : AllRows())
            row->isText ? void(Text(*row) = "unloaded") : SetValue(*row, 0xA5);
    }

    void Load() { core::LoadAllSettings(registry); }
    void Save() { core::SaveAllSettings(registry); }

    void WriteRow(const SettingDesc& row, uint32_t value)
    {
        store.WriteDword(UserHive, Root(row.subkey), row.name, value);
    }
    // Gives no value when the entry is missing, which keeps "not stored" apart from a stored 0.
    std::optional<uint32_t> Stored(const std::string& key, const std::string& name)
    {
        return store.ReadDword(UserHive, key, name);
    }
    std::optional<uint32_t> Stored(const SettingDesc& row) { return Stored(Root(row.subkey), row.name); }

    // Writes value(row) for every integer row and text for every text row.
    void WriteAllRows(const std::function<uint32_t(const SettingDesc&)>& value, const std::string& text)
    {
        const platform::Registry::Batch batch(store);
        for (const SettingDesc* row : AllRows()) {
            if (row->isText)
                store.WriteString(UserHive, Root(row->subkey), row->name, text);
            else
                WriteRow(*row, value(*row));
        }
    }

    testing_support::TempFolder folder;
    platform::Registry store{folder.Path()};
    core::RegistryHelper registry{store};
};

TEST_F(SettingsStoreTest, EmptyRegistryGivesTheDefaultsOfRegion0)
{
    Load();

    for (const SettingDesc* row : AllRows()) {
        if (row->isText)
            EXPECT_EQ(Text(*row), "") << RowLabel(*row);
        else
            EXPECT_EQ(Value(*row), row->defaultValue) << RowLabel(*row);
    }
    EXPECT_EQ(Ram.Region, 0);
    // Region 0 is only a stand-by choice here; the flag tells the power-on step that the region is
    // still unknown.
    EXPECT_EQ(core::ForceRegionDefaults, 1);
    EXPECT_EQ(core::Common.DualPref, 1);
    ExpectBandMemoriesOfRegion(0);
    for (int rx = 0; rx < core::ReceiverCount; ++rx) {
        EXPECT_EQ(Ram.rx[rx].UserTsHz, 5000);
        EXPECT_EQ(Ram.rx[rx].DupOffsetHz, 0);
    }
    EXPECT_EQ(core::Setting.BeepEnable, 1);
    EXPECT_EQ(core::Setting.AudMix, 0);
    EXPECT_EQ(core::Setting.PocketBeepRepeat, 30);
    EXPECT_EQ(core::Dtmf[core::RxSub].Actions[4].Command, "");
}

TEST_F(SettingsStoreTest, ScanModesOfAFreshInstallationDifferByReceiver)
{
    Load();
    const core::scanset_s& main = core::ScanSet[core::RxMain];
    const core::scanset_s& sub = core::ScanSet[core::RxSub];
    // Both lists follow the order LSB, USB, CW, AM, FM, WFM, DV, P25: MAIN scans all of them, SUB
    // only AM, FM and WFM.
    EXPECT_EQ((std::vector<int>{main.Lsb, main.Usb, main.Cw, main.Am, main.Fm, main.Wfm, main.Dv, main.P25}),
              (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ((std::vector<int>{sub.Lsb, sub.Usb, sub.Cw, sub.Am, sub.Fm, sub.Wfm, sub.Dv, sub.P25}),
              (std::vector<int>{0, 0, 0, 1, 1, 1, 0, 0}));
}

TEST_F(SettingsStoreTest, StoredValuesOutsideTheirRangeLoadAsDefaults)
{
    struct Pass {
        const char* what;
        std::function<uint32_t(const SettingDesc&)> value;
        std::function<bool(const SettingDesc&)> applies;
    };
    // Each pass stores one kind of bad value in every row and checks the rows it applies to. Rows
    // with no maximum or a minimum of 0 are left out where the sum would wrap. A stored -1 must
    // give the default in all rows, even where the maximum would admit it.
    const Pass passes[] = {
        {"maximum + 1", [](const SettingDesc& r) { return r.maximum + 1; }, [](const SettingDesc& r) { return r.maximum != NoMaximum; }},
        {"minimum - 1", [](const SettingDesc& r) { return r.minimum - 1; }, [](const SettingDesc& r) { return r.minimum > 0; }},
        {"-1", [](const SettingDesc&) { return NoMaximum; }, [](const SettingDesc&) { return true; }},
    };
    for (const Pass& pass : passes) {
        WriteAllRows(pass.value, "");
        for (const SettingDesc* row : AllRows()) {
            // The previous pass left the defaults in memory, so a row that the load skipped would
            // look right without this change.
            if (!row->isText)
                SetValue(*row, OtherThanDefault(*row));
        }
        Load();
        for (const SettingDesc* row : AllRows()) {
            if (!row->isText && pass.applies(*row)) {
                EXPECT_EQ(Value(*row), row->defaultValue) << RowLabel(*row) << " stored as " << pass.what;
            }
        }
    }
}

TEST_F(SettingsStoreTest, ExamplesOfStoredValues)
{
    struct Case {
        const char* what;
        int rx;
        int row;
        uint32_t stored;
        uint32_t loaded;
    };
    // The row number is the index in the receiver's own table. Frequencies above 2^31 must
    // survive, so they cannot be handled as signed numbers.
    const Case cases[] = {
        {"Freq below the range", core::RxMain, 0, 5000, 0},
        {"Freq at the top, above 2^31", core::RxMain, 0, 3299999999u, 3299999999u},
        {"SUB Freq", core::RxSub, 0, 145000000, 145000000},
        {"PrioInterval 1", core::RxMain, 85, 1, 5},
        {"a byte row given 256", core::RxMain, 5, 256, 0},
    };
    for (const Case& c : cases) {
        const SettingDesc& row = *core::GetReceiverSettingDescriptor(c.rx, c.row);
        WriteRow(row, c.stored);
        Load();
        EXPECT_EQ(Value(row), c.loaded) << c.what;
    }
}

TEST_F(SettingsStoreTest, ScopeSpanIsLimitedWithoutTheWideBand)
{
    const std::string scope = Root("\\Setting\\scope");
    store.WriteDword(UserHive, scope, "Span", 6);
    store.WriteDword(UserHive, scope, "Wb_ena", 0);
    Load();
    EXPECT_EQ(core::ScopeSet.Span, 4);
    // Span is not written again, yet it loads as 6: the limit of 4 applied to the loaded value and
    // left the stored one alone.
    store.WriteDword(UserHive, scope, "Wb_ena", 1);
    Load();
    EXPECT_EQ(core::ScopeSet.Span, 6);
}

TEST_F(SettingsStoreTest, LoadSaveLoadIsAFixedPoint)
{
    WriteAllRows(OtherThanDefault, "CQ");
    const platform::Registry::Batch batch(store);
    for (int rx = 0; rx < core::ReceiverCount; ++rx) {
        for (int band = 0; band < core::BandCount; ++band) {
            const std::string key = BandKey(rx, band);
            for (const char* name : {"Freq", "Mode", "Filter", "Dup", "Offset", "Ts", "UserTs"})
                store.WriteDword(UserHive, key, name, static_cast<uint32_t>(band + 1));
        }
        for (int n = 0; n < core::DtmfActionCount; ++n) {
            store.WriteString(UserHive, DtmfKey(rx, n), "Command", "12" + std::to_string(n));
            store.WriteString(UserHive, DtmfKey(rx, n), "Path", "/tmp/a.wav");
            store.WriteDword(UserHive, DtmfKey(rx, n), "Action", 2);
        }
    }
    const std::string audio = Root("\\Setting\\audio");
    store.WriteDword(UserHive, audio, "BeepEnable", 0);
    store.WriteDword(UserHive, audio, "AudMix", 1);
    store.WriteString(UserHive, audio, "PocketBeepFile", "beep.wav");
    store.WriteDword(UserHive, audio, "PocketBeepRepeat", 7);
    store.WriteDword(UserHive, Root("\\Model\\mx"), "ver", 3);

    Load();
    for (const SettingDesc* row : AllRows()) {
        if (row->isText)
            EXPECT_EQ(Text(*row), "CQ") << RowLabel(*row);
        else
            EXPECT_EQ(Value(*row), OtherThanDefault(*row)) << RowLabel(*row);
    }
    EXPECT_EQ(core::Common.mtype, 1); // so the save writes both receivers
    EXPECT_EQ(Ram.Region, 3);
    // Band 1 was given band + 1 in every field, hence the offset of 2.
    EXPECT_EQ(Ram.rx[core::RxMain].DupOffsetHz, 2); // band 1 is current
    EXPECT_EQ(core::Setting.PocketBeepRepeat, 7);
    // Taken after the first load and not from the raw registry, because loading may replace stored
    // values by defaults.
    const std::vector<std::string> first = Snapshot();

    Save();
    Load();
    EXPECT_EQ(Snapshot(), first);
}

TEST_F(SettingsStoreTest, SaveStoresWhatTheRecordsHold)
{
    Load();
    // While this flag is set, the save stores 15 instead of the region, and 13 would be lost.
    core::ForceRegionDefaults = 0;
    Ram.Region = 13;
    for (const SettingDesc* row : AllRows()) {
        // Band must stay 0 because the offset checked at the end comes from the current band's
        // memory, and only band 0 is filled below.
        if (row->isText)
            Text(*row) = "DL1ABC";
        else if (row != core::GetReceiverSettingDescriptor(core::RxMain, 50)) // Band stays 0
            SetValue(*row, row->maximum);
    }
    // Follows the loop, which also sets this row; with 1 the save writes both receivers.
    core::Common.mtype = 1;
    for (int rx = 0; rx < core::ReceiverCount; ++rx) {
        BandMem[rx][0] = {146520000, 5, 2, 1, 600000, 13, 12500};
        core::Dtmf[rx].Actions[2] = {"#1*", 1, "/usr/bin/true"};
    }
    core::Setting.AudMix = 1;
    core::Setting.PocketBeepFile = "pocket.wav";

    Save();
    Load();
    for (const SettingDesc* row : AllRows()) {
        // A row must come back as its maximum, which also shows that the upper limit is still
        // inside the range.
        std::string expected = row->isText ? "DL1ABC" : std::to_string(row->maximum);
        if (IsSubDigitalRow(*row)) // never written: they keep what the registry had
            expected = row->isText ? "" : std::to_string(row->defaultValue);
        else if (row == core::GetReceiverSettingDescriptor(core::RxMain, 50))
            expected = "0";
        EXPECT_EQ(row->isText ? Text(*row) : std::to_string(Value(*row)), expected) << RowLabel(*row);
    }
    EXPECT_EQ(Ram.Region, 13);
    EXPECT_EQ(BandMem[core::RxSub][0].Offset, 600000);
    EXPECT_EQ(Ram.rx[core::RxMain].DupOffsetHz, 600000);
    EXPECT_EQ(core::Dtmf[core::RxSub].Actions[2].Path, "/usr/bin/true");
    EXPECT_EQ(core::Setting.AudMix, 1);
    EXPECT_EQ(core::Setting.PocketBeepFile, "pocket.wav");
}

TEST_F(SettingsStoreTest, SingleReceiverSaveLeavesWhatOnlyTheDualModelUses)
{
    // What the single-receiver model must not touch, as (key, value name).
    std::vector<std::pair<std::string, std::string>> untouched;
    const auto keep = [&](const SettingDesc& row) { untouched.emplace_back(Root(row.subkey), row.name); };
    // All of SUB's rows count, as the single-receiver model has no second receiver to store.
    for (const SettingDesc& row : core::SubSettingTable())
        keep(row);
    // The numbers are positions in the general table; moving a row there changes which setting is
    // checked here.
    for (const size_t n : {7u, 8u, 9u, 24u, 25u})
        keep(core::GeneralSettingTable()[n]);
    for (size_t n = 30; n <= 45; ++n)
        keep(core::GeneralSettingTable()[n]);
    for (int n : {15, 16, 17, 18, 19, 20, 21, 76, 77})
        keep(*core::GetReceiverSettingDescriptor(core::RxMain, n));
    untouched.emplace_back(Root("\\Setting\\audio"), "AudMix");
    for (int band = 0; band < core::BandCount; ++band)
        untouched.emplace_back(BandKey(core::RxSub, band), "Freq");
    for (int n = 0; n < core::DtmfActionCount; ++n)
        untouched.emplace_back(DtmfKey(core::RxSub, n), "Command");

    {
        const platform::Registry::Batch batch(store);
        // Text is stored even where the row is a number. A save that touched such a value would
        // replace it, and "before" could no longer be read.
        for (const auto& [key, name] : untouched)
            store.WriteString(UserHive, key, name, "before");
        store.WriteDword(UserHive, Root("\\Model\\mx"), "mtype", 0);
    }
    Load();
    // Memory must differ from the registry, or a forbidden write could go unnoticed.
    for (const SettingDesc* row : AllRows()) // every value changes in memory
        row->isText ? void(Text(*row) = "after") : SetValue(*row, OtherThanDefault(*row));
    // The loop above also changed the model type, so it is set back to the single-receiver model
    // before the save.
    core::Common.mtype = 0;
    core::Setting.AudMix = 1;
    BandMem[core::RxSub][3].Freq = 7;
    core::Dtmf[core::RxSub].Actions[1].Command = "99";
    Save();

    for (const auto& [key, name] : untouched)
        EXPECT_EQ(store.ReadString(UserHive, key, name), "before") << key << " " << name;
    // The other half of the rule: MAIN's tuning and band memories are still saved, so the test
    // cannot pass with a save that does nothing.
    const SettingDesc& mainFreq = *core::GetReceiverSettingDescriptor(core::RxMain, 0);
    EXPECT_EQ(Stored(mainFreq), Value(mainFreq));
    EXPECT_EQ(Stored(BandKey(core::RxMain, 3), "Freq"), BandMem[core::RxMain][3].Freq);
}

TEST_F(SettingsStoreTest, SaveWritesTheProgramVersionAndTheInstallDate)
{
    Load();
    Save();
    const std::string app = Root("\\App");
    EXPECT_EQ(store.ReadString(UserHive, app, "ver1"), "2.20-000");
    EXPECT_EQ(store.ReadString(UserHive, app, "ver2"), "3.83-000");
    // An empty date is not stored at all, not even as an empty string.
    EXPECT_EQ(store.ReadString(UserHive, app, "InstallDate"), std::nullopt);

    core::Common.InstallDate = "2024/05/01";
    Save();
    EXPECT_EQ(store.ReadString(UserHive, app, "InstallDate"), "2024/05/01");
}

TEST_F(SettingsStoreTest, RegionVariantIsKeptOrMarkedForThePowerOnDefaults)
{
    struct Case {
        std::optional<uint32_t> stored;
        int region;
        uint8_t force;
        uint32_t savedAgain;
    };
    // The columns are stored value, region in memory, flag and value saved again. A missing value,
    // 20 and 15 all run as region 0 and are saved as 15, so the next start still finds the region
    // unknown. The values 0, 3 and 14 are kept.
    const Case cases[] = {
        {std::nullopt, 0, 1, 15}, {20, 0, 1, 15}, {15, 0, 1, 15}, {3, 3, 0, 3}, {14, 14, 0, 14}, {0, 0, 0, 0},
    };
    const std::string mx = Root("\\Model\\mx");
    for (const Case& c : cases) {
        if (c.stored)
            store.WriteDword(UserHive, mx, "ver", *c.stored);
        else
            store.DeleteValue(UserHive, mx, "ver");
        Load();
        EXPECT_EQ(Ram.Region, c.region);
        EXPECT_EQ(core::ForceRegionDefaults, c.force);
        Save();
        EXPECT_EQ(Stored(mx, "ver"), c.savedAgain);
    }
}

TEST_F(SettingsStoreTest, BandMemoryTakesTheRegionsDefaultsForMissingOrUnusableValues)
{
    store.WriteDword(UserHive, Root("\\Model\\mx"), "ver", 8);
    store.WriteDword(UserHive, BandKey(core::RxMain, 1), "Freq", 0xFFFFFFFFu);
    store.WriteDword(UserHive, BandKey(core::RxMain, 2), "Freq", 3300000000u);
    store.WriteDword(UserHive, BandKey(core::RxMain, 3), "Freq", 52000000);
    store.WriteDword(UserHive, BandKey(core::RxMain, 4), "Mode", 9);
    // Makes band 8 current on SUB, so that its stored offset of 1600000 reaches DupOffsetHz after
    // the load.
    store.WriteDword(UserHive, Root("\\Operation\\status2\\tuner"), "Band", 8);
    store.WriteDword(UserHive, BandKey(core::RxSub, 8), "Offset", 1600000);
    Load();

    EXPECT_EQ(BandMem[core::RxMain][0].Freq, 150000u);   // missing
    EXPECT_EQ(BandMem[core::RxMain][1].Freq, 1620000u);  // stored -1
    EXPECT_EQ(BandMem[core::RxMain][2].Freq, 5000000u);  // above every receiver's range
    EXPECT_EQ(BandMem[core::RxMain][3].Freq, 52000000u);
    // Mode 9 is not accepted, so the band's default mode 6 is used; only the bad field is
    // replaced.
    EXPECT_EQ(BandMem[core::RxMain][4].Mode, 6);
    EXPECT_EQ(BandMem[core::RxMain][6].Freq, 146010000u); // variant 8's own default
    EXPECT_EQ(Ram.rx[core::RxSub].DupOffsetHz, 1600000);
    EXPECT_EQ(Ram.rx[core::RxSub].UserTsHz, 5000);
}

TEST_F(SettingsStoreTest, OldVersionsLoseTheItemsThisVersionNoLongerReads)
{
    struct Case {
        std::optional<std::string> version;
        bool removed;
    };
    // The limit is 2.00-000: everything below it loses the old items, and a missing or empty
    // version counts as older.
    const Case cases[] = {
        {std::nullopt, true}, {"", true}, {"1.05-000", true}, {"1.50-000", true},
        {"1.99-999", true}, {"2.00-000", false}, {"2.20-000", false},
    };
    const std::string keys[] = {"\\Display\\memory\\colwidth", "\\Display\\multichmon\\colwidth", "\\Clone\\Display\\memory\\colwidth"};
    for (const Case& c : cases) {
        for (const std::string& key : keys)
            store.WriteDword(UserHive, Root(key) + "\\col", "0", 80);
        store.WriteDword(UserHive, Root("\\Display\\setting"), "Tab", 2);
        // "Other" and "Keep" are neighbours of removed items and must stay, which shows that the
        // clean-up is not wider than needed.
        store.WriteDword(UserHive, Root("\\Display\\setting"), "Other", 1);
        store.WriteDword(UserHive, Root("\\Display\\memory"), "Keep", 1);
        if (c.version)
            store.WriteString(UserHive, Root("\\App"), "ver1", *c.version);
        else
            store.DeleteValue(UserHive, Root("\\App"), "ver1");

        Load();
        const std::string label = c.version.value_or("(none)");
        for (const std::string& key : keys)
            EXPECT_EQ(store.KeyExists(UserHive, Root(key)), !c.removed) << label << key;
        EXPECT_EQ(Stored(Root("\\Display\\setting"), "Tab").has_value(), !c.removed) << label;
        EXPECT_EQ(Stored(Root("\\Display\\setting"), "Other"), 1u) << label;
        EXPECT_EQ(Stored(Root("\\Display\\memory"), "Keep"), 1u) << label;
    }
}

TEST_F(SettingsStoreTest, ReceiverDescriptorsServeTheMemoryValidators)
{
    // Row 85 is the last one. A row number past the end or an unknown receiver gives a null
    // pointer, so callers with unchecked numbers must test the result.
    EXPECT_EQ(core::GetReceiverSettingDescriptor(core::RxMain, 86), nullptr);
    EXPECT_EQ(core::GetReceiverSettingDescriptor(2, 0), nullptr);
    EXPECT_EQ(core::GetReceiverSettingDescriptor(-1, 0), nullptr);
    const SettingDesc& unitId = *core::GetReceiverSettingDescriptor(core::RxMain, 18);
    EXPECT_EQ(unitId.name, "UnitId");
    EXPECT_EQ((std::vector<uint32_t>{unitId.kind, unitId.minimum, unitId.maximum, unitId.defaultValue}),
              (std::vector<uint32_t>{4, 1, 9999999, 1}));
    // Rows have the same number for both receivers, but SUB's point to keys of their own.
    EXPECT_EQ(core::GetReceiverSettingDescriptor(core::RxSub, 0)->subkey, "\\Operation\\status2\\tuner");
    EXPECT_EQ(core::GetReceiverSettingDescriptor(core::RxSub, 70)->subkey, "\\Setting\\scan\\status2");
}

TEST(SettingTablesTest, DefaultFilterOfEachModesGroup)
{
    // The index is the mode number: AM at 2 has filter 1, FM at 5 has 2 and WFM at 6 has 4. Mode
    // numbers outside 0 to 8 fall back to 2, the same filter as FM.
    const int expected[] = {0, 0, 1, 0, 2, 2, 4, 1, 1};
    for (int mode = 0; mode <= 8; ++mode)
        EXPECT_EQ(core::GetDefaultFilterForMode(mode), expected[mode]) << mode;
    EXPECT_EQ(core::GetDefaultFilterForMode(9), 2);
    EXPECT_EQ(core::GetDefaultFilterForMode(-1), 2);
}

} // namespace
