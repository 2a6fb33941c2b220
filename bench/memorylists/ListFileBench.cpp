// The list files with every entry in use and every field set:
//   SaveMemChFile / LoadMemChFile   26 banks x 100 channels (.mch)
//   SavePidFile / LoadPidFile       100 unit IDs and 250 talkgroups (.pid)
// Each saves to or loads from a file in a temporary folder, validation and
// the atomic replacement included. Goal: each under 50 ms on one core.
//
//   build/bin/list_file_bench [--benchmark_filter=...]

#include "app/memorylists/MemChListFile.h"
#include "app/memorylists/P25IdListFile.h"
#include "app/memorylists/TableReset.h"
#include "support/FakeModeAvailability.h"
#include "support/FakePrompts.h"
#include "support/FullListTables.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using memory::cmap_eepPc;

// Full tables, a folder and a context with every optional column on.
class Lists {
public:
    Lists()
    {
        memorylists::FillBlankTemplate();
        testing_support::FillFullListTables(*full);
        for (memory::banktable& bank : full->Bank)
            bank.Ch.back() = bank.Ch.front();
        full->P25UnitId.back() = full->P25UnitId.front();
        full->P25Tgid.back() = full->P25Tgid.front();
        context.appTitle = "ZN-DYXVora";
        context.cancellerColumns = context.dvColumns = context.p25Columns = true;
        context.prompts = &prompts;
    }

    testing_support::FakeModeAvailability modes;
    testing_support::FakePrompts prompts;
    testing_support::TempFolder folder;
    memorylists::ListFileContext context;
    std::unique_ptr<cmap_eepPc> full = std::make_unique<cmap_eepPc>();
    std::unique_ptr<cmap_eepPc> tables = std::make_unique<cmap_eepPc>();
};

template <typename Write>
void Save(benchmark::State& state, Write write, const char* name)
{
    Lists lists;
    for (auto _ : state)
        if (!write(*lists.full, lists.folder / name, lists.context))
            state.SkipWithError("the write failed");
}

template <typename Write, typename Read>
void Load(benchmark::State& state, Write write, Read read, const char* name)
{
    Lists lists;
    write(*lists.full, lists.folder / name, lists.context);
    for (auto _ : state)
        if (!read(*lists.tables, lists.folder / name, lists.context) || !lists.prompts.shown.empty())
            state.SkipWithError("the read failed");
}

void SaveMemChFile(benchmark::State& state)
{
    Save(state, memorylists::WriteMemChFile, "full.mch");
}

void LoadMemChFile(benchmark::State& state)
{
    Load(state, memorylists::WriteMemChFile, memorylists::ReadMemChFile, "full.mch");
}

void SavePidFile(benchmark::State& state)
{
    Save(state, memorylists::WriteP25IdFile, "full.pid");
}

void LoadPidFile(benchmark::State& state)
{
    Load(state, memorylists::WriteP25IdFile, memorylists::ReadP25IdFile, "full.pid");
}

BENCHMARK(SaveMemChFile)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadMemChFile)->Unit(benchmark::kMillisecond);
BENCHMARK(SavePidFile)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadPidFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
