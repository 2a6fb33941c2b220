#pragma once

#include "app/core/TimerService.h"

namespace engines {

// The scans of a receiver: the program scan between an edge pair or over
// every band, the auto memory-write scan that also writes every busy
// frequency into a memory bank, the memory scan over memory channels, and
// the tone scan that looks for the CTCSS or DTCS code of an FM signal. The
// receiver does the fast part: the engine hands it the next frequency or
// channel and a scan request, and reads back its scan status. It runs in
// the GUI thread, from the receiver's 50-ms scan timer while that receiver
// scans and from the link's status event. It takes the receiver's scan lock
// as the scan owner, and steps aside while another engine asks for the
// receiver. The state of each receiver's scan is core::Ram.rx[rx].Scan.

// The two receivers' scan timers live from before the windows are made
// until after they are gone.
void CreateScanTimers(core::TimerService& timers = core::CurrentTimerService());
void DestroyScanTimers();
// The receiver's scan timer runs (only while it scans).
bool IsScanTimerRunning(int rx);

// False when nothing started (the lock is another engine's, the first step
// failed, a tone scan without a tone set).
bool StartScan(int rx, int kind);
void StopScan(int rx);
// Whether a next step was handed to the receiver; a failed step stops the
// scan with the refusal sound.
bool ScanStep(int rx);
void ScanTick(int rx);

// The program scan's edges: true when allAreas is set or the pair is in use;
// its frequencies become the edges in ascending order.
bool SetProgScanEdges(int rx, int pair, bool allAreas);
bool SetAutoMwScanEdges(int rx, int pair);

// Whether the pause is now as asked.
bool SetScanPause(int rx, bool on);
// Suspends the scan while another engine asks for the receiver (on),
// releasing the lock, and takes it up again once the lock is back (off).
void PauseForOtherEngine(int rx, bool on);

// The dial while scanning: the scan goes that way from its next step.
void SetScanDirection(int rx, bool down);
void MarkScanJumped(int rx);

// ±5 within 0 to 100.
void StepScanSpeed(int rx, bool up);
void StepScanDelay(int rx, bool up);

} // namespace engines
