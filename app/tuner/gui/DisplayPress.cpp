/*
 * Checks an event from a receiver's display and passes the press of a known button on to
 * SelectReceiverAt.
 */
#include "app/tuner/gui/DisplayPress.h"

#include "app/panels/gui/KeyImageLabel.h"
#include "app/tuner/TunerKeys.h"

#include <QMouseEvent>

namespace tuner {

bool SelectOnDisplayPress(const QEvent* event, int rx)
{
    if (event->type() != QEvent::MouseButtonPress || rx < 0)
        return false;
    const auto button = panels::KeyButtonOf(static_cast<const QMouseEvent*>(event)->button());
    if (!button)
        return false;
    // The result is dropped: with SUB off nothing is selected, yet the press counts as taken.
    SelectReceiverAt(rx, *button);
    return true;
}

} // namespace tuner
