#pragma once

#include "link/CloneReceiveRing.h"
#include "link/CommPort.h"
#include "link/LinkMutex.h"
#include "link/ReplyFramer.h"
#include "link/ReplyParser.h"
#include "link/RxNotify.h"
#include "link/RxState.h"
#include "platform/WindowMessages.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

namespace rigcore {

// How long the host's window has to take one link event, and how often the
// event is offered before it is given up.
struct LinkEventLimits {
    uint32_t timeoutMs = 500;
    int tries = 20;
};

// The receiver's serial port: on its reader thread it frames and parses the
// receiver's replies into the receiver state record and raises the link
// events at the host's window; while the raw clone channel is open it
// separates the clone frames from the text and keeps them for the host.
class RxCommPort : public CommPort {
public:
    // A clone frame whose end byte was lost ends once the line has carried
    // nothing for this long. The line's silence is the device's measure, not
    // the reader's: a reader that ran late finds the frame's bytes waiting
    // and the frame still open.
    static constexpr uint32_t kCloneFrameGapMs = 1000;

    RxCommPort(std::unique_ptr<SerialDevice> device, platform::Clock& clock, RxState& state,
               LinkEventLimits eventLimits = {});
    ~RxCommPort() override;

    // The window that receives the link events; 0 for none.
    void SetNotifyWindow(platform::WindowHandle window);
    // While suppressed, replies are parsed and stored but raise no event.
    void SuppressNotifications(bool on);

    // While the clone channel is open, a received 0xFE starts a clone frame,
    // and it and every byte up to its 0xFD go into the clone receive ring
    // instead of to the reply framer.
    void SetCloneChannelOpen(bool open);
    bool CloneChannelOpen() const;
    // Empties the receive ring and ends a frame in progress.
    void ResetCloneReceive();
    // Moves up to bytes.size() of the oldest received clone bytes out; how
    // many it moved.
    size_t ReadClone(std::span<uint8_t> bytes);

protected:
    void OnReceive(const uint8_t* data, size_t count, const platform::StopToken& stop) override;
    std::optional<uint32_t> QuietBound() const override;
    void OnQuiet() override;

private:
    bool IsCloneByte(uint8_t byte) const;
    // Stores the run of clone bytes that starts at pos and moves pos past
    // it; false (nothing stored) when the reader is stopping.
    bool StoreCloneBytes(const uint8_t* data, size_t count, size_t& pos, const platform::StopToken& stop);
    void FrameReplyChar(char c, const platform::StopToken& stop);
    // Raises a link event. One that waits is sent, and offered again until
    // the window takes it, within the tries, while the window exists and
    // the reader is not stopping: the reader reads nothing meanwhile. One
    // that may join is a notification.
    void Notify(RxNotify event, EventDelivery delivery, const platform::StopToken& stop);
    void NotifyJoining(RxNotify event);

    const LinkEventLimits eventLimits_;
    // The link mutex (one mutex per name): it guards the receive ring.
    LinkMutex linkMutex_;
    const uint32_t messageNumber_;
    std::atomic<platform::WindowHandle> notifyWindow_{0};
    std::atomic<bool> suppressed_{false};
    std::atomic<bool> cloneChannelOpen_{false};
    CloneReceiveRing ring_;
    // The clone frame in progress: open from its 0xFE to its 0xFD.
    std::atomic<bool> cloneFrameOpen_{false};
    // The reader thread's own.
    ReplyFramer framer_;
    ReplyParser parser_;
};

} // namespace rigcore
