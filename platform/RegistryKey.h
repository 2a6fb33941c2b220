#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// One key of a registry hive: its subkeys and values by name. Names match
// case-insensitively (ASCII letters only) and keep the case they were
// created with; paths separate key names with backslashes. Used by the
// registry store and its hive files, not by the rest of the program.
class RegistryKey {
public:
    // A 32-bit number, a byte string or binary bytes.
    using Value = std::variant<uint32_t, std::string, std::vector<uint8_t>>;

    // Orders names as the registry matches them: ASCII letters without regard
    // to case, every other byte as it is.
    struct NameLess {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    using SubkeyMap = std::map<std::string, std::unique_ptr<RegistryKey>, NameLess>;
    using ValueMap = std::map<std::string, Value, NameLess>;

    const SubkeyMap& Subkeys() const { return subkeys_; }
    const ValueMap& Values() const { return values_; }

    // The subkey of that name; nullptr when there is none.
    RegistryKey* Child(std::string_view name);
    // The subkey of that name, created when there is none.
    RegistryKey& MakeChild(std::string_view name);

    // The key at path below this one (empty segments of the path are skipped,
    // so an empty path names this key); nullptr when a key on the way is
    // missing.
    RegistryKey* FindKey(std::string_view path);
    // The key at path below this one, creating the missing keys on the way.
    RegistryKey& MakeKey(std::string_view path);
    // Removes the key at path below this one and everything below it; false
    // when there is no such key or the path names no key below this one.
    bool DeleteKey(std::string_view path);

    // The value of that name if it holds a T.
    template <class T>
    std::optional<T> ValueAs(std::string_view name) const;
    // Replaces the value of that name, keeping the case its name was created with.
    void SetValue(std::string_view name, Value value);
    // Adds a value of a name not yet used; false (and nothing added) when it is.
    bool AddValue(std::string name, Value value);
    // False when there is no value of that name.
    bool DeleteValue(std::string_view name);

    // Names in the case they were created with, in case-insensitive order.
    std::vector<std::string> SubkeyNames() const;
    std::vector<std::string> ValueNames() const;

private:
    RegistryKey* Descend(std::span<const std::string_view> names);

    SubkeyMap subkeys_;
    ValueMap values_;
};

template <class T>
std::optional<T> RegistryKey::ValueAs(std::string_view name) const
{
    const auto it = values_.find(name);
    if (it == values_.end())
        return std::nullopt;
    const T* value = std::get_if<T>(&it->second);
    return value ? std::optional<T>(*value) : std::nullopt;
}

} // namespace platform
