#include "app/widgets/DialogFont.h"

#include "app/core/AnsiCodePage.h"

namespace widgets {

QFont DialogFont()
{
    const bool japanese = core::CurrentAnsiCodePage() == core::AnsiCodePage::Japanese;
    QFont font(japanese ? QStringLiteral("Noto Sans CJK JP") : QStringLiteral("DejaVu Sans"));
    font.setPixelSize(japanese ? 12 : 11);
    return font;
}

} // namespace widgets
