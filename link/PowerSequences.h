#pragma once

#include "link/CLumCtrl.h"
#include "platform/Clock.h"

#include <atomic>
#include <cstdint>
#include <span>
#include <string_view>

namespace rigcore {

// How the link comes up and goes down. The power-on opens the receiver's COM
// port, switches the receiver on, waits for its first answer, quiets both
// receivers, asks for the identification and starts the scheduler, which
// then sends the whole stored state; the power-off stops the scheduler,
// switches the receiver off and closes the port. Both run in the caller's
// thread and hold the link mutex throughout.
class PowerSequences {
public:
    static constexpr uint32_t kBaud = 38400;
    static constexpr uint32_t kHighestComNumber = 256;

    PowerSequences(CLumCtrl& link, platform::Clock& clock);

    // The COM port number the next power-on opens; a number above 256 is
    // kept as 0, which opens nothing.
    void SetComportNum(int32_t number);
    int32_t ComportNum() const;

    // Waits up to answerTimeoutMs for the receiver's first answer, and goes
    // on without one. A port that cannot be opened fails at once: the link
    // error flag is set and the link stays down.
    void PowerOn(uint32_t answerTimeoutMs);
    void PowerOff();

private:
    // The link's state as a new power-on finds it: nothing answered, no
    // error, every setting to be sent again, no request, no clone transfer.
    void ResetForPowerOn();
    // Opens the port on the COM port number; false when it cannot be opened.
    bool Open();
    void SwitchOn(uint32_t answerTimeoutMs);
    void WaitForAnswer(uint32_t timeoutMs);
    // Sends each command and waits until it has left; a command that fails
    // is passed over.
    void SendAll(std::span<const std::string_view> commands);

    CLumCtrl& link_;
    platform::Clock& clock_;
    std::atomic<int32_t> comportNum_{0};
};

} // namespace rigcore
