#include "link/LinkObjects.h"

#include "link/SystemSerialDevice.h"

#include <memory>

namespace rigcore {
namespace {

RxState g_rxState;
CLumCtrl g_link(g_rxState,
                std::make_unique<CommPort>(std::make_unique<SystemSerialDevice>(), platform::SystemClock(),
                                           g_rxState.LinkError()),
                platform::SystemClock());
ImmediateSenders g_immediateSenders(g_link);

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

} // namespace rigcore
