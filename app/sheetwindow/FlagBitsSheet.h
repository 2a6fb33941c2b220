#pragma once

#include "app/cells/cmcCellCapsule.h"
#include "app/sheetwindow/cuiSheet.h"

#include <cstdint>
#include <functional>
#include <string>

namespace sheetwindow {

// The sheet and the cell engine of the flag-bits dialog: one row of check
// cells under a row of labels, for flags first ... last packed into one
// integer. The check cell n (1 to last - first + 1, left to right) stands
// for bit 26 - n, so the first cell is bit 25 and the 26th bit 0; cells
// beyond the 26th stand for no bit and stay empty.
class FlagBitsSheet {
public:
    enum LabelKind {
        LabelHex = 1,
        LabelDecimalTenAsZero = 2,
        LabelLetter = 3,
        LabelBanksA = 4,
        LabelBanksH = 5,
        LabelBanksP = 6,
        LabelDescending = 7,
    };
    enum DrawingKind { DrawLetter = 0, DrawCheckMark = 1 };

    FlagBitsSheet(uint32_t value, int first, int last, int labelKind, int drawingKind);

    // The sheet's definition: the lines of the dialog's private text table,
    // each ended by "\n", under the name "GI_Sheet_FBitsR".
    const std::string& Definition() const { return definition_; }
    static std::string LabelRow(int first, int last, int labelKind);

    uint32_t Value() const { return value_; }
    // The bit of check cell n; -1 when the cell stands for none.
    static int BitOfCell(int n);
    bool IsSet(int n) const;

    // The cell engine: a space or a double click toggles a check cell and
    // repaints it; other cells go to the standard engine.
    static int Engine(void* data, cells::cmcCellCapsule& capsule, int mode);
    // Paints the check cell's mark; called by the dialog's painting.
    void PaintCheck(CellCanvas& canvas, const CellRect& rect, core::ColorValue colour) const;
    int DrawingKindOf() const { return drawingKind_; }

    // Repaints a check cell after a toggle; the dialog sets it.
    void SetRepaint(std::function<void(int n)> repaint) { repaint_ = std::move(repaint); }

private:
    int Process(cells::cmcCellCapsule& capsule, int mode);

    uint32_t value_;
    int drawingKind_;
    std::string definition_;
    std::function<void(int n)> repaint_;
};

} // namespace sheetwindow
