#pragma once

#include <cstdint>

namespace engines {

// The scan operations of the key layer on the key's receiver; each returns
// the operation's result (OperationSound.h).

// A running scan or priority watch stops (1); a shown priority channel or a
// parked weather channel is switched off (2); else the scan starts: 1 when
// it runs, 2 when it does not.
uint8_t OpProgScan(int rx);
uint8_t OpAutoMwScan(int rx);
uint8_t OpMemoScan(int rx);
uint8_t OpToneScan(int rx);
// The priority watch: stopped with a running scan or watch, else started.
uint8_t OpPrioStart(int rx);
// The weather key: channel views off, an alert ended, the watch stopped or
// started.
uint8_t OpWxKey(int rx);
// Toggles the pause of a running scan or priority watch (1); refused (2)
// with nothing running, a priority or weather channel shown (switched off)
// or the weather alert sounding.
uint8_t OpScanPause(int rx);
// Switches the priority and weather channel views off; 1 when a scan or the
// priority watch stopped, else 2.
uint8_t OpScanStop(int rx);

} // namespace engines
