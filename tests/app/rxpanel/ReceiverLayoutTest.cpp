#include "app/rxpanel/ReceiverLayout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace {

using namespace rxpanel;

// A control's rectangle; empty for a hidden one.
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;

    bool isEmpty() const { return height == 0; }
    Rect translated(int dx, int) const { return {left + dx, top, width, height}; }
    bool intersects(const Rect& o) const
    {
        return left < o.left + o.width && o.left < left + width && top < o.top + o.height && o.top < top + height;
    }
    bool contains(const Rect& o) const
    {
        return o.left >= left && o.top >= top && o.left + o.width <= left + width && o.top + o.height <= top + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Rect& r)
    {
        return out << r.left << "," << r.top << " " << r.width << "x" << r.height;
    }
};

Rect RectOf(int control, bool twoRx)
{
    const tuner::LayoutRow& row = ReceiverLayoutRow(control, twoRx);
    return {row.left, row.top, row.width, row.height};
}

// The rows the panel's art is drawn around, in both layouts.
TEST(ReceiverLayout, TheTellingRows)
{
    const struct {
        int control;
        Rect twoRx;
        Rect oneRx;
    } rows[] = {
        {7, {14, 291, 59, 59}, {14, 291, 59, 59}},       {18, {775, 291, 59, 59}, {}},
        {50, {641, 57, 21, 23}, {518, 57, 21, 23}},      {32, {150, 388, 44, 21}, {140, 388, 44, 21}},
        {39, {590, 388, 24, 21}, {482, 388, 24, 21}},    {81, {144, 70, 38, 11}, {383, 42, 38, 11}},
        {115, {162, 103, 16, 21}, {222, 77, 16, 21}},    {124, {331, 103, 16, 21}, {391, 77, 16, 21}},
        {125, {230, 103, 7, 21}, {290, 77, 7, 21}},      {126, {289, 103, 7, 21}, {349, 77, 7, 21}},
        {128, {163, 130, 5, 15}, {218, 120, 5, 15}},     {155, {355, 130, 9, 15}, {410, 120, 9, 15}},
        {161, {314, 194, 57, 23}, {436, 176, 57, 23}},   {198, {405, 103, 16, 21}, {}},
        {244, {142, 235, 67, 11}, {146, 217, 67, 11}},   {271, {810, 3, 15, 15}, {615, 3, 15, 15}},
        {272, {828, 3, 15, 15}, {633, 3, 15, 15}},       {273, {142, 262, 483, 58}, {144, 246, 357, 73}},
        {274, {142, 262, 483, 58}, {144, 246, 357, 73}}, {275, {}, {146, 125, 56, 11}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(ReceiverControlName(row.control));
        EXPECT_EQ(RectOf(row.control, true), row.twoRx.isEmpty() ? Rect{} : row.twoRx);
        EXPECT_EQ(RectOf(row.control, false), row.oneRx.isEmpty() ? Rect{} : row.oneRx);
    }
}

// The one-receiver table hides exactly SUB's rows, the two-receiver table
// only the diversity lamp; the front's MAIN column and mode column stand
// alike in both; the pad and the columns right of the display move 123 px.
TEST(ReceiverLayout, TheTablesHideAndMoveTheirRows)
{
    const auto subRow = [](int i) {
        return (i >= 11 && i <= 21) || (i >= 164 && i <= 243) || (i >= 254 && i <= 258) || i == 261 || i == 262
            || i == 265 || i == 266;
    };
    for (int i = 0; i < ReceiverControlCount; ++i) {
        SCOPED_TRACE(ReceiverControlName(i));
        EXPECT_EQ(ReceiverLayoutRow(i, false).Shown(), !subRow(i));
        EXPECT_EQ(ReceiverLayoutRow(i, true).Shown(), i != RxDiversityLamp);
        if (i <= 10 || (i >= 22 && i <= 31)) {
            EXPECT_EQ(RectOf(i, true), RectOf(i, false));
        }
        if (i >= 50 && i <= 78) {
            EXPECT_EQ(RectOf(i, true).translated(-123, 0), RectOf(i, false));
        }
    }
}

// Every control shown lies inside its window, below the title strip but
// for the title buttons; no two of the keys, knobs and dials overlap, and
// no two pictures of a receiver's display do; the names are unique.
TEST(ReceiverLayout, ControlsFitTheWindowAndDoNotOverlap)
{
    for (const bool twoRx : {true, false}) {
        SCOPED_TRACE(twoRx ? "two receivers" : "one receiver");
        const Rect window{0, 0, twoRx ? ReceiverWidthTwoRx : ReceiverWidthOneRx, ReceiverHeight};
        for (int i = 0; i < ReceiverControlCount; ++i) {
            if (!ReceiverLayoutRow(i, twoRx).Shown())
                continue;
            EXPECT_TRUE(window.contains(RectOf(i, twoRx))) << ReceiverControlName(i);
            if (i != RxMinButton && i != RxCloseButton) {
                EXPECT_GE(RectOf(i, twoRx).top, TitleDragHeight) << ReceiverControlName(i);
            }
        }
        // The front's controls, and the pictures of each display (the
        // graphs lie over their bases, the step and squelch marks over the
        // segments' line, the scale under the strip).
        const auto overlapping = [&](int first, int last, std::set<int> skip) {
            for (int a = first; a <= last; ++a) {
                for (int b = a + 1; b <= last; ++b) {
                    if (skip.contains(a) || skip.contains(b) || !ReceiverLayoutRow(a, twoRx).Shown()
                        || !ReceiverLayoutRow(b, twoRx).Shown())
                        continue;
                    EXPECT_FALSE(RectOf(a, twoRx).intersects(RectOf(b, twoRx)))
                        << ReceiverControlName(a) << " " << ReceiverControlName(b);
                }
            }
        };
        overlapping(0, RxMainLcdFirst - 1, {});
        overlapping(RxMainLcdFirst, RxScopeSave, {RxMainFilterGraph, RxIfShiftGraph, *SubTwinOf(RxMainFilterGraph)});
    }
    std::set<std::string> names;
    for (int i = 0; i < ReceiverControlCount; ++i)
        EXPECT_TRUE(names.insert(ReceiverControlName(i)).second) << ReceiverControlName(i);
    EXPECT_EQ(ReceiverControlName(115), "ImageLcMfreq1");
    EXPECT_EQ(ReceiverControlName(210), "ImageLcTsS");
    EXPECT_EQ(ReceiverControlName(243), "ImageLcSfilter");
}

// The codes of a few keys of each group, and what the display and the
// pictures that take no click do.
TEST(ReceiverLayout, ControlsSendTheirCodes)
{
    const struct {
        int control;
        ReceiverAction action;
        uint16_t code;
        int rx;
    } cases[] = {
        {2, ReceiverAction::Key, 61, 0},   {13, ReceiverAction::Key, 70, 0},  {21, ReceiverAction::Key, 11, 0},
        {27, ReceiverAction::Key, 41, 0},  {29, ReceiverAction::Key, 44, 0},  {39, ReceiverAction::Key, 69, 0},
        {44, ReceiverAction::Key, 83, 0},  {46, ReceiverAction::Key, 84, 0},  {49, ReceiverAction::Key, 87, 0},
        {59, ReceiverAction::Key, 27, 0},  {63, ReceiverAction::Key, 31, 0},  {69, ReceiverAction::Key, 8, 0},
        {72, ReceiverAction::Key, 52, 0},  {76, ReceiverAction::Key, 55, 0},  {77, ReceiverAction::Key, 54, 0},
        {45, ReceiverAction::None, 0, 0},  {104, ReceiverAction::None, 0, 0}, {187, ReceiverAction::None, 0, 0},
        {244, ReceiverAction::None, 0, 0}, {267, ReceiverAction::None, 0, 0}, {274, ReceiverAction::None, 0, 0},
        {79, ReceiverAction::Select, 0, 0}, {163, ReceiverAction::Select, 0, 0},
        {164, ReceiverAction::Select, 0, 1}, {243, ReceiverAction::Select, 0, 1},
        {256, ReceiverAction::Select, 0, 1}, {260, ReceiverAction::Select, 0, 0},
        {266, ReceiverAction::Select, 0, 1}, {275, ReceiverAction::Select, 0, 0},
        {7, ReceiverAction::Dial, 0, 0},    {18, ReceiverAction::Dial, 0, 1},
        {28, ReceiverAction::IfShiftKnob, 0, 0}, {12, ReceiverAction::DelayKnob, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ReceiverControlName(c.control));
        const ReceiverMeaning meaning = ReceiverMeaningOf(c.control);
        EXPECT_EQ(meaning.action, c.action);
        EXPECT_EQ(meaning.code, c.code);
        EXPECT_EQ(meaning.rx, c.rx);
    }
}

} // namespace
