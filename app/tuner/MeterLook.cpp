/*
 * Turns meter and receiver states into sprite names and into the list of segments to redraw. The
 * functions keep no state: the caller passes in the count already shown, and an empty name means
 * there is nothing to show.
 */
#include "app/tuner/MeterLook.h"

#include "app/tuner/MeterScanLayout.h"

#include <algorithm>

namespace tuner {

namespace {

const char* SetLetter(bool operated)
{
    return operated ? "S" : "M";
}

constexpr uint8_t CentreLow = 1;
constexpr uint8_t CentreHigh = 3;

} // namespace

std::string SegmentSprite(int segment, bool lit, bool operated)
{
    const std::string look = lit ? SetLetter(operated) : "NA";
    return "BLCD_MET_" + look + "METER" + std::to_string(SegmentFamily(segment));
}

std::vector<SegmentDraw> SegmentChanges(int count, int shown, bool force)
{
    count = std::clamp(count, 0, MeterSegmentCount);
    shown = std::clamp(shown, 0, MeterSegmentCount);
    std::vector<SegmentDraw> draws;
    // Forced with a count of 3, segments 4 to 28 are sent unlit, then shown = 0 makes the code
    // below send 1 to 3 lit, so each segment appears once.
    if (force) {
        for (int s = count + 1; s <= MeterSegmentCount; ++s)
            draws.push_back({s, false});
        shown = 0;
    }
    // Going from 5 to 3 gives 5 and 4 unlit; from 3 to 5 gives 4 and 5 lit; equal counts give
    // nothing.
    if (count < shown) {
        for (int s = shown; s > count; --s)
            draws.push_back({s, false});
    } else {
        for (int s = shown + 1; s <= count; ++s)
            draws.push_back({s, true});
    }
    return draws;
}

int SqlMarkerOffset(int segment)
{
    // Half of what the 15 px marker has over the segment: (15 - 9) / 2 = 3, (15 - 7) / 2 = 4, (15
    // - 5) / 2 = 5.
    if (segment > 22)
        return 3;
    return SegmentWidth(segment) == 7 ? 4 : 5;
}

std::string SqlMarkerSprite(bool operated)
{
    return operated ? "BFREQ_TS15_SEL" : "BFREQ_TS15";
}

std::string CentreCellSprite(int cell, uint8_t reading, bool operated)
{
    if (reading == 0)
        return {};
    const int lit = reading > CentreHigh ? CentreLow : reading;
    const std::string look = cell == lit ? SetLetter(operated) : "G";
    return "BLCD_MET_" + look + "CMETER" + std::to_string(cell);
}

std::string IndicatorSprite(const char* item, bool operated)
{
    return std::string("BLCD_MET_") + SetLetter(operated) + item;
}

std::string DiversitySprite(uint8_t diversity)
{
    if (diversity == 0)
        return {};
    return diversity == 2 ? "BLCD_MET_DIVER2" : "BLCD_MET_DIVER1";
}

} // namespace tuner
