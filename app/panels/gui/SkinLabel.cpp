#include "app/panels/gui/SkinLabel.h"

#include <QPainter>
#include <QStyle>

namespace panels {

SkinLabel::SkinLabel(QWidget* parent)
    : QLabel(parent)
{
}

// Enabled, the label paints itself; disabled, it paints its picture or its
// text as it does enabled, in place of the label's greyed look.
void SkinLabel::paintEvent(QPaintEvent* event)
{
    if (isEnabled()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect();
    const int alignment = static_cast<int>(QStyle::visualAlignment(layoutDirection(), this->alignment()));
    const QPixmap picture = pixmap();
    if (!picture.isNull()) {
        style()->drawItemPixmap(&painter, area, alignment, hasScaledContents() ? picture.scaled(area.size()) : picture);
        return;
    }
    QPalette colours = palette();
    colours.setCurrentColorGroup(QPalette::Active);
    style()->drawItemText(&painter, area, alignment, colours, true, text(), foregroundRole());
}

} // namespace panels
