#include "link/LinkObjects.h"

#include "link/SystemSerialDevice.h"

#include <memory>

namespace rigcore {
namespace {

// Definition order matters: objects in one source file are constructed top to bottom and destroyed
// in reverse, so the record and the link outlive what refers to them.
RxState g_rxState;
CLumCtrl g_link(g_rxState,
                std::make_unique<RxCommPort>(std::make_unique<SystemSerialDevice>(), platform::SystemClock(),
                                             g_rxState),
                platform::SystemClock());
ImmediateSenders g_immediateSenders(g_link);
PowerSequences g_powerSequences(g_link, platform::SystemClock());
CloneChannel g_cloneChannel(g_link);

} // namespace

RxState& TheRxState()
{
    return g_rxState;
}

CLumCtrl& TheLink()
{
    return g_link;
}

ImmediateSenders& TheImmediateSenders()
{
    return g_immediateSenders;
}

PowerSequences& ThePowerSequences()
{
    return g_powerSequences;
}

CloneChannel& TheCloneChannel()
{
    return g_cloneChannel;
}

} // namespace rigcore
