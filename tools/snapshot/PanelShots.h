#pragma once

#include "app/display/LcdPainter.h"
#include "app/panels/KeyImage.h"

#include <QDir>
#include <QString>

class QWidget;

namespace snapshot {

// A skinned panel shown for its shots: the display engine's painter with
// its keys bound while this lives, the display and key states cleared
// first and no key held. Shoot redraws everything and saves "<name>-<state>-<model>.png".
class PanelShots {
public:
    PanelShots(QWidget& window, display::LcdPainter& painter, const panels::KeyImageSource& keys, const QDir& folder,
               QString name, bool dual);
    ~PanelShots();

    void Shoot(const char* state) const;

private:
    QWidget& window_;
    const QDir& folder_;
    const QString name_;
    const QString model_;
};

} // namespace snapshot
