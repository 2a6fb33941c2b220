#pragma once

#include <cstdint>

namespace rxlogic {

// The scan kinds of a receiver.
inline constexpr int ScanNone = 0;
inline constexpr int ScanProgram = 1;
inline constexpr int ScanAutoMw = 2;
inline constexpr int ScanMemory = 3;
inline constexpr int ScanTone = 4;

// The kinds of a running band-scope CSV log.
inline constexpr int ScopeNotLogging = 0;
inline constexpr int ScopeLogFreq = 1;
inline constexpr int ScopeLogTime = 2;

// The edges of a running program or auto memory-write scan.
struct ScanArea {
    bool allAreas = true;           // no edges: the scan runs over every band
    uint32_t lower = 0;
    uint32_t upper = 0;
};

// The states of the engines that the key layer and the heartbeat look at.
enum PrioStates : int {
    PrioOff = 0,
    PrioWatching = 1,    // on the VFO, waiting for the next check
    PrioChecking = 2,    // the receiver checks the priority channel
    PrioListening = 3,   // a signal was found on the priority channel
};

enum WxStates : int {
    WxOff = 0,
    WxWatching = 1,
    WxChecking = 2,      // the receiver looks for the alert tone
    WxAlertActive = 3,
};

enum McmStates : int {
    McmOff = 0,
    McmOneChannel = 1,   // parked on one channel
    McmScanning = 2,
};

// What the receiver logic asks of the engines that retune a receiver on
// their own (scans, priority watch, weather alert, multi-channel monitor,
// AFC, band scope) and of the digital-call indications. The program installs
// the engines' answers; until then every engine is idle and every request to
// one does nothing, which is what the defaults below give.
class EngineHooks {
public:
    virtual ~EngineHooks() = default;

    // Scan engine.
    virtual int ScanKind(int /*rx*/) const { return ScanNone; }
    virtual ScanArea ScanEdges(int /*rx*/) const { return {}; }
    // The dial turned while a scan runs: the scan goes that way from now on.
    virtual void SetScanDirection(int /*rx*/, bool /*down*/) {}
    // The dial step wrapped at an edge or skipped an excluded range.
    virtual void MarkScanJumped(int /*rx*/) {}
    // Stops any scan and a running priority check of the receiver.
    virtual void StopScan(int /*rx*/) {}

    // Priority watch: one of PrioStates.
    virtual int PrioState(int /*rx*/) const { return PrioOff; }
    // Starts the watch; whether it runs.
    virtual bool StartPrioWatch(int /*rx*/) { return false; }
    // The watch runs but has given the receiver back to the scan.
    virtual bool HasPrioYielded(int /*rx*/) const { return false; }
    virtual void StopPrioWatch(int /*rx*/) {}
    virtual bool IsPrioChannelShown(int /*rx*/) const { return false; }
    virtual bool PrioHoldsSavedVfo(int /*rx*/) const { return false; }
    virtual void ReturnPrioToVfo(int /*rx*/) {}
    virtual void SetPrioChannelView(int /*rx*/, bool /*on*/) {}

    // Weather alert: the watch's state, an alert active or the receiver
    // parked on the weather channel.
    virtual int WxState(int /*rx*/) const { return WxOff; }
    virtual bool IsWxBusy(int /*rx*/) const { return false; }
    virtual bool IsParkedOnWx(int /*rx*/) const { return false; }
    // The weather channel (1 to 10) the watch last tuned the receiver to.
    virtual int32_t WxChannel(int /*rx*/) const { return 0; }
    virtual void EndWxAlert(int /*rx*/) {}
    virtual void LeaveWxChannel(int /*rx*/) {}
    virtual void ParkOnWx(int /*rx*/) {}
    // Single watch stops an enabled watch of the receiver, dual watch lets it
    // start again.
    virtual void SuspendWxWatch(int /*rx*/, bool /*suspended*/) {}

    // Multi-channel monitor (MAIN only): one of McmStates.
    virtual int McmState() const { return McmOff; }
    // Scanning, but on hold while another engine has MAIN.
    virtual bool IsMcmHolding() const { return false; }
    virtual bool IsMcmForcingNbOff() const { return false; }
    virtual void StopMcm() {}
    // The monitor's level bars emptied.
    virtual void ClearMcmLevels() {}
    // Watches one channel of the current bank and tunes it.
    virtual void McmWatchChannel(int /*channel*/) {}
    // Whether a channel to scan was found.
    virtual bool StartMcmScan() { return false; }
    // From scanning back to watching the selected channel.
    virtual void McmBackToSingle() {}
    // The bank (0..9) and the selected channel (0..24) the monitor works on;
    // selecting another bank stops it and empties its level bars.
    virtual int McmBank() const { return 0; }
    virtual int McmChannel() const { return 0; }
    virtual void SelectMcm(int /*bank*/, int /*channel*/) {}
    // A channel's last reading: its signal class (0..3) and bar length (0..10).
    struct McmReading {
        int signalClass = 0;
        int bar = 0;
    };
    virtual McmReading McmChannelReading(int /*channel*/) const { return {}; }

    // AFC: back to the centre before a step, a new centre after a retune;
    // the centre kept around another engine's excursion (0 while AFC is off).
    virtual void ReleaseAfc(int /*rx*/) {}
    virtual void RecenterAfc(int /*rx*/) {}
    virtual uint32_t AfcCentre(int /*rx*/) const { return 0; }
    virtual void SetAfcCentre(uint32_t /*frequency*/, int /*rx*/) {}

    // The heartbeat's and the link status event's steps of the watches, and
    // the switches that power-on and power-off work.
    virtual void StepPrioWatch(int /*rx*/) {}
    virtual void StepWxAlert(int /*rx*/) {}
    virtual void StepAfc(int /*rx*/) {}
    virtual void StepMcm() {}
    virtual void SetAfcEnabled(int /*rx*/, bool /*on*/) {}
    virtual bool IsWxWatchEnabled(int /*rx*/) const { return false; }
    virtual void StartWxWatch(int /*rx*/) {}
    // Stops the watch and switches it off.
    virtual void StopWxWatch(int /*rx*/) {}

    // Band scope (MAIN): sweeping, and the kind of a running CSV log.
    virtual bool IsScopeSweeping() const { return false; }
    virtual int ScopeLogKind() const { return ScopeNotLogging; }

    // Digital-call indications of the MAIN receiver.
    // Ends a D-STAR call as at its talk end, standby beep included.
    virtual void EndDvCall() {}
    virtual void EndDvCallDisplay() {}
    virtual void EndP25Display() {}
    // Clears a receiver's triggered pocket beep and its arms.
    virtual void ClearPocketBeep(int /*rx*/) {}
};

// The hooks in force: the installed ones, else idle engines.
EngineHooks& Engines();

// nullptr restores the idle engines.
void InstallEngineHooks(EngineHooks* hooks);

} // namespace rxlogic
