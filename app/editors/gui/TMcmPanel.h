#pragma once

#include "app/display/LcdModel.h"
#include "app/editors/McmPanelDisp.h"
#include "app/editors/McmPanelLayout.h"

#include <QFont>
#include <QImage>
#include <QWidget>

#include <array>
#include <functional>

namespace editors {

QRect McmQRect(const McmRect& rect);

// The 5 x 5 cells of the monitor box, drawn into an image of their own: per
// cell the label, the name on two lines, the frequency and a 10-segment
// level bar on the colour of the channel's signal class, framed yellow while
// the channel is watched. Drawing a cell repaints only its rectangle. A
// press on a cell is reported with the cell and the mouse button; a press
// between cells is not.
class TMcmPanel final : public QWidget {
public:
    using CellPress = std::function<void(int cell, uint8_t button)>;

    TMcmPanel(CellPress onPress, QWidget* parent);

    void SetCell(int index, const display::mcmbox_box_tag& box);
    const McmPanelDisp& Cell(int index) const { return cells_[static_cast<std::size_t>(index)]; }
    const QImage& Bitmap() const { return bitmap_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void DrawCell(int index);

    CellPress onPress_;
    QFont font_;
    QImage bitmap_;
    std::array<McmPanelDisp, McmCellCount> cells_{};
};

} // namespace editors
