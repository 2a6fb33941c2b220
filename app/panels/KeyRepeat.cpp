#include "app/panels/KeyRepeat.h"

namespace panels {

KeyRepeatState KeyRepeat = {};

} // namespace panels
