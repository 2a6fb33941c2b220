// The clone transfer against the line rate, with the real link library and a
// simulated receiver on a pseudo-terminal that takes and gives no more than
// 38400 bit/s (3840 bytes/s) each way:
//   WholeRead    E2, every data line of the image and the end frame;
//   WholeWrite   E3, every data line, the end frame and the answer.
// Each prints the job's time from start to completion beside its floor, the
// bytes that crossed the line at 3840 bytes/s, and their ratio (goal: at
// most 1.15). The job includes the job manager's 1-s pause before it opens
// the channel.
//
//   build/bin/clone_bench [--benchmark_filter=...]

#include "support/LinkedReceiver.h"
#include "support/RealTimeTimers.h"

#include "app/clone/RangeLists.h"
#include "app/clonetransfer/cmcCloneDrv.h"
#include "app/image/ImageLayout.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <optional>

namespace {

using clonetransfer::cmcCloneDrv;
using clonetransfer::dst_CDrv_Result;

constexpr uint32_t PatienceMs = 120000;
constexpr double LineBytesPerSecond = sim::SimulatedReceiver::kLineBytesPerSecond;

// The driver configured as the job manager configures it for a transfer.
class PacedTransfer {
public:
    PacedTransfer()
        : link_(sim::ReceiverIdentity::Single())
    {
        link_.Receiver().SetPaced(true);
        link_.Receiver().SetPacedInput(true);
        driver_.SetModelCodes(image::ModelCode1, image::ModelCode2(image::ModelSingle));
        driver_.SetImageSize(image::ImageSize);
        driver_.SetLineSize(32);
        driver_.SetEndTimeout(10000);
    }

    // The job's seconds, or nothing when it failed.
    template <typename StartJob>
    std::optional<double> Time(StartJob start)
    {
        link_.Receiver().ClearRecords();
        result_.reset();
        driver_.SetOpenDelay(1000);
        const auto begin = std::chrono::steady_clock::now();
        if (!start(driver_) || !timers_.RunUntil([this] { return result_.has_value(); }, PatienceMs) ||
            result_->result != clonetransfer::CloneOk)
            return std::nullopt;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }

    // Seconds the bytes that crossed the line take at the line rate.
    double FloorSeconds()
    {
        const double bytes = static_cast<double>(link_.Receiver().Transcript().size() + link_.Receiver().BytesSent());
        return bytes / LineBytesPerSecond;
    }

    static void Keep(void* user, dst_CDrv_Result& result) { static_cast<PacedTransfer*>(user)->result_ = result; }

    image::cmcEeprom Image() const
    {
        image::cmcEeprom image(image::ImageSize);
        for (int a = 0; a < image::ReceiverPartSingle; ++a)
            image.SetByte(a, static_cast<uint8_t>(a * 13 + 5));
        return image;
    }

private:
    testing_support::RealTimeTimers timers_;
    testing_support::LinkedReceiver link_;
    cmcCloneDrv driver_;
    std::optional<dst_CDrv_Result> result_;
};

void Report(benchmark::State& state, const char* name, std::optional<double> seconds, double floor)
{
    if (!seconds) {
        state.SkipWithError("the transfer failed");
        return;
    }
    state.SetIterationTime(*seconds);
    state.counters["seconds"] = *seconds;
    state.counters["floor_s"] = floor;
    state.counters["ratio"] = *seconds / floor;
    std::printf("%s: %.2f s, floor %.2f s, ratio %.3f\n", name, *seconds, floor, *seconds / floor);
}

void WholeRead(benchmark::State& state)
{
    PacedTransfer transfer;
    for (auto _ : state) {
        const auto seconds = transfer.Time([&](cmcCloneDrv& d) {
            return d.StartRead(cloning::FullImageRanges(image::ModelSingle), PacedTransfer::Keep, &transfer);
        });
        Report(state, "WholeRead", seconds, transfer.FloorSeconds());
    }
}

void WholeWrite(benchmark::State& state)
{
    PacedTransfer transfer;
    const image::cmcEeprom image = transfer.Image();
    for (auto _ : state) {
        const auto seconds = transfer.Time([&](cmcCloneDrv& d) {
            return d.StartWrite(image, cloning::WriteOrderRanges(image::ModelSingle), PacedTransfer::Keep, &transfer);
        });
        Report(state, "WholeWrite", seconds, transfer.FloorSeconds());
    }
}

BENCHMARK(WholeRead)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(WholeWrite)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
