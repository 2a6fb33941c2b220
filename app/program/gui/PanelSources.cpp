/*
 * Answers the panels' display questions by passing them on: the blink phase and dial angle come
 * from the tuner's objects, everything else from the menu's own sources. Nothing is stored between
 * calls, so each answer is the current one.
 */
#include "app/program/gui/PanelSources.h"

#include "app/tuner/ScanBlink.h"
#include "app/tuner/TunerDial.h"

namespace program {

PanelSources::PanelSources(display::LcdSources& menu, const tuner::TunerDial& dial, const tuner::ScanBlink& blink)
    : menu_(menu), dial_(dial), blink_(blink)
{
}

bool PanelSources::ScanBlink(int rx) const
{
    return blink_.Phase(rx);
}

int32_t PanelSources::DialAngle(int rx) const
{
    return dial_.Angle(rx);
}

bool PanelSources::IsMenuWindowVisible(uint16_t key) const
{
    return menu_.IsMenuWindowVisible(key);
}

int32_t PanelSources::ArrangementRequest() const
{
    return menu_.ArrangementRequest();
}

// Clears the request in the same source that ArrangementRequest reads.
void PanelSources::ClearArrangementRequest()
{
    menu_.ClearArrangementRequest();
}

bool PanelSources::IsSingleWatchRequested() const
{
    return menu_.IsSingleWatchRequested();
}

bool PanelSources::IsDiversityRequested() const
{
    return menu_.IsDiversityRequested();
}

} // namespace program
