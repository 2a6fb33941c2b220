/*
 * Builds, at compile time, two tables holding the rectangles of the compact panel's controls, one
 * for two receivers and one for a single receiver, and turns a control number into what a press on
 * it does. MAIN's places in the two-receiver layout are written out, and BuildTable shifts them
 * group by group to get MAIN's one-receiver places and SUB's twins. MeaningOf goes the other way:
 * it takes a SUB control back to its MAIN twin and asks MainMeaning about that with rx 1. Rows,
 * shifts and range tests all rest on the order of CompactControl, so they must change together
 * with it.
 */
#include "app/rxpanel/CompactLayout.h"

#include "app/panels/KeyCodes.h"
#include "app/rxpanel/ArrangementFrame.h"

#include <array>

namespace rxpanel {

namespace {

using tuner::LayoutRow;
using tuner::Moved;
using tuner::SpriteAt;
using Table = std::array<LayoutRow, CompactControlCount>;

// clang-format off
constexpr LayoutRow KnobBox(int left, int top) { return SpriteAt(left, top, display::LargeKnobSize); }
constexpr LayoutRow DigitBox(int left) { return SpriteAt(left, 51, display::CompactDigitSize); }
constexpr LayoutRow PointBox(int left) { return SpriteAt(left, 51, display::CompactPointSize); }
constexpr LayoutRow CaptionBox(int left, int top) { return SpriteAt(left, top, display::CompactCaptionSize); }
constexpr LayoutRow LampBox(int left, int top) { return SpriteAt(left, top, display::CompactLampSize); }

// MAIN's controls in the two-receiver layout, rows MainMemoUpKey to
// MainFilterText.
constexpr LayoutRow MainTwoRx[] = {
    {9, 27, 42, 39},    {9, 68, 42, 39},    {9, 127, 42, 39},   {9, 168, 42, 39},    // memory and bank keys
    {295, 243, 81, 34}, {379, 243, 81, 34}, {206, 243, 81, 34},                      // MW, MCL, WX
    {11, 243, 81, 34},  {95, 243, 81, 34},                                           // MONI, MUTE
    LampBox(90, 40),                                                                       // busy
    {58, 63, 103, 103},   {58, 63, 103, 103},   KnobBox(57, 179),     KnobBox(111, 179),     // dial, knobs
    // The digits from 1 GHz to 10 Hz in groups of four, three and two.
    DigitBox(189),        DigitBox(217),        DigitBox(245),        DigitBox(272),
    DigitBox(316),        DigitBox(344),        DigitBox(372),
    DigitBox(416),        DigitBox(444),
    PointBox(299),        PointBox(399),                                                   // decimal points
    SpriteAt(245, 89, display::CompactStepMarkSize),                                       // step mark origin
    CaptionBox(181, 106), CaptionBox(181, 129),                                            // memo, bank captions
    CaptionBox(181, 152), CaptionBox(181, 175), CaptionBox(333, 175), CaptionBox(181, 198), // TS, mode, filter, DUP
    LampBox(240, 198),    LampBox(279, 198),    LampBox(318, 198),    LampBox(357, 198),    // AFC, ATT, NB, AGC
    LampBox(396, 198),    LampBox(435, 198),                                               // EMR, BK
    {240, 104, 237, 22},  {240, 127, 237, 22},  CaptionBox(181, 106), CaptionBox(181, 129), // texts, titles
    {240, 152, 117, 22}, {240, 173, 90, 22}, {392, 173, 85, 22},                      // step, mode, filter
};
// Catches a row too many or too few, but not two rows swapped: the 45 rows must stand in the order
// of controls 0 to 44.
static_assert(std::size(MainTwoRx) == MainFilterText + 1);
// clang-format on

// How far a group of MAIN's controls lies from its place in the
// two-receiver layout: in the one-receiver layout, and as SUB's twin.
struct GroupShift {
    // A group begins right after the previous group's last control, so only its end is stored.
    int last;       // the group's last MAIN control
    int oneRx;
    int sub;
};
// Pixels added to the left edge. MW at 295 goes to 295 - 282 = 13 with one receiver, and its SUB
// twin to 295 + 212 = 507.
constexpr GroupShift Shifts[] = {
    {MainBankDownKey, 0, 910},   {MainMclKey, -282, 212},   {MainWxKey, 13, 496},
    {MainMuteKey, 307, 780},     {MainAfGainKnob, 333, 752}, {MainFilterText, -106, 312},
};

// Takes the first group whose last control is not below the given one, so Shifts must stay sorted
// by last. MainWxKey (6) passes the groups ending at 3 and 5 and gets the shifts 13 and 496.
constexpr const GroupShift& ShiftOf(int mainControl)
{
    for (const GroupShift& shift : Shifts) {
        if (mainControl <= shift.last)
            return shift;
    }
    // Controls up to MainFilterText have returned by now, since the last group ends there.
    return Shifts[std::size(Shifts) - 1];
}

// EMR and BK, which lie between the two ranges, exist once for the whole panel.
constexpr bool HasSubTwin(int mainControl)
{
    return mainControl <= MainAgcLamp || (mainControl >= MainMemoText && mainControl <= MainFilterText);
}

// The shifts differ, 45 up to the AGC lamp and 43 for the texts, because SUB's rows leave out EMR
// and BK. The argument must pass HasSubTwin: EmrLamp (36) would give 79, which is the twin of
// MainNbLamp.
constexpr int TwinOf(int mainControl)
{
    return mainControl <= MainAgcLamp ? mainControl + SubShift : mainControl + SubTextShift;
}

constexpr Table BuildTable(bool twoRx)
{
    // Rows not filled below keep this empty value, as SUB's twins do in the one-receiver layout.
    Table table{};
    for (int control = 0; control <= MainFilterText; ++control) {
        const GroupShift& shift = ShiftOf(control);
        table[static_cast<std::size_t>(control)] = Moved(MainTwoRx[control], twoRx ? 0 : shift.oneRx);
        if (twoRx && HasSubTwin(control))
            table[static_cast<std::size_t>(TwinOf(control))] = Moved(MainTwoRx[control], shift.sub);
    }
    table[MinButton] = twoRx ? LayoutRow{932, 3, 15, 15} : LayoutRow{461, 3, 15, 15};
    table[CloseButton] = twoRx ? LayoutRow{950, 3, 15, 15} : LayoutRow{479, 3, 15, 15};
    // The diversity lamp has a place only in the one-receiver layout.
    table[DiversityLamp] = twoRx ? LayoutRow{} : SpriteAt(254, 158, display::DiversitySize);
    return table;
}

constexpr Table CompactLayoutTwoRx = BuildTable(true);
constexpr Table CompactLayoutOneRx = BuildTable(false);

// The key codes of MAIN's keys and key-like fields; SUB's follow from them.
struct KeyRow {
    int control;
    uint16_t mainCode;
    uint16_t subCode;
};
constexpr KeyRow Keys[] = {
    {MainMemoUpKey, panels::KeyMainChUp, panels::KeySubChUp},
    {MainMemoDownKey, panels::KeyMainChDown, panels::KeySubChDown},
    {MainBankUpKey, panels::KeyMainBankUp, panels::KeySubBankUp},
    {MainBankDownKey, panels::KeyMainBankDown, panels::KeySubBankDown},
    {MainMwKey, panels::KeyMainMw, panels::KeySubMw},
    {MainMclKey, panels::KeyMainMcl, panels::KeySubMcl},
    {MainWxKey, panels::KeyMainWx, panels::KeySubWx},
    {MainMoniKey, panels::KeyMainMoni, panels::KeySubMoni},
    {MainMuteKey, panels::KeyMainMute, panels::KeySubMute},
    {MainStepField, panels::KeyMainTsUp, panels::KeySubTsUp},
    {MainModeField, panels::KeyMainModeMenu, panels::KeySubModeMenu},
    {MainFilterField, panels::KeyMainFilterMenu, panels::KeySubFilterMenu},
    {MainDupField, panels::KeyMainDup, panels::KeySubDup},
    {MainAfcLamp, panels::KeyMainAfc, panels::KeySubAfc},
    {MainAttLamp, panels::KeyMainAtt, panels::KeySubAtt},
    {MainNbLamp, panels::KeyMainNb, panels::KeySubNb},
    {MainAgcLamp, panels::KeyMainAgc, panels::KeySubAgc},
};

// The display's pictures and texts that select their receiver.
bool SelectsReceiver(int mainControl)
{
    // The step, mode and filter texts lie outside both ranges, so a press on them has no action,
    // while the fields of the same names are keys.
    return (mainControl >= MainFirstDigit && mainControl <= MainBankCaption)
        || (mainControl >= EmrLamp && mainControl <= MainBankTitle);
}

ControlMeaning MainMeaning(int mainControl, int rx)
{
    // Looks for a key code first, because the step, mode, filter and duplex fields and four lamps
    // act as keys although they are part of the display.
    for (const KeyRow& key : Keys) {
        if (key.control == mainControl)
            return {ControlAction::Key, rx == 0 ? key.mainCode : key.subCode, rx};
    }
    switch (mainControl) {
    case MainDial:
        return {ControlAction::Dial, 0, rx};
    case MainSqlKnob:
        return {ControlAction::SqlKnob, 0, rx};
    case MainAfGainKnob:
        return {ControlAction::AfKnob, 0, rx};
    default:
        break;
    }
    if (SelectsReceiver(mainControl))
        return {ControlAction::Select, 0, rx};
    return {};
}

// The display bands of the two receivers on the bare window.
constexpr DisplayBands Bands{.top = 24, .bottom = 150, .mainLeft = 178, .subLeft = 484, .subRight = 791};

} // namespace

int ControlOf(int rx, CompactControl mainControl)
{
    // Any rx other than 0 counts as SUB, and mainControl must then be one that has a twin.
    return rx == 0 ? mainControl : TwinOf(mainControl);
}

const tuner::LayoutRow& CompactLayoutRow(int control, bool twoRx)
{
    const Table& table = twoRx ? CompactLayoutTwoRx : CompactLayoutOneRx;
    // The index is not checked, so control must lie in 0 to 90. The reference points into a
    // constant table and stays valid for the whole run.
    return table[static_cast<std::size_t>(control)];
}

ControlMeaning MeaningOf(int control)
{
    if (control == DiversityLamp)
        return {ControlAction::Select, 0, 0};
    if (control <= MainFilterText)
        return MainMeaning(control, 0);
    // Undoes SubShift: control 77 becomes 32, MainAfcLamp, and with rx 1 gives SUB's AFC key code.
    if (control >= SubMemoUpKey && control <= MainAgcLamp + SubShift)
        return MainMeaning(control - SubShift, 1);
    if (control >= SubMemoText && control < MinButton)
        return MainMeaning(control - SubTextShift, 1);
    // Only the minimise and close rows get here among the valid controls, and they have no action
    // of their own in this table.
    return {};
}

int DisplayBandReceiverAt(int x, int y)
{
    return ReceiverAt(Bands, x, y);
}

} // namespace rxpanel
