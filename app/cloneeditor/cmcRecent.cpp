/*
 * Keeps a list of file paths, newest first when filled through Add, without duplicates and cut to
 * a fixed maximum.
 */
#include "app/cloneeditor/cmcRecent.h"

#include "app/core/AnsiCodePage.h"

#include <algorithm>
#include <filesystem>

namespace cloneeditor {
namespace {

std::string_view WithoutTrailingSeparator(std::string_view folder)
{
    // The last character stays, so the root "/" does not become empty.
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\'))
        folder.remove_suffix(1);
    return folder;
}

} // namespace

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
    // Removing the path first makes a repeated file move to the front instead of appearing twice.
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
    std::erase_if(entries_, [path](const std::string& entry) { return core::AnsiSameText(entry, path); });
}

void cmcRecent::Trim()
{
    // Entries are dropped from the end, so AddLast on a full list loses the path just added.
    if (entries_.size() > maximum_)
        entries_.resize(maximum_);
}

std::string cmcRecent::GetDisplayName(int n, std::string_view folder) const
{
    const std::string path = GetPath(n);
    const std::filesystem::path entry(path);
    const std::string entryFolder = entry.parent_path().string();
    // An empty folder never matches, which gives callers the full path.
    if (!folder.empty() && core::AnsiSameText(WithoutTrailingSeparator(entryFolder), WithoutTrailingSeparator(folder)))
        return entry.filename().string();
    return path;
}

std::string cmcRecent::GetPath(int n) const
{
    // The sign is tested before the cast, since a negative index would become a huge one.
    return n >= 0 && static_cast<std::size_t>(n) < entries_.size() ? entries_[static_cast<std::size_t>(n)] : std::string();
}

} // namespace cloneeditor
