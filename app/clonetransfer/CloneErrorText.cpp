/*
 * Composes the message for a clone job's result from numbered lines of the text table. The code
 * itself picks the head line, and a small lookup maps it to the check lines that follow.
 */
#include "app/clonetransfer/CloneErrorText.h"

#include "app/clonetransfer/CloneResult.h"
#include "app/sheet/cmcGTex.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace clonetransfer {
namespace {

// Which lines of the check list follow a code's head line.
struct CheckLines {
    int code;
    std::vector<int> lines;
};

const std::array<CheckLines, 5> SpecialCheckLines = {{
    {10, {0, 2, 3}},
    {11, {0, 1, 2, 3, 4, 5}},
    {12, {0, 1, 2, 3, 4, 5}},
    {13, {6, 7}},
    {14, {0, 4, 5}},
}};
const std::vector<int> DefaultCheckLines = {0, 1, 2, 3};
constexpr int NoCheckLinesCode = 16;

const std::vector<int>& CheckLinesOf(int code)
{
    // Returned by reference, so the empty list has to outlive the call.
    static const std::vector<int> none;
    if (code == NoCheckLinesCode)
        return none;
    const auto* special = std::find_if(SpecialCheckLines.begin(), SpecialCheckLines.end(),
                                       [code](const CheckLines& entry) { return entry.code == code; });
    return special != SpecialCheckLines.end() ? special->lines : DefaultCheckLines;
}

} // namespace

std::string CloneErrorText(int code)
{
    if (code == CloneOk || code == CloneCancelled)
        return {};
    std::string text = sheet::GTex().GetLine("GI_Mess_CloneErr_Head", code) + "\n\n";
    const std::vector<int>& lines = CheckLinesOf(code);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Separating before each line but the first leaves no line break after the last check
        // line.
        if (i > 0)
            text += "\n";
        text += sheet::GTex().GetLine("GI_Mess_CloneErr_Check", lines[i]);
    }
    return text;
}

} // namespace clonetransfer
