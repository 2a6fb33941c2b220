#pragma once

#include "app/panels/PanelDocking.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>

namespace panels {

// The window side of the component windows' docking: watches the four
// windows' presses, drags and focus, drags a window pressed on its title
// strip, hands every step of the drag to the docking rules and moves the
// window (and, for the tuner, the windows it drags along) where they say;
// raises a window's docked group when it is pressed or gains the focus.
class ComponentDock final : public QObject {
public:
    explicit ComponentDock(PanelDocking& docking);

    // Watches `window` as the component window `which`; nullptr forgets it.
    void SetWindow(DockedPanel which, QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Drag {
        bool active = false;
        DockedPanel window = core::TunerPanel;
        QPoint pressPoint;
        QPoint startCorner;
    };

    std::optional<DockedPanel> PanelOf(const QObject* watched) const;
    DockWindows Windows() const;
    void RaiseGroup(DockedPanel which);
    void Press(DockedPanel which, QPoint clientPoint, QPoint screenPoint);
    void DragTo(QPoint screenPoint);

    PanelDocking& docking_;
    std::array<QPointer<QWidget>, core::DockedPanelCount> windows_;
    Drag drag_;
};

} // namespace panels
