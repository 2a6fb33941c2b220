/*
 * Draws the plot in layers: a cached scale bitmap, then the bars or the level history over a copy
 * of it, then the pause marker. Render builds that whole image, and both Refresh and paintEvent
 * start from it. Refresh compares it with painted_, the copy of what the screen shows, and asks Qt
 * to repaint only the columns that differ. paintEvent then brings the screen and painted_ up to
 * date together, which keeps the next comparison true.
 */
#include "app/scope/gui/ScopePlotBox.h"

#include "app/core/Ram.h"
#include "app/panels/gui/RegionPaint.h"
#include "app/widgets/HintHidePause.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QToolTip>

#include <vector>

namespace scope {

QColor BgrColour(uint32_t bgr)
{
    // Red sits in the low byte: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

namespace {

void DrawLine(QImage& image, const PlotLine& line)
{
    if (!line.dotted) {
        QPainter painter(&image);
        painter.setPen(BgrColour(line.colour));
        painter.drawLine(line.x0, line.y0, line.x1, line.y1);
        return;
    }
    const QRgb rgb = BgrColour(line.colour).rgb();
    // A dotted line is taken as horizontal: y1 is not read, and every second pixel is set, so x0 =
    // 0 and x1 = 5 light 0, 2 and 4.
    for (int32_t x = line.x0; x <= line.x1; x += 2) {
        // QPainter clips by itself, but setPixel needs a position inside the image.
        if (image.rect().contains(x, line.y0))
            image.setPixel(x, line.y0, rgb);
    }
}

void DrawBars(QImage& image, const std::vector<PlotBar>& bars, int32_t height)
{
    QPainter painter(&image);
    const QColor colour = BgrColour(PlotBarColour);
    // Each bar runs from its top down to the lower edge: top 50 in a height of 62 fills 12 rows.
    for (const PlotBar& bar : bars)
        painter.fillRect(bar.left, bar.top, bar.width, height - bar.top, colour);
}

void DrawHistory(QImage& image, const PlotArea& area)
{
    // Only widths that have a history track get bars; with another width the scale stays bare.
    const std::optional<size_t> track = HistoryTrackOf(area.width);
    if (!track)
        return;
    const std::vector<uint8_t> columns =
        HistoryColumns(core::Ram.LevelHistory[*track], core::Ram.LevelHistoryPos[*track], area.width);
    std::vector<PlotBar> bars;
    for (int32_t x = 0; x < area.width; ++x)
        bars.push_back({x, LevelTop(columns[static_cast<std::size_t>(x)], area.height), 1});
    DrawBars(image, bars, area.height);
}

// The columns in which two plots of one size differ, as full-height strips.
QRegion ChangedColumns(const QImage& before, const QImage& after)
{
    // Both images must have the same size and 32-bit pixels. Refresh checks the size first, and
    // Render draws in RGB32.
    std::vector<bool> changed(static_cast<std::size_t>(after.width()), false);
    for (int y = 0; y < after.height(); ++y) {
        const auto* old = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* now = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        for (int x = 0; x < after.width(); ++x) {
            if (old[x] != now[x])
                changed[static_cast<std::size_t>(x)] = true;
        }
    }
    QRegion columns;
    // Neighbouring changed columns join into one strip: changes at 3, 4, 5 and 9 give a strip 3
    // wide at 3 and one 1 wide at 9.
    for (int x = 0; x < after.width();) {
        if (!changed[static_cast<std::size_t>(x)]) {
            ++x;
            continue;
        }
        const int left = x;
        while (x < after.width() && changed[static_cast<std::size_t>(x)])
            ++x;
        columns += QRect(left, 0, x - left, after.height());
    }
    return columns;
}

} // namespace

ScopePlotBox::ScopePlotBox(Handlers handlers, QWidget* parent) : QWidget(parent), handlers_(std::move(handlers))
{
    // Without tracking, Qt sends move events only while a button is held, and the hint could not
    // follow the cursor.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScopePlotBox::SetGridGap(int32_t gap)
{
    gridGap_ = gap;
    update();
}

PlotArea ScopePlotBox::Area() const
{
    return {width(), height(), gridGap_};
}

void ScopePlotBox::UpdateScale()
{
    const ScopeCapture& capture = ScopePanelState;
    // The geometry's points are read once, into the key, and the drawing below uses that same
    // value, so the bitmap always matches its key.
    const ScaleKey key{capture.kind,    capture.state, capture.points,       CurrentGeometry().points,
                       capture.pitchHz, capture.barWidth, capture.limit,     capture.startCounter,
                       capture.index,   capture.minutes,  width(),           height(),
                       gridGap_};
    if (scaleDrawn_ && key == scaleKey_)
        return;
    scaleKey_ = key;
    scaleDrawn_ = true;
    scale_ = QImage(size(), QImage::Format_RGB32);
    scale_.fill(Qt::black);
    for (const PlotLine& line : ScopeScaleLines(capture, key.geometryPoints, Area()))
        DrawLine(scale_, line);
}

QImage ScopePlotBox::Render()
{
    UpdateScale();
    // QImage shares its pixels until one copy is written, so drawing on plot leaves scale_ bare
    // for the next call.
    QImage plot = scale_;
    const ScopeCapture& capture = ScopePanelState;
    if (capture.state == 0)
        return plot;
    const PlotArea area = Area();
    if (capture.kind == ScopeModeTime) {
        DrawHistory(plot, area);
        return plot;
    }
    DrawBars(plot, SweepBars(capture, area), area.height);
    if (const auto x = PauseMarkerX(GetScopePauseMark(), capture.pitchHz, capture.barWidth, area.width)) {
        for (const PlotLine& line : PauseMarkerLines(*x, area.height))
            DrawLine(plot, line);
    }
    return plot;
}

void ScopePlotBox::Refresh()
{
    // Shown again, it paints whole.
    if (!isVisible())
        return;
    // The column comparison needs equal sizes; before the first paint or after a resize the whole
    // plot is repainted instead.
    if (painted_.size() != size()) {
        update();
        return;
    }
    const QRegion changed = ChangedColumns(painted_, Render());
    if (!changed.isEmpty())
        update(changed);
}

// What the paint draws is kept as what the screen shows, so that a refresh
// finds every column that differs from it.
void ScopePlotBox::paintEvent(QPaintEvent* event)
{
    const QImage plot = Render();
    if (painted_.size() != plot.size())
        painted_ = plot;
    // Only the painted region is copied. Outside it the new plot may already differ from the
    // screen, and storing that would make the next Refresh miss those columns.
    QPainter onScreen(&painted_);
    panels::DrawImageInRegion(onScreen, plot, event->region());
    QPainter painter(this);
    panels::DrawImageInRegion(painter, plot, event->region());
}

void ScopePlotBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget that took the press even when the cursor has left it, so
    // the position is checked.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && handlers_.click)
        handlers_.click(event->position().toPoint().x());
}

// A hint on show follows the cursor.
void ScopePlotBox::mouseMoveEvent(QMouseEvent* event)
{
    if (QToolTip::isVisible())
        ShowHint(event->position().toPoint(), event->globalPosition().toPoint());
}

bool ScopePlotBox::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        ShowHint(help->pos(), help->globalPos());
        return true;
    }
    return QWidget::event(event);
}

void ScopePlotBox::ShowHint(QPoint position, QPoint global)
{
    hint_ = handlers_.hint ? handlers_.hint(position.x()) : std::string();
    if (hint_.empty())
        QToolTip::hideText();
    else
        widgets::ShowHint(global, QString::fromStdString(hint_), this);
}

} // namespace scope
