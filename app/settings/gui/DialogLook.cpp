#include "app/settings/gui/DialogLook.h"

#include "app/core/AnsiCodePage.h"
#include "app/rxlogic/FormDefaultPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace settings {
namespace {

constexpr int WesternFontPixels = 11;
constexpr int JapaneseFontPixels = 12;

} // namespace

QFont DialogFont()
{
    const bool japanese = core::CurrentAnsiCodePage() == core::AnsiCodePage::Japanese;
    QFont font(japanese ? QStringLiteral("Noto Sans CJK JP") : QStringLiteral("DejaVu Sans"));
    font.setPixelSize(japanese ? JapaneseFontPixels : WesternFontPixels);
    return font;
}

void PlaceDialog(QWidget& dialog, DialogPosition stored)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const core::WindowRect placed = core::PlaceFormDefault(
        core::FormKind::Other, {stored.left, stored.top, dialog.width(), dialog.height()},
        {area.left(), area.top(), area.width(), area.height()});
    dialog.move(placed.left, placed.top);
}

DialogPosition PositionOf(const QWidget& dialog)
{
    return {dialog.x(), dialog.y()};
}

} // namespace settings
