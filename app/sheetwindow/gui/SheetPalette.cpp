/*
 * Turns the colours and font specs of the cell language into Qt's own types. SheetColour first
 * resolves system colours through a fixed table, then splits the result into its channels;
 * SheetFont starts from the dialog font and overrides what the spec names.
 */
#include "app/sheetwindow/gui/SheetPalette.h"

#include "app/widgets/AnsiText.h"
#include "app/widgets/DialogFont.h"

#include <array>

namespace sheetwindow {
namespace {

constexpr core::ColorValue SystemColour = 0x80000000;

// The system colours 0 to 20, as 0x00BBGGRR.
constexpr std::array<core::ColorValue, 21> SystemColours = {
    0xC8D0D4, 0x000000, 0x6A240A, 0x808080, 0xC8D0D4, 0xFFFFFF, 0x000000, 0x000000, 0x000000, 0xFFFFFF, 0xC8D0D4,
    0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xC8D0D4, 0x808080, 0x808080, 0x000000, 0xC8D0D4, 0xFFFFFF,
};

} // namespace

core::ColorValue ResolveColour(core::ColorValue colour)
{
    if (!(colour & SystemColour))
        return colour & 0xFFFFFF;
    // 0x8000000D is index 13, so 0x6A240A, which SheetColour reads as red 0x0A, green 0x24, blue
    // 0x6A. An index past 20 gives black.
    const core::ColorValue index = colour & ~SystemColour;
    return index < SystemColours.size() ? SystemColours[index] : 0;
}

QColor SheetColour(core::ColorValue colour)
{
    const core::ColorValue bgr = ResolveColour(colour);
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

QFont SheetFont(const core::FontSpec& spec)
{
    QFont font = widgets::DialogFont();
    if (spec.name != "MS Sans Serif" && spec.name != core::UserInterfaceFontName())
        font.setFamily(widgets::FromAnsi(spec.name));
    // A nonzero height of either sign sets pixels and hides the point size; with both zero the
    // dialog font keeps its size.
    if (spec.height < 0)
        font.setPixelSize(-spec.height);
    else if (spec.height > 0)
        font.setPixelSize(spec.height);
    else if (spec.size > 0)
        font.setPointSize(spec.size);
    font.setBold(spec.style & core::fsBold);
    font.setItalic(spec.style & core::fsItalic);
    font.setUnderline(spec.style & core::fsUnderline);
    font.setStrikeOut(spec.style & core::fsStrikeOut);
    return font;
}

} // namespace sheetwindow
