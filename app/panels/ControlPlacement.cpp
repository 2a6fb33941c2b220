#include "app/panels/ControlPlacement.h"

#include "app/panels/KeyImageTable.h"
#include "app/panels/OperationDispatch.h"

namespace panels {
namespace {

constexpr int KeyGap = 10;

// One axis: the form at `start`, else at `fallback`; when that is off the
// screen too, flush with the far edge if it overshoots there by less than
// the fallback does at the near edge, else at 0.
int PlaceOnAxis(int start, int fallback, int size, int farEdge)
{
    if (start + size <= farEdge)
        return start;
    const int overshoot = start + size - farEdge;
    if (fallback >= 0)
        return fallback;
    return overshoot < -fallback ? farEdge - size : 0;
}

} // namespace

ScreenPoint PlaceControlBelowKey(FormSize form, uint16_t code, ScreenRect workArea, ScreenPoint cursor)
{
    const KeyImage* image = KeyImageOf(code);
    const ScreenRect key = image ? image->Bounds() : ScreenRect{cursor.x, cursor.y, 0, 0};
    const int right = workArea.left + workArea.width;
    const int bottom = workArea.top + workArea.height;
    return {
        PlaceOnAxis(cursor.x, cursor.x - form.width, form.width, right),
        PlaceOnAxis(key.top + key.height + KeyGap, key.top - form.height - KeyGap, form.height, bottom),
    };
}

ScreenPoint PlaceDialogBelowKey(FormSize form, ScreenRect workArea, ScreenPoint cursor)
{
    return PlaceControlBelowKey(form, KeyLayer.heldKey, workArea, cursor);
}

} // namespace panels
