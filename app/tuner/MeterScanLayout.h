#pragma once

#include "app/tuner/PanelLayout.h"

namespace tuner {

// The controls of one receiver's meter display, from its first control.
enum MeterLcdItem : int {
    LcdBusy,
    LcdFirstSegment,                       // S-meter segments 1 to 28
    LcdMemory1 = LcdFirstSegment + 28,
    LcdMemory2,
    LcdWx,
    LcdProg, LcdAuto, LcdMemo, LcdTscan, LcdPrio,   // the scan kinds, in one place
    LcdSqlMark,
    LcdFirstCentreCell,                    // centre-meter cells 1 to 3
    MeterLcdItemCount = LcdFirstCentreCell + 3,
};
inline constexpr int MeterLcdItems = MeterLcdItemCount;

// The meter and scan panel's controls in the order of its layout tables.
enum MeterControl : int {
    MainSpeedKnob, MainDelayKnob, MainSetKey,
    MainProgKey, MainTscanKey, MainAutoKey, MainPrioKey, MainMemoKey, MainWxKey,
    MainPauseKey, MainStopKey,
    SubSpeedKnob, SubDelayKnob, SubSetKey,
    SubProgKey, SubTscanKey, SubAutoKey, SubPrioKey, SubMemoKey, SubWxKey,
    SubPauseKey, SubStopKey,
    MainLcd,                                          // MeterLcdItem from here
    SubLcd = MainLcd + MeterLcdItems,
    MainCondition = SubLcd + MeterLcdItems,       // "CONDITION:"
    MainCondition2,                                   // the condition text
    SubCondition, SubCondition2,
    MeterMinButton, MeterCloseButton,
    DiversityLamp,
    MeterControlCount,
};

inline constexpr int MeterSegmentCount = 28;

// A receiver's meter display control.
inline int MeterLcdControl(int rx, MeterLcdItem item)
{
    return (rx == 0 ? int{MainLcd} : int{SubLcd}) + int{item};
}

// The control's place in the two-receiver or the one-receiver layout.
const LayoutRow& MeterScanLayoutRow(int control, bool twoRx);

} // namespace tuner
