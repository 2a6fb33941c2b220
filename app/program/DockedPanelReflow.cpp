/*
 * Moves the docked component panels only when the two-receiver layout has changed; other relayouts
 * pass through untouched.
 */
#include "app/program/DockedPanelReflow.h"

#include "app/program/WindowManager.h"

namespace program {

void DockedPanelReflow::Relayout(const display::lcdIF_tag& model, bool twoRxChanged)
{
    if (twoRxChanged)
        windows_.ReflowDockedComponents(model.twoRx != 0);
}

} // namespace program
