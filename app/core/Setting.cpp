#include "app/core/Setting.h"

namespace core {

setting_s Setting;

} // namespace core
