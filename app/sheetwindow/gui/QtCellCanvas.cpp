/*
 * Carries out the sheet's measuring and drawing with Qt. SetFont prepares the font and its
 * metrics, which MeasureLine and TextOut then use, so it has to come before them. Colours arrive
 * as ColorValue and are converted at each drawing call, while text is converted from ANSI. Calls
 * that change the painter's pen, brush or clip save and restore its state, so cells do not affect
 * one another.
 */
#include "app/sheetwindow/gui/QtCellCanvas.h"

#include "app/sheetwindow/gui/SheetPalette.h"
#include "app/widgets/AnsiText.h"

#include <QPainter>
#include <QPolygon>

namespace sheetwindow {
namespace {

constexpr int MarkPixels = 12;
constexpr core::ColorValue Black = 0x000000;
constexpr core::ColorValue White = 0xFFFFFF;
constexpr core::ColorValue ErrorRed = 0x0000FF;
constexpr core::ColorValue WarningYellow = 0x00D7FF;
constexpr int ErrorMark = 5;

// Leaves out the colour, which TextOut receives separately; cells differing only in text colour
// share one built font.
bool SameFont(const core::FontSpec& a, const core::FontSpec& b)
{
    return a.name == b.name && a.height == b.height && a.size == b.size && a.style == b.style;
}

} // namespace

// metrics_ is built from font_, so font_ must stay declared before it in the class.
QtCellCanvas::QtCellCanvas(QPainter* painter)
    : painter_(painter),
      metrics_(font_)
{
}

void QtCellCanvas::SetFont(const core::FontSpec& font)
{
    // On the first call spec_ is empty, so the font is built whatever the spec.
    if (!spec_ || !SameFont(*spec_, font)) {
        font_ = SheetFont(font);
        metrics_ = QFontMetrics(font_);
        if (painter_)
            painter_->setFont(font_);
    }
    spec_ = font;
}

TextExtent QtCellCanvas::MeasureLine(std::string_view text)
{
    return {metrics_.horizontalAdvance(widgets::FromAnsi(text)), metrics_.height()};
}

void QtCellCanvas::FillRect(const CellRect& rect, core::ColorValue colour)
{
    painter_->fillRect(rect.left, rect.top, rect.Width(), rect.Height(), SheetColour(colour));
}

// Returns the end of the full text, even where the clip cuts it off.
int QtCellCanvas::TextOut(int x, int y, std::string_view text, const CellRect& clip, core::ColorValue colour)
{
    const QString shown = widgets::FromAnsi(text);
    painter_->save();
    painter_->setClipRect(clip.left, clip.top, clip.Width(), clip.Height());
    painter_->setPen(SheetColour(colour));
    // Qt draws text from its baseline while y is the top of the line, hence the added ascent.
    painter_->drawText(x, y + metrics_.ascent(), shown);
    painter_->restore();
    return x + metrics_.horizontalAdvance(shown);
}

void QtCellCanvas::Polygon(std::span<const CanvasPoint> points, core::ColorValue fill, core::ColorValue outline,
                           int outlineWidth)
{
    QPolygon polygon;
    for (const CanvasPoint& point : points)
        polygon << QPoint(point.x, point.y);
    painter_->save();
    painter_->setPen(QPen(SheetColour(outline), outlineWidth));
    painter_->setBrush(SheetColour(fill));
    painter_->drawPolygon(polygon);
    painter_->restore();
}

// The error mark is a red disc with a white cross, the warning mark a
// yellow triangle with an exclamation mark.
void QtCellCanvas::DrawMark(int image, int x, int y)
{
    const int s = MarkPixels;
    painter_->save();
    painter_->setRenderHint(QPainter::Antialiasing);
    // Any other image number is drawn as the warning mark.
    if (image == ErrorMark) {
        painter_->setPen(Qt::NoPen);
        painter_->setBrush(SheetColour(ErrorRed));
        painter_->drawEllipse(x, y, s, s);
        painter_->setPen(QPen(SheetColour(White), 2));
        painter_->drawLine(x + 3, y + 3, x + s - 3, y + s - 3);
        painter_->drawLine(x + s - 3, y + 3, x + 3, y + s - 3);
    } else {
        painter_->setPen(SheetColour(Black));
        painter_->setBrush(SheetColour(WarningYellow));
        painter_->drawPolygon(QPolygon({QPoint(x + s / 2, y), QPoint(x + s, y + s), QPoint(x, y + s)}));
        // With 12 pixels the stroke runs from y + 3 to y + 7 and the dot sits at y + 10.
        painter_->drawLine(x + s / 2, y + 3, x + s / 2, y + s - 5);
        painter_->drawPoint(x + s / 2, y + s - 2);
    }
    painter_->restore();
}

// The same constant sizes DrawMark, so the room PaintMarks reserves fits the mark drawn.
int QtCellCanvas::MarkSize() const
{
    return MarkPixels;
}

core::ColorValue QtCellCanvas::Resolve(core::ColorValue colour) const
{
    return ResolveColour(colour);
}

} // namespace sheetwindow
