#pragma once

#include "app/display/SpriteSizes.h"

namespace tuner {

// One control's place on a skinned panel, in client pixels; a row with
// height 0 hides its control.
struct LayoutRow {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool Shown() const { return height != 0; }
};

// A sprite's row: the sprite's size at the place.
constexpr LayoutRow SpriteAt(int left, int top, display::SpriteSize size)
{
    return {left, top, size.width, size.height};
}

// The row moved dx pixels to the right.
constexpr LayoutRow Moved(LayoutRow row, int dx)
{
    row.left += dx;
    return row;
}

// The component panels are all this high, and this wide with both receivers
// shown or with MAIN alone.
inline constexpr int PanelHeight = 174;
inline constexpr int PanelWidthTwoRx = 645;
inline constexpr int PanelWidthOneRx = 491;

// The label captions sit this much higher than their rows and are this high.
inline constexpr int CaptionRaise = 3;
inline constexpr int TitleRaise = 2;
inline constexpr int CaptionHeight = 16;

} // namespace tuner
