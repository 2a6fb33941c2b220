/*
 * Expands compact runs of TV channels into fixed tables of 100 entries and copies one of them into
 * a bank of the live memory tables. A preset is a list of runs plus one mode; all presets are
 * expanded together on the first request, and later calls read that same result. The preset number
 * selects the run list, the expanded table and the line holding the name, so these must keep the
 * same order. It is checked before LoadTvPreset writes any channel.
 */
#include "app/memorylists/TvPresets.h"

#include "app/core/InternalFault.h"
#include "app/memory/LiveTables.h"
#include "app/sheet/BuiltinText.h"
#include "app/sheet/cmcGTex.h"
#include "app/sheet/datCh.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace memorylists {
namespace {

constexpr uint32_t kHz = 1000;
constexpr int32_t ModeAm = 2, ModeWfm = 6;
constexpr int32_t Filter50k = 3, Filter230k = 4;
constexpr int32_t Step50k = 18;
// Equals the length of a finished preset name: a label padded to two places plus "CH". The sub
// name thus takes the whole name without its terminating zero.
constexpr int SubNameFromPreset = 4;
// The text table's key of the presets' names, one line each in their order.
constexpr std::string_view PresetNamesKey = "GI_AppMess_Tv_Ch_Type";

// A run of evenly spaced channels numbered from first, or (with a label)
// one channel of that name.
struct Run {
    // Null marks a numbered run, whose labels count up from first; with a label, count is 1 and
    // first is not read.
    const char* label;
    int first;
    int count;
    uint32_t firstHz;
    uint32_t spacingHz;
};

// Takes kHz and stores Hz. The highest channel here, 68 of China, comes to 613750 + 43 * 8000 =
// 957750 kHz, which still fits uint32_t as Hz.
constexpr Run Numbered(int first, int count, uint32_t firstKhz, uint32_t spacingKhz)
{
    return {nullptr, first, count, firstKhz * kHz, spacingKhz * kHz};
}

constexpr Run Named(const char* label, uint32_t khz)
{
    return {label, 0, 1, khz * kHz, 0};
}

// The frequencies are the sound carriers of each system's channels.
constexpr Run Angola[] = {Numbered(1, 3, 49250, 8000), Numbered(4, 7, 181250, 8000)};
// A new run starts wherever the spacing or the numbering breaks. Entries are packed without holes,
// so a channel's place is not its number: 0 to 12 fill places 0 to 12, and channel 28 follows at
// place 13.
constexpr Run Australia[] = {
    Numbered(0, 1, 51750, 0),       Numbered(1, 2, 62750, 7000),   Numbered(3, 2, 91750, 9000),
    Numbered(5, 1, 107750, 0),      Numbered(6, 4, 180750, 7000),  Numbered(10, 3, 214750, 7000),
    Numbered(28, 42, 532750, 7000),
};
constexpr Run Ccir[] = {Numbered(1, 4, 46750, 7000), Numbered(5, 8, 180750, 7000), Numbered(21, 49, 476750, 8000)};
constexpr Run China[] = {
    Numbered(1, 3, 56250, 8000),    Numbered(4, 2, 83750, 8000),   Numbered(6, 7, 174750, 8000),
    Numbered(13, 12, 477750, 8000), Numbered(25, 44, 613750, 8000),
};
constexpr Run Fot[] = {Numbered(4, 6, 181750, 8000)};
constexpr Run France[] = {
    Numbered(2, 1, 49250, 0),  Numbered(3, 1, 54000, 0),       Numbered(4, 1, 57250, 0),
    Numbered(5, 6, 182500, 8000), Numbered(21, 49, 477750, 8000),
};
constexpr Run Indonesia[] = {
    Named("1A", 53750), Numbered(2, 2, 60750, 7000), Numbered(5, 8, 180750, 7000), Numbered(21, 49, 476750, 8000),
};
constexpr Run Ireland[] = {
    Named("A", 51750),  Named("B", 59750),  Named("C", 67750),  Named("D", 181250), Named("E", 189250),
    Named("F", 197250), Named("G", 205250), Named("H", 213250), Named("J", 221250),
};
constexpr Run Italy[] = {
    Named("A", 59250),  Named("B", 67750),  Named("C", 87750),  Named("D", 180750),  Named("E", 189250),
    Named("F", 197750), Named("G", 206750), Named("H", 215750), Named("H1", 222750), Named("H2", 229750),
    Numbered(21, 49, 476750, 8000),
};
constexpr Run IvoryCoast[] = {Numbered(1, 3, 49250, 8000), Numbered(4, 6, 181250, 8000)};
// Channel 7 lies at 175750 + 3 * 6000 = 193750 kHz and channel 8 only 4000 kHz above it, so the
// two cannot share a run.
constexpr Run Japan[] = {
    Numbered(1, 3, 95750, 6000), Numbered(4, 4, 175750, 6000), Numbered(8, 5, 197750, 6000),
    Numbered(13, 50, 475750, 6000),
};
constexpr Run Morocco[] = {Numbered(4, 7, 168750, 8000)};
constexpr Run NewZealand[] = {Numbered(1, 1, 50750, 0), Numbered(2, 2, 60750, 7000), Numbered(4, 8, 180750, 7000)};
constexpr Run Oirt[] = {
    Numbered(1, 1, 56250, 0), Numbered(2, 1, 65750, 0), Numbered(3, 3, 83750, 8000), Numbered(6, 7, 181750, 8000),
};
constexpr Run SouthAfrica[] = {Numbered(4, 8, 181250, 8000), Numbered(13, 1, 253430, 0)};
constexpr Run Taiwan[] = {Numbered(7, 6, 179750, 6000)};
constexpr Run UnitedKingdom[] = {Numbered(21, 49, 477250, 8000)};
constexpr Run Usa[] = {
    Numbered(2, 3, 59750, 6000), Numbered(5, 2, 81750, 6000), Numbered(7, 7, 179750, 6000),
    Numbered(14, 56, 475750, 6000),
};

struct Preset {
    std::span<const Run> runs;
    int32_t mode;
};

// The index is the preset number callers pass and also the line number of its name; moving a row
// here without moving that line would give a bank the wrong name.
const Preset Presets[TvPresetCount] = {
    {Angola, ModeWfm},     {Australia, ModeWfm},  {Ccir, ModeWfm},          {China, ModeWfm},
    {Fot, ModeWfm},        {France, ModeAm},      {Indonesia, ModeWfm},     {Ireland, ModeWfm},
    {Italy, ModeWfm},      {IvoryCoast, ModeWfm}, {Japan, ModeWfm},         {Morocco, ModeWfm},
    {NewZealand, ModeWfm}, {Oirt, ModeWfm},       {SouthAfrica, ModeWfm},   {Taiwan, ModeWfm},
    {UnitedKingdom, ModeWfm}, {Usa, ModeWfm},
};

using PresetTable = std::array<TvPresetEntry, TvPresetLength>;

// Lays the runs end to end. The table starts zeroed, so the places after the last channel keep
// frequency 0, which is the end mark LoadTvPreset looks for.
PresetTable Expand(const Preset& preset)
{
    PresetTable table{};
    std::size_t next = 0;
    for (const Run& run : preset.runs) {
        for (int n = 0; n < run.count; ++n, ++next) {
            // The checked access throws if a preset's runs ever add up to more than TvPresetLength
            // channels, instead of writing past the table.
            TvPresetEntry& entry = table.at(next);
            entry.Freq = run.firstHz + static_cast<uint32_t>(n) * run.spacingHz;
            entry.Mode = preset.mode;
            const std::string label = run.label ? run.label : std::to_string(run.first + n);
            // Channel 5 becomes " 5CH" and H1 becomes "H1CH". Four characters and the zero fit the
            // eight-byte name.
            std::snprintf(entry.Name, sizeof entry.Name, "%2sCH", label.c_str());
        }
    }
    return table;
}

const std::array<PresetTable, TvPresetCount>& AllTables()
{
    // A function-local static is built on first use and only once, so references handed out by
    // TvPresetTable stay valid until the program ends.
    static const std::array<PresetTable, TvPresetCount> tables = [] {
        std::array<PresetTable, TvPresetCount> expanded;
        for (int i = 0; i < TvPresetCount; ++i)
            expanded[static_cast<std::size_t>(i)] = Expand(Presets[i]);
        return expanded;
    }();
    return tables;
}

void RequirePreset(int preset)
{
    if (preset < 0 || preset >= TvPresetCount)
        core::RaiseInternalFault("There is no TV preset " + std::to_string(preset) + ".");
}

void TakeChannel(const TvPresetEntry& entry, sheet::datCh& record)
{
    record.Used = 1;
    record.Name = entry.Name;
    std::copy_n(entry.Name, SubNameFromPreset, record.SubName.begin());
    record.Freq = entry.Freq;
    record.Mode = entry.Mode;
    // The filter follows the mode, so the AM preset gets Filter50k and the WFM presets get
    // Filter230k.
    record.Filter = entry.Mode == ModeWfm ? Filter230k : Filter50k;
    record.Ts = Step50k;
}

} // namespace

