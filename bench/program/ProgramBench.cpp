// The program's link path, measured with the real libraries and a simulated
// receiver on a pseudo-terminal that takes and gives no more than 38400 bit/s
// each way:
//   ChangeToWire   a frequency change made at a random moment (not in step
//                  with the previous command) to the last byte of its "K0"
//                  command at the receiver, over 500 changes: mean, p95 and
//                  worst, beside the floor that the scheduler's grid and the
//                  line give (the mean wait for the next frequency pass of
//                  the nine-pass cycle, plus the command's 18 bytes on the
//                  line);
//   PoweredIdle    the whole program (DyxKest, a process of its own) powered
//                  against a silent receiver for 30 s: its CPU share of one
//                  core and its wake-ups per second (voluntary context
//                  switches of its threads, from /proc);
//   UnpoweredIdle  the same with the receiver not powered;
// and the same figures, each over 20 s, for the whole program on an X server
// in the component arrangement with both receivers shown:
//   ComponentsIdle powered, nothing changing;
//   ProgramScan    a program scan on MAIN with no signal anywhere;
//   ScopeSweep     the band scope sweeping;
//   MetersChanging the S-meter, centre meter and status of both receivers
//                  changing 10 times a second.
// Those click the program's keys with xdotool and need an X server of their
// own, 1280 by 1024 at least:
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/program_bench [--benchmark_filter=...]

#include "app/core/ChangeFlags.h"
#include "app/core/RegistryHelper.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/program/ControlBarKeys.h"
#include "app/program/ControlBarLogic.h"
#include "app/program/ProgramObjects.h"
#include "app/program/gui/QtTimerService.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/tuner/MeterScanLayout.h"
#include "platform/DynamicLibrary.h"
#include "platform/PortMap.h"
#include "platform/Registry.h"
#include "platform/qt/MessagePump.h"
#include "sim/ReplyText.h"
#include "sim/SimulatedReceiver.h"

#include "support/ChildProcess.h"
#include "support/ProcessUsage.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QPoint>
#include <QRect>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <numeric>
#include <random>
#include <string_view>
#include <thread>
#include <vector>

