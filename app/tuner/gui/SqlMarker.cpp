#include "app/tuner/gui/SqlMarker.h"

#include "app/panels/gui/SkinPictures.h"
#include "app/tuner/MeterLook.h"
#include "app/tuner/MeterScanLayout.h"

#include <QLabel>

#include <algorithm>

namespace tuner {

// A marker that stays where it is is left alone: hiding and showing it again
// would repaint it and the segments under it.
void PlaceSqlMarker(QLabel& marker, int level, bool operated, const std::function<const QWidget*(int)>& segmentAt)
{
    level = std::min(level, MeterSegmentCount);
    if (level <= 0) {
        marker.hide();
        return;
    }
    panels::SkinPictures::Show(marker, panels::SkinPictures::Bitmap(SqlMarkerSprite(operated)));
    marker.move(segmentAt(level)->x() - SqlMarkerOffset(level), marker.y());
    marker.show();
}

} // namespace tuner
