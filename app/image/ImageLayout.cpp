/*
 * Gives the values that differ between the two models, once CheckModel has refused other numbers.
 */
#include "app/image/ImageLayout.h"

#include "app/core/InternalFault.h"

#include <string>

namespace image {
namespace {

void CheckModel(int model)
{
    if (model != ModelSingle && model != ModelDual)
        core::RaiseInternalFault("No clone image layout for model " + std::to_string(model) + ".");
}

} // namespace

int ReceiverPartSize(int model)
{
    CheckModel(model);
    return model == ModelDual ? ReceiverPartDual : ReceiverPartSingle;
}

int32_t ModelCode2(int model)
{
    CheckModel(model);
    // The low byte is 1 for both models; the high byte tells them apart.
    return model == ModelDual ? 0x0101 : 0x0001;
}

} // namespace image
