#pragma once

#include "app/cells/cmcCellCapsule.h"
#include "app/core/FontSpec.h"
#include "app/sheetwindow/CellCanvas.h"
#include "app/sheetwindow/GridGeometry.h"

#include <string>

namespace sheetwindow {

// The placing of the in-place editor in the grid.
struct EditorPlace {
    CellRect rect;
    core::FontSpec font;
    std::string text;
    int selectionStart = 0;
    int selectionLength = 0;
};

// What a sheet needs of the grid that shows it, its editor and its window:
// the grid's geometry, repainting, the focus, the in-place editor and the
// window's pop-up behaviour. The Qt grid gives it; tests of the logic may
// give a fake.
class SheetGridView {
public:
    virtual ~SheetGridView() = default;

    virtual GridGeometry& Geometry() = 0;
    // Tells the grid that sizes, counts or the scrolled position changed.
    virtual void GeometryChanged() = 0;
    virtual void InvalidateCell(GridCell cell) = 0;
    virtual void InvalidateAll() = 0;
    // Paints what waits to be painted now (between repeated commands).
    virtual void PaintPending() = 0;
    virtual CellCanvas& MeasuringCanvas() = 0;
    virtual bool HasFocus() const = 0;
    virtual bool HasScrollBars() const = 0;
    virtual void SetGridEnabled(bool enabled) = 0;

    virtual void ShowEditor(const EditorPlace& place) = 0;
    virtual void HideEditor() = 0;
    virtual bool EditorShown() const = 0;
    virtual std::string EditorText() const = 0;
    // Hands the focus back to the grid (the editor then commits on losing
    // it, unless the commit is held off).
    virtual void FocusGrid() = 0;

    // The window a compact sheet lives in hides once a choice is made.
    virtual void HideHost() = 0;
    // Pops the pop-up menu up at the mouse.
    virtual void PopupMenuAtMouse() = 0;
    // The engine asked for a choice list (the capsule's list) or the
    // flag-bits dialog for the capsule's cell.
    virtual void OpenChooser(const cells::cmcCellCapsule& capsule) = 0;
    // Rebuilds the pop-up menu from the named definition ("" clears it).
    virtual void LoadPopupMenu(const std::string& name) = 0;
};

} // namespace sheetwindow
