/*
 * Face and height are chosen together from the code page at the moment of the call; a font already
 * returned keeps its choice.
 */
#include "app/widgets/DialogFont.h"

#include "app/core/AnsiCodePage.h"

namespace widgets {

QFont DialogFont()
{
    return DialogFont(11, 12);
}

QFont DialogFont(int westernPixels, int japanesePixels)
{
    const bool japanese = core::CurrentAnsiCodePage() == core::AnsiCodePage::Japanese;
    QFont font(japanese ? QStringLiteral("Noto Sans CJK JP") : QStringLiteral("DejaVu Sans"));
    font.setPixelSize(japanese ? japanesePixels : westernPixels);
    return font;
}

} // namespace widgets
