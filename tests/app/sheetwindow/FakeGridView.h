/*
 * Implements the grid view interface for sheet tests with no window behind it. The sheet works on
 * a real GridGeometry, which tests read directly, and measures text with a canvas whose sizes are
 * fixed, so expected widths can be worked out by hand. Drawing and painting calls do nothing,
 * while the editor text, the popup menu name and the number of invalidated cells are recorded in
 * public members.
 */
#pragma once

#include "app/sheetwindow/SheetGridView.h"

#include <string>

namespace sheetwindow_testing {

// A grid without a window: 800 x 400 pixels of client area, text 7 pixels
// a character and 13 high, an editor that remembers what it shows.
class FakeGridView final : public sheetwindow::SheetGridView {
public:
    FakeGridView() { geometry.SetClientSize(800, 400); }

    class Canvas final : public sheetwindow::CellCanvas {
    public:
        void SetFont(const core::FontSpec&) override {}
        sheetwindow::TextExtent MeasureLine(std::string_view text) override
        {
            return {7 * static_cast<int>(text.size()), 13};
        }
        void FillRect(const sheetwindow::CellRect&, core::ColorValue) override {}
        int TextOut(int x, int, std::string_view text, const sheetwindow::CellRect&, core::ColorValue) override
        {
            // Returns the x position just after the text, at the same 7 pixels a character as
            // MeasureLine: four characters drawn at 10 end at 38.
            return x + 7 * static_cast<int>(text.size());
        }
        void Polygon(std::span<const sheetwindow::CanvasPoint>, core::ColorValue, core::ColorValue, int) override {}
        void DrawMark(int, int, int) override {}
        int MarkSize() const override { return 12; }
        core::ColorValue Resolve(core::ColorValue colour) const override { return colour; }
    };

    sheetwindow::GridGeometry& Geometry() override { return geometry; }
    void GeometryChanged() override {}
    void InvalidateCell(sheetwindow::GridCell) override { ++invalidated; }
    void InvalidateAll() override {}
    void PaintPending() override {}
    sheetwindow::CellCanvas& MeasuringCanvas() override { return canvas; }
    bool HasFocus() const override { return true; }
    bool HasScrollBars() const override { return true; }
    void SetGridEnabled(bool) override {}
    void ShowEditor(const sheetwindow::EditorPlace& place) override
    {
        editorShown = true;
        editorText = place.text;
    }
    // Leaves editorText as it was, so EditorText still returns the last text after the editor has
    // closed.
    void HideEditor() override { editorShown = false; }
    bool EditorShown() const override { return editorShown; }
    std::string EditorText() const override { return editorText; }
    void FocusGrid() override {}
    void HideHost() override {}
    void PopupMenuAtMouse() override {}
    void OpenChooser(const cells::cmcCellCapsule&) override {}
    void LoadPopupMenu(const std::string& name) override { menu = name; }

    sheetwindow::GridGeometry geometry;
    Canvas canvas;
    bool editorShown = false;
    std::string editorText;
    std::string menu;
    int invalidated = 0;
};

} // namespace sheetwindow_testing
