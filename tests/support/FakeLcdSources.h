/*
 * Lets a test feed the display code by writing readings straight into public fields. Construction
 * installs the object as the display's sources; destruction passes null to the same call and does
 * not put back sources that were there before, so keep one alive at a time. The getters look at
 * the fields afresh on each call, so a change made by the test shows at the next reading.
 */
#pragma once

#include "app/display/LcdSources.h"

#include <set>

namespace testing_support {

// Display sources whose readings the test sets. Installed while it lives.
class FakeLcdSources final : public display::LcdSources {
public:
    FakeLcdSources() { display::InstallLcdSources(this); }
    ~FakeLcdSources() override { display::InstallLcdSources(nullptr); }

    // Here and in the other per-receiver getters rx indexes a two-element array unchecked, so it
    // must be 0 or 1.
    bool ScanBlink(int rx) const override { return scanBlink[rx]; }
    bool IsScanPaused(int rx) const override { return scanPaused[rx]; }
    bool IsScanBusyStop(int rx) const override { return busyStop[rx]; }
    ToneStep ToneScanStep(int rx) const override { return toneStep[rx]; }
    int32_t WxChannel(int rx) const override { return wxChannel[rx]; }
    bool IsDigitalBlinkA() const override { return blinkA; }
    bool IsDigitalBlinkB() const override { return blinkB; }
    bool PocketBeepBlink() const override { return pocketBlink; }
    int32_t CentreMeter(int rx) const override { return centre[rx]; }
    int32_t DialAngle(int rx) const override { return dialAngle[rx]; }
    int32_t AfGainLevel(int rx) const override { return afGain[rx]; }
    int32_t McmBank() const override { return mcmBank; }
    int32_t McmSelectedChannel() const override { return mcmSelected; }
    // The channel is an unchecked index into 25 entries, so it must lie between 0 and 24.
    int32_t McmChannelState(int channel) const override { return mcmStates[channel]; }
    uint8_t McmLevel(int channel) const override { return mcmLevels[channel]; }
    ScopeSweep Scope() const override { return scope; }
    bool IsMenuWindowVisible(uint16_t key) const override { return visibleWindows.count(key) != 0; }
    int32_t ArrangementRequest() const override { return arrangementRequest; }
    // Puts back the value the field starts with. A request set by the test therefore stays pending
    // until the display code clears it, and the test can check the field to see that it did.
    void ClearArrangementRequest() override { arrangementRequest = NoArrangementRequest; }
    bool IsSingleWatchRequested() const override { return singleWatchRequested; }
    bool IsDiversityRequested() const override { return diversityRequested; }

    bool scanBlink[2]{};
    bool scanPaused[2]{};
    bool busyStop[2]{};
    ToneStep toneStep[2]{};
    int32_t wxChannel[2]{};
    bool blinkA = false;
    bool blinkB = false;
    bool pocketBlink = false;
    // Starts at 128 for both receivers, not at zero like its neighbours.
    int32_t centre[2]{128, 128};
    int32_t dialAngle[2]{};
    int32_t afGain[2]{};
    int32_t mcmBank = 0;
    int32_t mcmSelected = 0;
    int32_t mcmStates[25]{};
    uint8_t mcmLevels[25]{};
    ScopeSweep scope;
    std::set<uint16_t> visibleWindows;
    int32_t arrangementRequest = NoArrangementRequest;
    bool singleWatchRequested = false;
    bool diversityRequested = false;
};

} // namespace testing_support
