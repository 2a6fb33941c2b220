#pragma once

#include "app/sheetwindow/CellCanvas.h"

#include <QFont>
#include <QFontMetrics>

#include <optional>

class QPainter;

namespace sheetwindow {

// The sheet's canvas over a Qt painter; without a painter it only
// measures. The font of the last spec is kept, so that a run of cells in
// one font builds it once.
class QtCellCanvas final : public CellCanvas {
public:
    explicit QtCellCanvas(QPainter* painter);

    void SetFont(const core::FontSpec& font) override;
    TextExtent MeasureLine(std::string_view text) override;
    void FillRect(const CellRect& rect, core::ColorValue colour) override;
    int TextOut(int x, int y, std::string_view text, const CellRect& clip, core::ColorValue colour) override;
    void Polygon(std::span<const CanvasPoint> points, core::ColorValue fill, core::ColorValue outline,
                 int outlineWidth) override;
    void DrawMark(int image, int x, int y) override;
    int MarkSize() const override;
    core::ColorValue Resolve(core::ColorValue colour) const override;

private:
    QPainter* painter_;
    std::optional<core::FontSpec> spec_;
    QFont font_;
    QFontMetrics metrics_;
};

} // namespace sheetwindow
