/*
 * Keeps the two pending-change words and notifies a listener only when a flag goes from clear to
 * set.
 */
#include "app/core/ChangeFlags.h"

#include <utility>

namespace core {

uint16_t SendFlags = 0;
uint8_t RefreshFlags = 0;

namespace {

ChangeListeners listeners;

void Raise(const std::function<void()>& listener)
{
    if (listener)
        listener();
}

} // namespace

void SetSendFlag()
{
    const bool raised = (SendFlags & SendFlagBit) == 0;
    SendFlags |= SendFlagBit;
    // The bit is already set when the listener runs, and repeated calls stay silent until the word
    // is cleared elsewhere.
    if (raised)
        Raise(listeners.sendFlagRaised);
}

void SetRefreshFlag()
{
    const bool raised = (RefreshFlags & RefreshFlagBit) == 0;
    RefreshFlags |= RefreshFlagBit;
    if (raised)
        Raise(listeners.refreshFlagRaised);
}

void InstallChangeListeners(ChangeListeners installed)
{
    listeners = std::move(installed);
}

} // namespace core
