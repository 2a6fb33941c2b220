#pragma once

#include "app/display/LcdSources.h"

namespace tuner {
class ScanBlink;
class TunerDial;
}

namespace program {

// The display's sources while the panels live: the tuner dials' angles and
// the meter panel's condition blink from the panels, the menu windows and
// the keys' requests from the control bar's menu, the rest the defaults.
class PanelSources final : public display::LcdSources {
public:
    PanelSources(display::LcdSources& menu, const tuner::TunerDial& dial, const tuner::ScanBlink& blink);

    bool ScanBlink(int rx) const override;
    int32_t DialAngle(int rx) const override;

    bool IsMenuWindowVisible(uint16_t key) const override;
    int32_t ArrangementRequest() const override;
    void ClearArrangementRequest() override;
    bool IsSingleWatchRequested() const override;
    bool IsDiversityRequested() const override;

private:
    display::LcdSources& menu_;
    const tuner::TunerDial& dial_;
    const tuner::ScanBlink& blink_;
};

} // namespace program
