#pragma once

class QEvent;

namespace tuner {

// A mouse press on a picture or text of receiver rx's display selects that
// receiver, with the button pressed, while SUB is switched on. True when
// the event was such a press (of a button the key layer knows), which the
// panel then takes; false for any other event or rx below 0.
bool SelectOnDisplayPress(const QEvent* event, int rx);

} // namespace tuner
