/*
 * Finds, creates and deletes keys and values in a tree of nested maps. A path is split into its
 * key names, and the tree is followed one lookup per name, either stopping at a missing key or
 * creating it. Both maps compare names through NameLess, so lookup, duplicates and listing order
 * share one case folding.
 */
#include "platform/RegistryKey.h"

#include <algorithm>

namespace platform {
namespace {

// Returns an unsigned byte so that bytes from 0x80 up sort after ASCII even where char is signed.
unsigned char Fold(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'A' && byte <= 'Z') ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

// The key names of a path; empty segments (leading, trailing or doubled
// backslashes) are skipped, so an empty path has none.
std::vector<std::string_view> Segments(std::string_view path)
{
    // The views point into the caller's path and are good only as long as its characters are.
    std::vector<std::string_view> names;
    while (!path.empty()) {
        // Both min calls handle the last name, which no backslash follows: for "ab\c" the second
        // round has cut 1 and removes 1 character, not 2.
        const size_t cut = std::min(path.find('\\'), path.size());
        if (cut > 0)
            names.push_back(path.substr(0, cut));
        path.remove_prefix(std::min(cut + 1, path.size()));
    }
    return names;
}

template <class Map>
std::vector<std::string> NamesOf(const Map& map)
{
    std::vector<std::string> names;
    names.reserve(map.size());
    for (const auto& entry : map)
        names.push_back(entry.first);
    return names;
}

} // namespace

bool RegistryKey::NameLess::operator()(std::string_view a, std::string_view b) const
{
    // Names of which neither sorts before the other are the same name to the maps, such as "Title"
    // and "TITLE".
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Fold(x) < Fold(y); });
}

RegistryKey* RegistryKey::Child(std::string_view name)
{
    const auto it = subkeys_.find(name);
    return it == subkeys_.end() ? nullptr : it->second.get();
}

RegistryKey& RegistryKey::MakeChild(std::string_view name)
{
    if (RegistryKey* child = Child(name))
        return *child;
    // The name is known to be new here, so emplace inserts and its iterator leads to the new key.
    return *subkeys_.emplace(std::string(name), std::make_unique<RegistryKey>()).first->second;
}

// With no names the result is this key itself.
RegistryKey* RegistryKey::Descend(std::span<const std::string_view> names)
{
    RegistryKey* key = this;
    for (auto it = names.begin(); key && it != names.end(); ++it)
        key = key->Child(*it);
    return key;
}

RegistryKey* RegistryKey::FindKey(std::string_view path)
{
    return Descend(Segments(path));
}

RegistryKey& RegistryKey::MakeKey(std::string_view path)
{
    RegistryKey* key = this;
    for (const std::string_view name : Segments(path))
        key = &key->MakeChild(name);
    return *key;
}

bool RegistryKey::DeleteKey(std::string_view path)
{
    const std::vector<std::string_view> names = Segments(path);
    // An empty path would name this key, which its parent's map owns, and names.back() below needs
    // at least one name.
    if (names.empty())
        return false;
    // For A\B\C this stops at B, whose map holds C.
    RegistryKey* parent = Descend(std::span(names).first(names.size() - 1));
    if (!parent)
        return false;
    const auto it = parent->subkeys_.find(names.back());
    if (it == parent->subkeys_.end())
        return false;
    // Destroys the whole subtree, so pointers to keys in it dangle afterwards.
    parent->subkeys_.erase(it);
    return true;
}

void RegistryKey::SetValue(std::string_view name, Value value)
{
    // Assigning to the found entry leaves its stored name alone: writing "title" over "Title"
    // keeps "Title".
    const auto it = values_.find(name);
    if (it != values_.end())
        it->second = std::move(value);
    else
        values_.emplace(std::string(name), std::move(value));
}

bool RegistryKey::AddValue(std::string name, Value value)
{
    return values_.emplace(std::move(name), std::move(value)).second;
}

bool RegistryKey::DeleteValue(std::string_view name)
{
    const auto it = values_.find(name);
    if (it == values_.end())
        return false;
    values_.erase(it);
    return true;
}

std::vector<std::string> RegistryKey::SubkeyNames() const
{
    return NamesOf(subkeys_);
}

std::vector<std::string> RegistryKey::ValueNames() const
{
    return NamesOf(values_);
}

} // namespace platform
