/*
 * Finds the receiver under a point and picks the title strips for the layout shown.
 */
#include "app/rxpanel/ArrangementFrame.h"

namespace rxpanel {

int ReceiverAt(const DisplayBands& bands, int x, int y)
{
    if (y < bands.top || y > bands.bottom)
        return -1;
    // The column at subLeft already belongs to SUB; the other edges are inclusive.
    if (x >= bands.mainLeft && x < bands.subLeft)
        return 0;
    if (x >= bands.subLeft && x <= bands.subRight)
        return 1;
    return -1;
}

const TitleStrips& TitleStripsOf(const ArrangementFrame& frame, bool twoRx, bool dualModel)
{
    if (twoRx)
        return frame.twoRx;
    return dualModel ? frame.dualOneRx : frame.singleOneRx;
}

} // namespace rxpanel
