/*
 * Defines the model-wide state and answers which model kind it records.
 */
#include "app/core/Common.h"

namespace core {

common_s Common;

bool IsDualModel()
{
    return Common.mtype == ModelDual;
}

} // namespace core
