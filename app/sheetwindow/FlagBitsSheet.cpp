/*
 * Builds the text definition of a one-row sheet of flags and serves as its cell engine. The
 * constructor composes labels and check cells into the definition; later Engine passes each cell
 * event to Process, which may flip a bit of the value and supplies the cell's text, while
 * PaintCheck draws the mark as a polygon. Bits are chosen by cell number, not by flag number.
 */
#include "app/sheetwindow/FlagBitsSheet.h"

#include "app/image/ImageLayout.h"
#include "app/sheet/CellNames.h"

#include <cmath>
#include <cstdio>

namespace sheetwindow {
namespace {

std::string Formatted(const char* format, int value)
{
    // Longer results are cut at 47 characters, and each format has to consume exactly one int.
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

FlagBitsSheet::FlagBitsSheet(uint32_t value, int first, int last, int labelKind, int drawingKind)
    : value_(value),
      drawingKind_(drawingKind)
{
    const int count = last - first + 1;
    std::string checks;
    for (int n = 1; n <= count; ++n) {
        // Cells are numbered from 1 whatever first is: flags 0 to 9 give cells 1 to 10, with a
        // separator after each but the last.
        checks += "|{($eWh)^(%CL_FBits" + Formatted("[%d])}9|", n);
        if (n < count)
            checks += "{($iQp)}";
    }
    const std::string lines[] = {
        "#GI_Sheet_FBitsR_Style",
        "(FixedCols=1)(FixedRows=1)",
        "#GI_Sheet_FBitsR_BasicCell",
        "{($Basic)(PopupMenu=GI_PMenu_NoItem)}",
        "#GI_Sheet_FBitsR_Cells",
        "",
        LabelRow(first, last, labelKind),
        "",
        checks,
        "",
        "",
        "#",
        "#CellModel_iChI",
        "^-WH(Color=clGray)(Font=,,clWhite,,,fsBold,)",
        "#CellModel_eWh",
        "S<_WHB",
        "#CellModel_iQp",
        "(%CT_Null.CL_Misc_QuarterPillar)",
        "#CellModel_Basic",
        "<-(Color=clWindow)(Font=DEFAULT_CHARSET,,clWindowText,-17,,,)(PopupMenu=GI_PMenu_Edit)",
        "#GI_PMenu_NoItem_BasicCell",
        "{($Basic)}",
        "#GI_PMenu_NoItem_Body",
        "+No item\t{(%CT_PopupMenu.CL_PMenu_NoItem)}",
        "#",
        "#GI_PMenu_Edit_BasicCell",
        "{($Basic)(%CT_PopupMenu.)}",
        "#GI_PMenu_Edit_Body",
        "+Edit...\t{(%CT_PopupMenu.CL_PMenu_Edit:Enter)}",
        "#",
        "#End_Of_Ovl",
        "",
    };
    for (const std::string& line : lines)
        definition_ += line + "\n";
}

std::string FlagBitsSheet::LabelRow(int first, int last, int labelKind)
{
    std::string row;
    // The three bank kinds are consecutive, so the subtraction gives group 0, 1 or 2. Their
    // letters come from the image layout, and first and last are ignored.
    if (labelKind >= LabelBanksA && labelKind <= LabelBanksP) {
        for (const char letter : image::layout::BankLetterGroup(labelKind - LabelBanksA))
            row += std::string("|{($iChI)}") + letter + "|";
        return row;
    }
    for (int i = first; i <= last; ++i) {
        switch (labelKind) {
        case LabelHex: row += Formatted("|{($iChI)}%X|", i); break;
        case LabelDecimalTenAsZero: row += Formatted("|{($iChI)}%d|", i == 10 ? 0 : i); break;
        // 64 is the code just before 'A', so flag 1 reads A and flag 26 reads Z.
        case LabelLetter: row += Formatted("|{($iChI)}%c|", 64 + i); break;
        // With first 0 and last 7 the labels run from B7 down to B0.
        case LabelDescending: row += Formatted("|{($iChI)}B%d|", last - i); break;
        default: row += Formatted("|{($iChI)}%d|", i); break;
        }
    }
    return row;
}

int FlagBitsSheet::BitOfCell(int n)
{
    return cells::FlagBitOfCheckCell(n);
}

bool FlagBitsSheet::IsSet(int n) const
{
    const int bit = BitOfCell(n);
    // The sign is tested first because shifting by a negative count is undefined.
    return bit >= 0 && ((value_ >> bit) & 1u);
}

int FlagBitsSheet::Engine(void* data, cells::cmcCellCapsule& capsule, int mode)
{
    return static_cast<FlagBitsSheet*>(data)->Process(capsule, mode);
}

int FlagBitsSheet::Process(cells::cmcCellCapsule& capsule, int mode)
{
    if (!capsule.cell || capsule.cell->cell != sheet::CL_FBits)
        return StandardCellEngine(nullptr, capsule, 0);
    const int n = capsule.cell->number;
    const int bit = BitOfCell(n);
    capsule.valueText.clear();
    capsule.editRequest = cells::EditNothing;
    const bool toggle = mode == 1 && capsule.keyMode
                        && (capsule.command == cells::CmdSpace || capsule.command == cells::CmdDoubleClick);
    // The bit flips before the callback runs, so the repainted cell shows the new state. Cells
    // without a bit ignore the key.
    if (toggle && bit >= 0) {
        value_ ^= 1u << bit;
        if (repaint_)
            repaint_(n);
    }
    // Read after the toggle, so the text already matches the new bit; in the check mark style it
    // stays empty.
    if (drawingKind_ == DrawLetter && IsSet(n))
        capsule.valueText = Formatted("%c", 'o');
    return cells::EditNothing;
}

void FlagBitsSheet::PaintCheck(CellCanvas& canvas, const CellRect& rect, core::ColorValue colour) const
{
    // The mark fills a centred square of 70 percent of the shorter side: a 20 by 10 cell at the
    // origin gives side 7, left 6.5 and top 1.5.
    const double side = 0.7 * std::min(rect.Width(), rect.Height());
    const double left = rect.left + (rect.Width() - side) / 2;
    const double top = rect.top + (rect.Height() - side) / 2;
    const double shape[][2] = {{0, 0.4}, {0, 0.6}, {0.4, 1.0}, {1.0, 0.35}, {1.0, 0.15}, {0.4, 0.7}};
    CanvasPoint points[6];
    for (int i = 0; i < 6; ++i)
        points[i] = {static_cast<int>(left + shape[i][0] * side), static_cast<int>(top + shape[i][1] * side)};
    canvas.Polygon(points, colour, colour, 1);
}

} // namespace sheetwindow
