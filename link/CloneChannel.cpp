/*
 * Joins the host's clone transfer to the link: sends go into the link's queue and reads come
 * straight from the port, while opening and closing share one reset.
 */
#include "link/CloneChannel.h"

#include <mutex>

namespace rigcore {

CloneChannel::CloneChannel(CLumCtrl& link)
    : link_(link)
{
}

bool CloneChannel::CommOpen()
{
    return Reset(true);
}

bool CloneChannel::CommClose()
{
    return Reset(false);
}

void CloneChannel::Start()
{
    link_.SetCloneMode(true);
}

void CloneChannel::Stop()
{
    link_.SetCloneMode(false);
}

void CloneChannel::Send(std::span<const uint8_t> bytes)
{
    if (link_.Port().CloneChannelOpen())
        link_.QueueCloneSend(bytes);
}

size_t CloneChannel::Read(std::span<uint8_t> bytes)
{
    return link_.Port().ReadClone(bytes);
}

int32_t CloneChannel::TxBufferCount()
{
    return link_.Port().GetOutQueueCount() + static_cast<int32_t>(link_.CloneSendCount());
}

int32_t CloneChannel::CommError() const
{
    return link_.Port().GetCommError();
}

bool CloneChannel::Reset(bool channelOpen)
{
    RxCommPort& port = link_.Port();
    // Held across all the steps, so that no write to the port falls between the emptying and the
    // new channel state.
    std::lock_guard lock(link_.Mutex());
    link_.ClearCloneSend();
    port.ResetCloneReceive();
    port.ClearCommError();
    // A closed port still gets the clearing above, but its channel flag stays as it was.
    if (!port.IsOpen())
        return false;
    port.SetCloneChannelOpen(channelOpen);
    return true;
}

} // namespace rigcore
