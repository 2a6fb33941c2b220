#include "app/tuner/TunerLayout.h"

#include <array>

namespace tuner {

namespace {

using Table = std::array<LayoutRow, TunerControlCount>;

constexpr LayoutRow Key(int left, int top)
{
    return {left, top, 25, 18};
}
constexpr LayoutRow WideKey(int left, int top)
{
    return {left, top, 33, 18};
}
constexpr LayoutRow Caption(int left, int top)
{
    return {left, top, 38, 11};
}
constexpr LayoutRow Dial(int left)
{
    return {left, 42, 59, 59};
}
constexpr LayoutRow Point(int left)
{
    return {left, 87, 7, 21};
}
constexpr LayoutRow StepMark(int left)
{
    return {left, 82, 16, 4};
}
constexpr LayoutRow TitleButton(int left)
{
    return {left, 3, 15, 15};
}

// Ten digit boxes from the 1-GHz digit: groups of four, three and three,
// 17 pixels apart with 25 pixels over each decimal point.
constexpr void PlaceDigits(Table& table, int first, int left)
{
    constexpr int Offsets[] = {0, 17, 34, 51, 76, 93, 110, 135, 152, 169};
    for (int i = 0; i < 10; ++i)
        table[static_cast<std::size_t>(first + i)] = {left + Offsets[i], 87, 16, 21};
}

// The ten-key pad: three columns, four rows, then MCH and ENT.
constexpr void PlacePad(Table& table, int left)
{
    for (int i = 0; i < 12; ++i)
        table[static_cast<std::size_t>(FirstPadKey + i)] = {left + 22 * (i % 3), 46 + 22 * (i / 3), 20, 20};
    table[MchKey] = WideKey(left - 2, 143);
    table[EntKey] = WideKey(left + 34, 143);
}

constexpr Table TwoRxTable()
{
    Table t{};
    t[MainDial] = Dial(11);
    t[MainDupKey] = WideKey(24, 105);
    t[MainTsDownKey] = Key(13, 136);
    t[MainTsUpKey] = Key(43, 136);
    t[MainChDownKey] = Key(86, 136);
    t[MainChUpKey] = Key(116, 136);
    t[MainBankDownKey] = Key(159, 136);
    t[MainBankUpKey] = Key(189, 136);
    t[MainMclKey] = WideKey(236, 125);
    t[MainMwKey] = WideKey(236, 144);
    t[SubDial] = Dial(495);
    t[SubDupKey] = WideKey(508, 105);
    t[SubTsDownKey] = Key(497, 136);
    t[SubTsUpKey] = Key(527, 136);
    t[SubChDownKey] = Key(297, 136);
    t[SubChUpKey] = Key(327, 136);
    t[SubBankDownKey] = Key(370, 136);
    t[SubBankUpKey] = Key(400, 136);
    t[SubMclKey] = WideKey(447, 125);
    t[SubMwKey] = WideKey(447, 144);
    PlacePad(t, 569);
    t[MainMemoCaption] = Caption(87, 40);
    t[MainBankCaption] = Caption(87, 54);
    t[MainStepCaption] = Caption(87, 68);
    t[MainDuplex] = Caption(186, 68);
    t[EmrLamp] = Caption(232, 68);
    t[BkLamp] = Caption(232, 68);
    t[SubMemoCaption] = Caption(288, 40);
    t[SubBankCaption] = Caption(288, 54);
    t[SubStepCaption] = Caption(288, 68);
    t[SubDuplex] = Caption(387, 68);
    PlaceDigits(t, FirstMainDigit, 91);
    PlaceDigits(t, FirstSubDigit, 292);
    t[MainHighDot] = Point(159);
    t[MainLowDot] = Point(218);
    t[MainStepMark] = StepMark(125);
    t[SubHighDot] = Point(360);
    t[SubLowDot] = Point(419);
    t[SubStepMark] = StepMark(326);
    t[MainMemoText] = {129, 41, 144, 10};
    t[MainBankText] = {129, 55, 144, 10};
    t[MainMemoTitle] = Caption(87, 40);
    t[MainBankTitle] = Caption(87, 54);
    t[MainStepText] = {129, 69, 53, 10};
    t[SubMemoText] = {330, 41, 144, 10};
    t[SubBankText] = {330, 55, 144, 10};
    t[SubMemoTitle] = Caption(288, 40);
    t[SubBankTitle] = Caption(288, 54);
    t[SubStepText] = {330, 69, 53, 10};
    t[MinButton] = TitleButton(606);
    t[CloseButton] = TitleButton(624);
    return t;
}

// MAIN alone: SUB's rows stay hidden.
constexpr Table OneRxTable()
{
    Table t{};
    t[MainDial] = Dial(11);
    t[MainDupKey] = WideKey(24, 105);
    t[MainTsDownKey] = Key(13, 136);
    t[MainTsUpKey] = Key(43, 136);
    t[MainChDownKey] = Key(110, 136);
    t[MainChUpKey] = Key(140, 136);
    t[MainBankDownKey] = Key(213, 136);
    t[MainBankUpKey] = Key(243, 136);
    t[MainMclKey] = WideKey(309, 136);
    t[MainMwKey] = WideKey(345, 136);
    PlacePad(t, 414);
    t[MainMemoCaption] = Caption(87, 45);
    t[MainBankCaption] = Caption(87, 64);
    t[MainStepCaption] = Caption(87, 83);
    t[MainDuplex] = Caption(355, 45);
    t[EmrLamp] = Caption(355, 64);
    t[BkLamp] = Caption(355, 64);
    PlaceDigits(t, FirstMainDigit, 208);
    t[MainHighDot] = Point(276);
    t[MainLowDot] = Point(335);
    t[MainStepMark] = StepMark(242);
    t[MainMemoText] = {129, 46, 204, 10};
    t[MainBankText] = {129, 65, 204, 10};
    t[MainMemoTitle] = Caption(87, 45);
    t[MainBankTitle] = Caption(87, 64);
    t[MainStepText] = {129, 84, 71, 10};
    t[MinButton] = TitleButton(452);
    t[CloseButton] = TitleButton(470);
    return t;
}

constexpr Table TwoRx = TwoRxTable();
constexpr Table OneRx = OneRxTable();

constexpr ReceiverControls Receivers[2] = {
    {MainDial, MainMemoCaption, MainBankCaption, MainStepCaption, MainDuplex, FirstMainDigit, MainHighDot,
     MainLowDot, MainStepMark, MainMemoText, MainBankText, MainMemoTitle, MainBankTitle, MainStepText},
    {SubDial, SubMemoCaption, SubBankCaption, SubStepCaption, SubDuplex, FirstSubDigit, SubHighDot, SubLowDot,
     SubStepMark, SubMemoText, SubBankText, SubMemoTitle, SubBankTitle, SubStepText},
};

} // namespace

const ReceiverControls& ControlsOf(int rx)
{
    return Receivers[rx == 0 ? 0 : 1];
}

int DisplayReceiverOf(int control)
{
    const auto in = [control](int first, int last) { return control >= first && control <= last; };
    if (in(SubMemoCaption, SubDuplex) || in(FirstSubDigit, FirstSubDigit + 9) || in(SubHighDot, SubStepMark) ||
        in(SubMemoText, SubStepText))
        return 1;
    if (in(MainMemoCaption, BkLamp) || in(FirstMainDigit, FirstMainDigit + 9) || in(MainHighDot, MainStepMark) ||
        in(MainMemoText, MainStepText))
        return 0;
    return -1;
}

const LayoutRow& TunerLayoutRow(int control, bool twoRx)
{
    return (twoRx ? TwoRx : OneRx)[static_cast<std::size_t>(control)];
}

} // namespace tuner
