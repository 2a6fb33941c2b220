#pragma once

#include <cstdint>

namespace display {

// What the display's builders read from the panels and engines that keep
// state of their own: the meter panel's blink phase, the tone scan's step,
// the weather channel, the digital-call blinks, the centre meter, the dial,
// the AF-gain knob, the band scope's sweep, the multi-channel monitor's
// channels and the control bar's menu windows and requests. The panels and
// engines install their answers; until then the scan's pause, busy stop and
// tone step, the weather channel, the digital-call and pocket-beep blinks
// and the band scope are the engines' own, the centre meter is the polled
// reading, the AF-gain knob shows the gain in use, nothing else blinks, and
// the dial is at rest.
class LcdSources {
public:
    virtual ~LcdSources() = default;

    // The meter panel's 500-ms condition blink phase of the receiver is on.
    virtual bool ScanBlink(int /*rx*/) const { return false; }
    // The scan of the receiver pauses on a signal, or stopped on one.
    virtual bool IsScanPaused(int rx) const;
    virtual bool IsScanBusyStop(int rx) const;

    // The code or tone a running tone scan stands on: DTCS code numbers or
    // CTCSS tone numbers, as the name tables count them.
    struct ToneStep {
        bool dtcs = false;
        int32_t number = 0;
    };
    virtual ToneStep ToneScanStep(int rx) const;

    // The weather channel the alert occupies the receiver with: by default
    // the weather engine's.
    virtual int32_t WxChannel(int rx) const;

    virtual bool IsDigitalBlinkA() const;
    virtual bool IsDigitalBlinkB() const;
    // The blink phase that shows a triggered pocket beep.
    virtual bool PocketBeepBlink() const;

    // The centre meter, 0..255 with 128 centred: by default the reading
    // last polled from the receiver.
    virtual int32_t CentreMeter(int rx) const;
    // The tuner dial's angle, and the AF-gain level of the mode panel's
    // knob (0..255): by default the gain of the output in use.
    virtual int32_t DialAngle(int /*rx*/) const { return 0; }
    virtual int32_t AfGainLevel(int rx) const;

    // The multi-channel monitor: the bank it watches, the channel it parks
    // on, and per channel of the bank its state (0 idle, 1 grey, 2 light
    // grey, 3 red) and signal level; by default the monitor engine's.
    virtual int32_t McmBank() const;
    virtual int32_t McmSelectedChannel() const;
    virtual int32_t McmChannelState(int channel) const;
    virtual uint8_t McmLevel(int channel) const;

    // The band scope's running sweep, as the scope panel captured it.
    struct ScopeSweep {
        int32_t kind = 0;              // 0 stopped, 1 FREQ, 2 TIME
        bool paused = false;
        int32_t pitchHz = 0;           // sweep step
        int32_t spanHz = 0;            // centre to either edge
        int32_t spanIndex = 0;
        bool logging = false;
        int32_t saveBlink = 0;         // the save indicator's blink count-down
        bool pauseShown = false;       // the pause marker
        int32_t pauseCentreHz = 0;
        int32_t pauseReceiverHz = 0;
        int32_t limit = 0;             // -1, 0, 1 or 2 (too many points)
    };
    virtual ScopeSweep Scope() const;

    // The control bar's menu keys: whether the window a key opens is
    // visible, and the requests the keys made that still wait. A request
    // for the arrangement already in force is withdrawn when seen.
    virtual bool IsMenuWindowVisible(uint16_t /*key*/) const { return false; }
    static constexpr int32_t NoArrangementRequest = -1;
    virtual int32_t ArrangementRequest() const { return NoArrangementRequest; }
    virtual void ClearArrangementRequest() {}
    virtual bool IsSingleWatchRequested() const { return false; }
    virtual bool IsDiversityRequested() const { return false; }
};

// The sources in force: the installed ones, else the resting defaults.
LcdSources& Sources();

// nullptr restores the defaults.
void InstallLcdSources(LcdSources* sources);

} // namespace display
