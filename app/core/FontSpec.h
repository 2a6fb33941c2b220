#pragma once

#include "app/core/ColorNames.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// Style bits of a font.
enum FontStyle : uint8_t {
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
    fsStrikeOut = 8,
};

enum class FontPitch { Default, Variable, Fixed };

// A font as the windows describe it; the GUI turns it into a real font.
// Name is 8-bit text in the ANSI code page. The defaults are the class
// library's: the default character set, "MS Sans Serif" at height -11 (8
// points), the window-text colour.
struct FontSpec {
    int charset = 1;
    std::string name = "MS Sans Serif";
    ColorValue color = 0x80000008;
    int height = -11;
    int size = 8;
    uint8_t style = 0;
    FontPitch pitch = FontPitch::Default;
};

// "MS Sans Serif", or the Japanese user-interface font while the Japanese
// code page is in force.
std::string UserInterfaceFontName();

// Applies a spec of up to seven comma-separated fields to font, in this
// order: character set, name, colour, height, size, style, pitch. Keywords
// (ANSI_CHARSET, clRed, fsBold, fpFixed, ...) match case-sensitively after
// leading blanks and may be followed only by blanks and tabs; a missing or
// unknown field leaves its property. The name field first sets the user-
// interface font, then a non-empty name. Height and size take a number, or
// "%n" for n percent of the current value (at least 1, and kept within the
// range of int, however large n is); 0 leaves them. The
// style items are joined by '+'; the first known item clears the style.
//
// Returns 1, or 0 as soon as a present field reports 0: the character-set,
// colour and pitch fields when their keyword was found, the name and style
// fields always, the height and size fields when they set nothing.
int ParseFontSpec(std::string_view spec, FontSpec& font);

} // namespace core
