#pragma once

#include "platform/Clock.h"

#include <cstdint>

namespace testing_support {

// Polls a condition until it holds or timeoutMs of real time have passed;
// true when it held. For conditions another thread or process brings about.
template <typename Condition>
bool Eventually(Condition condition, uint32_t timeoutMs = 5000)
{
    const uint32_t start = platform::GetTickCount();
    while (!condition()) {
        if (platform::GetTickCount() - start >= timeoutMs)
            return false;
        platform::SleepMs(1);
    }
    return true;
}

} // namespace testing_support
