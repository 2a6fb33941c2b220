/*
 * Keeps one number under the current user's settings key and holds it to the same range on the way
 * in and out, so that Load and Save agree on what is valid.
 */
#include "app/sheetwindow/PrintFontSetting.h"

#include "app/core/RegistryHelper.h"

#include <algorithm>
#include <string>

namespace sheetwindow {
namespace {

constexpr const char* PrinterKey = "\\Setting\\printer";
constexpr const char* FontPointsValue = "FontPoints";

} // namespace

// Clamped here because Load passes it on as the fallback, which must itself lie in the range.
PrintFontSetting::PrintFontSetting(const core::RegistryHelper& store, int defaultPoints)
    : store_(store), defaultPoints_(std::clamp(defaultPoints, SmallestPoints, LargestPoints))
{
}

int PrintFontSetting::Load() const
{
    return static_cast<int>(store_.RegReadIntRange(platform::Hive::CurrentUser, core::SettingsKey(PrinterKey), FontPointsValue,
                                                   SmallestPoints, LargestPoints,
                                                   static_cast<uint32_t>(defaultPoints_)));
}

// Out-of-range sizes are stored as the nearest limit: 14 becomes 12, 5 becomes 8.
void PrintFontSetting::Save(int points) const
{
    store_.RegWriteInt(platform::Hive::CurrentUser, core::SettingsKey(PrinterKey), FontPointsValue,
                       static_cast<uint32_t>(std::clamp(points, SmallestPoints, LargestPoints)));
}

} // namespace sheetwindow
