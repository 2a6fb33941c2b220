/*
 * Parses the lines of a choice list through cmcCellObj and keeps the items of one cell code in
 * three orders: as read, by number and by place on screen. Find searches the number order and Step
 * walks the screen order. GetText and Items build a missing entry themselves, whereas Find and
 * Step are const and only report it. A built entry stays as it is until Build is called for it
 * again.
 */
#include "app/sheet/cmcFCache.h"

#include "app/sheet/cmcCellObj.h"
#include "app/sheet/cmcGTex.h"

#include <algorithm>

namespace sheet {

std::string cmcFCache::KeyOf(std::string_view name, int cell)
{
    return std::string(name) + "#" + std::to_string(cell);
}

const cmcFCache::Entry* cmcFCache::EntryOf(std::string_view name, int cell) const
{
    const auto found = entries_.find(KeyOf(name, cell));
    return found == entries_.end() ? nullptr : &found->second;
}

void cmcFCache::Build(std::string_view name, int cell)
{
    const std::string key = std::string(name) + "_Cells";
    Entry entry;
    int lines = 0;
    // The list's length is not known beforehand: GetLine runs on past the last value line, so the
    // next line starting with '#' ends the loop, and lines then holds the number of value lines,
    // blank ones included.
    for (;; ++lines) {
        const std::string line = GTex().GetLine(key, lines);
        if (!line.empty() && line.front() == '#')
            break;
        // New for every line, so counters advanced by one line do not carry over to the next.
        CellCounters counters{};
        cmcCellObj item;
        std::string rest = line;
        for (int column = 0; !rest.empty(); ++column) {
            rest = item.ParseNext(rest, &counters, nullptr);
            if (item.cell == cell)
                entry.byNumber.push_back({lines, column, item.number, item.parameter.value_or(item.GetText())});
        }
    }
    entry.inLineOrder = entry.byNumber;
    entry.onScreen = entry.byNumber;
    // Stable, so of items sharing a number the first in line order is the one Find returns.
    std::stable_sort(entry.byNumber.begin(), entry.byNumber.end(),
                     [](const Item& a, const Item& b) { return a.number < b.number; });
    std::stable_sort(entry.onScreen.begin(), entry.onScreen.end(), [lines](const Item& a, const Item& b) {
        return a.line + lines * a.column < b.line + lines * b.column;
    });
    entries_[KeyOf(name, cell)] = std::move(entry);
}

bool cmcFCache::Find(std::string_view name, int cell, int32_t number, std::string& text) const
{
    const Entry* entry = EntryOf(name, cell);
    if (!entry)
        return false;
    const auto found = std::lower_bound(entry->byNumber.begin(), entry->byNumber.end(), number,
                                        [](const Item& item, int32_t n) { return item.number < n; });
    text = found != entry->byNumber.end() && found->number == number ? found->text : "error";
    return true;
}

std::string cmcFCache::GetText(std::string_view name, int cell, int32_t number)
{
    std::string text;
    if (!Find(name, cell, number, text)) {
        Build(name, cell);
        Find(name, cell, number, text);
    }
    return text;
}

bool cmcFCache::Step(std::string_view name, int cell, int32_t& number, int delta) const
{
    const Entry* entry = EntryOf(name, cell);
    if (!entry)
        return false;
    const std::vector<Item>& items = entry->onScreen;
    if (items.empty())
        return true;
    const auto at = std::find_if(items.begin(), items.end(), [number](const Item& item) { return item.number == number; });
    if (at == items.end()) {
        number = items.front().number;
        return true;
    }
    const auto count = static_cast<long>(items.size());
    // The remainder of a negative number is not positive in C++, hence the added count: with 5
    // items, index 0 and delta -1 give -1, then 4.
    const long index = ((at - items.begin() + delta) % count + count) % count;
    number = items[static_cast<std::size_t>(index)].number;
    return true;
}

const std::vector<cmcFCache::Item>& cmcFCache::Items(std::string_view name, int cell)
{
    if (!EntryOf(name, cell))
        Build(name, cell);
    // The reference survives building other lists, but a Build for this one replaces the items
    // behind it.
    return EntryOf(name, cell)->inLineOrder;
}

cmcFCache& ChoiceCache()
{
    static cmcFCache cache;
    return cache;
}

} // namespace sheet
