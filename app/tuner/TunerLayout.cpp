#include "app/tuner/TunerLayout.h"

#include <array>

namespace tuner {

namespace {

using TunerTable = std::array<LayoutRow, TunerControlCount>;

constexpr LayoutRow Key(int left, int top)
{
    return {left, top, 25, 18};
}
constexpr LayoutRow WideKey(int left, int top)
{
    return {left, top, 33, 18};
}
constexpr LayoutRow TunerCaption(int left, int top)
{
    return SpriteAt(left, top, display::CaptionSize);
}
constexpr LayoutRow Dial(int left)
{
    return SpriteAt(left, 42, display::DialFaceSize);
}
constexpr LayoutRow Point(int left)
{
    return SpriteAt(left, 87, display::PointSize);
}
constexpr LayoutRow StepMark(int left)
{
    return SpriteAt(left, 82, display::StepMarkSize);
}
constexpr LayoutRow TitleButton(int left)
{
    return {left, 3, 15, 15};
}

// Ten digit boxes from the 1-GHz digit: groups of four, three and three,
// 17 pixels apart with 25 pixels over each decimal point.
constexpr void PlaceDigits(TunerTable& table, int first, int left)
{
    constexpr int Offsets[] = {0, 17, 34, 51, 76, 93, 110, 135, 152, 169};
    for (int i = 0; i < 10; ++i)
        table[static_cast<std::size_t>(first + i)] = SpriteAt(left + Offsets[i], 87, display::DigitSize);
}

// The ten-key pad: three columns, four rows, then MCH and ENT.
constexpr void PlacePad(TunerTable& table, int left)
{
    for (int i = 0; i < 12; ++i)
        table[static_cast<std::size_t>(FirstPadKey + i)] = {left + 22 * (i % 3), 46 + 22 * (i / 3), 20, 20};
    table[MchKey] = WideKey(left - 2, 143);
    table[EntKey] = WideKey(left + 34, 143);
}

constexpr ReceiverControls Receivers[2] = {
    {MainDial, MainDupKey, MainTsDownKey, MainTsUpKey, MainMemoCaption, MainBankCaption, MainStepCaption, MainDuplex,
     FirstMainDigit, MainHighDot, MainLowDot, MainStepMark, MainMemoText, MainBankText, MainMemoTitle, MainBankTitle,
     MainStepText},
    {SubDial, SubDupKey, SubTsDownKey, SubTsUpKey, SubMemoCaption, SubBankCaption, SubStepCaption, SubDuplex,
     FirstSubDigit, SubHighDot, SubLowDot, SubStepMark, SubMemoText, SubBankText, SubMemoTitle, SubBankTitle,
     SubStepText},
};

// A receiver's dial with its DUP key above and its TS keys below.
constexpr void PlaceDial(TunerTable& t, const ReceiverControls& c, int left)
{
    t[c.dial] = Dial(left);
    t[c.dupKey] = WideKey(left + 13, 105);
    t[c.tsDownKey] = Key(left + 2, 136);
    t[c.tsUpKey] = Key(left + 32, 136);
}

// MAIN's CH and BANK keys, each down key with its up key beside it.
constexpr void PlaceChannelKeys(TunerTable& t, int chLeft, int bankLeft)
{
    t[MainChDownKey] = Key(chLeft, 136);
    t[MainChUpKey] = Key(chLeft + 30, 136);
    t[MainBankDownKey] = Key(bankLeft, 136);
    t[MainBankUpKey] = Key(bankLeft + 30, 136);
}

// A receiver's frequency from its 1-GHz digit: the digits, the two points
// after the GHz and the kHz digits, and the step mark's place at rest.
constexpr void PlaceFrequency(TunerTable& t, const ReceiverControls& c, int left)
{
    PlaceDigits(t, c.firstDigit, left);
    t[c.highDot] = Point(left + 68);
    t[c.lowDot] = Point(left + 127);
    t[c.stepMark] = StepMark(left + 34);
}

// The memo, bank and step rows of a receiver's display, rowGap apart from
// the caption at (left, top): each row's caption (the memo and bank titles
// over theirs) and its text beside it, the step text narrower.
struct NameRows {
    int left;
    int top;
    int rowGap;
    int textWidth;
    int stepTextWidth;
};

constexpr void PlaceNameRows(TunerTable& t, const ReceiverControls& c, const NameRows& rows)
{
    const int textLeft = rows.left + 42;
    const int bankTop = rows.top + rows.rowGap;
    const int stepTop = bankTop + rows.rowGap;
    t[c.memoCaption] = t[c.memoTitle] = TunerCaption(rows.left, rows.top);
    t[c.bankCaption] = t[c.bankTitle] = TunerCaption(rows.left, bankTop);
    t[c.stepCaption] = TunerCaption(rows.left, stepTop);
    t[c.memoText] = {textLeft, rows.top + 1, rows.textWidth, 10};
    t[c.bankText] = {textLeft, bankTop + 1, rows.textWidth, 10};
    t[c.stepText] = {textLeft, stepTop + 1, rows.stepTextWidth, 10};
}

// Both receivers: SUB's keys and display are MAIN's moved right.
constexpr TunerTable TunerTwoRxTable()
{
    constexpr int SubShift = 201;
    TunerTable t{};
    PlaceDial(t, Receivers[0], 11);
    PlaceChannelKeys(t, 86, 159);
    t[MainMclKey] = WideKey(236, 125);
    t[MainMwKey] = WideKey(236, 144);
    // SUB's CH, BANK, MCL and MW keys.
    for (int key = MainChDownKey; key <= MainMwKey; ++key)
        t[static_cast<std::size_t>(key + SubDial - MainDial)] = Moved(t[static_cast<std::size_t>(key)], 211);
    PlaceDial(t, Receivers[1], 495);
    PlacePad(t, 569);
    for (int rx = 0; rx < 2; ++rx) {
        const int shift = rx * SubShift;
        PlaceNameRows(t, Receivers[rx], {87 + shift, 40, 14, 144, 53});
        PlaceFrequency(t, Receivers[rx], 91 + shift);
        t[Receivers[rx].duplex] = TunerCaption(186 + shift, 68);
    }
    t[EmrLamp] = t[BkLamp] = TunerCaption(232, 68);
    t[MinButton] = TitleButton(606);
    t[CloseButton] = TitleButton(624);
    return t;
}

// MAIN alone: SUB's rows stay hidden.
constexpr TunerTable TunerOneRxTable()
{
    TunerTable t{};
    PlaceDial(t, Receivers[0], 11);
    PlaceChannelKeys(t, 110, 213);
    t[MainMclKey] = WideKey(309, 136);
    t[MainMwKey] = WideKey(345, 136);
    PlacePad(t, 414);
    PlaceNameRows(t, Receivers[0], {87, 45, 19, 204, 71});
    PlaceFrequency(t, Receivers[0], 208);
    t[MainDuplex] = TunerCaption(355, 45);
    t[EmrLamp] = t[BkLamp] = TunerCaption(355, 64);
    t[MinButton] = TitleButton(452);
    t[CloseButton] = TitleButton(470);
    return t;
}

constexpr TunerTable TunerTwoRx = TunerTwoRxTable();
constexpr TunerTable TunerOneRx = TunerOneRxTable();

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
    return (twoRx ? TunerTwoRx : TunerOneRx)[static_cast<std::size_t>(control)];
}

} // namespace tuner
