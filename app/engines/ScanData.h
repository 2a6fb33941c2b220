#pragma once

#include <cstdint>

namespace memory {
struct memchtable;
}

namespace engines {

// What the scans, the priority watch and the multi-channel monitor hand the
// receiver: a whole channel in one command, and the scan request that tells
// it to step, check or stop; and the scan statuses it reports back
// (RsGetScanStat), whose meaning is each engine's to say.
inline constexpr int ScanStatusOffPending = 0;
inline constexpr int ScanStatusNoSignal = 1;
inline constexpr int ScanStatusWorking = 2;
inline constexpr int ScanStatusSignal = 3;
inline constexpr int ScanStatusWorkingA = 4;
inline constexpr int ScanStatusWorkingB = 5;
inline constexpr int ScanStatusFound = 16;

// The receiver's own frequency and settings.
void SendVfoSettings(int rx);
// A memory channel's settings, with the receiver's own VSC; flag goes to
// the receiver with them.
void SendChannelScanData(int rx, const memory::memchtable& channel, int flag);

// The tone scan's request for a tone scan, the scan request otherwise.
void SendScanState(int rx);
// The scan request: its value follows the scan kind, the tuning step and
// the speed, or what the priority watch and the monitor need; mute and
// busy-hide reason 4 follow it.
void SendScanCommand(int rx);
// 1 while a tone scan runs neither paused nor held, else 0.
void SendToneScanCommand(int rx);

// A scan that starts ends the monitor (MONI).
void SwitchMonitorOff(int rx);

// Sets or clears a reason of the receiver's mute, busy-hide and S-meter-hide
// managers together.
void SetAllReasons(int rx, uint16_t reason, bool on);

// A weather-alert watch of the receiver that waits or checks gives way to
// the engine that starts.
void EndWxCheck(int rx);

// The mute, busy-hide and S-meter-hide reason that the end of a weather
// alert leaves set is released by the scan.
void ClearAfterAlertReason(int rx);

} // namespace engines
