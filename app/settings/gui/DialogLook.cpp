/*
 * Places a dialog from its stored position and reads that position back for storing.
 */
#include "app/settings/gui/DialogLook.h"

#include "app/rxlogic/FormDefaultPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace settings {

void PlaceDialog(QWidget& dialog, DialogPosition stored)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // The dialog's present size takes part in the placement, so it must be final before the call;
    // only the position is taken from the result.
    const core::WindowRect placed =
        rxlogic::PlaceFormDefault(rxlogic::FormKind::Other, {stored.left, stored.top, dialog.width(), dialog.height()},
                                  {area.left(), area.top(), area.width(), area.height()});
    dialog.move(placed.left, placed.top);
}

DialogPosition PositionOf(const QWidget& dialog)
{
    return {dialog.x(), dialog.y()};
}

} // namespace settings
