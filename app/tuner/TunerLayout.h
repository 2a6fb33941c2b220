#pragma once

#include "app/tuner/PanelLayout.h"

namespace tuner {

// The tuner panel's controls in the order of its layout tables.
enum TunerControl : int {
    MainDial,                                        // Image73
    MainDupKey, MainTsDownKey, MainTsUpKey,          // ImageMdup, Image3, Image16
    MainChDownKey, MainChUpKey, MainBankDownKey, MainBankUpKey,   // Image17 .. Image20
    MainMclKey, MainMwKey,                           // Image23, Image24
    SubDial,                                         // Image74
    SubDupKey, SubTsDownKey, SubTsUpKey,             // ImageSdup, Image21, Image22
    SubChDownKey, SubChUpKey, SubBankDownKey, SubBankUpKey,       // ImageSmemdn .. ImageSbankup
    SubMclKey, SubMwKey,                             // ImageSmcl, ImageSmw
    FirstPadKey,                                     // Image1: digits 1-9, 0, point, CE row by row
    MchKey = FirstPadKey + 12,                       // Image25
    EntKey,                                          // Image26
    MainMemoCaption, MainBankCaption, MainStepCaption,   // Image27, Image28, Image29
    MainDuplex, EmrLamp, BkLamp,                     // ImageLcMdup, ImageLcemr, ImageLcbk
    SubMemoCaption, SubBankCaption, SubStepCaption, SubDuplex,   // Image30, Image31, Image32, ImageLcSdup
    FirstMainDigit,                                  // ImageLcMfreq1 (1 GHz) .. ImageLcMfreq10 (1 Hz)
    FirstSubDigit = FirstMainDigit + 10,             // ImageLcSfreq1 .. ImageLcSfreq10
    MainHighDot = FirstSubDigit + 10,                // Image60
    MainLowDot,                                      // Image61
    MainStepMark,                                    // ImageTsM
    SubHighDot, SubLowDot, SubStepMark,              // Image71, Image72, ImageTsS
    MainMemoText, MainBankText, MainMemoTitle, MainBankTitle, MainStepText,   // Label1, Label2, titles, Label3
    SubMemoText, SubBankText, SubMemoTitle, SubBankTitle, SubStepText,        // Label4, Label5, titles, Label6
    MinButton, CloseButton,                          // ImageMin, ImageClose
    TunerControlCount,
};

// A receiver's controls: MAIN's, or SUB's at the same offset from SUB's
// first control of each group.
struct ReceiverControls {
    TunerControl dial, dupKey, tsDownKey, tsUpKey, memoCaption, bankCaption, stepCaption, duplex, firstDigit, highDot, lowDot, stepMark,
        memoText, bankText, memoTitle, bankTitle, stepText;
};
const ReceiverControls& ControlsOf(int rx);

// The receiver whose display a control belongs to (a press on it selects
// that receiver); -1 for the keys, dials and title buttons.
int DisplayReceiverOf(int control);

// The control's place in the two-receiver or the one-receiver layout.
const LayoutRow& TunerLayoutRow(int control, bool twoRx);

} // namespace tuner
