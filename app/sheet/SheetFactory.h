#pragma once

#include <span>
#include <string>
#include <string_view>

namespace sheet {

// A sheet spec names a sheet: an optional state in square brackets, the
// definition name, and optionally a ',' and parameters, as in
// "[St_ChBank]GI_Sheet_Mch, 0, 1, 2".
struct SheetSpecParts {
    // Between the first '[' and the first ']' after it, before the first
    // ','; empty without a '['.
    std::string state;
    // What follows the ']', or the whole part before the first ',' when
    // there is no '['.
    std::string name;
    // Everything after the first ',' (only that ',' is dropped, blanks are
    // kept); empty when there is none.
    std::string params;
};

SheetSpecParts SplitSheetSpec(std::string_view spec);

// The sheet classes a window with a sheet may get.
enum class SheetClass {
    cuiSheet,
    iuiSh_ColCutDyxVora,
    iuiSh_ColCutDyxVoraMCM,
    iuiSh_ColCutDyxVoraCL,
    iuiSh_VoraProgScan,
    iuiSh_Common,
};

// The class the sheet factory creates for the spec, chosen by its state
// compared exactly: a plain sheet without a state or for a state it does
// not know.
SheetClass SheetClassForSpec(std::string_view spec);

// prefix and text joined, then ", " and the decimal number for each of the
// numbers: the specs the editors open their sheets with.
std::string FormatNumberList(std::string_view prefix, std::string_view text, std::span<const int> numbers);

// Asks every sheet to end a pending in-place edit (committing it) and every
// open choice window or flag-bits dialog to close, before a window reads,
// saves, clears or replaces table data.
void CommitCellEdit();

} // namespace sheet
