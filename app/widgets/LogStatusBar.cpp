/*
 * Paints a three-panel bar from the state last given to Show, which only stores it and schedules a
 * repaint. Panel widths are worked out anew at each paint, so a stretching name panel follows the
 * widget's size, and FitText shortens both texts to the panels of that moment.
 */
#include "app/widgets/LogStatusBar.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace widgets {
namespace {

const QColor kLoggingGreen(2, 200, 121);
constexpr int kTextMargin = 2;

} // namespace

LogStatusBar::LogStatusBar(QWidget* parent, int nameWidth, int secondWidth)
    : QWidget(parent)
    , nameWidth_(nameWidth)
    , secondWidth_(secondWidth)
{
    // With widths 150 and 60 the bar is fixed at 40 + 150 + 60 = 250 pixels; with name width 0 it
    // can grow from 200.
    if (nameWidth_ > 0)
        setFixedWidth(IndicatorWidth + nameWidth_ + secondWidth_);
    else
        setMinimumWidth(IndicatorWidth + LeastNameWidth + secondWidth_);
}

void LogStatusBar::Show(bool logging, const QString& nameText, const QString& secondText)
{
    logging_ = logging;
    name_ = nameText;
    second_ = secondText;
    update();
}

int LogStatusBar::NameWidth() const
{
    // A bar 300 wide with a second panel of 60 leaves the name 200.
    return nameWidth_ > 0 ? nameWidth_ : std::max(LeastNameWidth, width() - IndicatorWidth - secondWidth_);
}

QString LogStatusBar::FitText(const QFontMetrics& metrics, const QString& text, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const QString ellipsis = QStringLiteral("...");
    // For width 50 and dots 9 wide, the text is cut to 41 or less. If the dots alone are too wide,
    // room is negative and the loop ends on the empty text, leaving just the dots.
    const int room = width - metrics.horizontalAdvance(ellipsis);
    QString cut = text;
    while (!cut.isEmpty() && metrics.horizontalAdvance(cut) > room)
        cut.chop(1);
    return cut + ellipsis;
}

void LogStatusBar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const int nameWidth = NameWidth();
    const QRect panels[] = {
        {0, 0, IndicatorWidth, height()},
        {IndicatorWidth, 0, nameWidth, height()},
        {IndicatorWidth + nameWidth, 0, secondWidth_, height()},
    };
    for (const QRect& panel : panels) {
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.rect = panel;
        frame.state |= QStyle::State_Sunken;
        frame.lineWidth = 1;
        style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
    }
    // One pixel in on each side, so that the fill does not cover the frame drawn before it.
    const QRect indicator = panels[0].adjusted(1, 1, -1, -1);
    painter.fillRect(indicator, logging_ ? kLoggingGreen : palette().color(QPalette::Button));
    if (logging_) {
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(Qt::white);
        painter.drawText(indicator, Qt::AlignCenter, QStringLiteral("Log"));
        // Back to the plain font, the one the metrics below measure with; bold text could overrun
        // its panel.
        painter.setFont(font());
    }
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    for (int i = 1; i < 3; ++i) {
        const QRect inside = panels[i].adjusted(kTextMargin, 1, -kTextMargin, -1);
        painter.drawText(inside, Qt::AlignLeft | Qt::AlignVCenter,
                         FitText(metrics, i == 1 ? name_ : second_, inside.width()));
    }
}

} // namespace widgets
