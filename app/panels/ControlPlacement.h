#pragma once

#include "app/panels/KeyImage.h"

#include <cstdint>

namespace panels {

struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

struct FormSize {
    int width = 0;
    int height = 0;
};

// Where a form opened from a key goes: at the cursor's x, 10 pixels below
// the key's image; left of the cursor where it would leave the work area on
// the right, above the key where it would leave it at the bottom, and
// flush with the work area's edge where that side does not fit either and
// overshoots less. A key without an image counts as a line at the cursor.
ScreenPoint PlaceControlBelowKey(FormSize form, uint16_t code, ScreenRect workArea, ScreenPoint cursor);
// The same below the held key; the option dialogs call it as they open.
ScreenPoint PlaceDialogBelowKey(FormSize form, ScreenRect workArea, ScreenPoint cursor);

} // namespace panels
