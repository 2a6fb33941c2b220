#include "app/rxlogic/ControlBarState.h"

namespace core {

ControlBarState ControlBar;

} // namespace core
