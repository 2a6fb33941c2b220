#pragma once

#include "app/core/WindowPlacement.h"

#include <cstdint>

namespace program {

// The control bar's layout by receiver model: a title strip, the grid of
// menu keys in two columns, and on the dual-receiver model the wide MAIN
// and SUB keys at the bottom. The menu keys are indexed in the order of
// their images (ImagePower first, ImageSub last); key code 115 + index.
inline constexpr int MenuKeyCount = 20;
inline constexpr int TitleStripHeight = 21;

// The about image on the title strip.
inline constexpr core::WindowRect AboutImagePlace{4, 2, 71, 17};

struct MenuKeyLayout {
    const char* image;     // the image's name
    core::WindowRect place;
    bool shown;
    const char* hint;      // empty: no hint
};

// The key's place, visibility and hint on the bar of the model (dual when
// set); index 0 to 19.
MenuKeyLayout MenuKeyLayoutOf(bool dual, int index);
// The key code of the index, and the index of the code (-1 for a code that
// is not a menu key).
uint16_t MenuKeyCode(int index);
int MenuKeyIndex(uint16_t code);

// The bar's client size and background bitmap.
int ControlBarWidth();
int ControlBarHeight(bool dual);
const char* ControlBarBackground(bool dual);

} // namespace program
