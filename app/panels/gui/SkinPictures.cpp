/*
 * Turns skin bitmaps and key sprites into pixmaps, caches them in function-local static maps and
 * puts them on labels. Widened starts from the pixmap that Bitmap caches, while Sprite draws from
 * the sheets. The caches only grow, and a std::map does not move its nodes, so a returned
 * reference stays valid while other pictures are added.
 */
#include "app/panels/gui/SkinPictures.h"

#include "app/skin/SkinResources.h"
#include "app/skin/SkinSheets.h"

#include <QLabel>
#include <QPainter>

#include <map>
#include <string>
#include <utility>

namespace panels {

const QPixmap& SkinPictures::Bitmap(std::string_view name)
{
    static std::map<std::string, QPixmap, std::less<>> converted;
    auto found = converted.find(name);
    if (found == converted.end())
        found = converted.emplace(std::string(name), QPixmap::fromImage(skin::SkinResources::Load(name))).first;
    return found->second;
}

const QPixmap& SkinPictures::Widened(std::string_view name, int width)
{
    static std::map<std::pair<std::string, int>, QPixmap> widened;
    const auto [found, added] = widened.try_emplace({std::string(name), width});
    const QPixmap& source = Bitmap(name);
    // Both pictures need a column between their two edges, so a width of 2 or less leaves the new
    // entry null. Going from 10 to 30 columns, column 0 is copied, columns 1 to 8 are stretched
    // over 1 to 28, and column 9 lands on 29.
    if (added && !source.isNull() && source.width() > 2 && width > 2) {
        const int height = source.height();
        QPixmap picture(width, height);
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, source, 0, 0, 1, height);
        painter.drawPixmap(QRect(1, 0, width - 2, height), source, QRect(1, 0, source.width() - 2, height));
        painter.drawPixmap(width - 1, 0, source, source.width() - 1, 0, 1, height);
        found->second = picture;
    }
    return found->second;
}

const QPixmap& SkinPictures::Sprite(const skin::ControlBarSheets& sheets, int number, skin::SpriteVariants variants)
{
    static std::map<int, QPixmap> cut;
    // The substituted number is the key, so numbers that end up at the same sprite share one
    // pixmap.
    const int drawn = skin::SkinSheets::SubstituteSprite(number, variants.dvOpt, variants.regionSet);
    auto found = cut.find(drawn);
    if (found == cut.end()) {
        QImage picture;
        skin::DrawSkinSprite(sheets, picture, drawn, {});
        found = cut.emplace(drawn, QPixmap::fromImage(picture)).first;
    }
    return found->second;
}

// A skin picture has no transparency: one as large as the control paints
// all of it.
bool SkinPictures::Covers(const QPixmap& picture, QSize size)
{
    return !picture.isNull() && !picture.hasAlphaChannel() && picture.width() >= size.width() &&
           picture.height() >= size.height();
}

// Checked at each showing, since a label may change picture or size.
void SkinPictures::Show(QLabel& label, const QPixmap& picture)
{
    label.setAttribute(Qt::WA_OpaquePaintEvent, Covers(picture, label.size()));
    // Copies of a pixmap share its cache key, so the label's copy of a cached picture compares
    // equal.
    if (label.pixmap().cacheKey() != picture.cacheKey())
        label.setPixmap(picture);
}

} // namespace panels
