#include "app/memory/BandPlanLookup.h"

#include "app/core/InternalFault.h"

#include <atomic>

namespace memory {
namespace {

std::atomic<const BandPlanLookup*> installed{nullptr};

const BandPlanLookup& Lookup()
{
    const BandPlanLookup* lookup = installed.load();
    if (!lookup)
        core::RaiseInternalFault("No band plan is installed.");
    return *lookup;
}

} // namespace

void InstallBandPlanLookup(const BandPlanLookup* lookup)
{
    installed.store(lookup);
}

int BandIndexOf(uint32_t frequency, int rx)
{
    return Lookup().GetBandIndex(frequency, rx);
}

bool IsOutOfReceiverRange(uint32_t frequency, int rx)
{
    return Lookup().IsOutOfRange(frequency, rx) != 0;
}

} // namespace memory
