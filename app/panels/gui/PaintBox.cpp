/*
 * Paints a stored picture and schedules a repaint only when that picture changes.
 */
#include "app/panels/gui/PaintBox.h"

#include "app/panels/gui/SkinPictures.h"

#include <QPainter>

namespace panels {

PaintBox::PaintBox(QWidget* parent)
    : QWidget(parent)
{
}

void PaintBox::Show(const QPixmap& picture)
{
    // Qt skips erasing the background of an opaque widget, so this holds only while the picture
    // fills the box. It is set before the early return because the box may have been resized under
    // the same picture.
    setAttribute(Qt::WA_OpaquePaintEvent, SkinPictures::Covers(picture, size()));
    if (picture.cacheKey() == picture_.cacheKey())
        return;
    picture_ = picture;
    update();
}

void PaintBox::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    // A box 20 high puts a picture 14 high at y = 3.
    QPainter(this).drawPixmap(0, (height() - picture_.height()) / 2, picture_);
}

} // namespace panels
