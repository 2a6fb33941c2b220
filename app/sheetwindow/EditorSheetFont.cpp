/*
 * Keeps one shared list of living editors, which they join when constructed and leave when
 * destroyed; a lookup walks it from the newest back.
 */
#include "app/sheetwindow/EditorSheetFont.h"

#include <algorithm>
#include <ranges>

namespace sheetwindow {
namespace {

// The editors that lend their size, in the order they were made.
std::vector<const EditorSheetFont*>& Lenders()
{
    static std::vector<const EditorSheetFont*> lenders;
    return lenders;
}

} // namespace

// Only a reference to the percentage is kept, so the setting has to outlive this object.
EditorSheetFont::EditorSheetFont(std::vector<std::string> states, const int32_t& percent)
    : states_(std::move(states)), percent_(percent)
{
    Lenders().push_back(this);
}

EditorSheetFont::~EditorSheetFont()
{
    std::erase(Lenders(), this);
}

std::optional<int> EditorSheetFont::For(std::string_view state)
{
    for (const EditorSheetFont* lender : Lenders() | std::views::reverse) {
        if (std::ranges::find(lender->states_, state) != lender->states_.end())
            return lender->percent_;
    }
    return std::nullopt;
}

} // namespace sheetwindow
