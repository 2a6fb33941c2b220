/*
 * Copies the program's settings between the registry and the global state records. Each value is
 * described by a row that ties a registry key and name to a target in memory, with a range and a
 * default for numbers. Three tables supply most rows, and small builders make the band-memory,
 * DTMF and audio rows on demand. Loading follows a fixed order, because band defaults depend on
 * the region and later steps copy from what earlier ones loaded. Saving walks the same rows,
 * filtered by receiver model.
 */
#include "app/core/SettingsStore.h"

#include "app/core/BandDefaults.h"
#include "app/core/BandMem.h"
#include "app/core/Common.h"
#include "app/core/Dtmf.h"
#include "app/core/Ram.h"
#include "app/core/ScopeSet.h"
#include "app/core/Setting.h"
#include "app/core/SettingTables.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"

#include <algorithm>
#include <span>
#include <vector>

namespace core {

uint8_t ForceRegionDefaults = 0;

namespace {

using platform::Hive;
constexpr Hive User = Hive::CurrentUser;

// What this version writes as "ver1" and "ver2" under "\App".
constexpr std::string_view ProgramVersion1 = "2.20-000";
constexpr std::string_view ProgramVersion2 = "3.83-000";

// The stored region variant that asks the next power-on for the defaults.
constexpr uint32_t UnknownRegion = 15;

// A stored band-memory frequency is a frequency the receivers can tune, or 0
// for none; anything else (a missing value among it) takes the band's default,
// so that the dial's band search always finds the band's frequency in range.
constexpr uint32_t MaxStoredFrequency = 3299999999u;

// Items of older versions that this one no longer reads: removed when the
// stored version sorts before the rule's version.
struct ObsoleteItem {
    std::string_view key;       // below the settings root
    std::string_view value;     // empty: the key is deleted
};

struct VersionRule {
    std::string_view before;
    std::span<const ObsoleteItem> items;
};

const ObsoleteItem ObsoleteBefore110[] = {
    {"Display\\memory\\colwidth", ""},
};

const ObsoleteItem ObsoleteBefore200[] = {
    {"Display\\memory\\colwidth", ""},
    {"Display\\multichmon\\colwidth", ""},
    {"Clone\\Display\\memory\\colwidth", ""},
    {"Display\\setting", "Tab"},
};

const VersionRule VersionRules[] = {
    {"1.10-000", ObsoleteBefore110},
    {"2.00-000", ObsoleteBefore200},
};

std::string Numbered(std::string_view key, int n)
{
    return std::string(key) + std::to_string(n);
}

void RemoveObsoleteItems(const RegistryHelper& registry)
{
    const std::string stored = registry.RegReadString(User, SettingsKey("\\App"), "ver1");
    for (const VersionRule& rule : VersionRules) {
        // This is a plain text comparison, so it holds only while the version parts keep their
        // digit widths. "1.05-000" sorts before both limits and runs both rules, "1.50-000" runs
        // only the second, and an empty text sorts before everything.
        if (stored >= rule.before)
            continue;
        for (const ObsoleteItem& item : rule.items) {
            if (item.value.empty())
                registry.RegDeleteKey(User, SettingsRootKey, item.key);
            else
                registry.RegDeleteValue(User, SettingsKey("\\" + std::string(item.key)), item.value);
        }
    }
}

// The rows are used only during the call, so a temporary vector from a row builder can be passed.
void LoadRows(const RegistryHelper& registry, std::span<const SettingDesc> rows)
{
    for (const SettingDesc& row : rows)
        LoadSettingRow(registry, row);
}

// The rows for which keep(n) holds.
template <typename Keep>
void SaveRows(const RegistryHelper& registry, std::span<const SettingDesc> rows, Keep keep)
{
    for (size_t n = 0; n < rows.size(); ++n) {
        // The filter sees the row's position, not its name, so the Gs and Rs constants must match
        // the order of the tables.
        if (keep(static_cast<int>(n)))
            SaveSettingRow(registry, rows[n]);
    }
}

void SaveRows(const RegistryHelper& registry, std::span<const SettingDesc> rows)
{
    SaveRows(registry, rows, [](int) { return true; });
}

bool InRows(int n, int first, int last)
{
    return first <= n && n <= last;
}

// General rows that only the dual-receiver model uses.
bool IsDualOnlyGeneralRow(int n)
{
    return InRows(n, GsDiversity, GsMain) || InRows(n, GsDtmfSub, GsRemoteSub) || InRows(n, GsFirstDigital, GsLastDigital);
}

bool IsDigitalReceiverRow(int n)
{
    return InRows(n, RsFirstDigital, RsLastDigital);
}

// MAIN rows that only the dual-receiver model uses.
bool IsDualOnlyMainRow(int n)
{
    return IsDigitalReceiverRow(n) || n == RsScanDv || n == RsScanP25;
}

// The band memory of one band, with the region's defaults.
std::vector<SettingDesc> BandMemoryRows(int rx, int band)
{
    // The defaults are those of Ram.Region at the moment of the call, so rows built for loading
    // need the region set first.
    const BandDefault& d = GetBandDefault(Ram.Region, band);
    bandmem_s& m = BandMem[rx][band];
    // Band 3 of SUB, for example, is stored under "\Operation\status2\tuner\band\3".
    const std::string key = Numbered(rx == RxMain ? "\\Operation\\status\\tuner\\band\\" : "\\Operation\\status2\\tuner\\band\\", band);
    // UserTs starts at 1, so a stored step of 0 is rejected and the region's default is used.
    return {
        DwordSetting(m.Freq, 0, MaxStoredFrequency, d.Freq, key, "Freq"),
        DwordSetting(m.Mode, 0, 8, d.Mode, key, "Mode"),
        DwordSetting(m.Filter, 0, 5, d.Filter, key, "Filter"),
        DwordSetting(m.Dup, 0, 2, d.Dup, key, "Dup"),
        DwordSetting(m.Offset, 0, 1000000000, d.Offset, key, "Offset"),
        DwordSetting(m.Ts, 0, 26, d.Ts, key, "Ts"),
        DwordSetting(m.UserTs, 1, 9999999, d.UserTs, key, "UserTs"),
    };
}

std::vector<SettingDesc> BandMemoryRows(int rx)
{
    std::vector<SettingDesc> rows;
    for (int band = 0; band < BandCount; ++band) {
        std::vector<SettingDesc> bandRows = BandMemoryRows(rx, band);
        rows.insert(rows.end(), bandRows.begin(), bandRows.end());
    }
    return rows;
}

std::vector<SettingDesc> DtmfActionRows(int rx)
{
    std::vector<SettingDesc> rows;
    for (int n = 0; n < DtmfActionCount; ++n) {
        DtmfActionEntry& action = Dtmf[rx].Actions[n];
        const std::string key = Numbered(rx == RxMain ? "\\Setting\\dtmf\\" : "\\Setting\\dtmf2\\", n);
        rows.push_back(TextSetting(action.Command, key, "Command"));
        rows.push_back(TextSetting(action.Path, key, "Path"));
        rows.push_back(DwordSetting(action.Action, 0, 2, 0, key, "Action"));
    }
    return rows;
}

std::vector<SettingDesc> AudioRows()
{
    return {
        ByteSetting(Setting.BeepEnable, 0, 1, 1, "\\Setting\\audio", "BeepEnable"),
        TextSetting(Setting.PocketBeepFile, "\\Setting\\audio", "PocketBeepFile"),
        DwordSetting(Setting.PocketBeepRepeat, 1, 60, 30, "\\Setting\\audio", "PocketBeepRepeat"),
    };
}

// Kept apart from AudioRows because it is saved only on the dual-receiver model, while the other
// audio rows are saved on both.
SettingDesc AudMixRow()
{
    return ByteSetting(Setting.AudMix, 0, 1, 0, "\\Setting\\audio", "AudMix");
}

void LoadRegion(const RegistryHelper& registry)
{
    // A missing or out-of-range value comes back as UnknownRegion and sets the flag. Ram.Region
    // then becomes 0 so that it can still select a set of band defaults.
    const uint32_t region = registry.RegReadIntRange(User, SettingsKey("\\Model\\mx"), "ver", 0, RegionCount - 1, UnknownRegion);
    ForceRegionDefaults = region == UnknownRegion ? 1 : 0;
    Ram.Region = ForceRegionDefaults ? 0 : static_cast<int32_t>(region);
}

// The duplex offset and user step follow the band memory of the current band.
void FollowCurrentBand(int rx)
{
    // Needs the receiver's current band and its band memory to be loaded already.
    const bandmem_s& current = BandMem[rx][Sys[rx].Band];
    Ram.rx[rx].DupOffsetHz = current.Offset;
    Ram.rx[rx].UserTsHz = current.UserTs;
}

// Without the wide band the scope offers the narrower spans only.
void LimitScopeSpan()
{
    constexpr int32_t NarrowSpanLimit = 4;
    // A span of 6 becomes 4, while a span of 2 stays as it is.
    if (ScopeSet.Wb_ena == 0)
        ScopeSet.Span = std::min(ScopeSet.Span, NarrowSpanLimit);
}

void SaveVersion(const RegistryHelper& registry)
{
    const std::string app = SettingsKey("\\App");
    // The next load compares this text with the clean-up rules; "2.20-000" sorts after both
    // limits, so neither rule runs again.
    registry.RegWriteString(User, app, "ver1", ProgramVersion1);
    registry.RegWriteString(User, app, "ver2", ProgramVersion2);
    // An empty date is not written, so it cannot replace a stored one.
    if (!Common.InstallDate.empty())
        registry.RegWriteString(User, app, "InstallDate", Common.InstallDate);
}

} // namespace

void LoadSettingRow(const RegistryHelper& registry, const SettingDesc& row)
{
    const std::string key = SettingsKey(row.subkey);
    if (row.isText) {
        *static_cast<std::string*>(row.target) = registry.RegReadString(User, key, row.name);
        return;
    }
    const uint32_t value = registry.RegReadIntRange(User, key, row.name, row.minimum, row.maximum, row.defaultValue);
    // The target is an untyped pointer, so kind must match the real width of the field: 1 for a
    // byte, 4 for a 32-bit value. Any other kind leaves the target unchanged. For a byte, the
    // row's maximum must not exceed 255, or the cast drops the upper bits.
    if (row.kind == 1)
        *static_cast<uint8_t*>(row.target) = static_cast<uint8_t>(value);
    else if (row.kind == 4)
        *static_cast<uint32_t*>(row.target) = value;
}

// Values are written without a range check; a number outside the row's range is replaced by the
// default at the next load.
void SaveSettingRow(const RegistryHelper& registry, const SettingDesc& row)
{
    const std::string key = SettingsKey(row.subkey);
    if (row.isText)
        registry.RegWriteString(User, key, row.name, *static_cast<const std::string*>(row.target));
    else if (row.kind == 1)
        registry.RegWriteInt(User, key, row.name, *static_cast<const uint8_t*>(row.target));
    else if (row.kind == 4)
        registry.RegWriteInt(User, key, row.name, *static_cast<const uint32_t*>(row.target));
}

void LoadAllSettings(const RegistryHelper& registry)
{
    // Runs before any row is read, so that items left by an older version are gone by then.
    RemoveObsoleteItems(registry);
    LoadRows(registry, GeneralSettingTable());
    LoadRows(registry, MainSettingTable());
    LoadRows(registry, SubSettingTable());
    Common.DualPref = Common.Dual;
    // Must come before the band memories, whose defaults are looked up by region.
    LoadRegion(registry);
    for (int rx = 0; rx < ReceiverCount; ++rx) {
        LoadRows(registry, BandMemoryRows(rx));
        FollowCurrentBand(rx);
    }
    LimitScopeSpan();
    LoadRows(registry, AudioRows());
    LoadSettingRow(registry, AudMixRow());
    for (int rx = 0; rx < ReceiverCount; ++rx)
        LoadRows(registry, DtmfActionRows(rx));
}

void SaveAllSettings(const RegistryHelper& registry)
{
    // Lives until the function returns, so that every write below belongs to the same batch.
    const platform::Registry::Batch batch(registry.Store());
    const bool dual = IsDualModel();
    SaveVersion(registry);
    SaveRows(registry, GeneralSettingTable(), [dual](int n) { return dual || !IsDualOnlyGeneralRow(n); });
    SaveRows(registry, MainSettingTable(), [dual](int n) { return dual || !IsDualOnlyMainRow(n); });
    // SUB uses the same row numbering as MAIN, and its digital rows are left out even on the
    // dual-receiver model.
    if (dual)
        SaveRows(registry, SubSettingTable(), [](int n) { return !IsDigitalReceiverRow(n); });
    // Ram.Region is 0 after a load that found no valid region, so writing it then would turn an
    // unknown region into a valid one.
    registry.RegWriteInt(User, SettingsKey("\\Model\\mx"), "ver", ForceRegionDefaults ? UnknownRegion : static_cast<uint32_t>(Ram.Region));
    const int receivers = dual ? ReceiverCount : 1;
    for (int rx = 0; rx < receivers; ++rx) {
        SaveRows(registry, BandMemoryRows(rx));
        SaveRows(registry, DtmfActionRows(rx));
    }
    SaveRows(registry, AudioRows());
    if (dual)
        SaveSettingRow(registry, AudMixRow());
}

} // namespace core
