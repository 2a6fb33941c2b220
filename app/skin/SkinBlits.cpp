/*
 * Copies cells of the skin's sheets into images. Each draw function asks SkinSheets for a cell,
 * and Blit looks up that cell's sheet in the ControlBarSheets passed in and copies the rectangle.
 */
#include "app/skin/SkinBlits.h"

#include "app/skin/SkinResources.h"

#include <QPainter>

namespace skin {
namespace {

void Blit(const ControlBarSheets& bar, QImage& image, const std::optional<SheetCell>& cell)
{
    if (!cell)
        return;
    if (image.isNull())
        image = QImage(cell->rect.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    // Source mode replaces the target's pixels instead of blending them with what was there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), bar.Sheet(cell->sheet), cell->rect);
}

} // namespace

ControlBarSheets::ControlBarSheets()
{
    for (const SheetInfo& sheet : SkinSheets::ControlBarSheets())
        sheets_.push_back(SkinResources::Load(sheet.name));
}

const QImage& ControlBarSheets::Sheet(std::string_view name) const
{
    static const QImage none;
    const auto sheets = SkinSheets::ControlBarSheets();
    // sheets_ was filled in the order of this list, so one index serves both.
    for (size_t i = 0; i < sheets.size(); ++i) {
        if (sheets[i].name == name)
            return sheets_[i];
    }
    return none;
}

void DrawMenuIcon(const ControlBarSheets& bar, QImage& image, int index)
{
    Blit(bar, image, SkinSheets::MenuIcon(index));
}

void DrawMenuBarCell(const ControlBarSheets& bar, QImage& image, int index)
{
    Blit(bar, image, SkinSheets::MenuBarCell(index));
}

void DrawSkinSprite(const ControlBarSheets& bar, QImage& image, int number, SpriteVariants variants)
{
    // With dvOpt set, 25 becomes 29, whose 33 x 18 cell lies at (33, 126).
    Blit(bar, image, SkinSheets::Sprite(SkinSheets::SubstituteSprite(number, variants.dvOpt, variants.regionSet)));
}

void DrawTitleBar(const ControlBarSheets& bar, QImage& bitmap, int index)
{
    const auto strip = SkinSheets::TitleBar(index);
    if (!strip)
        return;
    // Blit would keep an existing bitmap's size, so a new one is made for each strip.
    bitmap = QImage(strip->rect.size(), QImage::Format_RGB32);
    Blit(bar, bitmap, strip);
}

void DrawTitleButton(const ControlBarSheets& bar, QImage& image, int index)
{
    Blit(bar, image, SkinSheets::TitleButton(index));
}

} // namespace skin
