#pragma once

#include "app/tuner/PanelLayout.h"

#include <cstdint>

namespace rxpanel {

// The compact panel's controls in the order of its layout tables. SUB's
// twin of MAIN's control c (c up to MainAgcLamp) is c + SubShift; of MAIN's
// texts (MainMemoText and after) c + SubTextShift.
enum CompactControl : int {
    MainMemoUpKey, MainMemoDownKey, MainBankUpKey, MainBankDownKey,   // ImageMmemoup .. ImageMbankdn
    MainMwKey, MainMclKey, MainWxKey, MainMoniKey, MainMuteKey,       // ImageMmw .. ImageMmute
    MainBusy,                                                         // ImageMbusy
    MainDial, MainDialImage,                                          // ImageMdialP, ImageMdial
    MainSqlKnob, MainAfGainKnob,                                      // ImageMsql, ImageMafgain
    MainFirstDigit,                                                   // ImageLcMfreq1P (1 GHz) .. 9P (10 Hz)
    MainHighDot = MainFirstDigit + 9, MainLowDot,                     // ImageLcMdecimal1, 2
    MainStepMark,                                                     // ImageLcMts2
    MainMemoCaption, MainBankCaption,                                 // ImageLcMmemo, ImageLcMbank
    MainStepField, MainModeField, MainFilterField, MainDupField,      // ImageLcMts1 .. ImageLcMdup
    MainAfcLamp, MainAttLamp, MainNbLamp, MainAgcLamp,                // ImageLcMafc, ImageLcMatt, ImageMnb, ImageLcMagc
    EmrLamp, BkLamp,                                                  // ImageLcemr, ImageLcbk
    MainMemoText, MainBankText, MainMemoTitle, MainBankTitle,         // lblMmemo, lblMbank, the titles
    MainStepText, MainModeText, MainFilterText,                       // lblMts, lblMmode, lblMfilter
    SubMemoUpKey,                                                     // SUB's twins, in MAIN's order
    SubMemoText = SubMemoUpKey + (MainAgcLamp - MainMemoUpKey) + 1,
    MinButton = SubMemoText + (MainFilterText - MainMemoText) + 1,    // ImageMin
    CloseButton,                                                      // ImageClose
    DiversityLamp,                                                    // ImageLcDiversity
    CompactControlCount,
};

inline constexpr int SubShift = SubMemoUpKey - MainMemoUpKey;
inline constexpr int SubTextShift = SubMemoText - MainMemoText;
inline constexpr int CompactDigitBoxes = 9;
static_assert(CompactControlCount == 91);

// The control of a receiver: MAIN's control itself, or its SUB twin.
int ControlOf(int rx, CompactControl mainControl);

// The control's place in the two-receiver or the one-receiver layout.
const tuner::LayoutRow& CompactLayoutRow(int control, bool twoRx);

// What a press on a control does.
enum class ControlAction : uint8_t {
    None,       // nothing (lamps shown only, the hidden dial image, title buttons)
    Key,        // its key code, pressed and released
    Select,     // selects its receiver while SUB is switched on
    Dial,       // steps its receiver's tuning dial
    SqlKnob,    // steps its receiver's squelch
    AfKnob,     // steps its receiver's AF gain
};
struct ControlMeaning {
    ControlAction action = ControlAction::None;
    uint16_t code = 0;   // for Key
    int rx = 0;          // for Select, Dial and the knobs
};
ControlMeaning MeaningOf(int control);

// A press on the bare window: in the title strip (y below TitleStripHeight)
// it drags the window; while SUB is switched on, a press on a receiver's
// display band selects it. The receiver whose band holds the point; -1
// for none.
inline constexpr int TitleStripHeight = 20;
int DisplayBandReceiverAt(int x, int y);

} // namespace rxpanel