namespace {

constexpr int kSimulatorCom = 220;
constexpr int kIdleSeconds = 30;
constexpr int kWorkSeconds = 20;
constexpr int kSettleMs = 3000;
constexpr int kPatienceMs = 20000;
constexpr int kChanges = 500;
// The longest pause before a change: beyond a whole cycle of the scheduler,
// so that the change falls at any point of it.
constexpr int kMostPauseMs = 60;

// The floor of a change's way to the wire: the frequency group is served in
// passes 0 and 4 of the nine 5-ms passes, so a change at a random moment
// waits 10 ms on average in the 20-ms gap and 12.5 ms in the 25-ms one, then
// its 18 bytes take 18 * 10 bits at 38400 bit/s.
constexpr double kMeanGroupWaitMs = (20.0 * 10.0 + 25.0 * 12.5) / 45.0;
constexpr double kFrequencyCommandLineMs = 18 * 10 * 1000.0 / 38400.0;

// Message boxes nobody answers: each is printed and cancelled.
class PrintedPrompts final : public core::Prompts {
private:
    core::PromptAnswer Ask(std::string_view text, core::PromptIcon, core::PromptButtons, core::PromptAnswer) override
    {
        std::fprintf(stderr, "message: %.*s\n", int(text.size()), text.data());
        return core::PromptAnswer::Cancel;
    }
};

// Runs the event loop until the condition holds; false after the patience.
bool RunUntil(const std::function<bool()>& condition, int timeoutMs = kPatienceMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition()) {
        if (elapsed.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

// Runs the event loop for ms.
void RunFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Settings in a temporary folder that make the program power on against COM
// kSimulatorCom at its start, or stay off.
class ProgramSettings {
public:
    explicit ProgramSettings(bool powered)
    {
        const core::RegistryHelper registry(registry_);
        registry.RegWriteInt(program::kUser, program::Key(program::kPortKey), "PortSelType", 1);
        registry.RegWriteString(program::kUser, program::Key(program::kPortKey), "Com",
                                "COM" + std::to_string(kSimulatorCom));
        registry.RegWriteInt(program::kUser, program::Key(program::kCommonKey), "Power", powered ? 1 : 0);
        // The simulated receiver has no audio function.
        registry.RegWriteInt(program::kUser, program::Key(program::kPortKey), "UsbAudEna", 0);
    }

    std::filesystem::path PortMapFile() const { return folder_ / "portmap"; }
    std::filesystem::path DataFolder() const { return folder_ / "data"; }
    platform::Registry& Registry() { return registry_; }

private:
    testing_support::TempFolder folder_;
    testing_support::ScopedEnvironment portMapFile_{"DYX_PORTMAP_FILE", PortMapFile().string()};
    testing_support::ScopedEnvironment runtimeDir_{"DYX_RUNTIME_DIR", (folder_ / "run").string()};
    testing_support::ScopedEnvironment registryDir_{"DYX_REGISTRY_DIR", (folder_ / "registry").string()};
    testing_support::ScopedEnvironment home_{"HOME", (folder_ / "home").string()};
    platform::Registry registry_{folder_ / "registry"};
};

// A paced receiver on a pseudo-terminal, entered in the port map.
class PacedReceiver {
public:
    explicit PacedReceiver(const ProgramSettings& settings)
    {
        receiver_.SetPaced(true);
        receiver_.SetPacedInput(true);
        started_ = receiver_.Start() &&
                   platform::PortMap::WriteEntry(settings.PortMapFile(), kSimulatorCom, receiver_.SlavePath());
    }

    bool Started() const { return started_; }
    sim::SimulatedReceiver& Receiver() { return receiver_; }

private:
    sim::SimulatedReceiver receiver_{sim::ReceiverIdentity::Dual()};
    bool started_ = false;
};

// The program's control bar in this process.
class Program {
public:
    Program()
    {
        core::InstallTimerService(&timers_);
        objects_ = std::make_unique<program::ProgramObjects>();
    }

    ~Program()
    {
        if (logic_)
            logic_->FormClose();
        pump_.reset();
        logic_.reset();
        objects_.reset();
        core::InstallTimerService(nullptr);
    }

    bool PowerOn()
    {
        logic_ = std::make_unique<program::ControlBarLogic>(program::ControlBarLogic::Setup{
            settings_.Registry(), prompts_, timers_, platform::ProgramFolder(), settings_.DataFolder()});
        pump_ = std::make_unique<platform::MessagePump>(logic_->Window());
        logic_->InitMainFormLink();
        logic_->FormShow();
        return RunUntil([] { return rxlogic::ControlBar.PowerOnComplete == 1; });
    }

    const ProgramSettings& Settings() const { return settings_; }

private:
    ProgramSettings settings_{true};
    PrintedPrompts prompts_;
    program::QtTimerService timers_;
    std::unique_ptr<program::ProgramObjects> objects_;
    std::unique_ptr<program::ControlBarLogic> logic_;
    std::unique_ptr<platform::MessagePump> pump_;
};

double Percentile(std::vector<double> samples, double share)
{
    std::sort(samples.begin(), samples.end());
    return samples[static_cast<size_t>(share * double(samples.size() - 1))];
}

void ChangeToWire(benchmark::State& state)
{
    Program program;
    PacedReceiver paced(program.Settings());
    sim::SimulatedReceiver& receiver = paced.Receiver();
    if (!paced.Started() || !program.PowerOn()) {
        state.SkipWithError("the program did not power on");
        return;
    }
    // Let the first cycle of the whole state pass.
    RunUntil([&] { return receiver.WaitForCommand("J83", 0); });

    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> pause(0, kMostPauseMs);
    std::vector<double> samples;
    uint32_t frequency = 145000000;
    for (auto _ : state) {
        RunFor(pause(random));
        frequency += 5000;
        receiver.ClearRecords();
        QEventLoop loop;
        bool arrived = false;
        std::chrono::steady_clock::time_point arrival;
        // The receiver's own thread wakes this one with the command's last
        // byte; the event loop meanwhile runs the program.
        std::thread waiter([&] {
            arrived = receiver.WaitForCommand("K0", kPatienceMs);
            arrival = std::chrono::steady_clock::now();
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        const auto start = std::chrono::steady_clock::now();
        core::Sys[core::RxMain].Freq = frequency;
        core::SetSendFlag();
        loop.exec();
        waiter.join();
        if (!arrived || receiver.Setting("K0")->front() != frequency) {
            state.SkipWithError("the change did not reach the receiver");
            return;
        }
        const std::chrono::duration<double> taken = arrival - start;
        state.SetIterationTime(taken.count());
        samples.push_back(taken.count() * 1000.0);
    }
    state.counters["mean_ms"] = std::accumulate(samples.begin(), samples.end(), 0.0) / double(samples.size());
    state.counters["p95_ms"] = Percentile(samples, 0.95);
    state.counters["worst_ms"] = *std::max_element(samples.begin(), samples.end());
    state.counters["floor_mean_ms"] = kMeanGroupWaitMs + kFrequencyCommandLineMs;
}
BENCHMARK(ChangeToWire)->UseManualTime()->Iterations(kChanges)->Unit(benchmark::kMillisecond);

// The figures of DyxKest, a process of its own so that only its work is
// counted, over the seconds given: its CPU share of one core, its wake-ups
// (voluntary context switches of its threads) and preemptions per second.
// The tick runs every 100 ms meanwhile.
void MeasureProgram(benchmark::State& state, pid_t program, int seconds, const std::function<void()>& tick)
{
    constexpr auto kTick = std::chrono::milliseconds(100);
    for (auto _ : state) {
        const auto before = bench_support::ProcessUsage::Of(program);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        for (auto next = std::chrono::steady_clock::now(); next < end; next += kTick) {
            std::this_thread::sleep_until(next);
            tick();
        }
        std::this_thread::sleep_until(end);
        const auto rate = bench_support::UsageRate::Between(before, bench_support::ProcessUsage::Of(program));
        state.SetIterationTime(seconds);
        state.counters["cpu_share_of_core"] = rate.cpuShare;
        state.counters["wakeups_per_s"] = rate.wakeUpsPerSecond;
        state.counters["preemptions_per_s"] = rate.involuntaryPerSecond;
    }
}

// DyxKest with the offscreen platform.
void MeasureProgramIdle(benchmark::State& state, bool powered)
{
    ProgramSettings settings(powered);
    PacedReceiver paced(settings);
    const testing_support::ScopedEnvironment offscreen("QT_QPA_PLATFORM", "offscreen");
    testing_support::ChildProcess dyxkest(
        {.arguments = {(platform::ProgramFolder() / "DyxKest").string()}, .endSignal = SIGTERM});
    if (!paced.Started() || !dyxkest.Started() ||
        (powered && !RunUntil([&] { return paced.Receiver().Powered(); }))) {
        state.SkipWithError("the program did not start or power on");
        return;
    }
    RunFor(kSettleMs);
    MeasureProgram(state, dyxkest.Pid(), kIdleSeconds, [] {});
}

void PoweredIdle(benchmark::State& state)
{
    MeasureProgramIdle(state, true);
}
BENCHMARK(PoweredIdle)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void UnpoweredIdle(benchmark::State& state)
{
    MeasureProgramIdle(state, false);
}
BENCHMARK(UnpoweredIdle)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// Where the program's windows stand on the X screen, stored as their places
// before it starts: the control bar in the corner, the component panels
// beside it one below the other, none over another.
struct WindowPlace {
    std::string_view key;
    int left;
    int top;
};
constexpr WindowPlace kMenuPlace = {program::kMenuKey, 0, 0};
constexpr WindowPlace kScopePlace = {"\\Display\\console\\compo\\scope", 100, 0};
constexpr WindowPlace kTunerPlace = {"\\Display\\console\\compo\\tuner", 100, 200};
constexpr WindowPlace kModePlace = {"\\Display\\console\\compo\\mode", 100, 400};
constexpr WindowPlace kMeterPlace = {"\\Display\\console\\compo\\meter", 100, 600};
// The scope panel's START key with both receivers shown, and the meter and
// scan panel's MAIN PROG key.
constexpr QRect kScopeStartKey(89, 136, 25, 18);
const tuner::LayoutRow& kProgKey = tuner::MeterScanLayoutRow(tuner::MainProgKey, true);

// A left click at a point of the X screen.
bool ClickAt(QPoint point)
{
    testing_support::ChildProcess xdotool({.arguments = {"/usr/bin/xdotool", "mousemove", std::to_string(point.x()),
                                                          std::to_string(point.y()), "click", "1"}});
    return xdotool.Started() && xdotool.WaitForExit(kPatienceMs) == 0;
}

QPoint CentreOf(const WindowPlace& window, QRect key)
{
    return QPoint(window.left, window.top) + key.center();
}

// A state of the program to measure: what starts it once the program has
// powered on and settled, and what keeps it going every 100 ms.
struct Work {
    std::function<bool(sim::SimulatedReceiver&)> start;
    std::function<void(sim::SimulatedReceiver&)> tick;
};

// DyxKest on the X server the benchmark runs on (xvfb-run), powered against
// the paced receiver, both receivers shown in the component arrangement.
void MeasureProgramAtWork(benchmark::State& state, const Work& work)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X server: run the benchmark under xvfb-run");
        return;
    }
    ProgramSettings settings(true);
    const core::RegistryHelper registry(settings.Registry());
    for (const WindowPlace& place : {kMenuPlace, kScopePlace, kTunerPlace, kModePlace, kMeterPlace}) {
        registry.RegWriteInt(program::kUser, program::Key(place.key), "Left", static_cast<uint32_t>(place.left));
        registry.RegWriteInt(program::kUser, program::Key(place.key), "Top", static_cast<uint32_t>(place.top));
    }
    PacedReceiver paced(settings);
    sim::SimulatedReceiver& receiver = paced.Receiver();
    receiver.SetLiveSpectrum(true);
    const testing_support::ScopedEnvironment xcb("QT_QPA_PLATFORM", "xcb");
    testing_support::ChildProcess dyxkest(
        {.arguments = {(platform::ProgramFolder() / "DyxKest").string()}, .endSignal = SIGTERM});
    if (!paced.Started() || !dyxkest.Started() || !RunUntil([&] { return receiver.Powered(); })) {
        state.SkipWithError("the program did not start or power on");
        return;
    }
    RunFor(kSettleMs);
    if (!work.start(receiver)) {
        state.SkipWithError("the work did not start");
        return;
    }
    RunFor(kSettleMs);
    MeasureProgram(state, dyxkest.Pid(), kWorkSeconds, [&] { work.tick(receiver); });
}

void NoTick(sim::SimulatedReceiver&) {}

void ComponentsIdle(benchmark::State& state)
{
    MeasureProgramAtWork(state, {[](sim::SimulatedReceiver&) { return true; }, NoTick});
}
BENCHMARK(ComponentsIdle)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// A program scan on MAIN with no signal anywhere: a step as soon as the
// receiver reports the last one empty.
void ProgramScan(benchmark::State& state)
{
    MeasureProgramAtWork(state, {[](sim::SimulatedReceiver& receiver) {
                                     receiver.ClearRecords();
                                     return ClickAt(CentreOf(kMeterPlace, QRect(kProgKey.left, kProgKey.top,
                                                                                kProgKey.width, kProgKey.height))) &&
                                            receiver.WaitForCommand("H8", kPatienceMs);
                                 },
                                 NoTick});
}
BENCHMARK(ProgramScan)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The band scope sweeping around MAIN's frequency, the receiver answering
// each sweep as it goes.
void ScopeSweep(benchmark::State& state)
{
    MeasureProgramAtWork(state, {[](sim::SimulatedReceiver&) { return ClickAt(CentreOf(kScopePlace, kScopeStartKey)); },
                                 NoTick});
}
BENCHMARK(ScopeSweep)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The S-meter, the centre meter and the status of both receivers changing
// 10 times a second.
void MetersChanging(benchmark::State& state)
{
    int turn = 0;
    MeasureProgramAtWork(state, {[](sim::SimulatedReceiver&) { return true; },
                                 [&turn](sim::SimulatedReceiver& receiver) {
                                     const bool odd = (++turn & 1) != 0;
                                     for (const sim::Receiver rx : {sim::Receiver::Main, sim::Receiver::Sub}) {
                                         receiver.SendReply(sim::reply::SMeter(rx, uint8_t(turn * 37 % 256)));
                                         receiver.SetCentreMeter(rx, uint8_t(128 + (odd ? 20 : -20)));
                                         receiver.SendReply(sim::reply::Status(
                                             rx, odd ? sim::reply::kBusy | sim::reply::kAfOpen : 0));
                                     }
                                 }});
}
BENCHMARK(MetersChanging)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
