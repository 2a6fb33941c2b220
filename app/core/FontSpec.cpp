/*
 * Applies a textual font description to an existing FontSpec. ParseFontSpec splits the text at
 * commas and passes each field to the parser at the same position in a table, and each parser
 * changes its own property or leaves it alone. Keyword fields go through shared name tables, and
 * height and size share one number parser. Return values are not uniform: 0 means a keyword was
 * found in some parsers, but that nothing was set in the numeric ones.
 */
#include "app/core/FontSpec.h"

#include "app/core/AnsiCodePage.h"
#include "app/core/TextHelpers.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>

namespace core {
namespace {

struct NamedValue {
    const char* name;
    int value;
};

const NamedValue CharsetNames[] = {
    {"ANSI_CHARSET", 0}, {"DEFAULT_CHARSET", 1}, {"SYMBOL_CHARSET", 2}, {"MAC_CHARSET", 77},
    {"SHIFTJIS_CHARSET", 128}, {"HANGEUL_CHARSET", 129}, {"JOHAB_CHARSET", 130},
    {"GB2312_CHARSET", 134}, {"CHINESEBIG5_CHARSET", 136}, {"GREEK_CHARSET", 161},
    {"TURKISH_CHARSET", 162}, {"VIETNAMESE_CHARSET", 163}, {"HEBREW_CHARSET", 177},
    {"ARABIC_CHARSET", 178}, {"BALTIC_CHARSET", 186}, {"RUSSIAN_CHARSET", 204},
    {"THAI_CHARSET", 222}, {"EASTEUROPE_CHARSET", 238}, {"OEM_CHARSET", 255},
};

const NamedValue StyleNames[] = {
    {"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut},
};

// FontPitch numbers Variable before Fixed, so the values come from the enum; ApplyPitch casts them
// back.
const NamedValue PitchNames[] = {
    {"fpDefault", static_cast<int>(FontPitch::Default)},
    {"fpFixed", static_cast<int>(FontPitch::Fixed)},
    {"fpVariable", static_cast<int>(FontPitch::Variable)},
};

// The Japanese user-interface font's name in Shift-JIS.
constexpr char JapaneseUiFontName[] = "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E";

bool OnlyBlanks(std::string_view text)
{
    return SkipBlanks(text).empty();
}

// Checking the remainder makes this a whole-word match: " fsBold " matches fsBold, but "fsBoldX"
// does not.
bool MatchesKeyword(std::string_view field, std::string_view keyword)
{
    const std::string_view text = SkipBlanks(field);
    return text.starts_with(keyword) && OnlyBlanks(text.substr(keyword.size()));
}

template <size_t N>
const NamedValue* FindKeyword(std::string_view field, const NamedValue (&table)[N])
{
    for (const NamedValue& entry : table) {
        if (MatchesKeyword(field, entry.name))
            return &entry;
    }
    return nullptr;
}

// A whole-field integer (blanks around it allowed); 0 when there is none.
int FieldNumber(std::string_view text)
{
    text = SkipBlanks(text);
    int value = 0;
    // from_chars reports an error for a number outside int, which then counts as 0 like text
    // without a number. Trailing text also gives 0, so "12pt" is not read as 12.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || !OnlyBlanks(text.substr(static_cast<size_t>(end - text.data()))))
        return 0;
    return value;
}

// n percent of value, truncated toward zero, kept within the range of int
// as the numbers of the fields are.
int Percent(int value, int n)
{
    // The product is formed in 64 bits because two int values can overflow int before the
    // division. For -11 and 150 it is -1650, giving -16.
    const int64_t scaled = static_cast<int64_t>(value) * n / 100;
    return static_cast<int>(std::clamp<int64_t>(scaled, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Sets property from a number or a percentage of itself; 1 when it set one.
int ApplyScaledNumber(std::string_view field, int& property)
{
    const std::string_view text = SkipBlanks(field);
    const bool percent = text.starts_with('%');
    const int number = FieldNumber(percent ? text.substr(1) : text);
    // A typed 0 and an unreadable field look the same here, and both leave the property as it was.
    if (number == 0)
        return 0;
    int value = percent ? Percent(property, number) : number;
    // A small percentage can truncate to nothing: 5 percent of size 8 is 40 / 100 = 0, which
    // becomes 1.
    if (percent && value == 0)
        value = 1;
    property = value;
    return 1;
}

int ApplyCharset(std::string_view field, FontSpec& font)
{
    const NamedValue* charset = FindKeyword(field, CharsetNames);
    if (!charset)
        return 1;
    font.charset = charset->value;
    return 0;
}

int ApplyName(std::string_view field, FontSpec& font)
{
    std::string name(field);
    TrimBlanks(name);
    // A blank name field selects the interface font for the code page in force, rather than
    // keeping the current name.
    font.name = name.empty() ? UserInterfaceFontName() : name;
    return 0;
}

int ApplyColor(std::string_view field, FontSpec& font)
{
    std::string name(field);
    TrimBlanks(name);
    return LookupColorName(name, font.color);
}

// Height and size are independent numbers here; setting one does not recompute the other.
int ApplyHeight(std::string_view field, FontSpec& font)
{
    return ApplyScaledNumber(field, font.height);
}

int ApplySize(std::string_view field, FontSpec& font)
{
    return ApplyScaledNumber(field, font.size);
}

int ApplyStyle(std::string_view field, FontSpec& font)
{
    bool cleared = false;
    // Ends when GetToken has no further item. Unknown items are skipped without ending the scan,
    // so known ones after them still count.
    for (int n = 0;; ++n) {
        const std::optional<std::string> item = GetToken(field, '+', n);
        if (!item)
            return 0;
        const NamedValue* style = FindKeyword(*item, StyleNames);
        if (!style)
            continue;
        // Clearing waits for the first known item, so a field with none keeps the old style.
        // Applied to an underlined font, "fsBold+fsItalic" clears 4 and then sets 1 | 2 = 3.
        if (!cleared)
            font.style = 0;
        cleared = true;
        font.style |= static_cast<uint8_t>(style->value);
    }
}

int ApplyPitch(std::string_view field, FontSpec& font)
{
    const NamedValue* pitch = FindKeyword(field, PitchNames);
    if (!pitch)
        return 1;
    font.pitch = static_cast<FontPitch>(pitch->value);
    return 0;
}

using FieldParser = int (*)(std::string_view field, FontSpec& font);

// The fields of a spec, in order.
const FieldParser FontSpecFields[] = {
    ApplyCharset, ApplyName, ApplyColor, ApplyHeight, ApplySize, ApplyStyle, ApplyPitch,
};

} // namespace

std::string UserInterfaceFontName()
{
    // The bytes returned suit the code page in force, as FontSpec names are 8-bit text.
    return CurrentAnsiCodePage() == AnsiCodePage::Japanese ? JapaneseUiFontName : "MS Sans Serif";
}

int ParseFontSpec(std::string_view spec, FontSpec& font)
{
    int result = 1;
    for (size_t n = 0; n < std::size(FontSpecFields); ++n) {
        const std::optional<std::string> field = GetToken(spec, ',', static_cast<int>(n));
        // Fields are positional, so the first absent one ends the spec and later properties keep
        // their values.
        if (!field)
            break;
        // Once 0, the result stays 0, yet the remaining fields are still applied.
        if (FontSpecFields[n](*field, font) == 0)
            result = 0;
    }
    return result;
}

} // namespace core
