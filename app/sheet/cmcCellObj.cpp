/*
 * Parses the text definition of a row of cells, one cell per call. ParseNext cuts off the part up
 * to the next unescaped '|', splits it into attributes in braces and plain text, applies both to
 * this object and returns the rest of the row for the next cell. Attributes are single letters or
 * items in parentheses, and an item can pull in a named model from the text table, which runs
 * through the same attribute parser. The caller's counters carry over from cell to cell, so cells
 * have to be parsed in row order to get the right numbers.
 */
#include "app/sheet/cmcCellObj.h"

#include "app/core/AnsiCodePage.h"
#include "app/core/InternalFault.h"
#include "app/sheet/cmcGTex.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace sheet {
namespace {

// Cell models may apply other models; a chain longer than this can only be
// a model that applies itself.
constexpr int MaxModelDepth = 8;
constexpr std::size_t CounterDigits = 6;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsTrimmed(char c)
{
    // The cast matters where char is signed: bytes from 0x80 up would be negative and would be
    // trimmed as if they were control characters.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte == 127;
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

std::size_t SkipBlanksFrom(std::string_view text, std::size_t i)
{
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return i;
}

// The length of the character at i, and of the escaped character after a
// single-byte '\' together with it.
std::size_t EscapedLengthAt(std::string_view text, std::size_t i)
{
    // Going by whole characters keeps a later byte of a multi-byte character from being taken for
    // a '\' or '|'. A '\' at the very end of the text escapes nothing and counts as a plain
    // character.
    const std::size_t length = core::CharLengthAt(text, i);
    if (length == 1 && text[i] == '\\' && i + 1 < text.size())
        return 1 + core::CharLengthAt(text, i + 1);
    return length;
}

// The first single-byte character c at or after i that no '\' escapes; npos
// when there is none.
std::size_t FindUnescaped(std::string_view text, char c, std::size_t i = 0)
{
    while (i < text.size()) {
        if (core::CharLengthAt(text, i) == 1 && text[i] == c)
            return i;
        i += EscapedLengthAt(text, i);
    }
    return std::string_view::npos;
}

// A decimal number after blanks at i, with an optional sign, held within
// the 32-bit range; 0 when no digit follows. i ends after the digits.
int32_t ParseNumber(std::string_view text, std::size_t& i)
{
    i = SkipBlanksFrom(text, i);
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    int64_t value = 0;
    while (i < text.size() && IsDigit(text[i])) {
        // Stopping at 2147483648 keeps the product from overflowing however many digits follow,
        // and still allows the lowest negative value; the clamp below brings a positive one down
        // to 2147483647.
        value = std::min<int64_t>(value * 10 + (text[i++] - '0'), int64_t{std::numeric_limits<int32_t>::max()} + 1);
    }
    value = negative ? -value : value;
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Every '\' removed, the character after it kept.
std::string RemoveEscapes(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = EscapedLengthAt(text, i);
        const bool escaped = length > core::CharLengthAt(text, i);
        plain.append(text.substr(escaped ? i + 1 : i, escaped ? length - 1 : length));
        i += length;
    }
    return plain;
}

// Sets counters_ for the time of one parse.
class CountersInUse {
public:
    CountersInUse(CellCounters*& slot, CellCounters* counters)
        : slot_(slot)
    {
        slot_ = counters;
    }
    // Runs on an exception too, so no pointer to the caller's counters outlives the parse.
    ~CountersInUse() { slot_ = nullptr; }
    CountersInUse(const CountersInUse&) = delete;
    CountersInUse& operator=(const CountersInUse&) = delete;

private:
    CellCounters*& slot_;
};

} // namespace

std::string cmcCellObj::ParseNext(std::string_view row, CellCounters* counters, const cmcCellObj* parentCell, bool skip)
{
    // Only the pointer is kept, so the parent has to outlive this cell: GetPopupName still goes
    // through it after the parse.
    parent = parentCell;
    Reset(parentCell);
    const std::size_t end = FindUnescaped(row, '|');
    const std::string_view cellText = row.substr(0, end);
    const std::string rest(end == std::string_view::npos ? std::string_view() : row.substr(end + 1));
    // A skipped cell is reset but its items are not applied, so its counter steps do not happen.
    if (skip)
        return rest;

    CountersInUse inUse(counters_, counters);
    std::string attributes;
    std::string text;
    bool inAttributes = false;
    for (std::size_t i = 0; i < cellText.size();) {
        const std::size_t length = core::CharLengthAt(cellText, i);
        if (length == 1 && (cellText[i] == '{' || cellText[i] == '}'))
            inAttributes = cellText[i] == '{';
        else
            (inAttributes ? attributes : text).append(cellText.substr(i, length));
        i += length;
    }
    // Attributes go first wherever the braces stand, so the text sees counters already changed:
    // with counter 0 at 4, "Ch \(@ch0+1){(@ch0++)}" shows "Ch 6".
    ApplyAttributes(attributes, 0);
    ApplyText(text);
    return rest;
}

void cmcCellObj::Reset(const cmcCellObj* parentCell)
{
    // Font and menu name start empty even with a parent: GetPopupName climbs to it, and a Font
    // item begins from its font.
    font.reset();
    popupName.reset();
    if (parentCell) {
        CopyLookAndData(*parentCell);
        return;
    }
    // Category and number are left alone, so a data reference that omits them keeps the values
    // this object already had.
    text_.reset();
    parameter.reset();
    cell = CellNone;
    imageIndex = -1;
    lookFlags = 0;
    behaviourFlags = 0;
    extraFlags = 0;
    colour = clWindow;
}

void cmcCellObj::Assign(const cmcCellObj& other)
{
    if (&other == this)
        return;
    parent = other.parent;
    CopyLookAndData(other);
    font = other.font ? std::make_unique<core::FontSpec>(*other.font) : nullptr;
    popupName = other.popupName;
}

void cmcCellObj::CopyLookAndData(const cmcCellObj& other)
{
    category = other.category;
    cell = other.cell;
    number = other.number;
    parameter = other.parameter;
    imageIndex = other.imageIndex;
    lookFlags = other.lookFlags;
    behaviourFlags = other.behaviourFlags;
    extraFlags = other.extraFlags;
    colour = other.colour;
    text_ = other.text_;
}

std::optional<std::string> cmcCellObj::GetPopupName() const
{
    for (const cmcCellObj* c = this; c; c = c->parent) {
        // An empty name counts as none, so an empty PopupMenu item does not hide an ancestor's
        // menu.
        if (c->popupName && !c->popupName->empty())
            return c->popupName;
    }
    return std::nullopt;
}

bool cmcCellObj::Flag(int n) const
{
    // Flags 0 to 3 sit in bits 4 to 7 of behaviourFlags and flag 4 in bit 0 of extraFlags; SetFlag
    // uses the same places.
    return n < 4 ? (behaviourFlags >> (4 + n)) & 1 : extraFlags & 1;
}

void cmcCellObj::SetFlag(int n, bool on)
{
    uint8_t& flags = n < 4 ? behaviourFlags : extraFlags;
    const auto bit = static_cast<uint8_t>(n < 4 ? 1 << (4 + n) : 1);
    flags = static_cast<uint8_t>(on ? flags | bit : flags & ~bit);
}

void cmcCellObj::ApplyAttributes(std::string_view attributes, int depth)
{
    // The cell's own attributes are depth 0, so eight models inside one another still pass and a
    // ninth raises.
    if (depth > MaxModelDepth)
        core::RaiseInternalFault("Cell models nest too deeply.");
    bool negated = false;
    for (std::size_t i = 0; i < attributes.size();) {
        const std::size_t length = EscapedLengthAt(attributes, i);
        const char c = attributes[i];
        if (length == 1 && c == '(') {
            std::size_t close = FindUnescaped(attributes, ')', i + 1);
            // Without a ')' the item runs to the end. The limit must come before close + 1 is
            // formed, or npos would wrap to 0 and the loop would start over.
            close = std::min(close, attributes.size());
            ApplyItem(attributes.substr(i + 1, close - i - 1), depth);
            i = std::min(close + 1, attributes.size());
            negated = false;
            continue;
        }
        if (length == 1) {
            ApplyLetter(c, negated);
            // A '!' reaches only the very next character: "!WH" clears W and sets H, "!!W" sets W,
            // and in "! W" the blank uses the negation up.
            negated = c == '!' && !negated;
        } else {
            negated = false;
        }
        i += length;
    }
}

void cmcCellObj::ApplyLetter(char letter, bool negated)
{
    const auto setLook = [&](uint8_t bit) {
        lookFlags = static_cast<uint8_t>(negated ? lookFlags & ~bit : lookFlags | bit);
    };
    const auto setBehaviour = [&](uint8_t mask, uint8_t value) {
        // Clearing the whole mask first makes X and Q replace each other, and either one after a
        // '!' removes the rule.
        behaviourFlags = static_cast<uint8_t>((behaviourFlags & ~mask) | (negated ? 0 : value));
    };
    const auto align = [&](uint8_t mask, int shift, int value) {
        lookFlags = static_cast<uint8_t>((lookFlags & ~mask) | (value << shift));
    };
    switch (letter) {
    case '<': align(AlignHMask, 0, 0); break;
    case '^': align(AlignHMask, 0, 1); break;
    case '>': align(AlignHMask, 0, 2); break;
    case '~': align(AlignVMask, 2, 0); break;
    case '-': align(AlignVMask, 2, 1); break;
    case '_': align(AlignVMask, 2, 2); break;
    case 'W': setLook(LookWiden); break;
    case 'H': setLook(LookHeighten); break;
    case '+': setLook(LookJoined); break;
    case 'B': setLook(LookBottomRule); break;
    case 'X': setBehaviour(RightRuleMask, 1); break;
    case 'Q': setBehaviour(RightRuleMask, 2); break;
    case 'S': setBehaviour(Selectable, Selectable); break;
    case 'T': setBehaviour(FollowsRow, FollowsRow); break;
    default: break;
    }
}

void cmcCellObj::ApplyItem(std::string_view item, int depth)
{
    if (StartsWith(item, "$")) {
        const std::string model = GTex().GetLine("CellModel_" + std::string(item.substr(1)), 0);
        // Applied on the spot, so attributes after the item can override the model's, and the
        // model's can override those before it.
        ApplyAttributes(model, depth + 1);
    } else if (StartsWith(item, "Color")) {
        const std::size_t equals = item.find('=');
        if (equals != std::string_view::npos)
            core::LookupColorName(item.substr(equals + 1), colour);
    } else if (StartsWith(item, "Font=")) {
        // The first Font item of a cell copies the parent's font; further ones work on that copy,
        // and the parent's own stays as it is.
        if (!font)
            font = std::make_unique<core::FontSpec>(parent && parent->font ? *parent->font : core::FontSpec{});
        core::ParseFontSpec(item.substr(5), *font);
    } else if (StartsWith(item, "%")) {
        ApplyDataReference(item.substr(1));
    } else if (StartsWith(item, "@ch")) {
        ApplyCounterItem(item);
    } else if (StartsWith(item, "ImageIndex=")) {
        std::size_t i = 11;
        imageIndex = ParseNumber(item, i);
    } else if (StartsWith(item, "PopupMenu=")) {
        popupName = std::string(item.substr(10));
    } else if (item.size() == 7 && StartsWith(item, "Flag") && item[4] >= '0' && item[4] <= '4' && item[5] == '='
               && (item[6] == '0' || item[6] == '1')) {
        SetFlag(item[4] - '0', item[6] == '1');
    }
}

int32_t& cmcCellObj::Counter(std::string_view name)
{
    // Raises for a name such as @ch12 as well, since a counter is named by a single digit, and
    // when ParseNext was given no counters.
    if (!counters_ || name.size() != 4 || !StartsWith(name, "@ch") || !IsDigit(name[3]))
        core::RaiseInternalFault("Ch No. Error");
    return (*counters_)[name[3] - '0'];
}

// "@chN = n" sets counter N, "@chN++" adds 1 to it.
void cmcCellObj::ApplyCounterItem(std::string_view item)
{
    const std::size_t nameEnd = std::min(item.find_first_not_of("@ch0123456789"), item.size());
    int32_t& counter = Counter(item.substr(0, nameEnd));
    std::size_t i = SkipBlanksFrom(item, nameEnd);
    if (StartsWith(item.substr(i), "++")) {
        // Counting in unsigned makes the step past the largest value wrap instead of being
        // undefined.
        counter = static_cast<int32_t>(static_cast<uint32_t>(counter) + 1u);
    } else if (StartsWith(item.substr(i), "=")) {
        ++i;
        counter = ParseNumber(item, i);
    }
}

// [category '.'] cell ['[' number or counter [']']] [':' parameter]
void cmcCellObj::ApplyDataReference(std::string_view reference)
{
    // The first unescaped '.' is taken wherever it stands, so without a category a '.' in the
    // parameter has to be escaped: ":1\.5" gives the parameter "1.5".
    const std::size_t dot = FindUnescaped(reference, '.');
    if (dot != std::string_view::npos) {
        category = LookupCategory(reference.substr(0, dot));
        reference.remove_prefix(dot + 1);
    }
    const std::size_t nameEnd = std::min(reference.find_first_of("[:"), reference.size());
    cell = LookupCell(reference.substr(0, nameEnd));
    std::size_t i = nameEnd;
    if (i < reference.size() && reference[i] == '[') {
        i = SkipBlanksFrom(reference, i + 1);
        if (StartsWith(reference.substr(i), "@")) {
            const std::size_t end = std::min(reference.find_first_of("]: \t", i), reference.size());
            number = Counter(reference.substr(i, end - i));
            i = end;
        } else {
            number = ParseNumber(reference, i);
        }
        if (i < reference.size() && reference[i] == ']')
            ++i;
    }
    if (i < reference.size() && reference[i] == ':')
        parameter = RemoveEscapes(reference.substr(i + 1));
}

void cmcCellObj::ApplyText(std::string_view text)
{
    // Trimming comes before the escapes are read, so a wanted blank at the edge is written as \_
    // and "\_dB" becomes " dB".
    while (!text.empty() && IsTrimmed(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsTrimmed(text.back()))
        text.remove_suffix(1);
    if (text.empty()) {
        // Also drops the text that Reset copied from the parent, so an inherited text stays only
        // in a skipped cell.
        text_.reset();
        return;
    }
    std::string plain;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = EscapedLengthAt(text, i);
        if (length == core::CharLengthAt(text, i)) {
            plain.append(text.substr(i, length));
            i += length;
            continue;
        }
        const char escaped = text[i + 1];
        if (escaped == 'n' || escaped == 'N') {
            plain += '\n';
        } else if (escaped == '_') {
            plain += ' ';
        } else if (escaped == '(') {
            // \(@chN+k): the counter plus k, at most six characters of it.
            const std::size_t close = text.find(')', i + 2);
            if (close == std::string_view::npos)
                core::RaiseInternalFault("Illegal Ch No.");
            std::string expression(text.substr(i + 2, close - i - 2));
            std::erase_if(expression, IsBlank);
            // Only '+' separates, but the number after it may carry a sign: "@ch0+-1" subtracts 1,
            // while "@ch0-1" is no valid counter name and raises.
            const std::size_t plus = std::min(expression.find('+'), expression.size());
            int64_t value = Counter(std::string_view(expression).substr(0, plus));
            if (plus < expression.size()) {
                std::size_t at = plus + 1;
                value += ParseNumber(expression, at);
            }
            // The leading characters are kept and a minus sign counts as one: 1234567 shows as
            // 123456.
            plain += std::to_string(value).substr(0, CounterDigits);
            i = close + 1;
            continue;
        } else {
            plain.append(text.substr(i + 1, length - 1));
        }
        i += length;
    }
    text_ = std::move(plain);
}

} // namespace sheet
