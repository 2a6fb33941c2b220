#pragma once

#include <functional>

class QLabel;
class QWidget;

namespace tuner {

// Places the squelch marker over the S-meter, as every panel with a meter
// shows it: hidden at a level of 0 segments; otherwise in the operated
// receiver's look or the other's, centred over segment `level` (a level
// beyond the scale takes the last). segmentAt(s) is the meter's segment s,
// 1 to 28.
void PlaceSqlMarker(QLabel& marker, int level, bool operated, const std::function<const QWidget*(int)>& segmentAt);

} // namespace tuner
