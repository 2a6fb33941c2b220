// libRigcore.so on its own, loaded as the program loads it and powered on
// against rxsim (a process of its own, pacing both directions at the line
// rate) with nothing to send:
//   PoweredIdle   the library's CPU share of one core and its wake-ups per
//                 second (voluntary context switches of its threads, from
//                 /proc) over 20 s.
//
//   build/bin/link_bench [--benchmark_filter=...]

#include "platform/Clock.h"
#include "platform/DynamicLibrary.h"
#include "platform/PortMap.h"

#include "support/ChildProcess.h"
#include "support/ProcessUsage.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdint>
#include <string>

namespace {

constexpr int kSimulatorCom = 221;
constexpr uint32_t kIdleMs = 20000;
constexpr uint32_t kSettleMs = 2000;
constexpr int32_t kAnswerTimeoutMs = 3000;
constexpr int kPatienceMs = 10000;

using PowerOn = int32_t (*)(int32_t);
using Call = int32_t (*)();
using SetNumber = int32_t (*)(int32_t);

void PoweredIdle(benchmark::State& state)
{
    testing_support::TempFolder folder;
    const testing_support::ScopedEnvironment portMapFile("DYX_PORTMAP_FILE", (folder / "portmap").string());
    const testing_support::ScopedEnvironment runtimeDir("DYX_RUNTIME_DIR", (folder / "run").string());
    testing_support::ChildProcess simulator(
        {.arguments = {(platform::ProgramFolder() / "rxsim").string(), "--com", std::to_string(kSimulatorCom), "--paced"},
         .endSignal = SIGTERM});
    for (int waited = 0; platform::PortMap::Load().DevicePath(kSimulatorCom).empty(); waited += 10) {
        if (!simulator.Started() || waited > kPatienceMs) {
            state.SkipWithError("the simulator did not start");
            return;
        }
        platform::SleepMs(10);
    }
    platform::DynamicLibrary rigcore;
    if (!rigcore.LoadFromProgramFolder("libRigcore.so")) {
        state.SkipWithError(rigcore.Error().c_str());
        return;
    }
    rigcore.Function<SetNumber>("RsSetComportNum")(kSimulatorCom);
    rigcore.Function<PowerOn>("RsPowerOn")(kAnswerTimeoutMs);
    if (rigcore.Function<Call>("RsGetPowerOnStat")() == 0) {
        state.SkipWithError("the library did not power on");
        return;
    }
    // The whole state goes out after power-on; then nothing is pending.
    platform::SleepMs(kSettleMs);
    for (auto _ : state) {
        const auto before = bench_support::ProcessUsage::Of(::getpid());
        platform::SleepMs(kIdleMs);
        const auto rate = bench_support::UsageRate::Between(before, bench_support::ProcessUsage::Of(::getpid()));
        state.SetIterationTime(kIdleMs / 1000.0);
        state.counters["cpu_share_of_core"] = rate.cpuShare;
        state.counters["wakeups_per_s"] = rate.wakeUpsPerSecond;
        state.counters["preemptions_per_s"] = rate.involuntaryPerSecond;
    }
    rigcore.Function<Call>("RsPowerOff")();
}
BENCHMARK(PoweredIdle)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
