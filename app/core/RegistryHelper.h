#pragma once

#include "platform/Registry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The settings root below HKEY_CURRENT_USER.
inline constexpr std::string_view SettingsRootKey = "Software\\Zarn\\ZN-DYXKest";

// The full path of a key below the settings root ("\\Setting\\etc" gives
// the root's Setting\etc).
std::string SettingsKey(std::string_view subkey);

// The stored position of a window that was never placed.
inline constexpr int32_t NeverPlacedPosition = 0x7777;

// The ten registry operations of the program, on a key path below a root
// hive. No operation reports a failure: a missing key or value gives the
// operation's default, and a write that cannot be done is skipped. Reads
// never create keys; writes create the key and its parents. A value stored
// with another type than the one read counts as missing.
class RegistryHelper {
public:
    explicit RegistryHelper(platform::Registry& registry);

    platform::Registry& Store() const { return registry_; }

    // "" when the key or value is missing.
    std::string RegReadString(platform::Hive root, std::string_view path, std::string_view name) const;
    // The list is replaced by the names; unchanged when the key is missing.
    void RegGetKeyNames(platform::Hive root, std::string_view path, std::vector<std::string>& list) const;
    void RegGetValueNames(platform::Hive root, std::string_view path, std::vector<std::string>& list) const;
    // Deletes subkey (a path below path) with everything under it.
    void RegDeleteKey(platform::Hive root, std::string_view path, std::string_view subkey) const;
    void RegDeleteValue(platform::Hive root, std::string_view path, std::string_view name) const;
    // -1 when missing.
    int32_t RegReadInt(platform::Hive root, std::string_view path, std::string_view name) const;
    // NeverPlacedPosition when missing.
    int32_t RegReadPosition(platform::Hive root, std::string_view path, std::string_view name) const;
    // The value when minimum <= value <= maximum, compared as unsigned 32-bit
    // numbers; otherwise, and when missing, the default.
    uint32_t RegReadIntRange(platform::Hive root, std::string_view path, std::string_view name,
                             uint32_t minimum, uint32_t maximum, uint32_t defaultValue) const;
    void RegWriteString(platform::Hive root, std::string_view path, std::string_view name, std::string_view text) const;
    void RegWriteInt(platform::Hive root, std::string_view path, std::string_view name, uint32_t value) const;

private:
    platform::Registry& registry_;
};

} // namespace core
