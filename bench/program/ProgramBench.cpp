// The program's link path, measured with the real libraries and a simulated
// receiver on a pseudo-terminal:
//   ChangeToWire   from a change of the operating state (with the send flag)
//                  to the command's last byte at the receiver: median and
//                  worst, beside the command flush's 10-ms period;
//   PoweredIdle    the program's CPU time while powered and idle for 30 s,
//                  heartbeat and flush running, as a share of one core (the
//                  receiver runs in a process of its own).
//
//   build/bin/program_bench [--benchmark_filter=...]

#include "app/core/ChangeFlags.h"
#include "app/core/OperatingState.h"
#include "app/core/RegistryHelper.h"
#include "app/program/ControlBarKeys.h"
#include "app/program/ControlBarLogic.h"
#include "app/program/ProgramObjects.h"
#include "app/program/gui/QtTimerService.h"
#include "app/rxlogic/ControlBarState.h"
#include "platform/DynamicLibrary.h"
#include "platform/PortMap.h"
#include "platform/Registry.h"
#include "platform/qt/MessagePump.h"
#include "sim/SimulatedReceiver.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr int kSimulatorCom = 220;
constexpr double kFlushPeriodMs = 10.0;
constexpr int kIdleSeconds = 30;
constexpr int kPatienceMs = 20000;

// Message boxes nobody answers: each is printed and cancelled.
class PrintedPrompts final : public core::Prompts {
public:
    core::PromptAnswer Show(std::string_view text, core::PromptIcon, core::PromptButtons) override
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

// The program's control bar with its settings in a temporary folder, told
// to power on against COM kSimulatorCom.
class Program {
public:
    Program()
    {
        ::setenv("DYX_PORTMAP_FILE", (folder_ / "portmap").c_str(), 1);
        ::setenv("DYX_RUNTIME_DIR", (folder_ / "run").c_str(), 1);
        const core::RegistryHelper registry(registry_);
        registry.RegWriteInt(program::kUser, program::Key(program::kPortKey), "PortSelType", 1);
        registry.RegWriteString(program::kUser, program::Key(program::kPortKey), "Com",
                                "COM" + std::to_string(kSimulatorCom));
        registry.RegWriteInt(program::kUser, program::Key(program::kCommonKey), "Power", 1);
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

    std::filesystem::path PortMapFile() const { return folder_ / "portmap"; }

    bool PowerOn()
    {
        logic_ = std::make_unique<program::ControlBarLogic>(program::ControlBarLogic::Setup{
            registry_, prompts_, timers_, platform::ProgramFolder(), folder_ / "data"});
        pump_ = std::make_unique<platform::MessagePump>(logic_->Window());
        logic_->InitMainFormLink();
        logic_->FormShow();
        return RunUntil([] { return core::ControlBar.PowerOnComplete == 1; });
    }

private:
    testing_support::TempFolder folder_;
    platform::Registry registry_{folder_ / "registry"};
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
    sim::SimulatedReceiver receiver(sim::ReceiverIdentity::Dual());
    receiver.SetPaced(true);
    if (!receiver.Start() ||
        !platform::PortMap::WriteEntry(program.PortMapFile(), kSimulatorCom, receiver.SlavePath()) ||
        !program.PowerOn()) {
        state.SkipWithError("the program did not power on");
        return;
    }
    // Let the first cycle of the whole state pass.
    RunUntil([&] { return receiver.WaitForCommand("J83", 0); });

    std::vector<double> samples;
    uint32_t frequency = 145000000;
    for (auto _ : state) {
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
    state.counters["median_ms"] = Percentile(samples, 0.5);
    state.counters["worst_ms"] = *std::max_element(samples.begin(), samples.end());
    state.counters["flush_period_ms"] = kFlushPeriodMs;
}
BENCHMARK(ChangeToWire)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

// rxsim in a process of its own, so that only the program's work is counted.
class SimulatorProcess {
public:
    SimulatorProcess()
    {
        std::string program = (platform::ProgramFolder() / "rxsim").string();
        std::string com = std::to_string(kSimulatorCom);
        char comFlag[] = "--com";
        char paced[] = "--paced";
        char* argv[] = {program.data(), comFlag, com.data(), paced, nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        started_ = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~SimulatorProcess()
    {
        if (started_) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool Started() const { return started_; }

private:
    pid_t pid_ = 0;
    bool started_ = false;
};

void PoweredIdle(benchmark::State& state)
{
    Program program;
    SimulatorProcess simulator;
    const bool entered = RunUntil([&] { return !platform::PortMap::Load().DevicePath(kSimulatorCom).empty(); });
    if (!simulator.Started() || !entered || !program.PowerOn()) {
        state.SkipWithError("the program did not power on");
        return;
    }
    for (auto _ : state) {
        const std::clock_t cpuStart = std::clock();
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer::singleShot(kIdleSeconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        const double cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        state.SetIterationTime(double(wall.elapsed()) / 1000.0);
        state.counters["cpu_share_of_core"] = cpuSeconds / (double(wall.elapsed()) / 1000.0);
    }
}
BENCHMARK(PoweredIdle)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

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
