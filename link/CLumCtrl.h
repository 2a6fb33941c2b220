#pragma once

#include "link/CloneSendBuffer.h"
#include "link/CommandSet.h"
#include "link/LinkMutex.h"
#include "link/RxCommPort.h"
#include "link/RxState.h"
#include "link/WorkThread.h"
#include "platform/Clock.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace rigcore {

// The link object: it owns the serial port and the link mutex, sends every
// command, and is itself the transmit scheduler thread, which turns the
// pending flags of the receiver state record into commands, one command
// group per pass on a grid of 5-ms passes, ends the one-shot AF mutes and
// writes the raw clone bytes the host queued.
//
// The thread runs passes only while there is something to do, and sleeps
// without a time-out while there is not; whatever gives it work wakes it (a
// thread that marks settings inside the link mutex, at its release).
// The passes it leaves out meanwhile count as empty ones, so that after an
// idle spell the groups come in the order an unbroken grid gives.
class CLumCtrl : public WorkThread {
public:
    CLumCtrl(RxState& state, std::unique_ptr<RxCommPort> port, platform::Clock& clock);
    ~CLumCtrl() override;

    RxState& State() { return state_; }
    RxCommPort& Port() { return *port_; }
    LinkMutex& Mutex() { return mutex_; }

    // While clone mode is on the scheduler serves no group and the one-shot
    // mutes stand still.
    void SetCloneMode(bool on);
    bool CloneMode() const;

    // Raw clone bytes for the next pass of the scheduler, which writes them
    // out in one piece, in clone mode too. A hand-over that does not fit is
    // refused whole (false) and raises the port's communication error.
    bool QueueCloneSend(std::span<const uint8_t> bytes);
    // Drops what is queued.
    void ClearCloneSend();
    // Bytes queued and not yet written.
    size_t CloneSendCount();

    // One pass of the scheduler, without its pause: one command group and
    // the one-shot mutes (none in clone mode), then the queued clone bytes.
    // A pass with nothing to send leaves the link mutex alone. Gives up when
    // the stop is requested. The next pass is due a pass period after this
    // one was (after the first pass, a pass period from now); after a pass
    // that ended later than that, a pass period after its end, with the
    // next group.
    void TxScheduler(const platform::StopToken& stop);
    // The thread's loop runs, while HasWork: SkipMissedPasses, a wait of
    // MsToNextPass, TxScheduler.
    //
    // A pending flag that a group would send (its mode allowing), a one-shot
    // mute running, or queued clone bytes. Looks without the link mutex.
    bool HasWork() const;
    // The passes whose time went by unrun (an idle spell of any length, a
    // held-up thread) count as empty passes: the cycle goes on as if they
    // had run.
    void SkipMissedPasses();
    // Time until the next pass is due; 0 when it is.
    uint32_t MsToNextPass() const;

    // The senders. Each sends its command inside the link mutex and latches
    // the link error flag when all attempts fail; a command that the
    // single-receiver model does not take is dropped there.
    //
    // The command of a setting, by its pending flag (the flag is left alone).
    void TxSetting(Pending pending);
    // "K0"/"K1" with the receiver's frequency, mode and filter.
    void TxFreq(Rx rx, uint32_t scanFlag);
    // "K2"/"K3" with the receiver's frequency.
    void TxFreqHex(Rx rx);
    void TxMute(Rx rx, int32_t value);
    void TxBeep(Rx rx, int32_t high, int32_t low);
    // The requests record what they ask for, so that the status getters can
    // answer before the receiver does; a request that is not sent records
    // nothing.
    void TxScan(Rx rx, int32_t value);
    void TxToneScan(Rx rx, int32_t value);
    void TxWXAlert(Rx rx, int32_t value);
    void TxScope(int32_t state, int32_t points, int32_t dwell, int32_t pitch);
    // ms not 0: AF to 0 now, and back to its setting after ms (each receiver
    // has its own deadline); ms 0: AF to its setting now. Nothing in clone
    // mode.
    void TxOneShotAfMute(Rx rx, uint32_t ms);

private:
    void Body(const platform::StopToken& stop) final;
    // A pending flag was marked; the link mutex was released.
    void OnPending();
    void OnMutexReleased();
    bool ReceiverAbsent(Rx rx) const;
    bool GroupHasWork(int cyclePosition) const;
    // A receiver's one-shot mute has run its time.
    bool OneShotEnded(Rx rx, uint64_t now) const;
    bool AnyOneShotEnded(uint64_t now) const;
    bool AnyOneShotRunning() const;
    // Sends one command inside the link mutex; false (and the link error
    // flag latched) when all attempts failed.
    bool Transmit(const std::string& command);
    void TxOptional(Rx rx, const std::optional<std::string>& command);
    void TxRequest(Request request, Rx rx, const std::optional<std::string>& command, bool on);
    // Serves the group at a position of the scheduler's cycle.
    void ServeGroup(int cyclePosition, const platform::StopToken& stop);
    void ServeFreq(Rx rx);
    void ServeSquelch(Rx rx);
    // Sends a setting while the receiver's mode is one of modes (a set of bits).
    void ServeSetting(Rx rx, Pending pending, uint32_t modes);
    // Restores the AF of the receivers whose one-shot mute has ended.
    void EndOneShotMutes(uint64_t now);
    void FollowLongPass();
    // Writes the queued clone bytes; a failed write drops them and latches
    // the link error flag.
    void FlushCloneSend();

    RxState& state_;
    std::unique_ptr<RxCommPort> port_;
    platform::Clock& clock_;
    LinkMutex mutex_;
    const CommandSet commands_;
    std::atomic<bool> cloneMode_{false};

    // The scheduler's own. Its grid is kept on the 64-bit tick count, which
    // does not wrap, so that no idle spell reads as a clock that went back.
    int cyclePosition_ = 0;
    std::optional<uint64_t> nextPassDue_;
    // Each receiver's one-shot AF mute: running, and the tick it ends at.
    // Written under the link mutex; the scheduler looks without it.
    std::array<std::atomic<bool>, kReceiverCount> oneShotRunning_{};
    std::array<std::atomic<uint64_t>, kReceiverCount> oneShotEnd_{};
    // Under the link mutex.
    CloneSendBuffer cloneSend_;
    // Clone bytes are queued: the scheduler's look without the link mutex.
    std::atomic<bool> cloneQueued_{false};
    // A holder of the link mutex marked a pending flag: the scheduler is
    // woken when the mutex is released.
    std::atomic<bool> wakeOnRelease_{false};
};

} // namespace rigcore
