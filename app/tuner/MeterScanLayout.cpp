/*
 * Builds the two layout tables of the meter and scan panel at compile time, one for both receivers
 * and one for MAIN alone, and looks rows up in them. Small helpers make rows of a fixed size,
 * PlaceKeys and PlaceLcd fill a receiver's consecutive run of controls from its first index, and
 * the table functions add the remaining single controls. The order of the control enums therefore
 * decides which row a control gets.
 */
#include "app/tuner/MeterScanLayout.h"

#include "app/tuner/MeterLook.h"

#include <array>

namespace tuner {

namespace {

using Table = std::array<LayoutRow, MeterControlCount>;

constexpr LayoutRow Knob(int left)
{
    return SpriteAt(left, 122, display::SmallKnobSize);
}
constexpr LayoutRow ScanKey(int left, int top)
{
    return {left, top, 45, 18};
}
constexpr LayoutRow SmallKey(int left)
{
    return {left, 131, 25, 18};
}
constexpr LayoutRow Caption(int left, int top)
{
    return SpriteAt(left, top, display::CaptionSize);
}

// The keys of one receiver, from its speed knob, at the lefts given.
struct KeyLefts {
    int speed, delay, set, progColumn, autoColumn, memoColumn, pause, stop;
};

// Fills eleven consecutive rows from `first`: speed, delay, set, six scan keys, pause and stop.
// MeterControl must keep this order for both receivers.
constexpr void PlaceKeys(Table& t, int first, const KeyLefts& x)
{
    t[static_cast<std::size_t>(first)] = Knob(x.speed);
    t[static_cast<std::size_t>(first + 1)] = Knob(x.delay);
    t[static_cast<std::size_t>(first + 2)] = {x.set, 131, 33, 18};
    const int columns[] = {x.progColumn, x.progColumn, x.autoColumn, x.autoColumn, x.memoColumn, x.memoColumn};
    // Each column holds two keys, even i above and odd i below: i = 3 is the PRIO key, at
    // autoColumn and top 143.
    for (int i = 0; i < 6; ++i)
        t[static_cast<std::size_t>(first + 3 + i)] = ScanKey(columns[i], i % 2 == 0 ? 123 : 143);
    t[static_cast<std::size_t>(first + 9)] = SmallKey(x.pause);
    t[static_cast<std::size_t>(first + 10)] = SmallKey(x.stop);
}

// One receiver's meter display, every place shifted by dx from MAIN's in
// the layout (top: the segments' top in that layout).
struct LcdPlaces {
    LayoutRow busy;
    int segmentsLeft, segmentsTop;
    LayoutRow memory1, memory2, wx, scanKind, sqlMark;
    int centreLeft, centreTop;
};

constexpr void PlaceLcd(Table& t, int first, const LcdPlaces& p, int dx)
{
    const auto at = [&](int item, LayoutRow row) {
        row.left += dx;
        t[static_cast<std::size_t>(first + item)] = row;
    };
    at(LcdBusy, p.busy);
    // Each segment starts one pixel after the previous one ends: from 63, segment 1 (5 px) puts
    // segment 2 at 69, and its 7 px put segment 3 at 77.
    int left = p.segmentsLeft;
    for (int s = 1; s <= MeterSegmentCount; ++s) {
        at(LcdFirstSegment + s - 1, SpriteAt(left, p.segmentsTop, SegmentSize(s)));
        left += SegmentWidth(s) + 1;
    }
    at(LcdMemory1, p.memory1);
    at(LcdMemory2, p.memory2);
    at(LcdWx, p.wx);
    // The five scan kinds get the same row, so two shown at once would cover each other.
    for (int item = LcdProg; item <= LcdPrio; ++item)
        at(item, p.scanKind);
    at(LcdSqlMark, p.sqlMark);
    at(LcdFirstCentreCell, SpriteAt(p.centreLeft, p.centreTop, display::CentreCellSizes[0]));
    at(LcdFirstCentreCell + 1, SpriteAt(p.centreLeft + 11, p.centreTop, display::CentreCellSizes[1]));
    at(LcdFirstCentreCell + 2, SpriteAt(p.centreLeft + 19, p.centreTop, display::CentreCellSizes[2]));
}

constexpr LayoutRow Memory1(int left, int top)
{
    return SpriteAt(left, top, display::MemoryStripSize);
}
constexpr LayoutRow Memory2(int left, int top)
{
    return SpriteAt(left, top, display::MemoryStrip2Size);
}
constexpr LayoutRow SqlMark(int left, int top)
{
    return SpriteAt(left, top, display::SqlMarkSize);
}

constexpr LcdPlaces TwoRxLcd = {
    Caption(18, 40), 63,  62, Memory1(63, 78), Memory2(201, 78), Caption(276, 54), Caption(276, 40),
    SqlMark(63, 58), 281, 72};
constexpr LcdPlaces OneRxLcd = {
    Caption(18, 45),  108, 65, Memory1(108, 81), Memory2(246, 81), Caption(412, 45), Caption(358, 45),
    SqlMark(108, 61), 327, 62};
// The SUB condition rows in TwoRxTable are written out with this same shift (63 + 312 = 375, 150 +
// 312 = 462), so a change here must be made there too.
constexpr int SubLcdShift = 312;

constexpr Table TwoRxTable()
{
    Table t{};
    PlaceKeys(t, MainSpeedKnob, {11, 45, 79, 116, 163, 210, 260, 290});
    PlaceKeys(t, SubSpeedKnob, {329, 363, 397, 434, 481, 528, 578, 608});
    PlaceLcd(t, MainLcd, TwoRxLcd, 0);
    PlaceLcd(t, SubLcd, TwoRxLcd, SubLcdShift);
    t[MainCondition] = {63, 41, 87, 10};
    t[MainCondition2] = {150, 41, 123, 10};
    t[SubCondition] = {375, 41, 87, 10};
    t[SubCondition2] = {462, 41, 123, 10};
    t[MeterMinButton] = {606, 3, 15, 15};
    t[MeterCloseButton] = {624, 3, 15, 15};
    return t;
}

constexpr Table OneRxTable()
{
    // Rows start with height 0, which hides a control, so the SUB controls that are not placed
    // below stay hidden in this layout.
    Table t{};
    PlaceKeys(t, MainSpeedKnob, {15, 56, 98, 172, 243, 314, 402, 439});
    PlaceLcd(t, MainLcd, OneRxLcd, 0);
    t[MainCondition] = {63, 46, 87, 10};
    t[MainCondition2] = {150, 46, 123, 10};
    t[MeterMinButton] = {452, 3, 15, 15};
    t[MeterCloseButton] = {470, 3, 15, 15};
    t[DiversityLamp] = SpriteAt(18, 71, display::DiversitySize);
    return t;
}

constexpr Table TwoRx = TwoRxTable();
constexpr Table OneRx = OneRxTable();

} // namespace

// `control` must be from 0 to MeterControlCount - 1. The reference points into a constant table
// and stays valid for the whole run.
const LayoutRow& MeterScanLayoutRow(int control, bool twoRx)
{
    return (twoRx ? TwoRx : OneRx)[static_cast<std::size_t>(control)];
}

} // namespace tuner
