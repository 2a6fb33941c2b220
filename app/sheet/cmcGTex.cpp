/*
 * Finds texts by key in one block of lines, indexing keys only as far as lookups have needed.
 * Lookup tries the keys already listed, then lets IndexUntil scan on from where the last scan
 * stopped, and GetLine walks from the key's entry to the wanted line. SetBuiltinText has to come
 * first. Lookups can reorder the list and reads move a cursor, so even GetLine changes the table's
 * state.
 */
#include "app/sheet/cmcGTex.h"

#include "app/core/InternalFault.h"

namespace sheet {
namespace {

constexpr std::string_view ClosingKey = "End_Of_Ovl";
// Keys found at these first places of the lookup order stay where they are.
constexpr int StayingPlaces = 11;

// The key of a key line ("#" and at least one more character), else empty.
std::string_view KeyOfLine(std::string_view line)
{
    if (line.size() < 2 || line.front() != '#')
        return {};
    return line.substr(1);
}

} // namespace

int cmcGTex::SetBuiltinText(std::string_view block)
{
    if (hasSource_)
        return 0;
    block_ = block;
    hasSource_ = true;
    return 1;
}

std::string cmcGTex::GetLine(std::string_view key, int n)
{
    KeyEntry& entry = Lookup(key);
    std::size_t offset = entry.firstValue;
    int number = 0;
    if (entry.cursorNumber <= n) {
        offset = entry.cursorOffset;
        number = entry.cursorNumber;
    }
    for (; number < n && offset < block_.size(); ++number)
        offset = NextLine(offset);
    if (offset >= block_.size())
        RaiseNotFound(key);
    entry.cursorNumber = n + 1;
    entry.cursorOffset = NextLine(offset);
    return std::string(LineAt(offset));
}

int cmcGTex::LookupPosition(std::string_view key) const
{
    int position = 0;
    for (const KeyEntry& entry : keys_) {
        if (entry.key == key)
            return position;
        ++position;
    }
    return -1;
}

cmcGTex::KeyEntry& cmcGTex::Lookup(std::string_view key)
{
    if (!hasSource_)
        RaiseNotFound(key);
    if (KeyEntry* entry = FindIndexed(key))
        return *entry;
    if (KeyEntry* entry = IndexUntil(key))
        return *entry;
    RaiseNotFound(key);
}

cmcGTex::KeyEntry* cmcGTex::FindIndexed(std::string_view key)
{
    int position = 0;
    for (auto it = keys_.begin(); it != keys_.end(); ++it, ++position) {
        if (it->key != key)
            continue;
        // Splicing relinks the node without moving it in memory, so the pointer returned below
        // stays valid. Position 11, the twelfth place, is the first that moves.
        if (position >= StayingPlaces)
            keys_.splice(keys_.begin(), keys_, it);
        return &*it;
    }
    return nullptr;
}

cmcGTex::KeyEntry* cmcGTex::IndexUntil(std::string_view key)
{
    while (indexingOpen_ && indexOffset_ < block_.size()) {
        const std::string_view found = KeyOfLine(LineAt(indexOffset_));
        indexOffset_ = NextLine(indexOffset_);
        if (found.empty())
            continue;
        keys_.push_back({std::string(found), indexOffset_, 0, indexOffset_});
        if (found == ClosingKey)
            indexingOpen_ = false;
        if (found == key)
            return &keys_.back();
    }
    indexingOpen_ = false;
    return nullptr;
}

std::size_t cmcGTex::NextLine(std::size_t offset) const
{
    const std::size_t end = block_.find('\n', offset);
    return end == std::string_view::npos ? block_.size() : end + 1;
}

std::string_view cmcGTex::LineAt(std::size_t offset) const
{
    // On a last line without a line end, find gives npos, and substr cuts the oversized length to
    // the end of the block.
    std::string_view line = block_.substr(offset, block_.find('\n', offset) - offset);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line.substr(0, MaxLineLength);
}

void cmcGTex::RaiseNotFound(std::string_view key)
{
    core::RaiseInternalFault("GTEX Error !\nThe index '" + std::string(key) + "' was not found.");
}

cmcGTex& GTex()
{
    static cmcGTex table;
    return table;
}

} // namespace sheet
