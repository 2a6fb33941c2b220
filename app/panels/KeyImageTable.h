#pragma once

#include "app/panels/KeyCodes.h"
#include "app/panels/KeyImage.h"

#include <cstdint>

namespace panels {

// The key image table: for each key code 0 to 138 the image that shows the
// key in the current panel arrangement, or none where the arrangement has
// no such key (it can then be neither pressed nor drawn pressed; an
// injected code still runs). The table never owns the images.
inline constexpr int KeyImageCount = LastImageKey + 1;

// Empties every entry (the control bar is created).
void ClearKeyImages();
// Binds the images of the arrangement in PanelMode (the layout was
// rebuilt); entries the arrangement has no image for are emptied.
void BindKeyImages(const KeyImageSource& source);
// nullptr when the key has no image, and for codes above 138.
KeyImage* KeyImageOf(uint16_t code);
// The key has an image and the cursor is over it.
bool IsCursorOverKeyImageOf(uint16_t code);

} // namespace panels
