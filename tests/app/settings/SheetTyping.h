#pragma once

#include "app/sheetwindow/cuiSheet.h"
#include "app/sheetwindow/gui/SheetWindow.h"
#include "app/sheetwindow/gui/cuiGrid.h"
#include "support/FileDialogAnswer.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <filesystem>
#include <set>

namespace settings_testing {

// Types the text into the sheet's cell of the category, cell id and
// number, as the user does: the first character opens the in-place editor,
// which stays open.
inline QWidget* StartTypingIntoCell(sheetwindow::SheetWindow& window, int category, int cellId, int number,
                                    const char* text)
{
    QApplication::setActiveWindow(window.window());
    window.Grid().setFocus();
    window.Sheet().SelectCell(category, cellId, number);
    const auto target = [&window]() -> QWidget* {
        return window.EditorShown() ? static_cast<QWidget*>(window.Editor()) : &window.Grid();
    };
    for (const char* c = text; *c; ++c)
        QTest::keyClicks(target(), QString(QChar(*c)));
    return target();
}

// The same, ended with Enter, which commits the edit, or with Esc, which
// drops it.
inline void TypeIntoCell(sheetwindow::SheetWindow& window, int category, int cellId, int number, const char* text,
                         Qt::Key end = Qt::Key_Return)
{
    QTest::keyClick(StartTypingIntoCell(window, category, cellId, number, text), end);
}

// The cell under the sheet's cursor.
inline const sheet::cmcCellObj& CursorCell(sheetwindow::SheetWindow& window)
{
    const sheetwindow::GridCell cursor = window.Sheet().Cursor();
    return window.Sheet().GetCell(cursor.col, cursor.row);
}

// The rows the sheet paints from now on.
class PaintedRows {
public:
    explicit PaintedRows(sheetwindow::SheetWindow& window)
    {
        window.SetCellDecorator(
            [this](sheetwindow::CellCanvas&, sheetwindow::GridCell cell, const sheetwindow::CellRect&) {
                rows_.insert(cell.row);
            });
    }

    // The rows painted since the last call, once the window has painted.
    std::set<int> Take()
    {
        QApplication::processEvents();
        std::set<int> rows;
        rows.swap(rows_);
        return rows;
    }

private:
    std::set<int> rows_;
};

// The menu's item under the submenu, both by their texts.
inline QAction* MenuItem(QMenu& menu, const char* submenu, const char* item)
{
    for (QAction* sub : menu.actions()) {
        if (sub->text() != QString::fromLatin1(submenu) || !sub->menu())
            continue;
        for (QAction* action : sub->menu()->actions()) {
            if (action->text() == QString::fromLatin1(item))
                return action;
        }
    }
    return nullptr;
}

// Triggers the menu item, answering the file dialog it opens with the file,
// or cancelling it when the path is empty.
inline void ChooseFileThrough(QAction& item, const std::filesystem::path& file)
{
    const testing_support::FileDialogAnswer answer(file);
    item.trigger();
    EXPECT_TRUE(answer.Answered()) << "a file dialog opened";
}

} // namespace settings_testing
