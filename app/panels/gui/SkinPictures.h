#pragma once

#include "app/skin/SkinBlits.h"

#include <QPixmap>

#include <string_view>

class QLabel;

namespace panels {

// The skin's pictures as the panels' labels show them: each bitmap and each
// key sprite is converted once and kept for the run, and a label is handed
// a picture only when it shows another one, so that only the labels whose
// picture changed repaint. GUI thread only.
class SkinPictures {
public:
    // The skin bitmap of that name; a null picture when the skin has none.
    static const QPixmap& Bitmap(std::string_view name);
    // The skin bitmap of that name at another width: its first and last
    // columns kept, the columns between them stretched (a frame keeps its
    // sides). A null picture when the skin has none.
    static const QPixmap& Widened(std::string_view name, int width);
    // Key sprite `number` after the twin substitution, cut from the sheets.
    static const QPixmap& Sprite(const skin::ControlBarSheets& sheets, int number, skin::SpriteVariants variants);
    // Shows the picture on the label unless it shows that picture already.
    static void Show(QLabel& label, const QPixmap& picture);
    // Whether the picture paints all of a control of that size, so that the
    // panel beneath need not be painted first.
    static bool Covers(const QPixmap& picture, QSize size);
};

} // namespace panels
