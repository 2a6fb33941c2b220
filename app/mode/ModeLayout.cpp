/*
 * Answers where each control of the mode panel goes, from constant tables and without any state. A
 * plain table per receiver arrangement covers every control, a shorter table holds the places that
 * the digital options' layout gives instead, and a third group places the P25, D-STAR, VSC and
 * DSQL keys by column. The tables are indexed by enum value, so their row order and the enums in
 * the header have to change together.
 */
#include "app/mode/ModeLayout.h"

#include "app/display/SpriteSizes.h"

#include <iterator>

namespace mode {
namespace {

// The height of 0 is what makes Shown() false; the other zeros carry no meaning.
constexpr Rect Hidden{0, 0, 0, 0};
constexpr int32_t IfShiftGraphOffset = 17;

// Sizes of the controls.
constexpr Rect SpriteRect(int32_t left, int32_t top, display::SpriteSize size)
{
    // Width and height come from the sprite size, so a control laid out this way follows its
    // picture when that size changes.
    return {left, top, size.width, size.height};
}
// clang-format off
constexpr Rect Knob(int32_t left, int32_t top) { return SpriteRect(left, top, display::SmallKnobSize); }
constexpr Rect Key(int32_t left, int32_t top) { return {left, top, 33, 18}; }
constexpr Rect WideKey(int32_t left, int32_t top) { return {left, top, 45, 18}; }
constexpr Rect Lamp(int32_t left, int32_t top) { return SpriteRect(left, top, display::CaptionSize); }
constexpr Rect SmallLamp(int32_t left, int32_t top) { return SpriteRect(left, top, display::NarrowCaptionSize); }
constexpr Rect Graph(int32_t left, int32_t top) { return SpriteRect(left, top, display::PassbandBaseSize); }
constexpr Rect Label(int32_t left, int32_t top) { return {left, top, 80, 10}; }
constexpr Rect TitleButton(int32_t left, int32_t top) { return {left, top, 15, 15}; }
// clang-format on

// The tone lamps share one place, the canceller lamps another.
constexpr Rect TwoRxLayout[ModeControlCount] = {
    Knob(11, 40), Knob(11, 81), Key(11, 123), Key(11, 143),
    Key(56, 123), Key(90, 123), Key(129, 123), Key(56, 143), Key(90, 143), WideKey(124, 143),
    WideKey(332, 123), WideKey(387, 123), WideKey(332, 123), WideKey(442, 123), WideKey(332, 143),
    Key(509, 123), Key(509, 143), Key(551, 123), Key(551, 143),
    WideKey(181, 123), WideKey(181, 143), Knob(238, 124), WideKey(271, 131),
    Knob(602, 40), Knob(602, 81), Key(602, 123), Key(602, 143),
    Lamp(64, 40), Lamp(64, 54), Lamp(64, 68), Lamp(64, 82), Lamp(106, 68), Lamp(148, 68), Lamp(106, 82), Lamp(148, 82),
    Lamp(200, 40), Lamp(200, 40), Lamp(265, 40), Lamp(265, 40), Lamp(265, 40), Lamp(200, 40), Lamp(200, 40),
    Lamp(200, 40), Lamp(200, 40),
    SmallLamp(240, 40), SmallLamp(240, 40), Lamp(200, 78), Lamp(265, 78),
    Graph(190, 54), Graph(190, 54), Graph(255, 54), Graph(255, 54),
    Lamp(330, 40), Lamp(330, 54), Lamp(330, 68), Lamp(330, 82), Lamp(372, 68), Lamp(414, 68), Lamp(372, 82), Lamp(414, 82),
    Lamp(465, 40), Lamp(465, 40), Lamp(530, 40), Lamp(530, 40), Lamp(530, 40), Lamp(465, 40), Lamp(465, 40),
    Lamp(465, 40), Lamp(465, 40),
    SmallLamp(505, 40), SmallLamp(505, 40), Lamp(498, 78), Graph(488, 54), Graph(488, 54),
    Label(106, 41), Label(106, 55), Label(372, 41), Label(372, 55),
    TitleButton(606, 3), TitleButton(624, 3),
};

// The rows stand in the order of ModeControl, as in the table above. A row left out would still
// compile: the rows after it would move up by one control and the last control would get a zero
// rectangle, which hides it. The SUB controls are listed as Hidden to keep the later rows in step.
constexpr Rect OneRxLayout[ModeControlCount] = {
    Knob(16, 32), Knob(16, 76), Key(16, 123), Key(16, 143),
    Key(74, 43), Key(74, 63), Key(74, 83), Key(74, 103), Key(74, 123), WideKey(68, 143),
    WideKey(134, 123), WideKey(193, 123), WideKey(134, 123), WideKey(252, 123), WideKey(134, 143),
    Key(328, 123), Key(328, 143), Key(378, 123), Key(378, 143),
    WideKey(434, 43), WideKey(434, 64), Knob(441, 106), WideKey(435, 143),
    Hidden, Hidden, Hidden, Hidden,
    Lamp(134, 40), Lamp(134, 54), Lamp(134, 68), Lamp(134, 82), Lamp(182, 68), Lamp(229, 68), Lamp(182, 82), Lamp(229, 82),
    Lamp(287, 40), Lamp(287, 40), Lamp(362, 40), Lamp(362, 40), Lamp(362, 40), Lamp(287, 40), Lamp(287, 40),
    Lamp(287, 40), Lamp(287, 40),
    SmallLamp(329, 40), SmallLamp(329, 40), Lamp(287, 78), Lamp(362, 78),
    Graph(277, 54), Graph(277, 54), Graph(352, 54), Graph(352, 54),
    Hidden, Hidden, Hidden, Hidden, Hidden, Hidden, Hidden, Hidden,
    Hidden, Hidden, Hidden, Hidden, Hidden, Hidden, Hidden, Hidden, Hidden,
    Hidden, Hidden, Hidden, Hidden, Hidden,
    Label(176, 41), Label(176, 55), Hidden, Hidden,
    TitleButton(452, 3), TitleButton(470, 3),
};

// Carries its control's number, so unlike in the two full tables the order of these rows is free.
struct OptionRow {
    int control;
    Rect twoRx;
    Rect oneRx;
};

// The six mode keys, SSB to AUTO M, have the same places here as in the plain tables, so a row
// does not mean that the control moves. DSQL has no row, since its place comes from
// PlaceOptionKeys.
constexpr OptionRow OptionLayout[] = {
    {CtlSsb, Key(56, 123), Key(74, 43)},         {CtlCw, Key(90, 123), Key(74, 63)},
    {CtlAm, Key(129, 123), Key(74, 83)},         {CtlWfm, Key(56, 143), Key(74, 103)},
    {CtlFm, Key(90, 143), Key(74, 123)},         {CtlAutoM, WideKey(124, 143), WideKey(68, 143)},
    {CtlWide, WideKey(216, 123), WideKey(434, 43)}, {CtlNar, WideKey(216, 143), WideKey(434, 64)},
    {CtlIfsft2, Knob(276, 124), Knob(441, 106)}, {CtlCenter, WideKey(309, 131), WideKey(435, 143)},
    {CtlAfc, Key(521, 123), Key(339, 123)},      {CtlNb, Key(521, 143), Key(339, 143)},
    {CtlAtt, Key(556, 123), Key(381, 123)},      {CtlAgc, Key(556, 143), Key(381, 143)},
    {CtlCtcss, WideKey(369, 123), WideKey(169, 123)}, {CtlDtcs, WideKey(415, 123), WideKey(219, 123)},
    {CtlMsk, WideKey(461, 123), WideKey(269, 123)},   {CtlTrain, WideKey(369, 143), WideKey(169, 143)},
};

// By column: component two receivers, component one, receiver panel two,
// receiver panel one.
struct Point {
    int32_t left, top;
};
using Column = std::array<Point, 4>;

// With both options fitted, P25 takes the lower of two rows and D-STAR the upper one: 143 below
// 123 in the component columns, 199 below 175 in the receiver columns.
constexpr Column P25WithDstar = {{{170, 143}, {117, 143}, {87, 199}, {87, 199}}};
constexpr Column DstarWithP25 = {{{170, 123}, {117, 123}, {87, 175}, {87, 175}}};
// A single option uses D-STAR's row (123) in the component columns but P25's row (199) in the
// receiver columns, so neither of the two tables above could serve for it.
constexpr Column DigitalAlone = {{{170, 123}, {117, 123}, {87, 199}, {87, 199}}};
// VSC: [option layout][region set].
constexpr Column VscPlaces[2][2] = {
    {{{{387, 143}, {193, 143}, {720, 177}, {597, 177}}}, {{{442, 123}, {252, 123}, {720, 117}, {597, 117}}}},
    {{{{415, 143}, {219, 143}, {720, 153}, {597, 153}}}, {{{461, 123}, {269, 123}, {720, 117}, {597, 117}}}},
};
// DSQL, option layout only: [region set].
constexpr Column DsqlPlaces[2] = {
    {{{461, 143}, {269, 143}, {720, 177}, {597, 177}}},
    {{{369, 143}, {169, 143}, {720, 147}, {597, 147}}},
};

// Fills in the position even when shown is false, so a caller has to test shown and not look for
// zero coordinates.
OptionKeyPlaces::Place At(const Column& column, OptionKeyColumn which, bool shown)
{
    // The enum value is the index, so the four points of a Column must follow the order of
    // OptionKeyColumn.
    const Point& point = column[static_cast<std::size_t>(which)];
    return {shown, point.left, point.top};
}

} // namespace

// Indexed by ModeControl like the rectangles. A missing name would shift the later ones and leave
// an empty view at the end without a compile error, while one too many would not compile.
const std::array<std::string_view, ModeControlCount> ModeControlNames = {
    "ImageMafg2", "ImageMsql2", "ImageMmoni", "ImageMmute",
    "ImageSSB", "ImageCW", "ImageAM", "ImageWFM", "ImageFM", "ImageAutoM",
    "ImageCTCSS", "ImageDTCS", "ImageDSQL", "ImageMSK", "ImageTRAIN",
    "ImageAFC", "ImageNB", "ImageATT", "ImageAGC",
    "ImageWIDE", "ImageNAR", "ImageIFsft2", "ImageCenter",
    "ImageSafg2", "ImageSsql2", "ImageSmoni", "ImageSmute",
    "ImageLcMmode", "ImageLcMfilt", "ImageLcMmoni", "ImageLcMmute", "ImageLcMafc", "ImageLcMatt", "ImageLcMnb",
    "ImageLcMagc",
    "ImageLcMctcss", "ImageLcMdtcs", "ImageLcMmsk", "ImageLcMtrain", "ImageLcMvsc", "ImageLcMdsql", "ImageLcMcsql",
    "ImageLcMnac", "ImageLcMsel",
    "ImageLcMreverse", "ImageLcMpbeep", "ImageLcMfilter", "ImageLcMifsft",
    "ImageLcMfilbase", "ImageMfilt1", "ImageLcMifsbase", "ImageMfilt2",
    "ImageLcSmode", "ImageLcSfilt", "ImageLcSmoni", "ImageLcSmute", "ImageLcSafc", "ImageLcSatt", "ImageLcSnb",
    "ImageLcSagc",
    "ImageLcSctcss", "ImageLcSdtcs", "ImageLcSmsk", "ImageLcStrain", "ImageLcSvsc", "ImageLcSdsql", "ImageLcScsql",
    "ImageLcSnac", "ImageLcSsel",
    "ImageLcSreverse", "ImageLcSpbeep", "ImageLcSfilter", "ImageLcSfilbase", "ImageSfilt1",
    "Label1", "Label2", "Label3", "Label4",
    "ImageMin", "ImageClose",
};

// The reference points to a constant table or to Hidden, so it stays valid for the whole run of
// the program.
const Rect& ModeLayoutRect(int control, bool twoRx)
{
    // A number outside the enum, ModeControlCount included, gives the hidden rectangle instead of
    // reading past the table.
    if (control < 0 || control >= ModeControlCount)
        return Hidden;
    return twoRx ? TwoRxLayout[control] : OneRxLayout[control];
}

// Searches the rows for the control and returns a copy. An empty result differs from a hidden
// rectangle: it means that the caller should keep the place from ModeLayoutRect.
std::optional<Rect> ModeOptionRect(int control, bool twoRx)
{
    for (const OptionRow& row : OptionLayout) {
        if (row.control == control)
            return twoRx ? row.twoRx : row.oneRx;
    }
    return std::nullopt;
}

int32_t IfShiftGraphOrigin(int32_t ifShiftBaseLeft)
{
    // With the base at 255 in the two-receiver layout the origin is 272; at 352 in the single
    // layout it is 369.
    return ifShiftBaseLeft + IfShiftGraphOffset;
}

OptionKeyPlaces PlaceOptionKeys(OptionKeyColumn column, bool p25Opt, bool dvOpt, bool digitalOpt, bool regionSet)
{
    OptionKeyPlaces places;
    // MSK and TRAIN give way when a region is set, because VSC and DSQL then move into their
    // places in the component columns.
    places.cancellerKeys = !regionSet;
    const bool both = p25Opt && dvOpt;
    // The flag chooses the table and p25Opt only the visibility. With P25 alone in the first
    // column the key goes to 170, 123; with D-STAR as well it goes to 170, 143.
    places.p25 = At(both ? P25WithDstar : DigitalAlone, column, p25Opt);
    places.dstar = At(both ? DstarWithP25 : DigitalAlone, column, dvOpt);
    // VSC shows in every arrangement. With a region set it takes the place of MSK: 442, 123 in the
    // plain two-receiver layout and 461, 123 in the options' layout.
    places.vsc = At(VscPlaces[digitalOpt ? 1 : 0][regionSet ? 1 : 0], column, true);
    // With a region set DSQL takes the place of TRAIN in the options' layout, 369, 143 for two
    // receivers and 169, 143 for one.
    places.dsql = At(DsqlPlaces[regionSet ? 1 : 0], column, digitalOpt);
    return places;
}

} // namespace mode
