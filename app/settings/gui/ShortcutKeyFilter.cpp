/*
 * Watches windows for key presses and hands each one, as a virtual key with its shift and mouse
 * button state, to the shortcut dispatcher. Whether a window needs a powered link is stored on the
 * window itself as a property, so one filter serves windows of both sorts.
 */
#include "app/settings/gui/ShortcutKeyFilter.h"

#include "app/rxlogic/ControlBarState.h"
#include "app/settings/ShortcutDispatch.h"
#include "app/settings/gui/VirtualKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace settings {
namespace {

constexpr char WhilePoweredProperty[] = "dyxShortcutsWhilePowered";

} // namespace

ShortcutKeyFilter::ShortcutKeyFilter(const ShortcutList& list, QObject* parent)
    : QObject(parent)
    , list_(list)
{
}

void ShortcutKeyFilter::Watch(QWidget& window, When when)
{
    window.setProperty(WhilePoweredProperty, when == When::WhilePowered);
    window.installEventFilter(this);
}

bool ShortcutKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    if (watched->property(WhilePoweredProperty).toBool() && !rxlogic::ControlBar.LinkPowered)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    DispatchShortcutKey(list_, VirtualKeyOf(key), ShiftStateOf(key.modifiers(), QGuiApplication::mouseButtons()));
    // False lets the window handle the key too, whether or not a shortcut took it.
    return false;
}

} // namespace settings
