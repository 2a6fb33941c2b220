#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cloneeditor {

// A list of recently used files, newest first, with at most a given number
// of entries; entries are unique, compared ignoring case.
class cmcRecent {
public:
    explicit cmcRecent(int maximum);

    void Clear() { entries_.clear(); }
    // Trims to the maximum first.
    int GetCount();
    // Removes equal entries, inserts at the top, trims.
    void Add(std::string_view path);
    // Removes equal entries, appends, trims; used while loading the list.
    void AddLast(std::string_view path);
    void Remove(std::string_view path);
    void Trim();
    // Entry n: only its file name when its folder is the given folder (both
    // without a trailing separator, ignoring case), else the full path; ""
    // beyond the entries.
    std::string GetDisplayName(int n, std::string_view folder) const;
    // Entry n as stored; "" beyond the entries.
    std::string GetPath(int n) const;

private:
    std::size_t maximum_;
    std::vector<std::string> entries_;
};

} // namespace cloneeditor
