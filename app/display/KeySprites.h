#pragma once

#include "app/panels/KeyImage.h"
#include "app/panels/KeyImageTable.h"

#include <array>
#include <cstdint>

namespace display {

// The key sprite table: for each panel arrangement (0 components, 1 receiver
// panel, 2 compact panel) and key code 0 to 138 the skin sprite of each of
// the key's eight visual states. A state is three bits: KeyStateAtRest when
// the key is not shown pressed (for the menu keys: not hovered), KeyStateLit
// when its function is on, KeyStateOneRx in the one-receiver layout.
// NoKeySprite where the key has no picture in that state or arrangement.
// Sprites 0 to 699 are cut from the key sheets; 700 and up are the control
// bar's menu keys, 700 + icon number of the menu-icon sheet, then 772 + cell
// of the menu-bar sheet.
inline constexpr int KeyArrangementCount = 3;
inline constexpr int KeyVisualStateCount = 8;
inline constexpr uint8_t KeyStateAtRest = 1;
inline constexpr uint8_t KeyStateLit = 2;
inline constexpr uint8_t KeyStateOneRx = 4;
inline constexpr uint32_t NoKeySprite = 0xFFFF;
inline constexpr uint32_t FirstMenuKeySprite = 700;
inline constexpr uint32_t FirstMenuBarSprite = 772;

using KeySpriteRow = std::array<uint32_t, KeyVisualStateCount>;
using KeySpriteRows = std::array<KeySpriteRow, KeyArrangementCount * panels::KeyImageCount>;

// Row arrangement x 139 + key code.
extern const KeySpriteRows KeySpriteTable;

// The sprite of a key in a state; NoKeySprite for an arrangement or code
// outside the table.
uint32_t KeySpriteOf(int arrangement, uint16_t code, uint8_t state);

// The state the key painters compute, before they store it in KeyStateNow.
uint8_t KeyVisualState(bool atRest, bool lit, bool oneRx);

// The key-state arrays shared by every key painter, by key code: the state
// computed in this draw, and the state last drawn.
extern std::array<uint8_t, panels::KeyImageCount> KeyStateNow;
extern std::array<uint8_t, panels::KeyImageCount> KeyStateDrawn;

// Both arrays zeroed (the control bar is created).
void ResetKeyStates();

// What draws a key sprite into a key's image: the skin's blit routines.
class KeySpriteDrawer {
public:
    virtual ~KeySpriteDrawer() = default;
    virtual void DrawKeySprite(panels::KeyImage& image, uint32_t sprite) = 0;
};

// The key painting step for one key of a painter's range, lit by the
// painter's own rule: nothing for a key without an image in the key image
// table; else the state from the current snapshot (at rest unless it is the
// highlighted key, lit, one-receiver layout) goes to KeyStateNow, and the key
// is drawn with its sprite for the current arrangement when everything is
// drawn, its state changed since it was last drawn, or it is the current or
// the previous highlighted key. An image without a sprite in that state
// keeps what its own panel drew on it (the compact panel's display fields).
void PaintKeyState(uint16_t code, bool lit, KeySpriteDrawer& drawer);

} // namespace display
