/*
 * Draws the strip's text into an off-screen image when a new frame arrives, and copies from that
 * image when Qt asks for a repaint. Update passes the frame to disp_, restarts the scroll when the
 * step is 0, redraws the image and schedules the repaint. The painting itself therefore needs no
 * state but bitmap_.
 */
#include "app/editors/gui/TMcmInfoPanel.h"

#include "app/editors/gui/TMcmPanel.h"
#include "app/sheetwindow/gui/SheetPalette.h"
#include "app/widgets/AnsiText.h"
#include "app/widgets/DialogFont.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace editors {

TMcmInfoPanel::TMcmInfoPanel(QWidget* parent)
    : QWidget(parent), font_(widgets::DialogFont(11, 12)), bitmap_(McmInfoWidth, McmInfoHeight, QImage::Format_RGB32)
{
    setFixedSize(McmInfoWidth, McmInfoHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPainter painter(&bitmap_);
    // A new QImage holds undefined pixels. The panel edge, two pixels wide, and the fill inside it
    // together set all of them, which the opaque-paint attribute relies on.
    qDrawWinPanel(&painter, bitmap_.rect(), palette(), true, nullptr);
    painter.fillRect(bitmap_.rect().adjusted(2, 2, -2, -2), Qt::black);
}

void TMcmInfoPanel::Update(const McmInfoFrame& frame)
{
    disp_.Update(frame.info, frame.message, frame.scroll, frame.step);
    // The restart has to come before Draw, which asks scroll_ for the position of this very step.
    if (frame.step == 0)
        scroll_.Restart();
    Draw();
    update(McmQRect(McmInfoArea));
}

// The text is drawn on a wide work image at McmInfoTextX, so that the blank
// before it is the gap a scrolling line leaves behind it; the strip shows a
// window of it.
void TMcmInfoPanel::Draw()
{
    const QString text = widgets::FromAnsi(disp_.HasMessage() ? disp_.message : disp_.Line());
    QImage work(McmInfoWorkWidth, McmInfoHeight, QImage::Format_RGB32);
    work.fill(Qt::black);
    QPainter workPainter(&work);
    workPainter.setFont(font_);
    workPainter.setPen(sheetwindow::SheetColour(static_cast<core::ColorValue>(disp_.colour)));
    workPainter.drawText(McmInfoTextX, workPainter.fontMetrics().ascent(), text);
    workPainter.end();

    // Measured with the font the text was drawn in; the width both centres a message and tells the
    // scroll how far the line reaches.
    const int width = QFontMetrics(font_).horizontalAdvance(text);
    const QRect area = McmQRect(McmInfoArea);
    QPainter painter(&bitmap_);
    painter.fillRect(area, Qt::black);
    // Keeps a text wider than the strip from painting over the panel's edge.
    painter.setClipRect(area);
    if (disp_.HasMessage()) {
        painter.drawImage(McmMessageLeft(width), McmInfoTop, work, McmInfoTextX, 0, width, McmInfoLineHeight);
    } else {
        const int source = scroll_.SourceX(disp_.step, width, disp_.scroll);
        painter.drawImage(McmInfoTop, McmInfoTop, work, source, 0, McmInfoView, McmInfoLineHeight);
    }
}

void TMcmInfoPanel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), bitmap_, event->rect());
}

void TMcmInfoPanel::mousePressEvent(QMouseEvent* event)
{
    // An accepted press stops here; an ignored one would go on to the parent widget.
    event->accept();
}

} // namespace editors
