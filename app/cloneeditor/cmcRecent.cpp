#include "app/cloneeditor/cmcRecent.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace cloneeditor {
namespace {

std::string_view WithoutTrailingSeparator(std::string_view folder)
{
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\'))
        folder.remove_suffix(1);
    return folder;
}

} // namespace

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

cmcRecent::cmcRecent(int maximum)
    : maximum_(static_cast<std::size_t>(std::max(maximum, 0)))
{
}

int cmcRecent::GetCount()
{
    Trim();
    return static_cast<int>(entries_.size());
}

void cmcRecent::Add(std::string_view path)
{
    Remove(path);
    entries_.insert(entries_.begin(), std::string(path));
    Trim();
}

void cmcRecent::AddLast(std::string_view path)
{
    Remove(path);
    entries_.emplace_back(path);
    Trim();
}

void cmcRecent::Remove(std::string_view path)
{
    std::erase_if(entries_, [path](const std::string& entry) { return EqualIgnoringCase(entry, path); });
}

void cmcRecent::Trim()
{
    if (entries_.size() > maximum_)
        entries_.resize(maximum_);
}

std::string cmcRecent::GetDisplayName(int n, std::string_view folder) const
{
    const std::string path = GetPath(n);
    const std::filesystem::path entry(path);
    const std::string entryFolder = entry.parent_path().string();
    if (!folder.empty() && EqualIgnoringCase(WithoutTrailingSeparator(entryFolder), WithoutTrailingSeparator(folder)))
        return entry.filename().string();
    return path;
}

std::string cmcRecent::GetPath(int n) const
{
    return n >= 0 && static_cast<std::size_t>(n) < entries_.size() ? entries_[static_cast<std::size_t>(n)] : std::string();
}

} // namespace cloneeditor
