/*
 * Sends a dial step's key code and turns the drawn dial to match. Step picks the code by source,
 * receiver and direction, then calls Turn, which changes the angle and requests a redraw, so
 * calling Turn alone moves the picture without sending a key.
 */
#include "app/tuner/TunerDial.h"

#include "app/core/ChangeFlags.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/KeyRepeat.h"
#include "app/panels/KnobMarkers.h"
#include "app/panels/OperationDispatch.h"

namespace tuner {

namespace {

// By source: the codes of MAIN down, MAIN up, SUB down, SUB up.
constexpr uint16_t DialCodes[4][2][2] = {
    {{panels::KeyMainDialDown, panels::KeyMainDialUp}, {panels::KeySubDialDown, panels::KeySubDialUp}},
    {{panels::KeyMainDialDownStep, panels::KeyMainDialUpStep}, {panels::KeySubDialDownStep, panels::KeySubDialUpStep}},
    {{panels::KeyMainDialDownWheel, panels::KeyMainDialUpWheel},
     {panels::KeySubDialDownWheel, panels::KeySubDialUpWheel}},
    {{panels::KeyMainDialDownStep, panels::KeyMainDialUpStep}, {panels::KeySubDialDownStep, panels::KeySubDialUpStep}},
};

} // namespace

void TunerDial::Step(int rx, bool up, bool press, int32_t source)
{
    // Tested before the table is indexed; an unknown source leaves the angle unchanged too.
    if (source < 0 || source >= static_cast<int32_t>(std::size(DialCodes)))
        return;
    // Index takes an rx other than 0 as SUB, which keeps r within the table.
    const std::size_t r = Index(rx);
    if (source == static_cast<int32_t>(DialSource::Press) && press)
        panels::StartDialRepeat(static_cast<int>(r), up);
    panels::InjectPanelKey(DialCodes[source][r][up ? 1 : 0], panels::ButtonLeft);
    Turn(rx, up);
}

void TunerDial::Turn(int rx, bool up)
{
    int32_t& angle = angle_[Index(rx)];
    angle = panels::TurnDialAngle(angle, up);
    core::SetRefreshFlag();
}

} // namespace tuner
