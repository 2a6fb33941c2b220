#include "app/core/Sys.h"

namespace core {

sys_s Sys[ReceiverCount];

} // namespace core
