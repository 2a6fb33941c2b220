/*
 * Posts a periodic tick to the window under the link's own message number, so that ticks and link
 * events arrive by one route and differ by their code.
 */
#include "app/program/Heartbeat.h"

#include "link/RxNotify.h"

namespace program {

Heartbeat::Heartbeat(platform::WindowHandle window, uint32_t linkMessage)
    : window_(window)
    , linkMessage_(linkMessage)
{
}

void Heartbeat::Start()
{
    if (!Running())
        timer_.Start(kPeriodMs, [this] { Send(); });
}

void Heartbeat::Stop()
{
    timer_.Stop();
}

void Heartbeat::Send()
{
    platform::PostMessageTimeout(window_, linkMessage_, rigcore::RxNotifyTick, rigcore::kRxNotifyLParam,
                                 kSendTimeoutMs);
}

} // namespace program
