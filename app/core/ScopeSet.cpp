#include "app/core/ScopeSet.h"

namespace core {

scopeset_s ScopeSet;

} // namespace core
