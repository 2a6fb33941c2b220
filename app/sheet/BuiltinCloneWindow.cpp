/*
 * Builds the definition text of the clone window: menus, tool bar, navigation tree, check list and
 * two small sheets. Menus and tree start as lists of BodyLine, which BodyLines turns into indented
 * text and Definition puts under its two keys. Command and Sheet write the references that tie an
 * item to its action. The tree and the check list name the same sheet pages, so a page number or
 * spec has to change in both. The two public functions build their text on the first call and
 * afterwards return a view of the stored string.
 */
#include "app/sheet/BuiltinCloneWindow.h"

#include "app/image/ImageLayout.h"

#include <string>
#include <vector>

namespace sheet {
namespace {

// A line of a menu or tree body: its depth, its text, then the cell that
// gives the item its state and action (none for an item without one).
struct BodyLine {
    // Written as that many blanks. It must not be negative, as it is cast to an unsigned count.
    int depth;
    std::string text;
    std::string reference;          // "%" item and any more attributes, "" for none
};

// The New item comes out as one blank, "+&New", a tab and "{(%CT_Null.CL_Menu_File_New:Ctrl+N)}".
// With an empty reference the tab and the braces are left out too.
std::string BodyLines(const std::vector<BodyLine>& lines)
{
    std::string body;
    for (const BodyLine& line : lines) {
        body += std::string(static_cast<std::size_t>(line.depth), ' ') + "+" + line.text;
        if (!line.reference.empty())
            body += "\t{" + line.reference + "}";
        body += "\n";
    }
    return body;
}

// Returns the reference without braces, so that a caller can add attributes inside the same cell,
// as the tool bar does with its image index. Without a shortcut the ':' is left out as well.
std::string Command(const std::string& cell, const std::string& shortcut = "")
{
    return "(%CT_Null." + cell + (shortcut.empty() ? "" : ":" + shortcut) + ")";
}

// The body must end in a line break or be empty, since the closing "#" follows directly and has to
// stand alone on its line.
std::string Definition(const std::string& name, const std::string& basicCell, const std::string& body)
{
    return "#" + name + "_BasicCell\n" + basicCell + "\n#" + name + "_Body\n" + body + "#\n";
}

BodyLine SeparatorLine(int depth)
{
    return {depth, "-", ""};
}

// The fixed items are split into two tables because the numbered recent-file lines stand between
// them.
std::string MenuLines()
{
    std::vector<BodyLine> lines = {
        {0, "&File", Command("CL_Null")},
        {1, "&New", Command("CL_Menu_File_New", "Ctrl+N")},
        {1, "&Open...", Command("CL_Menu_File_Open", "Ctrl+O")},
        {1, "&Save", Command("CL_Menu_File_Save", "Ctrl+S")},
        {1, "Save &As...", Command("CL_Menu_File_SaveAs")},
        SeparatorLine(1),
        {1, "&Print", Command("CL_Null")},
        {2, "&Current Sheet...", Command("CL_Menu_File_Print_Current")},
        {2, "&All...", Command("CL_Menu_File_Print_All")},
        SeparatorLine(1),
    };
    // Four lines with the same caption, told apart by the cell index 0 to 3.
    for (int n = 0; n < 4; ++n)
        lines.push_back({1, "Recent File", Command("CL_Menu_File_Recent[" + std::to_string(n) + "]")});
    const std::vector<BodyLine> rest = {
        SeparatorLine(1),
        {1, "&Close", Command("CL_Menu_File_Close")},
        {0, "&View", Command("CL_Null")},
        {1, "&TSQL/DTCS", Command("CL_Menu_View_TSQL")},
        {1, "&Canceller", Command("CL_Menu_View_Canceler")},
        {1, "&DV", Command("CL_Menu_View_DV")},
        {1, "&P25", Command("CL_Menu_View_P25")},
        SeparatorLine(1),
        {1, "Font &Size", ""},
        {2, "&1 (Small)", Command("CL_Menu_View_FontSize[64]")},
        {2, "&2", Command("CL_Menu_View_FontSize[72]")},
        {2, "&3 (Standard)", Command("CL_Menu_View_FontSize[80]")},
        {2, "&4", Command("CL_Menu_View_FontSize[96]")},
        {2, "&5 (Big)", Command("CL_Menu_View_FontSize[120]")},
        SeparatorLine(1),
        {1, "Toolbar", Command("CL_Menu_View_ToolBar")},
        {0, "&Clone", Command("CL_Null")},
        {1, "&Read <- Receiver", Command("CL_Menu_Clone_Read")},
        {1, "&Write -> Receiver", Command("CL_Menu_Clone_Write")},
        SeparatorLine(1),
        {1, "&Information", Command("CL_Menu_Clone_Info")},
        SeparatorLine(1),
        {0, "&Option", Command("CL_Null")},
        {1, "&Convert", Command("CL_Null")},
        {2, "&PC -> Receiver", Command("CL_Menu_Convert_Import")},
        {2, "&Receiver -> PC", Command("CL_Menu_Convert_Export")},
    };
    // The position matters: a line carries only its depth and no parent, so these lines must
    // follow the File items in menu order.
    lines.insert(lines.end(), rest.begin(), rest.end());
    return Definition("GI_Menu_Main", "{($Basic)}", BodyLines(lines));
}

// The slow-data terminal window's menu.
std::string TerminalMenuLines()
{
    const std::vector<BodyLine> lines = {
        {0, "&File", Command("CL_Null")},
        {1, "&Log...", Command("CL_Terminal_Menu_File_Log")},
        SeparatorLine(1),
        {1, "&Close", Command("CL_Terminal_Menu_File_Exit")},
        {0, "&View", Command("CL_Null")},
        {1, "Buffer &Clear", Command("CL_Terminal_Menu_View_ClearBuf")},
        {0, "&Option", Command("CL_Null")},
        {1, "&Setting...", Command("CL_Terminal_Menu_Option_Set")},
    };
    return Definition("GI_Menu_Terminal", "{($Basic)}", BodyLines(lines));
}

// Tool-bar lines have no depth; the hint is the caption.
std::string ToolBarLines()
{
    struct Button {
        const char* hint;
        // -1 marks a separator; 0 cannot, because it is the image of the New button.
        int image;
        // The buttons use cells of the main menu, so a cell renamed there has to be renamed here
        // too.
        const char* cell;
    };
    const Button buttons[] = {
        {"New", 0, "CL_Menu_File_New"}, {"Open", 1, "CL_Menu_File_Open"}, {"Save", 2, "CL_Menu_File_Save"},
        {"-", -1, ""},
        {"Clone Read", 7, "CL_Menu_Clone_Read"}, {"Clone Write", 8, "CL_Menu_Clone_Write"},
        {"Clone Info.", 9, "CL_Menu_Clone_Info"},
        {"-", -1, ""},
        {"Convert PC -> Receiver", 13, "CL_Menu_Convert_Import"}, {"Convert Receiver -> PC", 14, "CL_Menu_Convert_Export"},
    };
    std::string body;
    for (const Button& button : buttons) {
        body += button.hint;
        // A separator gets no reference at all, so its empty cell name never reaches Command.
        if (button.image >= 0)
            body += "\t{" + Command(button.cell) + "(ImageIndex=" + std::to_string(button.image) + ")}";
        body += "\n";
    }
    for (int i = 0; i < 10; ++i)
        body += "-\n";
    return Definition("GI_ToolBar_Main", "{($Basic)}", body);
}

// The tree's sheet specs; the clone memory pages are the hundreds of the
// channels (page 10 the scan edges), the banks pages 11 to 31.
std::string Sheet(const std::string& spec, int image, const std::string& flags = "")
{
    // The sheet spec takes the place behind the ':' where Command puts a shortcut. The flags are
    // appended as they are and bring their own parentheses.
    return "(%CT_Null.CallSheet:" + spec + ")(ImageIndex=" + std::to_string(image) + ")" + flags;
}

std::string TreeLines()
{
    constexpr int Rig = 0, Folder = 1, Note = 2;
    const std::string top = "GI_Sheet_TreeTop";
    std::vector<BodyLine> lines = {
        {0, "ZN-RKest", Sheet(top, Rig)},
        {1, "Memory CH", Sheet(top, Folder)},
        {2, "All", Sheet(top, Folder)},
    };
    // Group 1 gives the text "100 - 199" and the spec "[St_ChCLMch]GI_Sheet_CLMch,1,100", that is
    // the page and then its first channel.
    for (int group = 0; group < 10; ++group) {
        const std::string first = std::to_string(group * 100);
        const std::string last = std::to_string(group * 100 + 99);
        // Leading blanks of a cell's text are kept as "\_".
        std::string text = group == 0 ? "\\_\\_0 -  99" : first + " - " + last;
        lines.push_back({3, text, Sheet("[St_ChCLMch]GI_Sheet_CLMch," + std::to_string(group) + "," + first, Note)});
    }
    // Carries on from the loop: page 10, and 1000 after the 999 of the last group.
    lines.push_back({3, "Program scan edge", Sheet("[St_ChCLMch]GI_Sheet_ScanEdge,10,1000", Note)});
    lines.push_back({2, "Bank CH", Sheet(top, Folder)});
    const std::string_view banks = image::layout::BankGroupLetters;
    // The page follows from a letter's place in BankGroupLetters, the first one getting 11, since
    // 0 to 10 are taken above. A change in the order of the letters moves the pages.
    for (std::size_t bank = 0; bank < banks.size(); ++bank) {
        lines.push_back(
            {3, std::string(1, banks[bank]), Sheet("[St_ChCLMch]GI_Sheet_BankCH," + std::to_string(11 + bank) + ",0", Note)});
    }
    // The two "Common Setting" lines have the same text but open different sheets. Both are
    // written in any case; only the flag tells them apart.
    const std::vector<BodyLine> rest = {
        {1, "Skip Area", Sheet("[St_Clone]GI_Sheet_CLSkip", Note)},
        {1, "Auto Mode", Sheet("[St_Clone]GI_Sheet_CLAuto", Note)},
        // Flag1 marks the dual-receiver model's item, Flag0 the single one's.
        {1, "Common Setting", Sheet("[St_CLCommon]GI_Sheet_VoraCommon,0", Note, "(Flag1=1)")},
        {1, "Common Setting", Sheet("[St_CLCommon]GI_Sheet_Common,0", Note, "(Flag0=1)")},
    };
    lines.insert(lines.end(), rest.begin(), rest.end());
    return Definition("GI_Tree_Main", "{($BasicTree)}", BodyLines(lines));
}

// One check cell per page of the clone memory sheets, with the page's spec
// as the tree has it.
std::string CheckListLines()
{
    std::string lines = "#GI_WarningCheckList\n";
    // The group number stands in the cell name and again as the page: group 2 gives
    // CL_Check_MemoryCH2 with page 2 and first channel 200.
    for (int group = 0; group < 10; ++group) {
        lines += "{(%CT_Null.CL_Check_MemoryCH" + std::to_string(group) + ":[St_ChCLMch]GI_Sheet_CLMch,"
                 + std::to_string(group) + "," + std::to_string(group * 100) + ")}\n";
    }
    lines += "{(%CT_Null.CL_Check_MemoryCHS:[St_ChCLMch]GI_Sheet_ScanEdge,10,1000)}\n";
    const std::string_view banks = image::layout::BankGroupLetters;
    // The cell name takes the bank's letter, the spec its page; the last number stays 0, as in the
    // tree.
    for (std::size_t bank = 0; bank < banks.size(); ++bank) {
        lines += "{(%CT_Null.CL_Check_BankCH" + std::string(1, banks[bank]) + ":[St_ChCLMch]GI_Sheet_BankCH,"
                 + std::to_string(11 + bank) + ",0)}\n";
    }
    return lines + "#\n";
}

// The form has a basic cell but no body, so its definition is written out here and does not go
// through Definition.
std::string WindowLines()
{
    return "#GI_Form_Main_BasicCell\n{($Basic)}\n#\n" + MenuLines() + TerminalMenuLines() + ToolBarLines() + TreeLines()
           + CheckListLines();
}

std::string CloneWindowSheetLines()
{
    const std::string style = "(FixedCols=1)(FixedRows=1)(NoPrint)";
    std::string lines = "#GI_Sheet_TreeTop_Style\n" + style + "\n#GI_Sheet_TreeTop_BasicCell\n{($Basic)}\n";
    // The tree's folders show an empty sheet: one row of one empty cell.
    lines += "#GI_Sheet_TreeTop_Cells\n|\n#\n";
    lines += "#GI_Sheet_CloneInfo_Style\n" + style + "\n#GI_Sheet_CloneInfo_BasicCell\n{($Basic)}\n";
    lines += "#GI_Sheet_CloneInfo_Cells\n";
    lines += "|{<-WHB(Color=clTeal)(Font=,,clWhite,,,fsBold,)}Clone Information|{+}\n";
    // The sixteen W are the sample text for the comment's cell.
    lines += "|{($ciInd)}Comment :|{($ciDat)(%CT_Null.CL_CloneInfo_Comment)}WWWWWWWWWWWWWWWW\n";
    return lines + "#\n";
}

} // namespace

// The string is a function-local static: C++ initialises it once, even when several threads make
// the first call, and the view stays good until the program's statics are destroyed.
std::string_view BuiltinCloneWindowLines()
{
    static const std::string lines = WindowLines();
    return lines;
}

// Keeps a string of its own, so the two functions can be called in any order.
std::string_view BuiltinCloneSheetLines()
{
    static const std::string lines = CloneWindowSheetLines();
    return lines;
}

} // namespace sheet
