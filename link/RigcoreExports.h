#pragma once

#include <cstdint>

// The functions the link library exports by name, declared from the list of
// its interface, which describes them.
#define RIGCORE_API __attribute__((visibility("default")))

extern "C" {

#define RIGCORE_EXPORT(name, returnType, parameters) RIGCORE_API returnType name parameters;
#include "link/RigcoreInterface.h"

} // extern "C"
