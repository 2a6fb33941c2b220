#pragma once

#include "app/cells/cmcCellCapsule.h"
#include "app/sheetwindow/GridGeometry.h"
#include "app/sheetwindow/cuiSheet.h"

#include <string>

namespace testing_support {

// The first cell of the sheet, row by row, that is the cell named and takes
// the cursor; {-1, -1} when there is none.
inline sheetwindow::GridCell FirstSelectableCell(const sheetwindow::cuiSheet& sheet, int cellId)
{
    for (int row = 0; row < sheet.RowCount(); ++row) {
        for (int col = 0; col < sheet.ColCount(); ++col) {
            if (sheet.GetCell(col, row).cell == cellId && sheet.IsSelectable(col, row))
                return {col, row};
        }
    }
    return {-1, -1};
}

// The text that the cell engine gives the cell now.
inline std::string CellValueText(sheetwindow::cuiSheet& sheet, sheetwindow::GridCell at)
{
    cells::cmcCellCapsule capsule;
    sheet.FillCapsule(capsule, at.col, at.row);
    sheet.RunEngine(capsule, 0);
    return capsule.valueText;
}

} // namespace testing_support
