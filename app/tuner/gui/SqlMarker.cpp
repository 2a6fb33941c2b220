#include "app/tuner/gui/SqlMarker.h"

#include "app/panels/gui/SkinPictures.h"
#include "app/tuner/MeterLook.h"
#include "app/tuner/MeterScanLayout.h"

#include <QLabel>

#include <algorithm>

namespace tuner {

void PlaceSqlMarker(QLabel& marker, int level, bool operated, const std::function<const QWidget*(int)>& segmentAt)
{
    marker.hide();
    level = std::min(level, MeterSegmentCount);
    if (level <= 0)
        return;
    panels::SkinPictures::Show(marker, panels::SkinPictures::Bitmap(SqlMarkerSprite(operated)));
    marker.move(segmentAt(level)->x() - SqlMarkerOffset(level), marker.y());
    marker.show();
}

} // namespace tuner
