// A module that registers window messages through the system library. It is
// built twice, so that a test can load two separate modules into one process.
#include "platform/WindowMessages.h"

#include <cstdint>

extern "C" uint32_t RegisterFromModule(const char* name)
{
    return platform::RegisterWindowMessage(name);
}
