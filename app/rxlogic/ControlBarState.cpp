/*
 * Defines the one shared ControlBar object, whose members start at zero.
 */
#include "app/rxlogic/ControlBarState.h"

namespace rxlogic {

ControlBarState ControlBar;

} // namespace rxlogic
