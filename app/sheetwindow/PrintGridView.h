#pragma once

#include "app/sheetwindow/SheetGridView.h"

namespace sheetwindow {

// The grid of a sheet laid out for paper or a preview page: only its
// geometry and a canvas that measures at the page's resolution; nothing
// shows, takes the focus or edits.
class PrintGridView final : public SheetGridView {
public:
    explicit PrintGridView(CellCanvas& measuring) : measuring_(measuring) {}

    GridGeometry& Geometry() override { return geometry_; }
    void GeometryChanged() override {}
    void InvalidateCell(GridCell) override {}
    void InvalidateAll() override {}
    void PaintPending() override {}
    CellCanvas& MeasuringCanvas() override { return measuring_; }
    bool HasFocus() const override { return false; }
    bool HasScrollBars() const override { return false; }
    void SetGridEnabled(bool) override {}
    void ShowEditor(const EditorPlace&) override {}
    void HideEditor() override {}
    bool EditorShown() const override { return false; }
    std::string EditorText() const override { return ""; }
    void FocusGrid() override {}
    void HideHost() override {}
    void PopupMenuAtMouse() override {}
    void OpenChooser(const cells::cmcCellCapsule&) override {}
    void LoadPopupMenu(const std::string&) override {}

private:
    CellCanvas& measuring_;
    GridGeometry geometry_;
};

} // namespace sheetwindow
