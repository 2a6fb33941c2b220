#include "app/sheet/ScanSetReceiver.h"

namespace sheet {

uint8_t ScanSetReceiver = 0;

} // namespace sheet
