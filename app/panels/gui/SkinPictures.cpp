#include "app/panels/gui/SkinPictures.h"

#include "app/skin/SkinResources.h"
#include "app/skin/SkinSheets.h"

#include <QLabel>

#include <map>
#include <string>

namespace panels {

const QPixmap& SkinPictures::Bitmap(std::string_view name)
{
    static std::map<std::string, QPixmap, std::less<>> converted;
    auto found = converted.find(name);
    if (found == converted.end())
        found = converted.emplace(std::string(name), QPixmap::fromImage(skin::SkinResources::Load(name))).first;
    return found->second;
}

const QPixmap& SkinPictures::Sprite(const skin::ControlBarSheets& sheets, int number, skin::SpriteVariants variants)
{
    static std::map<int, QPixmap> cut;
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
    if (label.pixmap().cacheKey() != picture.cacheKey())
        label.setPixmap(picture);
}

} // namespace panels
