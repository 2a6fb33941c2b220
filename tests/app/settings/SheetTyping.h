#pragma once

#include "app/sheetwindow/cuiSheet.h"
#include "app/sheetwindow/gui/SheetWindow.h"
#include "app/sheetwindow/gui/cuiGrid.h"

#include <QApplication>
#include <QTest>

namespace settings_testing {

// Types the text into the sheet's cell of the category, cell id and
// number, as the user does: the first character opens the in-place editor,
// Enter commits it (Esc drops it).
inline void TypeIntoCell(sheetwindow::SheetWindow& window, int category, int cellId, int number, const char* text,
                         Qt::Key end = Qt::Key_Return)
{
    QApplication::setActiveWindow(window.window());
    window.Grid().setFocus();
    window.Sheet().SelectCell(category, cellId, number);
    const auto target = [&window]() -> QWidget* {
        return window.EditorShown() ? static_cast<QWidget*>(window.Editor()) : &window.Grid();
    };
    for (const char* c = text; *c; ++c)
        QTest::keyClicks(target(), QString(QChar(*c)));
    QTest::keyClick(target(), end);
}

// The cell under the sheet's cursor.
inline const sheet::cmcCellObj& CursorCell(sheetwindow::SheetWindow& window)
{
    const sheetwindow::GridCell cursor = window.Sheet().Cursor();
    return window.Sheet().GetCell(cursor.col, cursor.row);
}

} // namespace settings_testing
