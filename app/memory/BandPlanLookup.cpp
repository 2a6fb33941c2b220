/*
 * Holds the installed band plan and forwards each question to it, fetching it again per call, so
 * installing another plan takes effect with the next question.
 */
#include "app/memory/BandPlanLookup.h"

#include "app/core/Installed.h"

namespace memory {
namespace {

core::Installed<const BandPlanLookup> installedBandPlan;

const BandPlanLookup& Lookup()
{
    return installedBandPlan.Required("band plan");
}

} // namespace

void InstallBandPlanLookup(const BandPlanLookup* lookup)
{
    installedBandPlan.Install(lookup);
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
