#include "app/core/DspSet.h"

namespace core {

dspset_s DspSet;

} // namespace core
