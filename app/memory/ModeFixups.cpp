/*
 * Replaces modes and filters that cannot be used, asking the installed availability checks about
 * modes and a fixed table about filters. The two mode functions differ in the checks they ask but
 * share one fallback rule. The filter function needs no installed checks. A caller that changes
 * the mode should fix the filter afterwards, because the table row depends on the mode.
 */
#include "app/memory/ModeFixups.h"

#include "app/core/Installed.h"

namespace memory {
namespace {

constexpr int ModeLsb = 0, ModeUsb = 1, ModeAm = 2, ModeCw = 3, ModeFm = 5, ModeDv = 7, ModeP25 = 8;
constexpr int ModeCount = 9;
constexpr int FilterCount = 6;

// Rows by mode, columns by the filter asked for.
constexpr int FilterForMode[ModeCount][FilterCount] = {
    {0, 1, 1, 1, 1, 5},   // LSB
    {0, 1, 1, 1, 1, 5},   // USB
    {0, 1, 2, 3, 3, 5},   // AM
    {0, 1, 1, 1, 1, 5},   // CW
    {0, 1, 2, 3, 4, 5},   // mode 4
    {1, 1, 2, 3, 3, 5},   // FM
    {3, 3, 3, 3, 4, 5},   // WFM
    {1, 1, 2, 2, 2, 5},   // DV
    {1, 1, 2, 2, 2, 5},   // P25
};

core::Installed<const core::ModeAvailabilityServices> installedModeServices;

// What an unusable mode falls back to.
int FallbackMode(int mode)
{
    // The replacement is not checked again at the frequency. AM, FM and WFM fall back to
    // themselves, so a caller cannot tell from an unchanged mode that it is usable.
    switch (mode) {
    case ModeLsb:
    case ModeUsb:
    case ModeCw:
        return ModeAm;
    case ModeDv:
    case ModeP25:
        return ModeFm;
    default:
        return mode;
    }
}

} // namespace

void InstallModeAvailability(const core::ModeAvailabilityServices* services)
{
    installedModeServices.Install(services);
}

const core::ModeAvailabilityServices& ModeAvailability()
{
    return installedModeServices.Required("mode availability");
}

int FixModeForFrequency(uint32_t frequency, int mode)
{
    const core::ModeAvailabilityServices& checks = ModeAvailability();
    const bool unusable = checks.IsModeBlockedAbove1300(frequency, mode) || checks.IsDvUnavailableOption(frequency, mode)
                          || checks.IsP25UnavailableRange(frequency, mode);
    return unusable ? FallbackMode(mode) : mode;
}

int FixModeForReceiver(uint32_t frequency, int mode, int rx)
{
    return ModeAvailability().IsModeUnavailable(frequency, mode, rx) ? FallbackMode(mode) : mode;
}

int FixFilterForMode(int mode, int filter)
{
    // The bounds test keeps the pair inside the array. Within it, FM (5) with filter 0 gives 1,
    // while filter 5 stays 5 in each row.
    if (mode < 0 || mode >= ModeCount || filter < 0 || filter >= FilterCount)
        return filter;
    return FilterForMode[mode][filter];
}

} // namespace memory
