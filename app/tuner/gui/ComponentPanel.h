#pragma once

#include "app/display/KeySprites.h"
#include "app/display/LcdPainter.h"
#include "app/panels/KeyImage.h"
#include "app/core/DockedPanels.h"
#include "app/panels/gui/SkinnedPanel.h"

#include <string>

class QLabel;

namespace panels {
class ComponentDock;
}

namespace tuner {

// What the tuner and the meter panels share: a skinned component panel that
// paints the display engine's calls, draws its keys' sprites, redraws
// everything when shown, and lets a press on a receiver's part of the
// display select that receiver while SUB is switched on.
class ComponentPanel : public panels::SkinnedPanel,
                       public display::LcdPainter,
                       public display::KeySpriteDrawer,
                       public panels::KeyImageSource {
public:
    // Where a left press on the window's background selects a receiver:
    // between the rows top and bottom, MAIN from mainLeft, SUB from subLeft
    // to subRight (client pixels, inclusive).
    struct DisplayBand {
        int top, bottom, mainLeft, subLeft, subRight;
    };

    ComponentPanel(const skin::ControlBarSheets& sheets, const core::RegistryHelper& registry,
                   std::string placementKey, core::DockedPanel which, DisplayBand band, QWidget* parent);

    // Joins the component panels' docking.
    void DockWith(panels::ComponentDock& dock);

    // display::KeySpriteDrawer
    void DrawKeySprite(panels::KeyImage& image, uint32_t sprite) override;

protected:
    // The receiver whose display the control belongs to; -1 for none.
    virtual int DisplayReceiverOf(const QObject* control) const = 0;
    // Watches a control of the display for presses.
    void WatchDisplayControl(QWidget* control);

    static void SetSprite(QLabel* image, const std::string& name);

    void Shown() override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const core::DockedPanel which_;
    const DisplayBand band_;
};

} // namespace tuner
