/*
 * A filter on the whole application answers tooltip events with the widget's own text and a fixed
 * display time.
 */
#include "app/widgets/HintHidePause.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace widgets {

void ShowHint(const QPoint& global, const QString& text, QWidget* widget)
{
    QToolTip::showText(global, text, widget, {}, HintHidePauseMs);
}

HintHidePause::HintHidePause()
{
    qApp->installEventFilter(this);
}

HintHidePause::~HintHidePause()
{
    qApp->removeEventFilter(this);
}

bool HintHidePause::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Left to the widget, which may make its hint itself.
    if (widget->toolTip().isEmpty())
        return false;
    ShowHint(static_cast<QHelpEvent*>(event)->globalPos(), widget->toolTip(), widget);
    // Stops the event here, or the widget would show its hint again with Qt's own duration.
    return true;
}

} // namespace widgets
