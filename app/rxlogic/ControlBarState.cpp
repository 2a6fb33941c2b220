#include "app/core/ControlBarState.h"

namespace core {

ControlBarState ControlBar;

} // namespace core
