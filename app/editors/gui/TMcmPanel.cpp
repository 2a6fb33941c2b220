/*
 * Keeps a picture of the channel cells in an off-screen image and turns mouse presses into cell
 * numbers. SetCell stores the new contents, redraws that one cell in the image and asks Qt to
 * repaint its rectangle; paintEvent then copies only the exposed part. The geometry comes from the
 * Mcm layout functions for drawing and for hit-testing alike, so the two agree on where a cell
 * lies.
 */
#include "app/editors/gui/TMcmPanel.h"

#include "app/panels/gui/KeyImageLabel.h"
#include "app/sheetwindow/gui/SheetPalette.h"
#include "app/widgets/AnsiText.h"
#include "app/widgets/DialogFont.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace editors {
namespace {

const QColor SegmentLit(0x72, 0x81, 0xFF);
constexpr int SelectionFrame = 3;

// The watched channel's frame along the inside of its cell.
void DrawSelectionFrame(QPainter& painter, const QRect& cell)
{
    const int width = cell.width();
    const int height = cell.height();
    painter.fillRect(cell.x(), cell.y(), width, SelectionFrame, Qt::yellow);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. For a cell with y 0 and
    // height 60, bottom() is 59 and the strip starts at 57, covering rows 57 to 59.
    painter.fillRect(cell.x(), cell.bottom() - SelectionFrame + 1, width, SelectionFrame, Qt::yellow);
    painter.fillRect(cell.x(), cell.y(), SelectionFrame, height, Qt::yellow);
    painter.fillRect(cell.right() - SelectionFrame + 1, cell.y(), SelectionFrame, height, Qt::yellow);
}

} // namespace

// Right and bottom of an McmRect lie just outside it, whereas QRect wants a width and a height.
// Left 10 and right 60 give a width of 50, and the QRect's own right() is then 59.
QRect McmQRect(const McmRect& rect)
{
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

TMcmPanel::TMcmPanel(CellPress onPress, QWidget* parent)
    : QWidget(parent), onPress_(std::move(onPress)), font_(widgets::DialogFont(13, 15)),
      bitmap_(McmPanelSize, McmPanelSize, QImage::Format_RGB32)
{
    setFixedSize(McmPanelSize, McmPanelSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPainter painter(&bitmap_);
    qDrawWinPanel(&painter, bitmap_.rect(), palette(), true, nullptr);
    painter.fillRect(bitmap_.rect().adjusted(2, 2, -2, -2), Qt::white);
}

// The index must be from 0 to McmCellCount - 1, as it is not checked here. Set is given a way to
// measure text in the very font DrawCell uses, so widths worked out there hold on the screen.
void TMcmPanel::SetCell(int index, const display::mcmbox_box_tag& box)
{
    const QFontMetrics metrics(font_);
    cells_[static_cast<std::size_t>(index)].Set(
        box, [&metrics](std::string_view text) { return metrics.horizontalAdvance(widgets::FromAnsi(text)); });
    DrawCell(index);
    update(McmQRect(McmCellRect(index)));
}

void TMcmPanel::DrawCell(int index)
{
    const McmPanelDisp& cell = cells_[static_cast<std::size_t>(index)];
    const McmRect rect = McmCellRect(index);
    const McmCellTextPlaces text = McmCellText(rect);
    QPainter painter(&bitmap_);
    painter.setFont(font_);
    painter.setPen(Qt::white);
    painter.fillRect(McmQRect(rect), sheetwindow::SheetColour(static_cast<core::ColorValue>(cell.colour)));
    // The layout gives the top of each text line, but drawText wants the baseline, so the ascent
    // is added to each y.
    const int ascent = painter.fontMetrics().ascent();
    painter.drawText(text.x, text.labelY + ascent, widgets::FromAnsi(cell.label));
    painter.drawText(text.x, text.name1Y + ascent, widgets::FromAnsi(cell.name1));
    painter.drawText(text.x, text.name2Y + ascent, widgets::FromAnsi(cell.name2));
    if (!cell.empty) {
        const int baseline = text.frequencyY + ascent;
        // Each character has its own fixed offset, which keeps the digits in columns whatever
        // their widths. The loop ends at the shorter of the two, so a short text leaves the
        // remaining places blank.
        for (std::size_t i = 0; i < McmFrequencyOffsets.size() && i < cell.frequency.size(); ++i)
            painter.drawText(text.x + McmFrequencyOffsets[i], baseline, QString(QChar(cell.frequency[i])));
    }
    for (int j = 0; j < McmLevelSegments; ++j) {
        const QRect segment = McmQRect(McmLevelSegment(rect, j));
        painter.fillRect(segment, Qt::black);
        // The one-pixel margin leaves a black outline around the segment. With level 4, segments 0
        // to 3 are lit and the rest stay black.
        painter.fillRect(segment.adjusted(1, 1, -1, -1), j < cell.level ? SegmentLit : QColor(Qt::black));
    }
    // Drawn last, so that neither the background nor the texts cover the frame.
    if (cell.selected)
        DrawSelectionFrame(painter, McmQRect(rect));
}

void TMcmPanel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), bitmap_, event->rect());
}

void TMcmPanel::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const int cell = McmCellAt(at.x(), at.y());
    const std::optional<uint8_t> button = panels::KeyButtonOf(event->button());
    // McmCellAt gives a negative number between cells, and KeyButtonOf gives nothing for a button
    // it does not map; either one drops the press.
    if (cell >= 0 && button)
        onPress_(cell, *button);
}

} // namespace editors
