#pragma once

#include <cstdint>
#include <string>

namespace core {

// One row of a settings table: where a field of the operating state lives in
// the registry and which stored values it accepts. A stored integer outside
// [minimum, maximum], compared as unsigned 32-bit numbers, loads as the
// default; integers are stored widened without sign from the field's width.
struct SettingDesc {
    uint8_t isText = 0;         // 1: target is text; kind and range unused
    void* target = nullptr;     // the field of the operating state
    uint8_t kind = 0;           // field width in bytes, 1 or 4; 0 stores nothing
    uint32_t minimum = 0;
    uint32_t maximum = 0;
    uint32_t defaultValue = 0;
    std::string subkey;         // below the settings root, beginning with a backslash
    std::string name;           // value name
};

inline SettingDesc ByteSetting(uint8_t& target, uint32_t minimum, uint32_t maximum, uint32_t defaultValue,
                               std::string subkey, std::string name)
{
    return {0, &target, 1, minimum, maximum, defaultValue, std::move(subkey), std::move(name)};
}

inline SettingDesc DwordSetting(int32_t& target, uint32_t minimum, uint32_t maximum, int32_t defaultValue,
                                std::string subkey, std::string name)
{
    // The default is kept as the field's 32 bits, the way the field is stored.
    return {0, &target, 4, minimum, maximum, static_cast<uint32_t>(defaultValue), std::move(subkey), std::move(name)};
}

inline SettingDesc DwordSetting(uint32_t& target, uint32_t minimum, uint32_t maximum, uint32_t defaultValue,
                                std::string subkey, std::string name)
{
    return {0, &target, 4, minimum, maximum, defaultValue, std::move(subkey), std::move(name)};
}

inline SettingDesc TextSetting(std::string& target, std::string subkey, std::string name)
{
    return {1, &target, 0, 0, 0, 0, std::move(subkey), std::move(name)};
}

} // namespace core
