#pragma once

#include <QImage>
#include <QString>

#include <string_view>

namespace skin {

// The skin bitmaps compiled into the program, found by the names the panels
// use ("BKEY_BUTTON_BASE01", "BMP_TITLE_BAR_BASE", ...).
class SkinResources {
public:
    // The resource path of a bitmap: ":/skin/<name>.bmp".
    static QString Path(std::string_view name);
    // The bitmap of that name; a null image when the skin has none. Each
    // bitmap is read from the resources once and kept for the run: the copy
    // returned shares it. GUI thread only.
    static QImage Load(std::string_view name);
};

} // namespace skin
