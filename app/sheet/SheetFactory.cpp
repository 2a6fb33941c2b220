/*
 * Takes sheet specs apart and puts them together. SheetClassForSpec gets the state of a spec from
 * SplitSheetSpec and looks it up in a table, while FormatNumberList composes specs and
 * CommitCellEdit sends the event that ends pending edits.
 */
#include "app/sheet/SheetFactory.h"

#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"

namespace sheet {
namespace {

struct StateClass {
    std::string_view state;
    SheetClass sheetClass;
};

constexpr StateClass StateClasses[] = {
    {"St_ChBank", SheetClass::iuiSh_ColCutDyxVora},
    {"St_ChBankMcm", SheetClass::iuiSh_ColCutDyxVoraMCM},
    {"St_ChCLMch", SheetClass::iuiSh_ColCutDyxVoraCL},
    {"St_ProgScan", SheetClass::iuiSh_VoraProgScan},
    {"St_CLCommon", SheetClass::iuiSh_Common},
    {"St_Common", SheetClass::iuiSh_Common},
};

} // namespace

SheetSpecParts SplitSheetSpec(std::string_view spec)
{
    SheetSpecParts parts;
    const std::size_t comma = spec.find(',');
    // Without a comma this takes the whole spec. As the parameters are cut off first, brackets in
    // them are never read as a state.
    const std::string_view head = spec.substr(0, comma);
    if (comma != std::string_view::npos)
        parts.params = std::string(spec.substr(comma + 1));
    const std::size_t open = head.find('[');
    if (open == std::string_view::npos) {
        parts.name = std::string(head);
        return parts;
    }
    const std::size_t close = head.find(']', open + 1);
    // Without a ']' the state runs to the end of the head and the name stays empty; text before
    // the '[' is dropped in either case.
    parts.state = std::string(head.substr(open + 1, close == std::string_view::npos ? close : close - open - 1));
    if (close != std::string_view::npos)
        parts.name = std::string(head.substr(close + 1));
    return parts;
}

SheetClass SheetClassForSpec(std::string_view spec)
{
    const std::string state = SplitSheetSpec(spec).state;
    for (const StateClass& entry : StateClasses)
        if (entry.state == state)
            return entry.sheetClass;
    return SheetClass::cuiSheet;
}

std::string FormatNumberList(std::string_view prefix, std::string_view text, std::span<const int> numbers)
{
    std::string result = std::string(prefix) + std::string(text);
    for (int number : numbers)
        result += ", " + std::to_string(number);
    return result;
}

void CommitCellEdit()
{
    EvMan().Send(EvCommitEdits);
}

} // namespace sheet
