#pragma once

#include "app/sheetwindow/PopupMenuDefinition.h"
#include "app/sheetwindow/SheetGridView.h"
#include "app/sheetwindow/cuiSheet.h"
#include "app/sheetwindow/gui/cuiFBitsR.h"
#include "app/sheetwindow/gui/cuiFlector.h"

#include <QFrame>
#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <memory>

class QLabel;
class QMenu;

namespace sheetwindow {

class cuiGrid;
class QtCellCanvas;
class SheetWindow;

// The in-place editor: one line, its keys first to the sheet.
class SheetEditor final : public QLineEdit {
public:
    SheetEditor(QWidget* parent, SheetWindow& window);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    SheetWindow& window_;
};

// The panels of a sheet on its parent: the title strip (when the
// definition has one) and the sheet panel with the grid, the in-place
// editor and the pop-up menu. It owns the sheet's logic and gives it the
// grid, the editor and the menu. A choice cell opens its list in a pop-up
// chooser beside the cell.
class SheetWindow final : public QWidget, public SheetGridView {
public:
    SheetWindow(QWidget* parent, std::unique_ptr<cuiSheet> sheet);
    ~SheetWindow() override;

    // Builds the sheet and shows its panels.
    void Build();
    cuiSheet& Sheet() { return *sheet_; }
    cuiGrid& Grid() { return *grid_; }
    SheetEditor* Editor() { return editor_; }
    QMenu& PopupMenu() { return *menu_; }
    QLabel* Title() { return title_; }
    // The choice list open from this sheet, if any.
    cuiFlector* Chooser() { return chooser_; }
    // The flag-bits dialog open from this sheet, if any.
    cuiFBitsR* FlagsDialog() { return flagsDialog_; }
    // Draws over a cell after the sheet has painted it.
    void SetCellDecorator(std::function<void(CellCanvas&, GridCell, const CellRect&)> decorator)
    {
        decorator_ = std::move(decorator);
    }
    // The width and height of a window that shows every cell.
    QSize OverflowSize() const;

    GridGeometry& Geometry() override;
    void GeometryChanged() override;
    void InvalidateCell(GridCell cell) override;
    void InvalidateAll() override;
    void PaintPending() override;
    CellCanvas& MeasuringCanvas() override;
    bool HasFocus() const override;
    bool HasScrollBars() const override;
    void SetGridEnabled(bool enabled) override;
    void ShowEditor(const EditorPlace& place) override;
    void HideEditor() override;
    bool EditorShown() const override;
    std::string EditorText() const override;
    void FocusGrid() override;
    void HideHost() override;
    void PopupMenuAtMouse() override;
    void OpenChooser(const cells::cmcCellCapsule& capsule) override;
    void LoadPopupMenu(const std::string& name) override;

private:
    void ConnectGrid();
    void BuildTitle();
    void CheckMenuItems();
    // The cursor cell's rectangle in screen coordinates.
    CellRect CursorCellOnScreen() const;
    void OpenFlagsDialog(const cells::cmcCellCapsule& capsule);
    // The sheet shows what the closed pop-up changed, and takes the keys again.
    void PopupClosed();

    std::unique_ptr<cuiSheet> sheet_;
    QLabel* title_ = nullptr;
    QFrame* titlePanel_ = nullptr;
    QFrame* sheetPanel_ = nullptr;
    cuiGrid* grid_ = nullptr;
    SheetEditor* editor_ = nullptr;
    QMenu* menu_ = nullptr;
    std::unique_ptr<PopupMenuDefinition> menuDefinition_;
    QPointer<cuiFlector> chooser_;
    QPointer<cuiFBitsR> flagsDialog_;
    std::unique_ptr<QtCellCanvas> measuring_;
    std::unique_ptr<QtCellCanvas> painting_;   // over the painter of the paint under way
    std::function<void(CellCanvas&, GridCell, const CellRect&)> decorator_;
};

} // namespace sheetwindow
