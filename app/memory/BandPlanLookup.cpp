#include "app/memory/BandPlanLookup.h"

#include "app/core/Installed.h"

namespace memory {
namespace {

core::Installed<const BandPlanLookup> installed;

const BandPlanLookup& Lookup()
{
    return installed.Required("band plan");
}

} // namespace

void InstallBandPlanLookup(const BandPlanLookup* lookup)
{
    installed.Install(lookup);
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
