#include "tools/skingen/SkinCatalogue.h"

#include "app/skin/SkinSheets.h"
#include "tools/skingen/KeyFaces.h"

#include <stdexcept>
#include <string>

namespace skingen {
namespace {

using namespace faces;

constexpr SkinBitmap kCatalogue[] = {
    // The sheets the control bar loads.
    {"BMP_MENU_ICON_BASE", {}, MenuIconSheet{}},
    {"BMP_MENU_BAR_BASE", {}, MenuBarSheet{}},
    {"BMP_TITLE_BAR_BASE", {}, TitleBarSheet{}},
    {"BKEY_BUTTON_BASE01", {}, KeySheet{kButtonBase01, 4}},
    {"BKEY_BUTTON_BASE02", {}, KeySheet{kButtonBase02, 4}},
    {"BKEY_BUTTON_BASE03", {}, KeySheet{kButtonBase03, 2}},
    {"BKEY_BUTTON_BASE04", {}, KeySheet{kButtonBase04, 2}},
    {"BKEY_BUTTON_BASE05", {}, KeySheet{kButtonBase05, 2}},
    {"BKEY_BUTTON_BASE06", {}, KeySheet{kButtonBase06, 2}},
    {"BKEY_BUTTON_BASE07", {}, KeySheet{kButtonBase07, 4}},
    {"BKEY_BUTTON_BASE08", {}, KeySheet{kButtonBase08, 4}},
    {"BKEY_BUTTON_BASE09", {}, KeySheet{kButtonBase09, 2}},
    {"BKEY_BUTTON_BASE10", {}, KeySheet{kButtonBase10, 2}},
    {"BKEY_BUTTON_BASE11", {}, KeySheet{kButtonBase11, 4}},
    {"BKEY_BUTTON_BASE12", {}, KeySheet{kButtonBase12, 2}},
    {"BKEY_BUTTON_BASE13", {}, KeySheet{kButtonBase13, 2}},
    {"BKEY_BUTTON_BASE14", {}, KeySheet{kButtonBase14, 2}},
    {"BKEY_BUTTON_BASE16", {}, KeySheet{kButtonBase16, 2}},
    {"BKEY_BUTTON_BASE17", {}, KeySheet{kButtonBase17, 2}},
    {"BKEY_BUTTON_BASE18", {}, KeySheet{kButtonBase18, 4}},
    // The knob renderer's markers and the compact panel's dial.
    {"BKEY_DIAL_PT", {32, 32}, DialMarker{}},
    {"BKEY_BUTTON_BASE15", {10, 1010}, KnobMarkerFrames{}},
    {"BKEY_BUTTON_BASE19", {103, 7416}, DialFrames{}},
    {"BKEY_BUTTON_BASE20", {15, 1515}, KnobMarkerFrames{}},
};

} // namespace

std::span<const SkinBitmap> SkinCatalogue()
{
    return kCatalogue;
}

QSize BitmapSize(const SkinBitmap& bitmap)
{
    if (!bitmap.size.isEmpty())
        return bitmap.size;
    if (const auto sheet = skin::SkinSheets::Sheet(bitmap.name))
        return sheet->size;
    throw std::runtime_error("no size for " + std::string(bitmap.name));
}

} // namespace skingen
