#include "link/RxCommPort.h"

#include <mutex>

namespace rigcore {
namespace {

constexpr uint8_t kCloneFrameStart = 0xFE;
constexpr uint8_t kCloneFrameEnd = 0xFD;

} // namespace

RxCommPort::RxCommPort(std::unique_ptr<SerialDevice> device, platform::Clock& clock, RxState& state,
                       LinkEventLimits eventLimits)
    : CommPort(std::move(device), clock, state.LinkError())
    , eventLimits_(eventLimits)
    , messageNumber_(platform::RegisterWindowMessage(kRxNotifyMessageName))
    , parser_(state)
{
}

RxCommPort::~RxCommPort()
{
    Disconnect();
}

void RxCommPort::SetNotifyWindow(platform::WindowHandle window)
{
    notifyWindow_ = window;
}

void RxCommPort::SuppressNotifications(bool on)
{
    suppressed_ = on;
}

void RxCommPort::SetCloneChannelOpen(bool open)
{
    cloneChannelOpen_ = open;
}

bool RxCommPort::CloneChannelOpen() const
{
    return cloneChannelOpen_;
}

void RxCommPort::ResetCloneReceive()
{
    std::lock_guard lock(linkMutex_);
    ring_.Clear();
    cloneFrameOpen_ = false;
}

size_t RxCommPort::ReadClone(std::span<uint8_t> bytes)
{
    std::lock_guard lock(linkMutex_);
    return ring_.Take(bytes);
}

void RxCommPort::OnReceive(const uint8_t* data, size_t count, const platform::StopToken& stop)
{
    size_t pos = 0;
    while (pos < count) {
        if (!IsCloneByte(data[pos]))
            FrameReplyChar(static_cast<char>(data[pos++]), stop);
        else if (!StoreCloneBytes(data, count, pos, stop))
            return;
    }
}

bool RxCommPort::IsCloneByte(uint8_t byte) const
{
    return cloneChannelOpen_ && (byte == kCloneFrameStart || cloneFrameOpen_);
}

std::optional<uint32_t> RxCommPort::QuietBound() const
{
    return cloneFrameOpen_ ? std::optional(kCloneFrameGapMs) : std::nullopt;
}

void RxCommPort::OnQuiet()
{
    cloneFrameOpen_ = false;
}

bool RxCommPort::StoreCloneBytes(const uint8_t* data, size_t count, size_t& pos, const platform::StopToken& stop)
{
    if (!linkMutex_.LockUnlessStopped(stop))
        return false;
    std::lock_guard lock(linkMutex_, std::adopt_lock);
    // Text cut by a clone frame is no reply.
    framer_.Cancel();
    for (; pos < count && IsCloneByte(data[pos]); ++pos) {
        // A full ring refuses the byte: the transfer is broken, and the host
        // learns so from the communication error.
        if (!ring_.Put(data[pos]))
            SetCommError();
        cloneFrameOpen_ = data[pos] != kCloneFrameEnd;
    }
    return true;
}

void RxCommPort::FrameReplyChar(char c, const platform::StopToken& stop)
{
    if (const auto reply = framer_.FrameReplyChar(c))
        parser_.ParseReply(*reply, [&](RxNotify event, EventDelivery delivery) { Notify(event, delivery, stop); });
}

void RxCommPort::Notify(RxNotify event, EventDelivery delivery, const platform::StopToken& stop)
{
    if (delivery == EventDelivery::Join) {
        NotifyJoining(event);
        return;
    }
    for (int attempt = 0; attempt < eventLimits_.tries; ++attempt) {
        const platform::WindowHandle window = notifyWindow_;
        if (window == 0 || suppressed_ || stop.StopRequested())
            return;
        // A window that is gone fails at once, and one whose handler has
        // taken the event has it; only an event still waiting in a busy
        // window's queue is offered again.
        if (platform::SendMessageTimeout(window, messageNumber_, event, kRxNotifyLParam, eventLimits_.timeoutMs) !=
            platform::SendStatus::TimedOut)
            return;
    }
}

// An event of a reply that changed nothing the host reads: the host reads
// the same values whenever it handles it. So the reader does not wait for
// the window, and such events raised before the window takes the queued one
// join it: the host wakes once for a batch of them.
void RxCommPort::NotifyJoining(RxNotify event)
{
    const platform::WindowHandle window = notifyWindow_;
    if (window != 0 && !suppressed_)
        platform::SendNotifyMessage(window, messageNumber_, event, kRxNotifyLParam);
}

} // namespace rigcore
