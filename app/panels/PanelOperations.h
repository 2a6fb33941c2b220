#pragma once

#include <cstdint>

namespace panels {

// The handlers of the front-panel keys, knobs and dial, receiver selection,
// the popup menus' picks and the two pre-operations. Each acts on the
// receiver and argument of the operation being dispatched (KeyLayer) and
// returns its result (OperationTable.h).

uint8_t OpTsDown();
uint8_t OpTsUp();
uint8_t OpTsDownRepeat();
uint8_t OpTsUpRepeat();
uint8_t OpMonitor();
uint8_t OpMute();
uint8_t OpEndDuplexMonitor();
uint8_t OpMode();
uint8_t OpAutoMode();
uint8_t OpWide();
uint8_t OpNarrow();
uint8_t OpIfShiftCenter();
uint8_t OpCtcss();
uint8_t OpDtcs();
uint8_t OpMsk();
uint8_t OpTrain();
uint8_t OpVsc();
uint8_t OpDigitalSql();
uint8_t OpAfc();
uint8_t OpMcmSelect();
uint8_t OpMcmStartStop();
uint8_t OpMcmEditor();
uint8_t OpPrio();
uint8_t OpWxAlert();
uint8_t OpAtt();
uint8_t OpNb();
uint8_t OpAgc();
uint8_t OpDsp();
uint8_t OpDspAnf();
uint8_t OpDspNr();
uint8_t OpSelectMain();
uint8_t OpSelectSub();
uint8_t OpModeMenu();
uint8_t OpFilterMenu();
uint8_t OpTsMenu();
uint8_t OpTsPick();
uint8_t OpModePick();
uint8_t OpAutoModePick();
uint8_t OpFilterPick();
uint8_t OpStopScans();
uint8_t OpStopWatches();
uint8_t OpAcknowledgeAlerts();
uint8_t OpStopAlarmSound();

// The knob and dial steps: the click's step sounds, the auto-repeat's and
// the wheel's are silent; the wheel moves AF gain, squelch and IF shift by
// the large step.
uint8_t StepAfGainOf(bool up, bool large, uint8_t result);
uint8_t StepSquelchOf(bool up, bool large, uint8_t result);
uint8_t StepIfShiftBy(bool up, bool large, uint8_t result);
// The NR level runs from NrLevelMin to NrLevelMax.
inline constexpr uint8_t NrLevelMin = 1;
inline constexpr uint8_t NrLevelMax = 15;
uint8_t StepNrLevel(bool up, uint8_t result);
uint8_t StepDial(bool up, uint8_t result);

template <bool Up, bool Large, uint8_t Result>
uint8_t OpAfStep()
{
    return StepAfGainOf(Up, Large, Result);
}

template <bool Up, bool Large, uint8_t Result>
uint8_t OpSqlStep()
{
    return StepSquelchOf(Up, Large, Result);
}

template <bool Up, bool Large, uint8_t Result>
uint8_t OpIfShiftStep()
{
    return StepIfShiftBy(Up, Large, Result);
}

template <bool Up, uint8_t Result>
uint8_t OpNrLevelStep()
{
    return StepNrLevel(Up, Result);
}

template <bool Up, uint8_t Result>
uint8_t OpDialStep()
{
    return StepDial(Up, Result);
}

// Toggles the monitor of the receiver: the duplex frequency follows.
void ToggleMonitor(int rx);
// Ends what holds the receiver: MAIN's multi-channel monitor, the priority
// channel view, a priority check (back to the VFO) or else a scan, and the
// weather channel.
void StopScansOfReceiver(int rx);
// Ends the receiver's watches: the weather channel and alert, the priority
// channel view and check, MAIN's multi-channel monitor.
void CancelWatches(int rx);

} // namespace panels
