/*
 * Holds the receiver panel's geometry, control names and press actions, all indexed by one control
 * number. BuildReceiverTable runs twice at compile time and fills a table for two receivers and
 * one for a single receiver from the hand-written rows. PutLcd places MAIN's display items and,
 * with two receivers, also their SUB twins, which SubTwin finds by number. ReceiverControlName and
 * ReceiverMeaningOf read the same numbering through ranges and offsets. Inserting or moving a
 * control therefore means changing the rows, the names, the twin shifts and the literal numbers in
 * the key tables together.
 */
#include "app/rxpanel/ReceiverLayout.h"

#include "app/panels/KeyCodes.h"
#include "app/rxpanel/ArrangementFrame.h"
#include "app/tuner/MeterLook.h"

#include <array>
#include <string_view>

namespace rxpanel {

namespace {

using tuner::LayoutRow;
using tuner::Moved;

using tuner::SpriteAt;
using ReceiverTable = std::array<LayoutRow, ReceiverControlCount>;

// clang-format off
constexpr LayoutRow Knob(int left, int top) { return SpriteAt(left, top, display::SmallKnobSize); }
constexpr LayoutRow Dial(int left, int top) { return SpriteAt(left, top, display::DialFaceSize); }
constexpr LayoutRow NarrowKey(int left, int top) { return {left, top, 24, 21}; }
constexpr LayoutRow Key(int left, int top) { return {left, top, 39, 21}; }
constexpr LayoutRow WideKey(int left, int top) { return {left, top, 44, 21}; }
constexpr LayoutRow PadKey(int left, int top) { return {left, top, 21, 23}; }
constexpr LayoutRow ScopeKey(int left, int top) { return {left, top, 25, 18}; }
constexpr LayoutRow ScopeWideKey(int left, int top) { return {left, top, 45, 18}; }
constexpr LayoutRow Caption(int left, int top) { return SpriteAt(left, top, display::CaptionSize); }
constexpr LayoutRow Narrow(int left, int top) { return SpriteAt(left, top, display::NarrowCaptionSize); }
constexpr LayoutRow Text(int left, int top, int width) { return {left, top, width, 11}; }
constexpr LayoutRow Graph(int left, int top) { return SpriteAt(left, top, display::PassbandBaseSize); }
// Cell 0 to 2 of the centre meter.
constexpr LayoutRow Cell(int left, int top, int cell)
{
    // The cell number indexes the size table directly, so it must be 0, 1 or 2.
    return SpriteAt(left, top, display::CentreCellSizes[static_cast<std::size_t>(cell)]);
}

// The MAIN and SUB columns, the mode column, the scan row and the scope row
// in the two-receiver layout (rows 0 to 49).
constexpr LayoutRow FrontTwoRx[] = {
    Knob(8, 48),       Knob(44, 48),      Key(22, 86),       Knob(8, 126),      Knob(44, 126),      // MAIN
    Key(2, 170),       Key(42, 170),      Dial(14, 291),     Key(22, 208),      NarrowKey(14, 250),
    NarrowKey(49, 250),
    Knob(772, 48),     Knob(808, 48),     Key(786, 86),      Knob(772, 126),    Knob(808, 126),     // SUB
    Key(767, 170),     Key(807, 170),     Dial(775, 291),    Key(786, 208),     NarrowKey(775, 250),
    NarrowKey(810, 250),
    Key(87, 50),       Key(87, 76),       Key(87, 102),      Key(87, 128),      Key(87, 154),       // modes
    Key(87, 200),      Knob(91, 273),     WideKey(85, 310),  Key(87, 365),      Key(87, 388),
    WideKey(150, 388), WideKey(206, 388), WideKey(262, 388), WideKey(318, 388), WideKey(374, 388), // scans
    WideKey(430, 388), NarrowKey(562, 388), NarrowKey(590, 388),
    ScopeKey(142, 336), ScopeKey(169, 336), ScopeKey(196, 336), ScopeKey(236, 336),                // scope
    ScopeKey(294, 336), SpriteAt(263, 340, display::LegendSize), ScopeWideKey(336, 336),           // -, legend
    ScopeWideKey(383, 336),
    ScopeKey(446, 336), ScopeKey(473, 336),
};
// Ties the number of rows to the control numbering. It finds a missing row, not two in the wrong
// order.
static_assert(std::size(FrontTwoRx) == RxFirstPadKey);
// clang-format on

// The scan row of the one-receiver layout.
constexpr LayoutRow ScanRowOneRx[] = {
    WideKey(140, 388), WideKey(188, 388), WideKey(236, 388), WideKey(284, 388),
    WideKey(332, 388), WideKey(380, 388), NarrowKey(454, 388), NarrowKey(482, 388),
};

// The ten-key pad, the memory keys and the right column in the
// two-receiver layout (rows 50 to 78); the one-receiver layout moves them
// all PadShiftOneRx px left.
constexpr int PadShiftOneRx = -123;
// Rows follow the control numbers, not the screen: DSQL is the third of the tone keys here, yet at
// top 177 it stands below TRAIN at 135. With one receiver a left edge of 641 becomes 518 and 720
// becomes 597.
constexpr LayoutRow PadTwoRx[] = {
    PadKey(641, 57),  PadKey(665, 57),  PadKey(689, 57),  PadKey(641, 83),  PadKey(665, 83),   // 1 .. 5
    PadKey(689, 83),  PadKey(641, 109), PadKey(665, 109), PadKey(689, 109), PadKey(641, 135),  // 6 .. 0
    PadKey(665, 135), PadKey(689, 135), NarrowKey(641, 163), NarrowKey(686, 163),              // . CE MCH ENT
    NarrowKey(641, 200), NarrowKey(686, 200), NarrowKey(641, 226), NarrowKey(686, 226),        // CH, BANK
    NarrowKey(641, 252), NarrowKey(686, 252),                                                  // MCL, MW
    WideKey(720, 63),  WideKey(720, 87),  WideKey(720, 177), WideKey(720, 111), WideKey(720, 135), // tones
    WideKey(720, 213), WideKey(720, 261), WideKey(720, 309), WideKey(720, 357),                // AFC .. AGC
};
static_assert(std::size(PadTwoRx) == RxMainLcdFirst - RxFirstPadKey);

// MAIN's display, rows 79 to 163, in both layouts.
struct LcdRow {
    // Also the source of the SUB twin's place, which is this row moved right by SubLcdShift.
    LayoutRow twoRx;
    // Used for MAIN alone, since the one-receiver layout leaves the SUB twins empty.
    LayoutRow oneRx;
};
// The one-receiver display is arranged anew rather than shifted, so both places are written out
// for each item. The step caption, for example, goes from below the bank caption to the top of
// another column.
constexpr LcdRow MainLcd[] = {
    {Caption(144, 44), Caption(146, 42)},   // channel
    {Caption(144, 57), Caption(146, 55)},   // bank
    {Caption(144, 70), Caption(383, 42)},   // step
    {Caption(340, 44), Caption(383, 55)},   // busy
    {Caption(340, 57), Caption(422, 55)},   // duplex
    {Caption(226, 70), Caption(461, 55)},   // EMR
    {Caption(265, 70), Caption(461, 42)},   // BK
    {Caption(144, 83), Caption(146, 77)},   // mode
    {Caption(226, 83), Caption(146, 90)},   // filter
    {Caption(183, 182), Caption(263, 152)}, // MONI
    {Caption(222, 182), Caption(302, 152)}, // MUTE
    {Caption(144, 151), Caption(146, 140)}, // AFC
    {Caption(183, 151), Caption(185, 140)}, // NB
    {Caption(222, 151), Caption(224, 140)}, // ATT
    {Caption(261, 151), Caption(263, 140)}, // AGC
    {Caption(144, 170), Caption(302, 140)}, // CTCSS
    {Caption(183, 170), Caption(341, 140)}, // DTCS
    {Caption(222, 170), Caption(380, 140)}, // MSK
    {Caption(261, 170), Caption(419, 140)}, // TRAIN
    {Caption(300, 151), Caption(458, 140)}, // VSC
    {Caption(300, 170), Caption(146, 152)}, // DSQL
    {Caption(339, 170), Caption(185, 152)}, // CSQL
    {Caption(144, 182), Caption(224, 152)}, // NAC
    {Caption(304, 70), Caption(420, 77)},   // SEL
    {Narrow(343, 70), Narrow(461, 77)},     // pocket beep
    {Narrow(308, 83), Narrow(461, 90)},     // reverse
    {Caption(333, 83), Caption(420, 90)},   // WX
    {Caption(261, 182), Caption(341, 152)}, // PROG
    {Caption(300, 182), Caption(380, 152)}, // AUTO
    {Caption(339, 182), Caption(419, 152)}, // MEMO
    {Caption(242, 194), Caption(458, 152)}, // TSCAN
    {Caption(242, 206), Caption(146, 164)}, // PRIO
    {Cell(341, 151, 0), Cell(430, 119, 0)}, // centre meter
    {Cell(352, 151, 1), Cell(441, 119, 1)},
    {Cell(360, 151, 2), Cell(449, 119, 2)},
    {SpriteAt(163, 146, display::SqlMarkSize), SpriteAt(218, 136, display::SqlMarkSize)}, // squelch mark
};
// The digits, points, step mark and meter segments, rows 115 to 155, come after these rows and are
// computed in PutDigitsAndMeter instead.
static_assert(std::size(MainLcd) == RxMainFirstDigit - RxMainLcdFirst);

// The frequency digits from their receiver's first: four, three and three,
// 17 px apart, the groups 25 px apart for the decimal points.
constexpr int DigitOffsets[RxDigitBoxes] = {0, 17, 34, 51, 76, 93, 110, 135, 152, 169};
// One digit pitch after the fourth digit: 51 + 17 = 68. The next digit starts at 76, which leaves
// 8 px for the point.
constexpr int HighDotOffset = 68;
// One digit pitch after the seventh digit: 110 + 17 = 127, with the next digit at 135.
constexpr int LowDotOffset = 127;
struct Origin {
    int left, top;
};
// Only the origin depends on the layout. The last digit stands at 162 + 169 = 331 here and at 222
// + 169 = 391 in the one-receiver layout.
constexpr Origin DigitsTwoRx{162, 103};
constexpr Origin DigitsOneRx{222, 77};
constexpr Origin MeterTwoRx{163, 130};
constexpr Origin MeterOneRx{218, 120};
// The step mark's origin lies under the 10-MHz digit.
constexpr int StepMarkBelow = 22;
// Equals the third entry of DigitOffsets and has to follow it if the digit spacing changes.
constexpr int StepMarkOrigin = 34;

// MAIN's display after the segments, rows 156 to 163.
constexpr LcdRow MainLcdTail[] = {
    {{144, 218, 98, 17}, {146, 199, 98, 17}},   // memory strips, framing the scan condition
    {{245, 218, 124, 17}, {247, 199, 124, 17}},
    {Graph(144, 194), Graph(146, 176)},         // filter graph base, graph, caption
    {Graph(144, 194), Graph(146, 176)},
    {Caption(203, 194), Caption(206, 176)},
    {Graph(314, 194), Graph(436, 176)},         // IF-shift base, graph, caption
    {{331, 194, 23, 23}, {453, 176, 23, 23}},
    {Caption(203, 206), Caption(397, 176)},
};
// The eight rows must reach exactly to SUB's first display row, as the loop in BuildReceiverTable
// writes them one after another from RxMainMemori1.
static_assert(std::size(MainLcdTail) == RxSubLcdFirst - RxMainMemori1);

// SUB's display lies right of MAIN's.
constexpr int SubLcdShift = 243;

// The scope strip's pictures (rows 244 to 248).
constexpr LcdRow ScopeItems[] = {
    {SpriteAt(142, 235, display::SweepCaptionSize), SpriteAt(146, 217, display::SweepCaptionSize)},
    {Caption(212, 235), Caption(216, 217)},
    {Caption(251, 235), Caption(255, 217)},
    {Caption(290, 235), Caption(294, 217)},
    {Caption(392, 235), Caption(396, 217)},
};

// The labels (rows 249 to 270): MAIN's and the scope's; SUB's follow MAIN's.
constexpr LcdRow MainTexts[] = {
    {Text(184, 44, 150), Text(186, 42, 190)},  // Label1, Label2
    {Text(184, 57, 150), Text(186, 55, 190)},
    {Text(144, 44, 38), Text(146, 42, 38)},    // the titles
    {Text(144, 57, 38), Text(146, 55, 38)},
    {Text(184, 70, 40), Text(423, 42, 36)},    // Label3
};
// Inside the memory strips, clear of their frames: a label stands 3 px
// above its row. The strips are as wide as the caption and the longest
// condition ("AUTO MW Scan") need.
constexpr LcdRow MainConditions[] = {
    {Text(147, 221, 92), Text(149, 202, 92)},
    {Text(248, 221, 118), Text(250, 202, 118)},
};
// Same order as the two controls from RxMainModeText on: mode text first, filter text second.
constexpr LcdRow MainModeTexts[] = {
    {Text(184, 83, 40), Text(186, 77, 34)},
    {Text(266, 83, 38), Text(186, 90, 34)},
};
constexpr LcdRow ScopeTexts[] = {
    {Text(343, 249, 80), Text(283, 231, 80)},  // LabelSpan
    {Text(142, 249, 80), Text(144, 231, 80)},  // Label11
    {Text(545, 249, 80), Text(421, 231, 80)},  // Label12
    {Text(330, 235, 60), Text(334, 217, 60)},  // Label13
};

// Maps a MAIN display item or label to SUB's. The shift changes from range to range because SUB
// lacks some of MAIN's rows. Keys, knobs and dials get no twin here, although SUB has its own,
// since their places are written out in FrontTwoRx.
constexpr std::optional<int> SubTwin(int control)
{
    // Rows 79 to 83, the items before EMR, move by 85, so the channel caption 79 pairs with 164.
    if (control >= RxMainLcdFirst && control < RxEmrLamp)
        return control + (RxSubLcdFirst - RxMainLcdFirst);
    // SUB has no EMR and BK rows, so from the mode caption on the shift is two less: 86 pairs with
    // 169. The range stops before the IF-shift items, which exist only once.
    if (control >= RxMainMode && control < RxIfShiftBase)
        return control + (RxSubMode - RxMainMode);
    // The five texts of MAIN are followed directly by SUB's five, so Label1 pairs with Label4.
    if (control >= RxMainMemoText && control < RxSubMemoText)
        return control + (RxSubMemoText - RxMainMemoText);
    // Conditions and mode texts come in pairs, two of MAIN's and then two of SUB's, hence the step
    // of 2.
    if (control == RxMainCondition || control == RxMainCondition + 1 || control == RxMainModeText
        || control == RxMainModeText + 1)
        return control + 2;
    // EMR, BK, the IF-shift items and the scope's items end here and are placed once.
    return std::nullopt;
}

constexpr void PutLcd(ReceiverTable& table, int control, const LcdRow& row, bool twoRx)
{
    table[static_cast<std::size_t>(control)] = twoRx ? row.twoRx : row.oneRx;
    // SUB's place always derives from the two-receiver row: the channel caption at 144 gives 144 +
    // 243 = 387. With one receiver the twin's row is not written and stays empty.
    if (const std::optional<int> twin = SubTwin(control); twin && twoRx)
        table[static_cast<std::size_t>(*twin)] = Moved(row.twoRx, SubLcdShift);
}

// Computes the evenly spaced items instead of listing them. PutLcd wants an LcdRow with both
// layouts, so a single row is reused for item after item, and only the side that belongs to twoRx
// is ever filled.
constexpr void PutDigitsAndMeter(ReceiverTable& table, bool twoRx)
{
    const Origin digits = twoRx ? DigitsTwoRx : DigitsOneRx;
    const Origin meter = twoRx ? MeterTwoRx : MeterOneRx;
    LcdRow row{};
    // Refers to the side of row that PutLcd will read for this layout. The other side stays empty,
    // which does no harm because SUB twins are made only from the two-receiver side.
    LayoutRow& put = twoRx ? row.twoRx : row.oneRx;
    for (int box = 0; box < RxDigitBoxes; ++box) {
        put = SpriteAt(digits.left + DigitOffsets[box], digits.top, display::DigitSize);
        PutLcd(table, RxMainFirstDigit + box, row, twoRx);
    }
    // Each item overwrites the same row, so PutLcd must copy it into the table before the next
    // assignment.
    put = SpriteAt(digits.left + HighDotOffset, digits.top, display::PointSize);
    PutLcd(table, RxMainHighDot, row, twoRx);
    put = SpriteAt(digits.left + LowDotOffset, digits.top, display::PointSize);
    PutLcd(table, RxMainLowDot, row, twoRx);
    put = SpriteAt(digits.left + StepMarkOrigin, digits.top + StepMarkBelow, display::StepMarkSize);
    PutLcd(table, RxMainStepMark, row, twoRx);
    int left = meter.left;
    // Segments count from 1 for SegmentSize, but their controls count from RxMainFirstSegment,
    // hence the - 1.
    for (int segment = 1; segment <= RxSegments; ++segment) {
        put = SpriteAt(left, meter.top, tuner::SegmentSize(segment));
        PutLcd(table, RxMainFirstSegment + segment - 1, row, twoRx);
        // Segments differ in width, so each left edge builds on the one before, with 1 px between
        // them. The loop must therefore run in order.
        left += put.width + 1;
    }
}

constexpr ReceiverTable BuildReceiverTable(bool twoRx)
{
    // Starts with empty rows. What a layout does not place, such as the SUB controls with one
    // receiver, remains empty.
    ReceiverTable table{};
    for (int control = 0; control < RxFirstPadKey; ++control) {
        // The SUB column is rows 11 to 21, from its speed knob to its last step key. They are
        // skipped with one receiver, while the MAIN column, the modes and the scope keys keep
        // their two-receiver places.
        const bool subColumn = control >= RxSubSpeedKnob && control < RxSsbKey;
        if (twoRx || !subColumn)
            table[static_cast<std::size_t>(control)] = FrontTwoRx[control];
    }
    // Must come after the loop above, which has already put the two-receiver scan row into these
    // eight controls.
    if (!twoRx) {
        for (std::size_t i = 0; i < std::size(ScanRowOneRx); ++i)
            table[RxProgKey + i] = ScanRowOneRx[i];
    }
    // Control 50, the digit 1 key, takes row 0 of PadTwoRx, and so on up to control 78.
    for (int control = RxFirstPadKey; control < RxMainLcdFirst; ++control)
        table[static_cast<std::size_t>(control)] = Moved(PadTwoRx[control - RxFirstPadKey], twoRx ? 0 : PadShiftOneRx);
    for (int i = 0; i < static_cast<int>(std::size(MainLcd)); ++i)
        PutLcd(table, RxMainLcdFirst + i, MainLcd[i], twoRx);
    PutDigitsAndMeter(table, twoRx);
    for (int i = 0; i < static_cast<int>(std::size(MainLcdTail)); ++i)
        PutLcd(table, RxMainMemori1 + i, MainLcdTail[i], twoRx);
    // SubTwin knows none of the scope rows, so PutLcd places each of them once.
    for (int i = 0; i < static_cast<int>(std::size(ScopeItems)); ++i)
        PutLcd(table, RxScopeKind + i, ScopeItems[i], twoRx);
    for (int i = 0; i < static_cast<int>(std::size(MainTexts)); ++i)
        PutLcd(table, RxMainMemoText + i, MainTexts[i], twoRx);
    // Two pairs handled together. Each condition text sits 3 px inside its memory strip: the strip
    // at 144, 218 and 98 by 17 holds a text at 147, 221 and 92 by 11.
    for (int i = 0; i < 2; ++i) {
        PutLcd(table, RxMainCondition + i, MainConditions[i], twoRx);
        PutLcd(table, RxMainModeText + i, MainModeTexts[i], twoRx);
    }
    for (int i = 0; i < static_cast<int>(std::size(ScopeTexts)); ++i)
        PutLcd(table, RxSpanLabel + i, ScopeTexts[i], twoRx);
    table[RxMinButton] = twoRx ? LayoutRow{810, 3, 15, 15} : LayoutRow{615, 3, 15, 15};
    table[RxCloseButton] = twoRx ? LayoutRow{828, 3, 15, 15} : LayoutRow{633, 3, 15, 15};
    // The scale and the strip share one rectangle, so that the two always lie exactly over each
    // other.
    const LayoutRow strip = twoRx ? LayoutRow{142, 262, StripWidthTwoRx, 58} : LayoutRow{144, 246, StripWidthOneRx, 73};
    table[RxScopeScale] = strip;
    table[RxScopeStrip] = strip;
    // The diversity lamp has a place only in the one-receiver layout.
    table[RxDiversityLamp] = twoRx ? LayoutRow{} : SpriteAt(146, 125, display::DiversitySize);
    return table;
}

// Both tables are built by the compiler, so nothing has to be set up before the first lookup and
// references into them stay valid.
constexpr ReceiverTable ReceiverLayoutTwoRx = BuildReceiverTable(true);
constexpr ReceiverTable ReceiverLayoutOneRx = BuildReceiverTable(false);

// Other places for 18 of the keys and knobs: control number, place with two receivers, place with
// one. The first five mode keys stand 24 px apart from 46 here instead of 26 px apart from 50, and
// AFC, number 75, lies at 720 or 123 px further left at 597. The numbers are literals and must
// follow any change in the numbering. DSQL, number 72, has no row.
constexpr DigitalRow ReceiverDigitalLayout[DigitalRowCount] = {
    {22, Key(87, 46), Key(87, 46)},            {23, Key(87, 70), Key(87, 70)},
    {24, Key(87, 94), Key(87, 94)},            {25, Key(87, 118), Key(87, 118)},
    {26, Key(87, 142), Key(87, 142)},          {27, Key(87, 223), Key(87, 223)},
    {30, Key(87, 365), Key(87, 365)},          {31, Key(87, 388), Key(87, 388)},
    {28, Knob(91, 273), Knob(91, 273)},        {29, WideKey(85, 310), WideKey(85, 310)},
    {75, WideKey(720, 245), WideKey(597, 245)}, {76, WideKey(720, 289), WideKey(597, 289)},
    {77, WideKey(720, 333), WideKey(597, 333)}, {78, WideKey(720, 377), WideKey(597, 377)},
    {70, WideKey(720, 57), WideKey(597, 57)},  {71, WideKey(720, 81), WideKey(597, 81)},
    {73, WideKey(720, 105), WideKey(597, 105)}, {74, WideKey(720, 129), WideKey(597, 129)},
};

// The names of the controls before the display, rows 0 to 78.
constexpr std::string_view FrontNames[] = {
    "ImageMspeed2", "ImageMdelay2", "ImageMset", "ImageMafgain2", "ImageMsql2", "ImageMmoni", "ImageMmute",
    "ImageMdial2", "ImageMdup", "ImageMtsdn", "ImageMtsup",
    "ImageSspeed2", "ImageSdelay2", "ImageSset", "ImageSafgain2", "ImageSsql2", "ImageSmoni", "ImageSmute",
    "ImageSdial2", "ImageSdup", "ImageStsdn", "ImageStsup",
    "ImageSsb", "ImageCw", "ImageAm", "ImageWfm", "ImageFm", "ImageAutom", "ImageIfsft2", "ImageCenter",
    "ImageWide", "ImageNar",
    "ImageProg", "ImageAuto", "ImageMemo", "ImageTscan", "ImagePrio", "ImageWx", "ImageScanPause",
    "ImageScanStop",
    "ImageScopeStop", "ImageScopeStart", "ImageScopePause", "ImageScopeUp", "ImageScopeDn", "ImageSpanTime",
    "ImageFreq", "ImageTime", "ImageSave", "ImageSaveStop",
    "Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "Image7", "Image8", "Image9", "Image0",
    "ImageDecimal", "ImageCe", "ImageMch", "ImageEnt",
    "ImageChdn", "ImageChup", "ImageBankdn", "ImageBankup", "ImageMcl", "ImageMw",
    "ImageCtcss", "ImageDtcs", "ImageDSQL", "ImageMsk", "ImageTrain", "ImageAfc", "ImageNb", "ImageAtt",
    "ImageAgc",
};
// Row 79, the first display item, is where the names begin to be composed by LcdName.
static_assert(std::size(FrontNames) == RxMainLcdFirst);

// A receiver's display item names after "ImageLc" and its letter, MAIN's
// order (EMR and BK have no letter and no SUB twin).
constexpr std::string_view LcdItems[] = {
    "ch", "bank", "ts", "busy", "dup", "", "", "mode", "filt", "moni", "mute", "afc", "nb", "att", "agc",
    "ctcss", "dtcs", "msk", "train", "vsc", "dsql", "csql", "nac", "sel", "pbeep", "reverse", "wx", "prog",
    "auto", "memo", "tscan", "prio", "cmeter1", "cmeter2", "cmeter3", "Sqlmeter",
};
// The last three display rows of MAIN, the IF-shift items, are not listed, because
// ReceiverControlName answers for them itself.
constexpr std::string_view LcdTail[] = {"memori1", "memori2", "filbase", "filt1", "filter"};

constexpr std::string_view TailNames[] = {
    "ImageLcScope", "ImageLimit", "ImageLcPause", "ImageLcStep", "ImageLcSave",
    "Label1", "Label2", "LabelMMemoTitle", "LabelMBankTitle", "Label3",
    "Label4", "Label5", "LabelSMemoTitle", "LabelSBankTitle", "Label6",
    "LabelMCondition", "LabelMCondition2", "LabelSCondition", "LabelSCondition2",
    "Label7", "Label8", "Label9", "Label10", "LabelSpan", "Label11", "Label12", "Label13",
    "ImageMin", "ImageClose", "ImageScale", "PaintBox1", "ImageLcDiversity",
};
// These names run from the first scope item to the last control, so their number must match that
// span exactly.
static_assert(std::size(TailNames) == ReceiverControlCount - RxScopeKind);

// The name of display row `index` (0 = ImageLc?ch) of a receiver.
std::string LcdName(char letter, int index)
{
    // Takes the index through the blocks in table order and subtracts each block's length before
    // testing the next: 36 items, the digits, two points, the step mark, the segments and the
    // tail. Index 48 leaves 12 after the items and 2 after the digits, which is the step mark. The
    // index counts EMR and BK even for SUB.
    const std::string prefix = std::string("ImageLc") + letter;
    if (index < static_cast<int>(std::size(LcdItems)))
        return prefix + std::string(LcdItems[index]);
    index -= static_cast<int>(std::size(LcdItems));
    if (index < RxDigitBoxes)
        return prefix + "freq" + std::to_string(index + 1);
    index -= RxDigitBoxes;
    if (index < 2)
        return prefix + "decimal" + std::to_string(index + 1);
    // The step mark alone has the letter at the end of its name, so the prefix is not used.
    if (index == 2)
        return std::string("ImageLcTs") + letter;
    index -= 3;
    if (index < RxSegments)
        return prefix + "meter" + std::to_string(index + 1);
    return prefix + std::string(LcdTail[index - RxSegments]);
}

// The key codes of the keys, by control.
struct ReceiverKeyRow {
    int control;
    uint16_t code;
};
// clang-format off
constexpr ReceiverKeyRow ReceiverKeys[] = {
    {2, panels::KeyMainScanSet}, {5, panels::KeyMainMoni}, {6, panels::KeyMainMute}, {8, panels::KeyMainDup},
    {9, panels::KeyMainTsDown}, {10, panels::KeyMainTsUp},
    {13, panels::KeySubScanSet}, {16, panels::KeySubMoni}, {17, panels::KeySubMute}, {19, panels::KeySubDup},
    {20, panels::KeySubTsDown}, {21, panels::KeySubTsUp},
    {29, panels::KeyIfCenter}, {30, panels::KeyWide}, {31, panels::KeyNar},
    {70, panels::KeyCtcss}, {71, panels::KeyDtcs}, {72, panels::KeyDsql}, {73, panels::KeyMsk},
    {74, panels::KeyTrain}, {75, panels::KeyMainAfc}, {76, panels::KeyMainNb}, {77, panels::KeyMainAtt},
    {78, panels::KeyMainAgc},
};
// clang-format on

} // namespace

std::string ReceiverControlName(int control)
{
    // A number outside the table gives an empty name, which keeps the lookups below within their
    // arrays.
    if (control < 0 || control >= ReceiverControlCount)
        return {};
    if (control < RxMainLcdFirst)
        return std::string(FrontNames[control]);
    // EMR, BK and the three IF-shift items have names that LcdName cannot form, so they have to be
    // answered before the MAIN range that contains them.
    if (control == RxEmrLamp)
        return "ImageLcemr";
    if (control == RxBkLamp)
        return "ImageLcbk";
    if (control == RxIfShiftBase)
        return "ImageLcMifsbase";
    if (control == RxIfShiftGraph)
        return "ImageLcMfilt2";
    if (control == RxIfShiftCaption)
        return "ImageLcMifsft";
    if (control < RxSubLcdFirst)
        return LcdName('M', control - RxMainLcdFirst);
    if (control < RxScopeKind) {
        // SUB has no EMR and BK rows.
        const int index = control - RxSubLcdFirst;
        // Closes the gap left by EMR and BK: control 169 has index 5, becomes 7 and yields the
        // mode item, ImageLcSmode. The first five rows need no correction.
        return LcdName('S', index < RxEmrLamp - RxMainLcdFirst ? index : index + 2);
    }
    return std::string(TailNames[control - RxScopeKind]);
}

const tuner::LayoutRow& ReceiverLayoutRow(int control, bool twoRx)
{
    const ReceiverTable& table = twoRx ? ReceiverLayoutTwoRx : ReceiverLayoutOneRx;
    // The control number is not checked and must lie in 0 to ReceiverControlCount - 1.
    return table[static_cast<std::size_t>(control)];
}

std::optional<int> SubTwinOf(int mainControl)
{
    return SubTwin(mainControl);
}

const DigitalRow& ReceiverDigitalRow(int row)
{
    // Takes a position in the list, not a control number, and does not check it.
    return ReceiverDigitalLayout[static_cast<std::size_t>(row)];
}

bool IsLabelControl(int control)
{
    // Relies on all labels standing in one run that ends right before the minimise button.
    return control >= RxMainMemoText && control < RxMinButton;
}

bool IsTitleControl(int control)
{
    // SUB's titles follow MAIN's at a distance of five, the number of texts a receiver has in that
    // group. Adding a text there changes the 5.
    return control == RxMainMemoTitle || control == RxMainBankTitle || control == RxMainMemoTitle + 5
        || control == RxMainBankTitle + 5;
}

// Decides in order: listed keys, runs of keys whose codes rise with the control number, knobs and
// dials, then the display areas. Within the function, Key and Dial are the enumerators, which hide
// the layout helpers of the same names. Keys carry rx 0 even in SUB's column, since their code
// already tells the receiver.
ReceiverMeaning ReceiverMeaningOf(int control)
{
    using enum ReceiverAction;
    for (const ReceiverKeyRow& key : ReceiverKeys) {
        if (key.control == control)
            return {Key, key.code, 0};
    }
    // Control 22 gives the first code, 36, and control 27 gives 41. This holds as long as controls
    // and codes keep the same order.
    if (control >= RxSsbKey && control <= RxSsbKey + 5)   // SSB .. AUTO: 36 .. 41
        return {Key, static_cast<uint16_t>(panels::KeySsb + control - RxSsbKey), 0};
    if (control >= RxProgKey && control < RxProgKey + 8)  // PROG .. STOP: 62 .. 69
        return {Key, static_cast<uint16_t>(panels::KeyMainProgScan + control - RxProgKey), 0};
    // The legend RxSpanTime stands among the ten scope controls but has no code, so the controls
    // after it subtract one more: control 44 gives KeyScopeStop + 4 and control 46 gives
    // KeyScopeStop + 5.
    if (control >= RxScopeStopKey && control < RxScopeStopKey + 10 && control != RxSpanTime)
        return {Key, static_cast<uint16_t>(panels::KeyScopeStop + control - RxScopeStopKey - (control > RxSpanTime)), 0};
    if (control >= RxFirstPadKey && control < RxChDownKey)   // the pad: 18 .. 31
        return {Key, static_cast<uint16_t>(panels::KeyDigit1 + control - RxFirstPadKey), 0};
    // These are always MAIN's codes. ReceiverKeyDown adds the operated receiver's twin when the
    // key is pressed.
    if (control >= RxChDownKey && control < RxCtcssKey)      // CH, BANK, MCL, MW: 3 .. 8
        return {Key, static_cast<uint16_t>(panels::KeyMainChDown + control - RxChDownKey), 0};
    switch (control) {
    case RxMainDial:
        return {Dial, 0, 0};
    case RxSubDial:
        return {Dial, 0, 1};
    case RxMainAfGainKnob:
        return {AfGainKnob, 0, 0};
    case RxSubAfGainKnob:
        return {AfGainKnob, 0, 1};
    case RxMainSqlKnob:
        return {SqlKnob, 0, 0};
    case RxSubSqlKnob:
        return {SqlKnob, 0, 1};
    case RxIfShiftKnob:
        return {IfShiftKnob, 0, 0};
    case RxMainSpeedKnob:
        return {SpeedKnob, 0, 0};
    case RxSubSpeedKnob:
        return {SpeedKnob, 0, 1};
    case RxMainDelayKnob:
        return {DelayKnob, 0, 0};
    case RxSubDelayKnob:
        return {DelayKnob, 0, 1};
    // The reverse items lie inside the display ranges below, so without these cases a press on
    // them would select a receiver.
    case RxMainReverse:
    case RxMainReverse + (RxSubMode - RxMainMode):
        return {};
    case RxDiversityLamp:
        return {Select, 0, 0};
    default:
        break;
    }
    // MAIN's display is one run of rows, but its labels are scattered between SUB's, so each group
    // is tested by itself. EMR, BK and the IF-shift items belong to the run and select MAIN.
    const bool mainDisplay = (control >= RxMainLcdFirst && control < RxSubLcdFirst)
        || (control >= RxMainMemoText && control < RxSubMemoText) || control == RxMainCondition
        || control == RxMainCondition + 1 || control == RxMainModeText || control == RxMainModeText + 1;
    if (mainDisplay)
        return {Select, 0, 0};
    // The text range ends at RxMainCondition because SUB's five texts are the last before the
    // conditions.
    const bool subDisplay = (control >= RxSubLcdFirst && control <= RxSubLcdLast)
        || (control >= RxSubMemoText && control < RxMainCondition) || control == RxSubCondition
        || control == RxSubCondition + 1 || control == RxSubModeText || control == RxSubModeText + 1;
    if (subDisplay)
        return {Select, 0, 1};
    // The legend, the scope's items and labels, and the title buttons are left without an action.
    return {};
}

// The receivers' displays on the bare window.
namespace {
// Bounds in window pixels. The display items start just inside them: the channel captions of the
// two-receiver layout stand at 144 and 387, right of mainLeft 142 and subLeft 383.
constexpr DisplayBands Displays{.top = 40, .bottom = 232, .mainLeft = 142, .subLeft = 383, .subRight = 623};
}

int ReceiverDisplayAt(int x, int y)
{
    return ReceiverAt(Displays, x, y);
}

} // namespace rxpanel
