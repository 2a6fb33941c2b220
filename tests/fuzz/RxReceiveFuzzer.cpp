#include "link/RxCommPort.h"
#include "link/RxState.h"
#include "platform/WorkerThread.h"

#include "support/FakeClock.h"
#include "support/FakeCommDevice.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

// What the receiver's port reads, read by read, through the port's receive
// path: with the clone channel open the clone frames go to the clone receive
// ring and the rest to the reply framer. The input's first three bytes choose
// whether the channel is open, how long each read is and how much time passes
// between reads (so that frames whose end byte was lost run out); the rest is
// what the port reads. With the channel closed nothing may reach the ring;
// with it open, what the host takes from the ring must begin with a frame's
// start byte.
namespace {

class DrivenPort final : public rigcore::RxCommPort {
public:
    using RxCommPort::OnReceive;
    using RxCommPort::RxCommPort;
};

struct Script {
    bool cloneChannelOpen;
    size_t readBytes;  // 1 .. the port's read chunk
    uint32_t gapMs;    // 0 .. 2040
};

constexpr size_t kScriptBytes = 3;
constexpr uint8_t kCloneFrameStart = 0xFE;
constexpr uint32_t kGapStepMs = 8;

Script ScriptOf(const uint8_t* data)
{
    return {(data[0] & 1) != 0, 1 + data[1] % rigcore::CommPort::kReadChunk, data[2] * kGapStepMs};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < kScriptBytes)
        return 0;
    const Script script = ScriptOf(data);
    testing_support::FakeClock clock;
    rigcore::RxState state;
    DrivenPort port(std::make_unique<testing_support::FakeCommDevice>(), clock, state);
    port.SetCloneChannelOpen(script.cloneChannelOpen);
    const platform::StopToken noStop;

    bool first = true;
    std::array<uint8_t, 64> taken{};
    for (size_t pos = kScriptBytes; pos < size; pos += script.readBytes) {
        port.OnReceive(data + pos, std::min(script.readBytes, size - pos), noStop);
        for (size_t count = port.ReadClone(taken); count > 0; count = port.ReadClone(taken)) {
            if (!script.cloneChannelOpen || (first && taken[0] != kCloneFrameStart))
                __builtin_trap();
            first = false;
        }
        clock.Advance(script.gapMs);
    }
    return 0;
}
