#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include <ostream>
#include <utility>

namespace testing_support {

// Records what a window repaints: the regions of the paint events that it
// and its children (those it has when the spy is made) receive, in the
// window's own coordinates.
class PaintSpy final : public QObject {
public:
    explicit PaintSpy(QWidget& window) : window_(window)
    {
        window.installEventFilter(this);
        for (QWidget* child : window.findChildren<QWidget*>())
            child->installEventFilter(this);
    }

    // Lets the window paint what waits to be painted; what it painted since
    // the last call.
    QRegion Painted()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        lastByWindow_ = std::exchange(byWindow_, QRegion());
        return std::exchange(painted_, QRegion());
    }

    // Of what the last call of Painted() returned, what the window itself
    // painted beneath its children.
    QRegion PaintedByWindow() const { return lastByWindow_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const auto* widget = static_cast<QWidget*>(watched);
            const QPoint offset = widget == &window_ ? QPoint() : widget->mapTo(&window_, QPoint());
            painted_ += static_cast<QPaintEvent*>(event)->region().translated(offset);
            if (widget == &window_)
                byWindow_ += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }

private:
    QWidget& window_;
    QRegion painted_;
    QRegion byWindow_;
    QRegion lastByWindow_;
};

} // namespace testing_support

// A region in a test's messages: its rectangles.
inline void PrintTo(const QRegion& region, std::ostream* out)
{
    *out << "{";
    for (const QRect& rect : region)
        *out << " " << rect.width() << "x" << rect.height() << "+" << rect.x() << "+" << rect.y();
    *out << " }";
}
