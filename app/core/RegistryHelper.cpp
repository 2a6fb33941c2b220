/*
 * Passes each registry operation on to the platform registry and turns a missing result into a
 * plain value, so callers never handle an optional. Each method makes one call on the shared
 * registry reference and keeps no other state. Text, number and position reads put in their own
 * fallback; the two name lists are replaced only when the registry returns one.
 */
#include "app/core/RegistryHelper.h"

namespace core {

// Adds no separator, so the subkey must bring its own leading backslash.
std::string SettingsKey(std::string_view subkey)
{
    return std::string(SettingsRootKey) + std::string(subkey);
}

RegistryHelper::RegistryHelper(platform::Registry& registry)
    : registry_(registry)
{
}

std::string RegistryHelper::RegReadString(platform::Hive root, std::string_view path, std::string_view name) const
{
    return registry_.ReadString(root, path, name).value_or("");
}

void RegistryHelper::RegGetKeyNames(platform::Hive root, std::string_view path, std::vector<std::string>& list) const
{
    if (auto names = registry_.SubkeyNames(root, path))
        list = std::move(*names);
}

void RegistryHelper::RegGetValueNames(platform::Hive root, std::string_view path, std::vector<std::string>& list) const
{
    if (auto names = registry_.ValueNames(root, path))
        list = std::move(*names);
}

void RegistryHelper::RegDeleteKey(platform::Hive root, std::string_view path, std::string_view subkey) const
{
    registry_.DeleteKey(root, path, subkey);
}

void RegistryHelper::RegDeleteValue(platform::Hive root, std::string_view path, std::string_view name) const
{
    registry_.DeleteValue(root, path, name);
}

// The fallback 0xFFFFFFFF becomes -1, so a stored 0xFFFFFFFF looks the same as a missing value.
int32_t RegistryHelper::RegReadInt(platform::Hive root, std::string_view path, std::string_view name) const
{
    return static_cast<int32_t>(registry_.ReadDword(root, path, name).value_or(0xFFFFFFFFu));
}

int32_t RegistryHelper::RegReadPosition(platform::Hive root, std::string_view path, std::string_view name) const
{
    return static_cast<int32_t>(registry_.ReadDword(root, path, name).value_or(NeverPlacedPosition));
}

uint32_t RegistryHelper::RegReadIntRange(platform::Hive root, std::string_view path, std::string_view name,
                                         uint32_t minimum, uint32_t maximum, uint32_t defaultValue) const
{
    const std::optional<uint32_t> value = registry_.ReadDword(root, path, name);
    // The presence test comes first because the value may be read only when there is one. The
    // default is returned unchecked and may lie outside the range.
    return value && minimum <= *value && *value <= maximum ? *value : defaultValue;
}

void RegistryHelper::RegWriteString(platform::Hive root, std::string_view path, std::string_view name, std::string_view text) const
{
    registry_.WriteString(root, path, name, text);
}

void RegistryHelper::RegWriteInt(platform::Hive root, std::string_view path, std::string_view name, uint32_t value) const
{
    registry_.WriteDword(root, path, name, value);
}

} // namespace core
