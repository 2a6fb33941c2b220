#pragma once

#include <QRect>
#include <QSize>

#include <optional>
#include <span>
#include <string_view>

namespace skin {

// A skin bitmap by name, with its size in pixels.
struct SheetInfo {
    std::string_view name;
    QSize size;
};

// A rectangle of a sheet: what one blit copies.
struct SheetCell {
    std::string_view sheet;
    QRect rect;

    friend bool operator==(const SheetCell&, const SheetCell&) = default;
};

// The sprite numbers that a key sheet holds, first to last.
struct SpriteNumbers {
    int first;
    int last;
};

// Where the sprites of the skin sit on the sheets that the control bar loads:
// key sprites by number, menu icons, menu-bar cells, title strips and title
// buttons. The skin generator draws each sprite into the cell given here and
// the panels cut it from the same cell, so both follow this one table.
class SkinSheets {
public:
    // The sprite number that stands for "no sprite".
    static constexpr int kNoSprite = 0xFFFF;

    // The sheets the control bar owns, in the order it loads them.
    static std::span<const SheetInfo> ControlBarSheets();
    // One of those sheets by name; nullopt for any other name.
    static std::optional<SheetInfo> Sheet(std::string_view name);

    // The cell of key sprite `number`, 0 to 699; nullopt for any other number.
    static std::optional<SheetCell> Sprite(int number);
    // The sprite drawn for `number`: pictures 24-27 and 96-99 give way to the
    // four after them when the D-STAR option is fitted (dvOpt), and 152-155
    // and 184-187 to the four after them in a region variant (regionSet).
    static int SubstituteSprite(int number, bool dvOpt, bool regionSet);
    // The sprite numbers on a key sheet; nullopt for a sheet without key sprites.
    static std::optional<SpriteNumbers> SpritesOn(std::string_view sheet);

    // Menu icon `index` (four looks of each icon side by side); nullopt for
    // kNoSprite and for indices past the sheet.
    static std::optional<SheetCell> MenuIcon(int index);
    // Menu-bar cell `index`, 0 to 7 (the MAIN and SUB keys in four looks each).
    static std::optional<SheetCell> MenuBarCell(int index);
    // Title strip `index`, 0 to 19, of the panels; 20 and above give the
    // control bar's own strip from the menu-bar sheet.
    static std::optional<SheetCell> TitleBar(int index);
    // Title button `index`, 0 to 11: minimise in 0 to 5, close in 6 to 11,
    // each as normal, hovered and pressed, then the same without the focus.
    static std::optional<SheetCell> TitleButton(int index);
};

} // namespace skin
