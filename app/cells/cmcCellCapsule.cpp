/*
 * Converts single fields of a record between their stored value and the text that a cell shows or
 * an editor hands back. The value-cell operations follow one order: take in the committed text,
 * apply any stepping key, write the value to valueText, and then decide whether an editor or a
 * pop-up opens. Their input is command, keyMode, editState, typedText and parentCapsule; their
 * results go to valueText, caret, selection, editRequest and the pop-up fields. They do not store
 * the record: they change the value passed in and return whether it changed, and the caller does
 * the storing.
 */
#include "app/cells/cmcCellCapsule.h"

#include "app/cells/CellHelpers.h"
#include "app/cells/CellServices.h"
#include "app/core/Ram.h"
#include "app/core/TextHelpers.h"
#include "app/core/uitool.h"
#include "app/image/BankSlotIndex.h"
#include "app/image/ImageLayout.h"
#include "app/memory/TableText.h"
#include "app/sheet/cmcFCache.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace cells {
namespace {

// The longest frequency text, "3299.999999", has exactly 11 characters; typed characters beyond
// that are cut off before the number is read.
constexpr std::size_t DecimalTextLength = 11;
// A flag cell's items: the letters of one group of bank letters.
constexpr int FlagItems = image::layout::BankLettersPerGroup;
// Check cells count from 1, so this is one more than the highest bit: cell 1 gives 26 - 1 = 25.
constexpr int FlagBitsTopBit = 26;
// The flag-bits dialog's label kinds of the letter groups follow this one.
constexpr int FirstBankLabelKind = 4;
constexpr int32_t FirstScanEdgeRow = 1000;
// Row 1100 still reads "50A"; from 1101 on ChannelNumberCell shows the plain number.
constexpr int32_t LastScanEdgeLabelRow = 1100;

bool IsHexLetter(int c)
{
    return (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A flag cell's seven items, bits first ... first + 6 of value, in the
// flag-bits dialog's numbering: item i is check cell i + 1.
uint32_t FlagsToDialog(uint32_t value, int first)
{
    // The order is reversed on the way: bit first lands on dialog bit 25 and bit first + 6 on
    // dialog bit 19.
    uint32_t flags = 0;
    for (int i = 0; i < FlagItems; ++i)
        flags |= ((value >> (first + i)) & 1u) << FlagBitOfCheckCell(i + 1);
    return flags;
}

// value with its seven items taken from the dialog's flags.
uint32_t FlagsFromDialog(uint32_t value, int first, uint32_t flags)
{
    for (int i = 0; i < FlagItems; ++i) {
        const uint32_t bit = 1u << (first + i);
        // Bits outside first ... first + 6 keep their state, so several letter groups can share
        // one value.
        value = (flags >> FlagBitOfCheckCell(i + 1)) & 1u ? value | bit : value & ~bit;
    }
    return value;
}

std::string Upper(std::string_view text)
{
    std::string upper(text);
    // std::toupper is undefined for negative arguments, hence the detour through unsigned char.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// The value moved by delta, from below the minimum to the maximum and from
// above the maximum to the minimum.
int64_t Wrapped(int64_t value, int64_t minimum, int64_t maximum)
{
    // Callers pass the stepped value in 64 bits, so a step past either end of a 32-bit field
    // arrives here without overflowing.
    if (value < minimum)
        return maximum;
    if (value > maximum)
        return minimum;
    return value;
}

// 10 to the power n, n 0..9.
uint32_t Power10(int n)
{
    // 10 to the power 9 is the largest power of ten that fits in 32 bits, which sets the limit for
    // n.
    uint32_t power = 1;
    for (int i = 0; i < n; ++i)
        power *= 10;
    return power;
}

// The scan-edge row that a label such as "05A" or "49B" names.
std::optional<int32_t> ScanEdgeRow(std::string label)
{
    // "5A" is read as "05A". The letter must already be upper case; ChannelNumberCell sees to that
    // before it calls.
    if (label.size() == 2)
        label.insert(label.begin(), '0');
    if (label.size() != 3 || !IsDigit(label[0]) || !IsDigit(label[1]) || (label[2] != 'A' && label[2] != 'B'))
        return std::nullopt;
    // Each numbered pair of edges takes two rows, A then B: "05A" gives 1000 + 0 + 10 + 0 = 1010
    // and "49B" gives 1000 + 80 + 18 + 1 = 1099.
    return FirstScanEdgeRow + 20 * (label[0] - '0') + 2 * (label[1] - '0') + (label[2] == 'B' ? 1 : 0);
}

} // namespace

void cmcCellCapsule::ShowValue(std::string text)
{
    valueText = std::move(text);
    // With the caret at the start and the selection as long as the text, an editor opened on it
    // has its first typed character replace everything.
    caret = 0;
    selection = static_cast<int32_t>(valueText.size());
}

void cmcCellCapsule::OpenEditor(std::string text)
{
    // text is taken by value, so callers can pass valueText itself even though ShowValue then
    // overwrites it.
    ShowValue(std::move(text));
    editRequest = EditOpenEditor;
}

void cmcCellCapsule::OpenEditorWithCommand()
{
    // The cast keeps one byte of command, so callers first check that it is a digit, a letter or
    // another printable character.
    valueText = std::string(1, static_cast<char>(command));
    caret = 1;
    selection = 0;
    editRequest = EditOpenEditor;
}

bool cmcCellCapsule::FixedTextCell(std::span<char> field)
{
    bool changed = false;
    if (Committing()) {
        // The field has a fixed width: longer text is cut and shorter text is filled with blanks,
        // so no remains of the old content are left behind the new.
        std::string typed = typedText.substr(0, field.size());
        typed.resize(field.size(), ' ');
        std::copy(typed.begin(), typed.end(), field.begin());
        changed = true;
    }
    // This runs on plain drawing too, and the return value does not report it: changed stands for
    // a commit alone.
    for (char& c : field) {
        if (!core::IsPrintableAscii(static_cast<unsigned char>(c)))
            c = ' ';
    }
    ShowValue(core::TrimRightBlanks(std::string_view(field.data(), field.size())));
    if (IsKey(CmdEnter) || IsKey(CmdSpace) || IsKey(CmdBackspace))
        OpenEditor(valueText);
    else if (keyMode && command > CmdSpace && core::IsPrintableAscii(command))
        OpenEditorWithCommand();
    return changed;
}

bool cmcCellCapsule::TextCell(std::string& text, std::size_t maximum)
{
    bool changed = false;
    // An item picked in a choice window is taken in like text from a closed editor, through
    // typedText.
    if (editState == EditClosed || editState == ItemPicked) {
        std::string typed = core::TrimRightBlanks(typedText);
        // The list separator may not occur inside a stored text, so it is dropped; a separator of
        // 0 means there is none to drop.
        if (core::Ram.ListSeparator)
            std::erase(typed, core::Ram.ListSeparator);
        text = memory::CutToLimit(typed, maximum);
        changed = true;
    }
    ShowValue(core::TrimRightBlanks(text));
    if (IsKey(CmdEnter) || IsKey(CmdSpace) || IsKey(CmdBackspace) || IsKey(CmdCompositionStart))
        OpenEditor(valueText);
    else if (keyMode && command > CmdSpace && core::IsPrintableAscii(command))
        OpenEditorWithCommand();
    return changed;
}

bool cmcCellCapsule::IntegerCell(int32_t& value, int32_t minimum, int32_t maximum, int bank)
{
    bool changed = false;
    // Text without a digit, such as an emptied editor, leaves the value as it was instead of
    // setting it to 0.
    if (Committing() && HasDigit(typedText)) {
        value = std::clamp(ParseIntegerText(typedText), minimum, maximum);
        changed = true;
    }
    if (IsKey(CmdSpace) || IsKey(CmdBackspace)) {
        // Space steps up and backspace steps down. Typed numbers are clamped to the range, whereas
        // steps wrap round from one end to the other.
        const int delta = command == CmdSpace ? 1 : -1;
        if (bank < 0)
            value = static_cast<int32_t>(Wrapped(int64_t{value} + delta, minimum, maximum));
        else
            StepIntegerInBank(value, minimum, maximum, bank, delta);
        // This is set even when the bank has no free slot and the value stays put, so BankSlot
        // compares the slot before it stores.
        changed = true;
    }
    ShowValue(std::to_string(value));
    if (IsKey(CmdEnter))
        OpenEditor(valueText);
    else if (keyMode && (IsDigit(command) || (command == '-' && minimum < 0)))
        OpenEditorWithCommand();
    return changed;
}

// Steps to the next slot the clone image's bank map leaves free in the bank,
// passing taken ones, until it comes back to where it started.
bool cmcCellCapsule::StepIntegerInBank(int32_t& value, int32_t minimum, int32_t maximum, int bank, int delta) const
{
    const image::cmcEeprom& image = CloneImage();
    const int32_t start = value;
    int32_t slot = start;
    // In a full bank the loop ends only when slot is back at start, so the value passed in must
    // lie within minimum ... maximum.
    do {
        slot = static_cast<int32_t>(Wrapped(int64_t{slot} + delta, minimum, maximum));
        if (image::GetBankSlot(image, bank, slot) == image::layout::SlotEmpty) {
            value = slot;
            return true;
        }
    } while (slot != start);
    return false;
}

bool cmcCellCapsule::DecimalCell(uint32_t& value, int valueDecimals, int shownDecimals, double minimum,
                                 double maximum, bool keyStepping, bool empty)
{
    const double scale = Power10(valueDecimals);
    // Rounding is needed because a product such as 3299.999999 * 1000000 may fall just short of
    // the whole number 3299999999 in floating point.
    const auto lowest = static_cast<int64_t>(std::llround(minimum * scale));
    const auto highest = static_cast<int64_t>(std::llround(maximum * scale));
    bool changed = false;
    if (Committing()) {
        const std::string numberText = KeepDigitsAnd(typedText, ".-").substr(0, DecimalTextLength);
        if (HasDigit(numberText)) {
            // With six decimals, "145.5" becomes 145500000. The first clamp brings huge or
            // negative input into a range that llround can convert; the second applies the cell's
            // own limits.
            double typed = std::strtod(numberText.c_str(), nullptr) * scale;
            typed = std::clamp(typed, 0.0, double{std::numeric_limits<uint32_t>::max()});
            value = static_cast<uint32_t>(std::clamp<int64_t>(std::llround(typed), lowest, highest));
            changed = true;
        }
    }
    if (keyStepping && (IsKey(CmdSpace) || IsKey(CmdBackspace))) {
        value = static_cast<uint32_t>(Wrapped(int64_t{value} + (command == CmdSpace ? 1 : -1), lowest, highest));
        changed = true;
    }
    const uint32_t unit = Power10(valueDecimals);
    // Digits beyond shownDecimals are cut off, not rounded. With six stored and six shown
    // decimals, 145500000 splits into 145 and 500000 and reads "145.500000".
    const uint32_t fraction = (value % unit) / Power10(std::max(0, valueDecimals - shownDecimals));
    char text[32];
    std::snprintf(text, sizeof text, "%3u.%0*u", value / unit, shownDecimals, fraction);
    ShowValue(text);
    if (IsKey('.')) {
        OpenEditor(empty ? "0." + std::string(static_cast<std::size_t>(shownDecimals), '0') : valueText);
        // The point key opens the editor right behind the decimal point with nothing selected.
        // This must follow OpenEditor, which selects the whole text.
        caret = static_cast<int32_t>(valueText.find('.') + 1);
        selection = 0;
    } else if (IsKey(CmdEnter) || (!keyStepping && (IsKey(CmdSpace) || IsKey(CmdBackspace)))) {
        // An empty entry starts with a blank editor, so that its meaningless stored value is not
        // offered for editing.
        OpenEditor(empty ? std::string() : valueText);
    } else if (keyMode && (IsDigit(command) || command == '-')) {
        OpenEditorWithCommand();
    }
    return changed;
}

bool cmcCellCapsule::HexCell(int32_t& value, int digits, bool letters)
{
    bool changed = false;
    if (Committing()) {
        std::string hex;
        for (char c : typedText) {
            if (IsDigit(c) || (letters && IsHexLetter(c)))
                hex += c;
        }
        if (!hex.empty()) {
            // Short input is filled with zeros on the left and long input keeps its first digits:
            // for four digits "1A" becomes "001A" (26) and "12345" becomes "1234".
            hex = hex.size() < static_cast<std::size_t>(digits)
                      ? std::string(static_cast<std::size_t>(digits) - hex.size(), '0') + hex
                      : hex.substr(0, static_cast<std::size_t>(digits));
            value = static_cast<int32_t>(std::strtoul(hex.c_str(), nullptr, 16));
            changed = true;
        }
    }
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, static_cast<unsigned>(value));
    ShowValue(text);
    if (IsKey(CmdEnter) || IsKey(CmdSpace) || IsKey(CmdBackspace))
        OpenEditor(valueText);
    else if (keyMode && (IsDigit(command) || (letters && IsHexLetter(command))))
        OpenEditorWithCommand();
    return changed;
}

void cmcCellCapsule::ChoiceKeys(std::string_view list, int listCell, int32_t& value, bool& changed)
{
    if (IsKey(CmdSpace) || IsKey(CmdBackspace)) {
        sheet::ChoiceCache().GetText(list, listCell, value);
        changed = sheet::ChoiceCache().Step(list, listCell, value, command == CmdSpace ? 1 : -1);
    } else if (IsKey(CmdEnter)) {
        // Enter changes nothing yet: the pick comes back in a later run with editState ItemPicked.
        popupList = std::string(list);
        editRequest = EditPopupOpened;
    }
}

bool cmcCellCapsule::ChoiceCell(std::string_view list, int listCell, int32_t& value)
{
    bool changed = false;
    // The picked item is the parent capsule's cell, and its number is the new value. Checking
    // listCell keeps picks from other kinds of cell out.
    if (editState == ItemPicked && parentCapsule && parentCapsule->cell && parentCapsule->cell->cell == listCell) {
        value = parentCapsule->cell->number;
        changed = true;
    }
    ChoiceKeys(list, listCell, value, changed);
    ShowValue(sheet::ChoiceCache().GetText(list, listCell, value));
    return changed;
}

bool cmcCellCapsule::ParseChoice(std::string_view list, int32_t& value, int type, int listCell)
{
    bool changed = false;
    if (Committing()) {
        std::string typed = typedText;
        core::TrimBlanks(typed);
        typed = Upper(typed);
        const double typedNumber = std::strtod(typed.c_str(), nullptr);
        // Starting at infinity makes the first item count as nearest at once; the strict
        // comparison below then lets the earlier of two equally near items win.
        double nearest = std::numeric_limits<double>::infinity();
        for (const sheet::cmcFCache::Item& item : sheet::ChoiceCache().Items(list, listCell)) {
            if (type == 1) {
                if (!typed.empty() && Upper(item.text.substr(0, typed.size())) == typed) {
                    value = item.number;
                    changed = true;
                    break;
                }
                continue;
            }
            const double distance = std::fabs(std::strtod(item.text.c_str(), nullptr) - typedNumber);
            if (distance < nearest) {
                nearest = distance;
                value = item.number;
                changed = true;
            }
        }
    }
    const bool typing = keyMode && ((type == 0 && IsDigit(command))
                                    || (type == 1 && command > CmdSpace && core::IsPrintableAscii(command)));
    if (!typing)
        ChoiceKeys(list, listCell, value, changed);
    // The value must be shown before the editor opens, because OpenEditorWithCommand replaces
    // valueText with the typed character.
    ShowValue(sheet::ChoiceCache().GetText(list, listCell, value));
    if (typing)
        OpenEditorWithCommand();
    return changed;
}

int FlagBitOfCheckCell(int n)
{
    // Cells past the 26th would shift by a negative count: they stand for
    // no bit.
    return n >= 1 && n <= FlagBitsTopBit ? FlagBitsTopBit - n : -1;
}

bool cmcCellCapsule::FlagBitsCell(uint32_t& value, int first, int letterGroup)
{
    const int group = std::clamp(letterGroup, 0, image::layout::BankLetterGroupCount - 1);
    const std::string_view letters = image::layout::BankLetterGroup(group);
    // The mask covers this cell's seven flags only: for first = 7 it is 0x7F << 7 = 0x3F80.
    const uint32_t all = ((1u << FlagItems) - 1) << first;
    bool changed = false;
    if (editState == ItemPicked && parentCapsule && parentCapsule->cell && parentCapsule->cell->cell == sheet::Flex0) {
        // The flag-bits dialog returns its flags as a decimal number in typedText, in its own bit
        // order.
        value = FlagsFromDialog(value, first, static_cast<uint32_t>(std::strtoul(typedText.c_str(), nullptr, 10)));
        changed = true;
    } else if (keyMode && command < CmdFirstNonKey && command > CmdSpace) {
        // A letter key toggles its own flag: in the group "ABCDEFG" the key c flips bit first + 2.
        // Letters of other groups do nothing.
        const std::size_t item = letters.find(static_cast<char>(std::toupper(command)));
        if (item != std::string_view::npos) {
            value ^= 1u << (first + static_cast<int>(item));
            changed = true;
        }
    } else if (IsKey(CmdSpace)) {
        // Space clears the group if any flag is set and sets all seven if none is; backspace
        // inverts each flag.
        value = (value & all) ? value & ~all : value | all;
        changed = true;
    } else if (IsKey(CmdBackspace)) {
        value ^= all;
        changed = true;
    } else if (IsKey(CmdEnter)) {
        editRequest = EditPopupOpened;
        popupFlags = FlagBitsRequest{FlagsToDialog(value, first), 1, FlagItems, FirstBankLabelKind + group};
    }
    std::string text;
    // Cleared flags keep their place as underscores: the bits 0000101 in the group "ABCDEFG" read
    // "A_C____".
    for (int i = 0; i < FlagItems; ++i)
        text += (value >> (first + i)) & 1 ? letters[static_cast<std::size_t>(i)] : '_';
    ShowValue(text + "\n");
    return changed;
}

bool cmcCellCapsule::ChannelNumberCell(int32_t& value, int32_t minimum, int32_t maximum, bool empty)
{
    bool changed = false;
    if (Committing()) {
        std::string typed = Upper(typedText);
        core::TrimBlanks(typed);
        // The scan-edge label is tried first, because "05A" also contains digits and would
        // otherwise pass as a number.
        const std::optional<int32_t> edge = ScanEdgeRow(typed);
        if (edge || HasDigit(typed)) {
            value = std::clamp(edge ? *edge : ParseIntegerText(typed), minimum, maximum);
            changed = true;
        }
    }
    if (value >= FirstScanEdgeRow && value <= LastScanEdgeLabelRow) {
        char label[16];
        // The reverse of ScanEdgeRow: 1010 gives 505 - 500 = 5 and an even row, so "05A"; 1011
        // gives "05B".
        std::snprintf(label, sizeof label, "%02d%c", value / 2 - FirstScanEdgeRow / 2, value % 2 ? 'B' : 'A');
        ShowValue(label);
    } else {
        ShowValue(std::to_string(value));
    }
    // Commands from 128 up are not characters, and std::toupper is undefined for values such as
    // 65543, so they are turned into 0 first.
    const int upper = command >= 0 && command < CmdFirstNonKey ? std::toupper(command) : 0;
    if (IsKey(CmdEnter) || IsKey(CmdSpace) || IsKey(CmdBackspace))
        OpenEditor(empty ? std::string() : valueText);
    else if (keyMode && (IsDigit(command) || upper == 'A' || upper == 'B' || (command == '-' && minimum < 0)))
        OpenEditorWithCommand();
    return changed;
}

} // namespace cells
