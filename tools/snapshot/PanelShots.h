#pragma once

#include "app/display/LcdPainter.h"
#include "app/display/LcdSources.h"
#include "app/tuner/TunerDial.h"
#include "app/panels/KeyImage.h"

#include <QDir>
#include <QString>

#include <cstdint>

class QWidget;

namespace snapshot {

// A skinned panel shown for its shots: the display engine's painter with
// its keys bound while this lives, the display and key states cleared
// first and no key held. Shoot redraws everything and saves "<name>-<state>-<model>.png".
// The dial angles as the tuner turned them, the display's source while
// this lives.
class DialSources final : public display::LcdSources {
public:
    explicit DialSources(tuner::TunerDial& dial) : dial_(dial) { display::InstallLcdSources(this); }
    ~DialSources() override { display::InstallLcdSources(nullptr); }
    int32_t DialAngle(int rx) const override { return dial_.Angle(rx); }

private:
    tuner::TunerDial& dial_;
};

// A receiver on f in the mode, with the band's step index and the duplex.
void Tune(int rx, uint32_t f, int32_t mode, int32_t ts, int32_t dup);
// The same, with the receiver's AF gain and squelch.
void Tune(int rx, uint32_t f, int32_t mode, int32_t ts, int32_t dup, int32_t af, int32_t sql);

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
