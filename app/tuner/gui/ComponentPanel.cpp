/*
 * Holds the behaviour that skinned component panels share: docking, drawing key sprites and
 * selecting a receiver by a press on its display. A press gets to the selection in two ways: on a
 * control registered with WatchDisplayControl it comes through eventFilter, and on the window's
 * background through mousePressEvent, which compares the point with the DisplayBand. The derived
 * panel supplies DisplayReceiverOf, which tells the filter whose control was pressed.
 */
#include "app/tuner/gui/ComponentPanel.h"

#include "app/display/LcdEngine.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/OperationDispatch.h"
#include "app/panels/gui/ComponentDock.h"
#include "app/panels/gui/KeyImageLabel.h"
#include "app/panels/gui/SkinPictures.h"
#include "app/tuner/TunerKeys.h"
#include "app/tuner/gui/DisplayPress.h"

#include <QLabel>
#include <QMouseEvent>

namespace tuner {

ComponentPanel::ComponentPanel(const skin::ControlBarSheets& sheets, const core::RegistryHelper& registry,
                               std::string placementKey, core::DockedPanel which, DisplayBand band,
                               QWidget* parent)
    : SkinnedPanel(sheets, registry, std::move(placementKey), parent), which_(which), band_(band)
{
}

void ComponentPanel::DockWith(panels::ComponentDock& dock)
{
    dock.SetWindow(which_, this);
}

void ComponentPanel::DrawKeySprite(panels::KeyImage& image, uint32_t sprite)
{
    const display::lcdIF_panel_tag& panel = display::LcdCurrent.panel;
    // The cast is to a reference, so an image of another class throws std::bad_cast.
    dynamic_cast<panels::KeyImageLabel&>(image).ShowSprite(Sheets(), sprite, {panel.dvOpt != 0, panel.regionSet != 0});
}

void ComponentPanel::WatchDisplayControl(QWidget* control)
{
    control->installEventFilter(this);
}

void ComponentPanel::SetSprite(QLabel* image, const std::string& name)
{
    panels::SkinPictures::Show(*image, panels::SkinPictures::Bitmap(name));
}

void ComponentPanel::Shown()
{
    display::ForceLcdUpdate();
}

// A left press on the display's background selects the receiver whose half
// it is in.
void ComponentPanel::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() != Qt::LeftButton || at.y() < band_.top || at.y() > band_.bottom)
        return;
    // MAIN stops one pixel short of subLeft: with subLeft 322, x 321 is MAIN and x 322 is SUB.
    if (at.x() >= band_.mainLeft && at.x() < band_.subLeft)
        SelectReceiverAt(0, panels::ButtonLeft);
    else if (at.x() >= band_.subLeft && at.x() <= band_.subRight)
        SelectReceiverAt(1, panels::ButtonLeft);
}

// A press on any picture or text of a receiver's display selects it, with
// the button pressed.
bool ComponentPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested first, so the receiver is looked up for presses only. True is returned
    // even with SUB off, since SelectOnDisplayPress reports the press and not whether a receiver
    // was selected.
    if (event->type() == QEvent::MouseButtonPress && SelectOnDisplayPress(event, DisplayReceiverOf(watched)))
        return true;
    return SkinnedPanel::eventFilter(watched, event);
}

} // namespace tuner
