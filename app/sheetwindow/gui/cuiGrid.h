#pragma once

#include "app/sheetwindow/GridGeometry.h"
#include "app/sheetwindow/cuiSheet.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QColor>

#include <functional>

class QPainter;

namespace sheetwindow {

// The grid under every sheet: fixed columns and rows, scrolling by whole
// columns and rows, and painting only the cells that show, each through the
// draw-cell hook, so that a grid of thousands of rows scrolls and paints
// at the cost of one screen. Keys, the mouse, the focus and the start of an
// input-method composition go to hooks; while the mouse is dragged past an
// edge, a timer calls the timed-scroll hook instead of scrolling. The
// cursor moves by a click or a drag only when the select-cell hook allows
// it.
class cuiGrid final : public QAbstractScrollArea {
public:
    static constexpr int TimedScrollMs = 60;

    struct Hooks {
        // A paint of the grid starts on the painter; the cells follow.
        std::function<void(QPainter&)> paintStarted;
        std::function<void(QPainter&, GridCell, const CellRect&)> drawCell;
        std::function<void()> paintEnded;
        // The shift state is the mouse event's.
        std::function<bool(GridCell, ShiftState)> selectCell;
        std::function<bool(int key, ShiftState shift)> keyDown;
        std::function<void(int character)> keyPress;
        std::function<void(MouseButton, ShiftState, int x, int y)> mouseDown;
        std::function<void(MouseButton, ShiftState, int x, int y)> mouseUp;
        std::function<void(int x, int y)> mouseMove;
        std::function<void(int x, int y)> doubleClick;
        std::function<void()> focusGained;
        std::function<void()> focusLost;
        std::function<void()> compositionStart;
        std::function<void(unsigned directions)> timedScroll;
        std::function<void()> colWidthsChanged;
        // The keyboard's menu key.
        std::function<void()> menuKey;
    };

    explicit cuiGrid(QWidget* parent);

    GridGeometry& Geometry() { return geometry_; }
    const GridGeometry& Geometry() const { return geometry_; }
    Hooks& GetHooks() { return hooks_; }
    void SetBackground(const QColor& colour);
    void SetColSizing(bool on) { colSizing_ = on; }
    // After a change of sizes, counts or the scrolled position.
    void GeometryChanged();
    void InvalidateCell(GridCell cell);
    bool HasScrollBars() const;
    bool TimedScrollRunning() const { return scrollTimer_.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void SyncScrollBars();
    // Moves the cursor to the cell when the select-cell hook allows it.
    void TryMoveTo(GridCell cell, ShiftState shift);
    unsigned DirectionsPast(QPoint at) const;
    // The column whose right border is under x in the fixed rows, -1 none.
    int BorderAt(QPoint at) const;

    GridGeometry geometry_;
    Hooks hooks_;
    QBasicTimer scrollTimer_;
    QPoint dragAt_;
    bool dragging_ = false;
    bool composing_ = false;
    bool colSizing_ = false;
    bool syncing_ = false;
    int sizingCol_ = -1;
};

} // namespace sheetwindow
