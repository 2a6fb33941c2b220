#pragma once

#include "app/tuner/PanelLayout.h"

#include <cstdint>
#include <optional>
#include <string>

namespace rxpanel {

// The receiver panel's 276 controls in the order of its layout tables (the
// anchors name the first control of each group; the others follow in the
// group's order).
enum ReceiverControl : int {
    RxMainSpeedKnob = 0,      // ImageMspeed2, ImageMdelay2, ImageMset, ImageMafgain2, ImageMsql2, ...
    RxMainDelayKnob = 1,
    RxMainAfGainKnob = 3,
    RxMainSqlKnob = 4,
    RxMainDial = 7,           // ImageMdial2
    RxSubSpeedKnob = 11,      // the SUB column, in MAIN's order
    RxSubDelayKnob = 12,
    RxSubAfGainKnob = 14,
    RxSubSqlKnob = 15,
    RxSubDial = 18,
    RxSsbKey = 22,            // the mode column
    RxIfShiftKnob = 28,
    RxProgKey = 32,           // the scan row
    RxScopeStopKey = 40,      // the scope row
    RxSpanTime = 45,
    RxFirstPadKey = 50,       // Image1 .. Image9, Image0, ImageDecimal, ImageCe, ImageMch, ImageEnt
    RxChDownKey = 64,         // the memory keys
    RxCtcssKey = 70,          // the right column
    RxDsqlKey = 72,
    RxMskKey = 73,
    RxTrainKey = 74,
    RxMainLcdFirst = 79,      // ImageLcMch: MAIN's display
    RxMainTs = 81,
    RxMainBusy = 82,
    RxMainDup = 83,
    RxEmrLamp = 84,
    RxBkLamp = 85,
    RxMainMode = 86,          // ImageLcMmode .. ImageLcMprio: the indicators
    RxMainReverse = 104,
    RxMainPrio = 110,
    RxMainCentreMeter = 111,  // three cells
    RxMainSqlMeter = 114,
    RxMainFirstDigit = 115,   // ImageLcMfreq1 (1 GHz) .. ImageLcMfreq10 (1 Hz)
    RxMainHighDot = 125,
    RxMainLowDot = 126,
    RxMainStepMark = 127,
    RxMainFirstSegment = 128, // ImageLcMmeter1 .. 28
    RxMainMemori1 = 156,
    RxMainMemori2 = 157,
    RxMainFilterBase = 158,
    RxMainFilterGraph = 159,
    RxMainFilterCaption = 160,
    RxIfShiftBase = 161,
    RxIfShiftGraph = 162,
    RxIfShiftCaption = 163,
    RxSubLcdFirst = 164,      // ImageLcSch: SUB's display, MAIN's without the EMR, BK and IF-shift items
    RxSubMode = 169,
    RxSubLcdLast = 243,
    RxScopeKind = 244,        // ImageLcScope, ImageLimit, ImageLcPause, ImageLcStep, ImageLcSave
    RxScopeLimit = 245,
    RxScopePause = 246,
    RxScopeStep = 247,
    RxScopeSave = 248,
    RxMainMemoText = 249,     // Label1, Label2, LabelMMemoTitle, LabelMBankTitle, Label3
    RxMainMemoTitle = 251,
    RxMainBankTitle = 252,
    RxMainStepText = 253,
    RxSubMemoText = 254,      // Label4, Label5, LabelSMemoTitle, LabelSBankTitle, Label6
    RxMainCondition = 259,    // LabelMCondition, LabelMCondition2, LabelSCondition, LabelSCondition2
    RxSubCondition = 261,
    RxMainModeText = 263,     // Label7, Label8 (MAIN's mode and filter), Label9, Label10 (SUB's)
    RxSubModeText = 265,
    RxSpanLabel = 267,        // LabelSpan, Label11, Label12, Label13
    RxScopeLowLabel = 268,
    RxScopeHighLabel = 269,
    RxScopeStepLabel = 270,
    RxMinButton = 271,
    RxCloseButton = 272,
    RxScopeScale = 273,       // ImageScale
    RxScopeStrip = 274,       // PaintBox1
    RxDiversityLamp = 275,
    ReceiverControlCount = 276,
};

inline constexpr int RxIndicatorCount = RxMainPrio - RxMainMode + 1;
inline constexpr int RxDigitBoxes = 10;
inline constexpr int RxSegments = 28;

// The control's published name ("ImageMset", "ImageLcMfreq3", "Label7").
std::string ReceiverControlName(int control);

// The control's place in the two-receiver or the one-receiver layout.
const tuner::LayoutRow& ReceiverLayoutRow(int control, bool twoRx);
// SUB's twin of a MAIN display control (RxMainLcdFirst to RxMainLcdLast
// and the MAIN labels); nullopt for one without a twin.
std::optional<int> SubTwinOf(int mainControl);

// The digital options' layout: the mode column and the tone keys move.
// Rows from RegionOnlyRow on apply only in region variant 0.
struct DigitalRow {
    int control;
    tuner::LayoutRow twoRx;
    tuner::LayoutRow oneRx;
};
inline constexpr int DigitalRowCount = 18;
inline constexpr int RegionOnlyRow = 14;
const DigitalRow& ReceiverDigitalRow(int row);

// The label rows: their text sits TextRaise pixels above the row (the
// memory and bank titles TitleRaise) and is TextHeight high.
inline constexpr int TextRaise = 3;
inline constexpr int TitleRaise = 2;
inline constexpr int TextHeight = 16;
bool IsLabelControl(int control);
bool IsTitleControl(int control);

// Client widths of the two layouts, and the height of both.
inline constexpr int ReceiverWidthTwoRx = 849;
inline constexpr int ReceiverWidthOneRx = 654;
inline constexpr int ReceiverHeight = 427;
// The scope strip's width in the two layouts.
inline constexpr int StripWidthTwoRx = 483;
inline constexpr int StripWidthOneRx = 357;

// What a press on a control does.
enum class ReceiverAction : uint8_t {
    None,         // a picture that takes no clicks, the title buttons
    Key,          // its key code
    Select,       // selects its receiver while SUB is switched on
    Dial,         // steps its receiver's tuning dial
    AfGainKnob,   // the knobs of their receiver (the IF shift's belongs to MAIN)
    SqlKnob,
    IfShiftKnob,
    SpeedKnob,
    DelayKnob,
};
struct ReceiverMeaning {
    ReceiverAction action = ReceiverAction::None;
    uint16_t code = 0;   // for Key
    int rx = 0;          // MAIN 0, SUB 1
};
ReceiverMeaning ReceiverMeaningOf(int control);

// The codes of the keys outside the layout tables, placed by the option
// keys' placement.
inline constexpr uint16_t RxP25KeyCode = 49;
inline constexpr uint16_t RxDstarKeyCode = 50;
inline constexpr uint16_t RxVscKeyCode = 51;

// A press on the bare window: y below the title strip drags the window;
// while SUB is switched on, a press inside a receiver's display selects
// it. The receiver whose display holds the point; -1 for none.
inline constexpr int TitleDragHeight = 20;
int ReceiverDisplayAt(int x, int y);

} // namespace rxpanel
