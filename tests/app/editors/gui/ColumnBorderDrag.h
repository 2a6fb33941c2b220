/*
 * Imitates a column resize by sending a left-button press, move and release directly to the grid's
 * viewport.
 */
#pragma once

#include "app/sheetwindow/gui/SheetWindow.h"
#include "app/sheetwindow/gui/cuiGrid.h"

#include <QApplication>
#include <QMouseEvent>

namespace editors_testing {

inline void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    // Delivered synchronously, so the grid has handled the event on return and its widths can be
    // checked at once.
    QApplication::sendEvent(target, &event);
}

// The user drags the right border of the column in the heading rows by the
// given pixels.
inline void DragColumnBorder(sheetwindow::SheetWindow& sheet, int col, int by)
{
    QWidget* viewport = sheet.Grid().viewport();
    const sheetwindow::CellRect rect = sheet.Grid().Geometry().CellRectOf({col, 0});
    const QPoint from{rect.right, (rect.top + rect.bottom) / 2};
    const QPoint to{rect.right + by, from.y()};
    SendMouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // A move has no button of its own; the drag shows only in the held buttons.
    SendMouse(viewport, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

} // namespace editors_testing
