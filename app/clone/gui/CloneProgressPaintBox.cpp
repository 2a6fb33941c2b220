/*
 * Draws the progress bar from the segments that ProgressSegments works out for the current width
 * and filled count.
 */
#include "app/clone/gui/CloneProgressPaintBox.h"

#include "app/clonetransfer/CloneProgressBar.h"

#include <QPainter>

namespace cloning {

CloneProgressPaintBox::CloneProgressPaintBox(QWidget* parent)
    : QWidget(parent)
{
}

void CloneProgressPaintBox::SetFilled(int filledSegments)
{
    filled_ = filledSegments;
    // Paints at once, where update() would wait for the event loop, which a running job may keep
    // busy.
    repaint();
}

void CloneProgressPaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor window = palette().color(QPalette::Window);
    const QColor highlight = palette().color(QPalette::Highlight);
    painter.fillRect(rect(), window);
    for (const clonetransfer::ProgressSegment& segment : clonetransfer::ProgressSegments(width(), filled_))
        painter.fillRect(segment.left, 0, segment.width, height(), segment.highlighted ? highlight : window);
}

} // namespace cloning
