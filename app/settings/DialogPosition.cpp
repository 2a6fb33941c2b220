/*
 * Reads and writes a dialog's corner as two registry values of the current user. Both ways build
 * the key in DisplayKey, so a position is found again only under the subkey it was saved with.
 */
#include "app/settings/DialogPosition.h"

#include "app/core/RegistryHelper.h"

#include <string>

namespace settings {
namespace {

std::string DisplayKey(std::string_view subkey)
{
    return core::SettingsKey("\\Display\\" + std::string(subkey));
}

} // namespace

DialogPosition LoadDialogPosition(const core::RegistryHelper& registry, std::string_view subkey)
{
    const std::string key = DisplayKey(subkey);
    return {registry.RegReadPosition(platform::Hive::CurrentUser, key, "Left"),
            registry.RegReadPosition(platform::Hive::CurrentUser, key, "Top")};
}

void SaveDialogPosition(const core::RegistryHelper& registry, std::string_view subkey, DialogPosition position)
{
    const std::string key = DisplayKey(subkey);
    // A negative coordinate keeps its 32 bits: -8 is written as 0xFFFFFFF8.
    registry.RegWriteInt(platform::Hive::CurrentUser, key, "Top", static_cast<uint32_t>(position.top));
    registry.RegWriteInt(platform::Hive::CurrentUser, key, "Left", static_cast<uint32_t>(position.left));
}

} // namespace settings
