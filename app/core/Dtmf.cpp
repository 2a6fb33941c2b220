#include "app/core/Dtmf.h"

namespace core {

dtmf_s Dtmf[ReceiverCount];

} // namespace core
