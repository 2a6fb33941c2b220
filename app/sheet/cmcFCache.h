#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sheet {

// Turns a choice list of the program's text table (the lines of the key
// list name + "_Cells") into a table from values to texts, once per list and
// cell: the items are the list's cells of that cell, each with its number and
// its text (the cell's parameter when it has one, even an empty one, else its
// own text). Lookups go by number; stepping goes in the order the list shows
// its items, down each column and then to the next.
class cmcFCache {
public:
    struct Item {
        int line;
        int column;
        int32_t number;
        std::string text;
    };

    // Reads the list and keeps its items of the cell (again if built before).
    void Build(std::string_view name, int cell);
    // The text of the number; "error" for a number the list does not hold.
    // False only when the list has not been built.
    bool Find(std::string_view name, int cell, int32_t number, std::string& text) const;
    // Find, building the list first when needed.
    std::string GetText(std::string_view name, int cell, int32_t number);
    // The number delta places after the given one in screen order, wrapping
    // at both ends; a number the list does not hold steps to the first item.
    // False when the list has not been built.
    bool Step(std::string_view name, int cell, int32_t& number, int delta) const;
    // The items as the list's lines give them, each line left to right,
    // building the list first when needed.
    const std::vector<Item>& Items(std::string_view name, int cell);

private:
    struct Entry {
        std::vector<Item> inLineOrder;
        std::vector<Item> byNumber;
        std::vector<Item> onScreen;
    };

    static std::string KeyOf(std::string_view name, int cell);
    const Entry* EntryOf(std::string_view name, int cell) const;

    std::unordered_map<std::string, Entry> entries_;
};

// The program's one cache, over the program's text table.
cmcFCache& ChoiceCache();

} // namespace sheet