const std::array<TvPresetEntry, TvPresetLength>& TvPresetTable(int preset)
{
    RequirePreset(preset);
    return AllTables()[static_cast<std::size_t>(preset)];
}

std::string TvPresetName(int preset)
{
    RequirePreset(preset);
    sheet::cmcGTex& texts = sheet::GTex();
    texts.SetBuiltinText(sheet::BuiltinText());
    return texts.GetLine(PresetNamesKey, preset);
}

void LoadTvPreset(int kind, int bank, int preset)
{
    const PresetTable& table = TvPresetTable(preset);
    bool ended = false;
    sheet::datCh record;
    for (int i = 0; i < TvPresetLength; ++i) {
        record.SetSource(&memory::BlankTemplate);
        // The same record object serves every pass, so it is reloaded from the blank entry each
        // time; otherwise fields TakeChannel does not set, or a whole channel after the end mark,
        // would carry over from the pass before.
        record.Load(kind, 0);
        const TvPresetEntry& entry = table[static_cast<std::size_t>(i)];
        // Stays true once a zero frequency is met, but the loop runs on: the remaining places are
        // stored as blank entries, which clears what the bank held there.
        ended = ended || entry.Freq == 0;
        if (!ended)
            TakeChannel(entry, record);
        // The source is switched between Load and Store, so the blank template is only read and
        // the result lands in the live tables.
        record.SetSource(&memory::LiveTables);
        record.Store(kind, bank * memory::MemChPerBank + i);
    }
}

} // namespace memorylists
