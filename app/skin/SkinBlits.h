#pragma once

#include "app/skin/SkinSheets.h"

#include <QImage>

#include <string_view>
#include <vector>

namespace skin {

// The sheets the control bar loads once at construction and owns for the
// whole run: the menu icons, the menu bar, the title strips and the key
// sheets, each a 24-bit bitmap from the skin's resources.
class ControlBarSheets {
public:
    ControlBarSheets();
    // The sheet of that name; a null image for a name that is not one.
    const QImage& Sheet(std::string_view name) const;

private:
    std::vector<QImage> sheets_;
};

// Whether the pictures with a D-STAR or region twin show the twin.
struct SpriteVariants {
    bool dvOpt = false;
    bool regionSet = false;
};

// The blit routines: each copies one rectangle of a sheet, unscaled and
// opaque, to (0, 0) of the target image. A null target is first given the
// size of what is copied into it; a smaller one receives what fits.

// Menu icon `index`; kNoSprite and indices past the sheet draw nothing.
void DrawMenuIcon(const ControlBarSheets& bar, QImage& image, int index);
// Menu-bar cell `index`, 0 to 7.
void DrawMenuBarCell(const ControlBarSheets& bar, QImage& image, int index);
// Key sprite `number` after the twin substitution; kNoSprite and numbers
// past 699 draw nothing.
void DrawSkinSprite(const ControlBarSheets& bar, QImage& image, int number, SpriteVariants variants);
// Title strip `index`: the bitmap becomes the strip's width by 21 and holds it.
void DrawTitleBar(const ControlBarSheets& bar, QImage& bitmap, int index);
// Title button `index`, 0 to 11.
void DrawTitleButton(const ControlBarSheets& bar, QImage& image, int index);

} // namespace skin
