#include "app/clone/RangeLists.h"
#include "app/clonetransfer/cmcCloneDrv.h"
#include "app/core/CoreClock.h"
#include "app/core/TimerService.h"
#include "app/image/ImageLayout.h"
#include "app/image/cmcEeprom.h"
#include "app/rxlogic/indRxFunc.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

// The receiver's side of a clone job, as the clone driver reads it from the
// link's clone channel: the answer to the identification, the data lines and
// end frame of a read, or the answer to a write. The input's first byte
// chooses the job, its second how many bytes the channel hands out at most
// per read; the rest is what the receiver sends. The job is stepped by hand
// on a clock that moves with every look at it, so that every wait of the
// driver runs out; every job must end.
namespace {

// Time passes with every reading of the clock: enough for the driver's waits
// to run out within a few hundred steps, little enough for a frame handed out
// a byte a step to arrive within the step time-out.
class SteppingClock final : public platform::Clock {
public:
    static constexpr uint32_t kMsPerReading = 20;

    uint64_t TickCount64() const override { return now_.fetch_add(kMsPerReading); }
    void Sleep(uint32_t ms) override { now_.fetch_add(ms); }

private:
    mutable std::atomic<uint64_t> now_{0};
};

// Timers that never fire: the job is stepped by hand.
class HandSteppedTimers final : public core::TimerService {
public:
    std::unique_ptr<core::GuiTimer> CreateTimer(std::function<void()>) override { return std::make_unique<Timer>(); }

private:
    class Timer final : public core::GuiTimer {
    public:
        void Start(uint32_t) override { active_ = true; }
        void Stop() override { active_ = false; }
        bool IsActive() const override { return active_; }

    private:
        bool active_ = false;
    };
};

// The receiver's bytes, handed out by the clone channel's read once the
// driver has sent its request (what comes before, the driver drains).
struct ReceiverBytes {
    std::span<const uint8_t> left;
    size_t mostPerRead = 1;
    bool asked = false;
};
ReceiverBytes g_receiver;

int32_t ChannelOpen()
{
    return 1;
}

int32_t NothingToReport()
{
    return 0;
}

int32_t Send(const uint8_t*, int32_t count)
{
    g_receiver.asked = true;
    return count;
}

int32_t Read(uint8_t* buffer, int32_t size)
{
    if (!g_receiver.asked)
        return 0;
    const size_t count = std::min({g_receiver.left.size(), g_receiver.mostPerRead, static_cast<size_t>(size)});
    std::copy_n(g_receiver.left.begin(), count, buffer);
    g_receiver.left = g_receiver.left.subspan(count);
    return static_cast<int32_t>(count);
}

void* CloneChannel(const char* name)
{
    static const std::pair<std::string_view, void*> kExports[] = {
        {"RsCl_CommOpen_dummy", reinterpret_cast<void*>(&ChannelOpen)},
        {"RsCl_Send", reinterpret_cast<void*>(&Send)},
        {"RsCl_Read", reinterpret_cast<void*>(&Read)},
        {"RsCl_GetCommError", reinterpret_cast<void*>(&NothingToReport)},
        {"RsCl_Get_TxBufferCount", reinterpret_cast<void*>(&NothingToReport)},
    };
    for (const auto& [exported, function] : kExports) {
        if (exported == name)
            return function;
    }
    return nullptr;
}

// A few lines' worth of the image, so that a whole read fits an input.
constexpr cloning::AddressRange kRanges[] = {{0x0000, 0x003F}, {1, 0}};
// Far more steps than any job takes, however its waits run out: a job still
// running after them would never end.
constexpr int kMostSteps = 1000000;

void Done(void*, clonetransfer::dst_CDrv_Result&)
{
}

bool StartJob(clonetransfer::cmcCloneDrv& driver, uint8_t choice, const image::cmcEeprom& image)
{
    switch (choice % 3) {
    case 0:
        return driver.StartIdCheck(Done, nullptr);
    case 1:
        return driver.StartRead(kRanges, Done, nullptr);
    default:
        return driver.StartWrite(image, kRanges, Done, nullptr);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static SteppingClock clock;
    static HandSteppedTimers timers;
    static rxlogic::indRxFunc binding;
    core::InstallCoreClock(&clock);
    core::InstallTimerService(&timers);
    binding.Bind(CloneChannel);
    rxlogic::RxFunc = &binding;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr size_t kChoiceBytes = 2;
    if (size < kChoiceBytes)
        return 0;
    g_receiver = {std::span(data + kChoiceBytes, size - kChoiceBytes), 1 + size_t{data[1]}, false};
    const image::cmcEeprom image(image::ImageSize);
    clonetransfer::cmcCloneDrv driver;
    driver.SetModelCodes(image::ModelCode1, image::ModelCode2(image::ModelDual));
    driver.SetImageSize(image::ImageSize);
    if (!StartJob(driver, data[0], image))
        __builtin_trap();
    for (int step = 0; driver.IsBusy(); ++step) {
        if (step == kMostSteps)
            __builtin_trap();
        driver.OnTask();
    }
    return 0;
}
