#pragma once

#include <cstdint>

namespace core {

// The models a receiver identifies as (Common.mtype: the model last
// identified).
inline constexpr int32_t ModelSingle = 0;
inline constexpr int32_t ModelDual = 1;

// The model last identified has a SUB receiver.
bool IsDualModel();

} // namespace core
